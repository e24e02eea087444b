#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "DocumentParts.h"
#include "app/CQuorvelView.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/EvaluationState.h"
#include "league/LeagueModes.h"
#include "platform/Archive.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayState.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueFigures.h"
#include "support/SavedSample.h"

// One document lives for the whole run, and each league opened asks every part of it to forget the league
// before (DeleteContents). So a league opened after another league was worked on must be the very league a
// fresh run opens: the bytes it would save, every figure, what each part of the document holds, and the
// first page shown. A member a part forgets too little shows here as a difference, whichever member it is,
// as long as it is one the league or the screen can tell.
namespace {

// One run of the program: the document, its view and the commands that reach it.
struct Session {
    Session() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// What one opening of a league gives, as a person sees it and as its file would keep it.
struct Opened {
    QStringList parts;
    QString figures;
    QStringList firstPage;
    QByteArray bytes;
};

Opened Open(Session& session, const QString& path) {
    Opened opened;
    EXPECT_TRUE(session.doc.OnOpenDocument(path)) << session.doc.GetLastError().toStdString();
    session.view.OnInitialUpdate();
    RecordingDc dc;
    session.view.OnDraw(dc);
    opened.firstPage = dc.Log();
    opened.parts = DocumentParts(session.doc);
    opened.figures = LeagueFigures(session.doc);
    opened.bytes = SavedBytes(session.doc);
    return opened;
}

// Everything a secretary reaches from the menus, each display drawn, the last the recap sheets of a round;
// then a bowler and a team clicked on the page.
void WorkOn(Session& session, HeadlessHost& host) {
    for (const DisplayCase& display : DisplayCases()) {
        if (display.answers) display.answers(host);
        EXPECT_TRUE(session.router.Dispatch(display.command)) << display.name;
        RecordingDc dc;
        session.view.OnDraw(dc);
    }
    CQuorvelDoc& doc = session.doc;
    doc.m_pSelectedPlayer = doc.m_Players[1];
    doc.m_pSelectedTeam = doc.m_Teams[1];
}

// The first line where two lists part, with both versions.
QString FirstDifference(const QStringList& first, const QStringList& after) {
    for (qsizetype i = 0; i < std::max(first.size(), after.size()); ++i) {
        const QString a = i < first.size() ? first[i] : QStringLiteral("(nothing)");
        const QString b = i < after.size() ? after[i] : QStringLiteral("(nothing)");
        if (a != b) return QStringLiteral("line %1\n  opened first: %2\n  opened after: %3").arg(i + 1).arg(a, b);
    }
    return QString();
}

qsizetype FirstDifferentByte(const QByteArray& a, const QByteArray& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i]) return i;
    return common;
}

class LeagueAfterLeagueTest : public HeadlessUiTest {
protected:
    QString Write(const char* name, const std::function<void(CQuorvelDoc&)>& build) {
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".tpb"));
        CQuorvelDoc writer;
        build(writer);
        EXPECT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LeagueAfterLeagueTest, ALeagueOpenedAfterAnotherIsTheLeagueOpenedFirst) {
    ASSERT_TRUE(folder.isValid());
    auto sampleOf = [](SampleLeagueShape shape) {
        return [shape](CQuorvelDoc& writer) {
            writer.OnNewDocument();
            BuildSampleLeague(writer, shape);
        };
    };
    const QString sample = Write("Sample", sampleOf(SampleShape()));
    const QString everyItem = Write("EveryItem", [](CQuorvelDoc& writer) { BuildEveryItemLeague(writer, false); });
    const QString largest = Write("Largest", sampleOf(LargestShape()));

    struct Case {
        const char* name;
        QString league;
        QString before;  // the league worked on before it
    };
    const Case cases[] = {
        {"sample after the largest", sample, largest},
        {"every item after the sample", everyItem, sample},
        {"largest after every item", largest, everyItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session fresh;
        const Opened first = Open(fresh, c.league);

        Session worked;
        Open(worked, c.before);
        WorkOn(worked, host);
        const Opened after = Open(worked, c.league);

        EXPECT_EQ(FirstDifference(first.parts, after.parts).toStdString(), "");
        EXPECT_EQ(FirstDifference(first.figures.split(u'\n'), after.figures.split(u'\n')).toStdString(), "");
        EXPECT_EQ(FirstDifference(first.firstPage, after.firstPage).toStdString(), "");
        EXPECT_TRUE(first.bytes == after.bytes)
            << "the saved bytes part at byte " << FirstDifferentByte(first.bytes, after.bytes) << " of "
            << first.bytes.size();
        // The comparison compares something: the league is there, with its figures and its page.
        EXPECT_TRUE(fresh.doc.IsLeagueReady());
        EXPECT_FALSE(first.figures.isEmpty());
        EXPECT_FALSE(first.firstPage.isEmpty());
    }
}

// The parts DocumentParts walks member by member, named whole: each member of its tables is compared or left
// out there on purpose. A member added to one of these parts and not to its table fails here, as it would
// otherwise escape the comparison above.
TEST(DocumentPartsTest, ThePartsComparedMemberByMemberAreNamedWhole) {
    EXPECT_EQ(FirstByteNotNamed(LeagueModes(), LeagueModesMembers()), -1);
    EXPECT_EQ(FirstByteNotNamed(EvaluationState(), EvaluationStateMembers()), -1);
    EXPECT_EQ(FirstByteNotNamed(DisplayState(), DisplayStateMembers()), -1);
    // And the check sees a member the table forgot, first, middle or last.
    for (const std::size_t forgotten : {std::size_t{0}, std::size_t{4}, DisplayStateMembers().size() - 1}) {
        std::vector<PartMember<DisplayState>> table = DisplayStateMembers();
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(forgotten));
        EXPECT_NE(FirstByteNotNamed(DisplayState(), table), -1) << DisplayStateMembers()[forgotten].name;
    }
}

}  // namespace
