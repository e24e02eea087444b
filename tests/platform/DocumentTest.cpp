/*
 * Checks how Document keeps its title, path and modified flag, tells its observers, and loads and
 * saves, using a small document that holds a list of numbers. An observer collects the
 * announcements in m_Events and DeleteContents counts its calls, so the tests see how a state was
 * reached and not just the state. Files go into a temporary folder that lasts as long as the
 * fixture. Failures are forced at different stages, from a missing file to a failing commit, to
 * show what remains of the document or the old file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "platform/Archive.h"
#include "platform/Document.h"
#include "support/FailingDisk.h"

namespace {

// A document whose content is a list of numbers, stored as a count and the values.
class NumbersDocument : public Document {
public:
    std::vector<DWORD> m_Values;
    // Tells how often the document was emptied: once for a new or a loaded document, twice for a
    // refused load, and not at all when the file cannot be opened.
    int m_DeleteCalls = 0;
    // Makes Serialize throw before it writes anything. OnSaveDocument turns that into a false
    // result and an error text.
    bool m_RefuseStore = false;

    void DeleteContents() override {
        ++m_DeleteCalls;
        m_Values.clear();
    }

    // The count and each value take four bytes. Loading appends to m_Values, so it relies on
    // DeleteContents having emptied the list first. If the data ends early, the values read so far
    // stay in the list until it is emptied again.
    void Serialize(Archive& ar) override {
        if (ar.IsStoring()) {
            if (m_RefuseStore) throw ArchiveError("refused");
            ar << static_cast<DWORD>(m_Values.size());
            for (DWORD v : m_Values) ar << v;
        } else {
            DWORD count = 0;
            ar >> count;
            for (DWORD i = 0; i < count; ++i) {
                DWORD v = 0;
                ar >> v;
                m_Values.push_back(v);
            }
        }
    }
};

// The defaulted comparison lets the tests compare whole vectors of events. The hint is the
// argument of UpdateAllViews; title and modified events are expected with 0.
struct Event {
    DocumentEvent event;
    int hint;
    bool operator==(const Event&) const = default;
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.isValid());
        // Registered before the test body runs, so m_Events also records a test's own
        // preparations. Clear it where only later events count.
        m_Doc.AddObserver([this](DocumentEvent e, int hint) { m_Events.push_back({e, hint}); });
    }

    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }

    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // look the same here.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // ASSERT_TRUE needs a function returning void, and its failure leaves this helper only, not
    // the test that called it.
    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_Dir;
    NumbersDocument m_Doc;
    std::vector<Event> m_Events;
};

TEST_F(DocumentTest, StartsUntitledAndUnmodified) {
    EXPECT_EQ(m_Doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(m_Doc.GetPathName().isEmpty());
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(DocumentTest, PathNameGivesTheTitleAndNewDocumentClearsBoth) {
    m_Doc.SetPathName(PathOf(QStringLiteral("Winter League.tpb")));
    EXPECT_EQ(m_Doc.GetTitle(), QStringLiteral("Winter League.tpb"));
    m_Doc.SetModifiedFlag();
    m_Doc.m_Values = {1, 2};

    // Setting the path and the flag above has already been announced. What remains must be one
    // event for the flag and then one for the title.
    m_Events.clear();
    EXPECT_TRUE(m_Doc.OnNewDocument());
    EXPECT_EQ(m_Doc.m_DeleteCalls, 1);
    EXPECT_TRUE(m_Doc.m_Values.empty());
    EXPECT_FALSE(m_Doc.IsModified());
    EXPECT_TRUE(m_Doc.GetPathName().isEmpty());
    EXPECT_EQ(m_Doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(m_Events, (std::vector<Event>{{DocumentEvent::ModifiedChanged, 0}, {DocumentEvent::TitleChanged, 0}}));
}

// TRUE, TRUE, FALSE changes the flag twice, and setting "A" twice changes the title once, which
// makes three events for five calls.
TEST_F(DocumentTest, ModifiedAndTitleAreAnnouncedOnlyWhenTheyChange) {
    m_Doc.SetModifiedFlag(TRUE);
    m_Doc.SetModifiedFlag(TRUE);
    m_Doc.SetModifiedFlag(FALSE);
    m_Doc.SetTitle(QStringLiteral("A"));
    m_Doc.SetTitle(QStringLiteral("A"));
    EXPECT_EQ(m_Events, (std::vector<Event>{{DocumentEvent::ModifiedChanged, 0},
                                            {DocumentEvent::ModifiedChanged, 0},
                                            {DocumentEvent::TitleChanged, 0}}));
}

TEST_F(DocumentTest, UpdateAllViewsReachesEveryObserverStillRegistered) {
    std::vector<int> second;
    std::vector<int> third;
    // Declared ahead of the second observer, which captures it by reference, and filled in once
    // the third is registered, before the first update runs.
    Document::ObserverId thirdId = 0;
    // The second observer removes the third while it is being told: the third hears nothing more.
    m_Doc.AddObserver([&](DocumentEvent, int hint) {
        second.push_back(hint);
        m_Doc.RemoveObserver(thirdId);
    });
    thirdId = m_Doc.AddObserver([&](DocumentEvent, int hint) { third.push_back(hint); });

    // The third observer misses even 42, so a removal counts within the round under way. In the
    // round for 7 the second observer removes an id that is already gone, which must do no harm.
    m_Doc.UpdateAllViews(42);
    m_Doc.UpdateAllViews(7);
    EXPECT_EQ(m_Events, (std::vector<Event>{{DocumentEvent::Update, 42}, {DocumentEvent::Update, 7}}));
    EXPECT_EQ(second, (std::vector<int>{42, 7}));
    EXPECT_TRUE(third.empty());
}

TEST_F(DocumentTest, SaveThenOpenRestoresTheContentUnmodified) {
    const QString path = PathOf(QStringLiteral("a.tpb"));
    m_Doc.m_Values = {5, 0xFFFFFFFF, 0};
    m_Doc.SetModifiedFlag();
    ASSERT_TRUE(m_Doc.OnSaveDocument(path)) << m_Doc.GetLastError().toStdString();
    EXPECT_FALSE(m_Doc.IsModified());
    // Four bytes for the count and four for each of the three values.
    EXPECT_EQ(ReadAll(path).size(), 16);

    NumbersDocument other;
    // The 99 must be gone after loading. Without the emptying beforehand the list would hold four
    // numbers.
    other.m_Values = {99};
    ASSERT_TRUE(other.OnOpenDocument(path)) << other.GetLastError().toStdString();
    EXPECT_EQ(other.m_Values, (std::vector<DWORD>{5, 0xFFFFFFFF, 0}));
    EXPECT_EQ(other.m_DeleteCalls, 1);
    EXPECT_FALSE(other.IsModified());
}

// Opening the file comes before emptying the document, so a missing file costs no content.
TEST_F(DocumentTest, AFileThatCannotBeOpenedLeavesTheDocumentAlone) {
    m_Doc.m_Values = {1};
    EXPECT_FALSE(m_Doc.OnOpenDocument(PathOf(QStringLiteral("missing.tpb"))));
    EXPECT_FALSE(m_Doc.GetLastError().isEmpty());
    EXPECT_EQ(m_Doc.m_DeleteCalls, 0);
    EXPECT_EQ(m_Doc.m_Values, (std::vector<DWORD>{1}));
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(DocumentTest, ARefusedFileEmptiesTheDocumentAgainAndLeavesItModified) {
    const QString path = PathOf(QStringLiteral("short.tpb"));
    // A count of two with only one value behind it.
    WriteAll(path, QByteArray::fromHex("02000000"
                                       "07000000"));
    m_Doc.m_Values = {1};
    EXPECT_FALSE(m_Doc.OnOpenDocument(path));
    EXPECT_FALSE(m_Doc.GetLastError().isEmpty());
    // The first call empties the document before loading. The second drops the 7 that was read
    // before the data ran out.
    EXPECT_EQ(m_Doc.m_DeleteCalls, 2);
    EXPECT_TRUE(m_Doc.m_Values.empty());
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(DocumentTest, AFailedSaveKeepsTheOldFile) {
    const QString path = PathOf(QStringLiteral("keep.tpb"));
    // A valid file with one value, 42.
    const QByteArray old = QByteArray::fromHex(
        "01000000"
        "2a000000");
    WriteAll(path, old);

    m_Doc.m_Values = {1, 2, 3};
    m_Doc.SetModifiedFlag();
    m_Doc.m_RefuseStore = true;
    EXPECT_FALSE(m_Doc.OnSaveDocument(path));
    EXPECT_FALSE(m_Doc.GetLastError().isEmpty());
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_TRUE(m_Doc.IsModified());
    // The folder holds just the old file, so the failed save leaves no partial file beside it.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.tpb")});
}

TEST_F(DocumentTest, ADiskThatFailsOnCommitKeepsTheOldFileAndTheChanges) {
    const QString path = PathOf(QStringLiteral("keep.tpb"));
    const QByteArray old = QByteArray::fromHex("01000000");
    WriteAll(path, old);
    m_Doc.m_Values = {1, 2, 3};
    m_Doc.SetModifiedFlag();
    // In force while the object lives. Serialize succeeds here and the failure comes only at the
    // commit, after the content has been written.
    const ScopedSaveDevices failing([](const QString& p) { return std::make_unique<FailingDisk>(p, FailAt::Commit); });
    EXPECT_FALSE(m_Doc.OnSaveDocument(path));
    EXPECT_TRUE(m_Doc.GetLastError().contains(QStringLiteral("No space left on device")));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_TRUE(m_Doc.IsModified());
}

// Saving does not create missing folders, and the changes still count as unsaved.
TEST_F(DocumentTest, SavingIntoAMissingFolderFails) {
    m_Doc.SetModifiedFlag();
    EXPECT_FALSE(m_Doc.OnSaveDocument(PathOf(QStringLiteral("no/such/folder/a.tpb"))));
    EXPECT_FALSE(m_Doc.GetLastError().isEmpty());
    EXPECT_TRUE(m_Doc.IsModified());
}

}  // namespace
