#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "gui/ViewPrinter.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/Settings.h"
#include "platform/SharedFile.h"
#include "reports/CRepForm.h"
#include "shown/DisplayMode.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Readable as settings too, which are read before they are written.
const QByteArray kOldFile =
    QByteArrayLiteral("{\"old\": \"the file as it was before this write, which must survive it\"}\n");
const QString kTooLarge = QStringLiteral("File too large");

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteOld(const QString& path, const QByteArray& old) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(old), old.size());
}

// A player database file as another run left it, for the write to merge into.
QByteArray OneBowlerDatabase() {
    CPlayerDatabase database;
    CPlayer bowler;
    bowler.m_Surname = QStringLiteral("Earlier");
    bowler.m_Forename = QStringLiteral("Run");
    bowler.m_UniqueId = CPlayerDatabase::NameId(QStringLiteral("Earlier Run"));
    database.AddFromPlayer(bowler);
    return CPlayerDatabase::StoredBytes(database.m_Records);
}

// The size of the lock a shared file's write makes beside it, seen while the write holds it.
qint64 LockFileSize() {
    static const qint64 size = [] {
        QTemporaryDir dir;
        const QString probe = dir.filePath(QStringLiteral("probe"));
        qint64 seen = -1;
        EXPECT_TRUE(UpdateSharedFile(
            probe, 1024,
            [&](const std::optional<QByteArray>&, QByteArray* out, QString*) {
                seen = QFileInfo(SharedFileLockPath(probe)).size();
                *out = "probe";
                return true;
            },
            nullptr));
        return seen;
    }();
    return size;
}

// Every file the program writes, written by the command a user gives, onto a disk that fills part way.
class WritesOnAFullDiskTest : public HeadlessUiTest {
protected:
    struct Writer {
        const char* what;
        QString fileName;
        // Writes the file as the user's command would; true when the program takes it as written.
        std::function<bool(const QString& path)> write;
        // What the program says when the write fails (nothing where it is silent), given the path and the
        // byte at which the disk fills.
        std::function<std::optional<QString>(const QString& path, qint64 cut)> failure;
        // The file as it is before the write, when the writer reads it first (kOldFile otherwise).
        QByteArray old = kOldFile;
    };

    WritesOnAFullDiskTest() : doc(app.GetDocument()), view(app.GetView()), printer(view, nullptr) {
        app.InitInstance({});
        LeagueBuilder league(doc);
        league.Teams(6, 4).Round(1, {{1, 2}, {3, 4}, {5, 6}}).Round(2, {{1, 3}, {2, 5}, {4, 6}});
        // Round 1 bowled, so that the scores export has lines to write.
        for (BYTE match = 1; match <= 3; ++match) league.RosterLineup(1, match).Played(1, match);
        doc.m_Loading = FALSE;
        doc.m_LeagueName = QStringLiteral("Riverside Tuesday League");
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        view.OnInitialUpdate();
        doc.m_DatabasePath = databaseDir.path();
        doc.LoadPlayerDatabase();
        for (CPlayer* player : doc.m_Players) doc.AddPlayerToDatabase(*player);
    }

    // Runs a command that reports its failure in a box: scripted when one is expected, and the write
    // is taken as done when no box came.
    bool Command(const QString& path, const std::function<void()>& run, const std::optional<QString>& failure) {
        host.ExpectSaveFile(path);
        if (failure) host.ExpectMessage(*failure);
        const size_t before = host.Messages().size();
        run();
        return host.Messages().size() == before;
    }

    std::vector<Writer> Writers() {
        std::vector<Writer> writers;
        writers.push_back(
            {"league save", QStringLiteral("league.tpb"),
             [this](const QString& path) {
                 doc.SetModifiedFlag();
                 Command(
                     path, [this] { app.GetRouter().Dispatch(ID_FILE_SAVE_AS); }, expected);
                 // A failed save leaves the league to be saved again.
                 return !doc.IsModified();
             },
             [](const QString& path, qint64) { return QStringLiteral("Unable to save %1: %2").arg(path, kTooLarge); }});
        writers.push_back({"player database", QString::fromLatin1(CPlayerDatabase::kFileName),
                           [this](const QString& path) {
                               doc.m_DatabasePath = QFileInfo(path).path();
                               // Every bowler's details change, so that the write has each of them to put in the file.
                               ++edits;
                               for (CPlayer* player : doc.m_Players) {
                                   player->m_User1 = QString::number(edits);
                                   doc.AddPlayerToDatabase(*player);
                               }
                               // Each disk here fails a write of its own, said as the first failure after a success is.
                               doc.m_pPlayerDatabase->m_WriteProblem.clear();
                               if (expected) host.ExpectMessage(*expected);
                               const bool written = doc.SavePlayerDatabase() == TRUE;
                               // A failed write stays pending for the next one.
                               EXPECT_EQ(doc.m_pPlayerDatabase->m_Modified == FALSE, written);
                               return written;
                           },
                           [](const QString& path, qint64 cut) {
                               // The lock beside the file is written first; a disk too full for it fails there.
                               const QString reason =
                                   cut < LockFileSize()
                                       ? QStringLiteral("its lock %1.lock could not be made: %2").arg(path, kTooLarge)
                                       : kTooLarge;
                               return std::optional<QString>(
                                   QString::asprintf(kPlayerDatabaseUnwrittenMessage,
                                                     qUtf8Printable(path + QStringLiteral(": ") + reason)));
                           },
                           OneBowlerDatabase()});
        writers.push_back({"settings", QFileInfo(SettingsFilePath()).fileName(),
                           [](const QString& path) {
                               const QByteArray folder = qgetenv("QUORVEL_SETTINGS_DIR");
                               qputenv("QUORVEL_SETTINGS_DIR", QFileInfo(path).path().toLocal8Bit());
                               const BOOL written = RegWriteString(QStringLiteral("Software\\Brindlecote\\Quorvel2"),
                                                                   QStringLiteral("Last League"), QString(300, u'x'));
                               qputenv("QUORVEL_SETTINGS_DIR", folder);
                               return written == TRUE;
                           },
                           [](const QString&, qint64) { return std::optional<QString>(); }});
        writers.push_back({"CSV export", QStringLiteral("scores.csv"),
                           [this](const QString& path) {
                               return Command(
                                   path, [this] { doc.ExportRoundScores(0); }, expected);
                           },
                           [](const QString& path, qint64) {
                               return QStringLiteral("Unable to write %1: %2").arg(path, kTooLarge);
                           }});
        writers.push_back(
            {"layout export", QStringLiteral("layout.rep"),
             [this](const QString& path) {
                 return Command(
                     path, [this] { app.GetRouter().Dispatch(ID_REPORTS_EXPORT); }, expected);
             },
             [](const QString& path, qint64) {
                 return QStringLiteral("Unable to open Report Export file!\n\n%1: %2").arg(path, kTooLarge);
             }});
        writers.push_back({"HTML export", QStringLiteral("report.htm"),
                           [this](const QString& path) {
                               return Command(
                                   path, [this] { app.GetRouter().Dispatch(ID_HTML_REPORT); }, expected);
                           },
                           [](const QString& path, qint64) {
                               return QStringLiteral("Unable to open HTML file!\n\n%1: %2").arg(path, kTooLarge);
                           }});
        writers.push_back({"PDF print", QStringLiteral("report.pdf"),
                           [this](const QString& path) {
                               if (expected) host.ExpectMessage(*expected, IDOK);
                               return printer.PrintTo({PrintTarget::Kind::PdfFile, path});
                           },
                           [](const QString& path, qint64) {
                               return QStringLiteral("Unable to write the PDF file %1: %2").arg(path, kTooLarge);
                           }});
        return writers;
    }

    CQuorvelApp app;
    CQuorvelDoc& doc;
    CQuorvelView& view;
    ViewPrinter printer;
    QTemporaryDir databaseDir;
    // The failure the writer in hand is expected to report, while a limit holds.
    std::optional<QString> expected;
    // How many times the player database writer changed the bowlers.
    int edits = 0;
};

TEST_F(WritesOnAFullDiskTest, EveryWriterCutShortReportsItAndLeavesTheOldFileAndNothingElse) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        // Written whole first, where there is room: how large the file is, and that it can be written.
        QTemporaryDir roomy;
        const QString probe = roomy.filePath(writer.fileName);
        expected.reset();
        ASSERT_TRUE(writer.write(probe));
        const qint64 size = QFileInfo(probe).size();
        ASSERT_GT(size, 2);

        for (const qint64 cut : {qint64(0), qint64(1), size / 2, size - 1}) {
            SCOPED_TRACE("the disk fills at byte " + std::to_string(cut) + " of " + std::to_string(size));
            QTemporaryDir folder;
            const QString path = folder.filePath(writer.fileName);
            WriteOld(path, writer.old);
            expected = writer.failure(path, cut);
            bool written = true;
            {
                const ScopedFileSizeLimit full(static_cast<rlim_t>(cut));
                ASSERT_TRUE(full.IsSet());
                written = writer.write(path);
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(Read(path), writer.old);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{writer.fileName});
        }
    }
}

}  // namespace
