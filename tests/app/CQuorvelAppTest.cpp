#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>

#include "app/CQuorvelApp.h"
#include "app/CommandIds.h"
#include "app/RecentFileList.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/UiHost.h"
#include "shown/DisplayState.h"
#include "support/ByteNamedFiles.h"
#include "support/DamagedLeagueSaid.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessUiTest.h"
#include "support/HostileFiles.h"
#include "support/LeagueBuilder.h"

namespace {

class CQuorvelAppTest : public HeadlessUiTest {
protected:
    void SetUp() override { QFile::remove(RecentFileList::ProfilePath()); }
    void TearDown() override {
        QFile::remove(RecentFileList::ProfilePath());
        HeadlessUiTest::TearDown();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // A league file on disk, saved by the program itself.
    QString MakeLeague(const QString& name) {
        CQuorvelDoc doc;
        const QString path = Path(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CQuorvelAppTest, TheZoomIsReadKeptInBoundsAndScalesThePage) {
    struct Case {
        DWORD stored;
        int percent;
        int width;
        int height;
    };
    const Case cases[] = {
        {150, 150, 17280, 24840}, {100, 100, 11520, 16560},    {133, 133, 15321, 22024},  // truncated toward zero
        {0, 10, 1152, 1656},      {100000, 400, 46080, 66240},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RegWriteDword(kRegistryKey, kRegZoomPercentage, c.stored));
        CQuorvelApp app;
        const CQuorvelDoc& doc = app.GetDocument();
        EXPECT_EQ(doc.m_ZoomPercent, c.percent) << c.stored;
        EXPECT_EQ(doc.m_PageSize, QSize(11520, 16560)) << c.stored;
        EXPECT_EQ(doc.m_ZoomedPageSize, QSize(c.width, c.height)) << c.stored;
        // Keeping the value in bounds is for this run only: the stored value stays the user's.
        DWORD stored = 0;
        RegGetDword(kRegistryKey, kRegZoomPercentage, stored, 0xDEADBEEF);
        EXPECT_EQ(stored, c.stored);
    }
    QFile::remove(SettingsFilePath());
    ReloadSettings();
}

TEST_F(CQuorvelAppTest, AMissingZoomIsStoredWithItsDefault) {
    QFile::remove(SettingsFilePath());
    ReloadSettings();
    CQuorvelApp app;
    EXPECT_EQ(app.GetDocument().m_ZoomPercent, 150);
    DWORD stored = 0;
    RegGetDword(kRegistryKey, kRegZoomPercentage, stored, 0xDEADBEEF);
    EXPECT_EQ(stored, 150u);
}

TEST_F(CQuorvelAppTest, StartsWithAnUntitledLeagueOrTheLeagueOnTheCommandLine) {
    CQuorvelApp blank;
    ASSERT_TRUE(blank.InitInstance({}));
    EXPECT_EQ(blank.GetFrameTitle(), QStringLiteral("Untitled - Quorvel"));
    EXPECT_FALSE(blank.GetDocument().IsModified());
    EXPECT_TRUE(blank.GetDocument().GetPathName().isEmpty());

    const QString league = MakeLeague(QStringLiteral("Monday Mixed.tpb"));
    CQuorvelApp opened;
    ASSERT_TRUE(opened.InitInstance({league}));
    EXPECT_EQ(opened.GetFrameTitle(), QStringLiteral("Monday Mixed.tpb - Quorvel"));
    EXPECT_EQ(opened.GetDocument().GetPathName(), league);
    EXPECT_EQ(opened.GetRecentFiles().Files(), QStringList{league});
}

TEST_F(CQuorvelAppTest, ALeagueThatCannotBeOpenedFromTheCommandLineEndsTheStart) {
    const QString missing = Path(QStringLiteral("missing.tpb"));
    // A named pipe would hold the open until a writer came, a device would be read without end.
    const QString fifo = Path(QStringLiteral("fifo.tpb"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notAFile = QStringLiteral("Unable to open %1: it is not a file.");
    const std::pair<QStringList, QString> cases[] = {
        {{missing}, QStringLiteral("Unable to open %1: No such file or directory").arg(missing)},
        {{fifo}, notAFile.arg(fifo)},
        {{"/pt", fifo, Path("out.pdf")}, notAFile.arg(fifo)},
        {{"/pt", QStringLiteral("/dev/zero"), Path("out.pdf")}, notAFile.arg(QStringLiteral("/dev/zero"))},
        {{dir.path()}, notAFile.arg(dir.path())},
    };
    for (const auto& [arguments, message] : cases) {
        CQuorvelApp app;
        host.ExpectMessage(message);
        EXPECT_FALSE(app.InitInstance(arguments));
        EXPECT_NE(app.GetExitCode(), 0);
        EXPECT_FALSE(QFile::exists(Path("out.pdf")));
    }
}

TEST_F(CQuorvelAppTest, PrintSwitchesOpenTheLeagueAndPrintThroughTheMainWindowOnly) {
    const QString league = MakeLeague(QStringLiteral("mon.tpb"));
    struct Case {
        QStringList arguments;
        QString where;
    };
    const std::vector<Case> cases = {
        {{"/p", league}, QStringLiteral("the PDF file %1").arg(Path("mon.pdf"))},
        {{"/pt", league, Path("out.pdf")}, QStringLiteral("the PDF file %1").arg(Path("out.pdf"))},
    };
    for (const Case& c : cases) {
        CQuorvelApp app;
        host.ExpectMessage(
            QStringLiteral("Printing needs the main window: %1 was not printed to %2.").arg(league, c.where));
        EXPECT_FALSE(app.InitInstance(c.arguments));
        EXPECT_NE(app.GetExitCode(), 0);
        EXPECT_EQ(app.GetDocument().GetPathName(), league);
    }

    // With a print hook installed, the resolved target reaches it.
    CQuorvelApp app;
    app.m_InstalledPrinters = {QStringLiteral("Office Laser")};
    app.m_DefaultPrinter = QStringLiteral("Office Laser");
    PrintTarget seen;
    app.m_Print = [&](const PrintTarget& target) {
        seen = target;
        return true;
    };
    EXPECT_FALSE(app.InitInstance({"/p", league}));
    EXPECT_EQ(app.GetExitCode(), 0);
    EXPECT_EQ(seen.kind, PrintTarget::Kind::Printer);
    EXPECT_EQ(seen.name, QStringLiteral("Office Laser"));
}

// A print that met an internal error on its way said so, and its run ends with a failure all the same: a
// script must not take the pages for sound.
TEST_F(CQuorvelAppTest, APrintThatMetAnInternalErrorEndsWithAFailure) {
    const QString league = MakeLeague(QStringLiteral("mon.tpb"));
    for (const bool internalError : {false, true}) {
        SCOPED_TRACE(internalError);
        CQuorvelApp app;
        app.m_Print = [&](const PrintTarget&) {
            if (internalError)
                PostInternalErrorNotice(QStringLiteral("Internal Error. Incomplete Scratch team sequence"));
            ShowReportNotices();
            return true;
        };
        EXPECT_FALSE(app.InitInstance({"/pt", league, Path("out.pdf")}));
        EXPECT_EQ(app.GetExitCode(), internalError ? 1 : 0);
    }
}

// A window whose player database cannot be written says so once, naming the file and why, keeps the
// bowlers it could not write, and writes them all once it can; the leagues and the folder are left alone.
TEST_F(CQuorvelAppTest, AWindowSaysOnceThatThePlayerDatabaseCannotBeWrittenAndWritesItOnceItCan) {
    const QString blocker = Path(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write("not a folder"), 0);
    }
    const QString folder = blocker + QStringLiteral("/db");
    ASSERT_TRUE(RegWriteString(kRegistryKey, kRegDatabasePath, folder));
    QStringList leagues;
    for (const QString& day : {QStringLiteral("Mon"), QStringLiteral("Tue")}) {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}});
        for (CPlayer* player : doc.m_Players) player->m_Surname = day + QString::number(player->m_Number);
        leagues << Path(day + QStringLiteral(".tpb"));
        ASSERT_TRUE(doc.OnSaveDocument(leagues.back())) << doc.GetLastError().toStdString();
    }
    const QStringList before = FolderSnapshot(dir.path());

    CQuorvelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    CQuorvelDoc& doc = app.GetDocument();
    host.ExpectMessage(QString::asprintf(
        kPlayerDatabaseUnwrittenMessage,
        qUtf8Printable(folder + QStringLiteral("/PlayBase003.qvdb: %1 is a file, not a folder.").arg(blocker))));
    ASSERT_TRUE(app.OpenDocumentFile(leagues[0]));
    // The next league's bowlers and an edit cannot be written either; nothing more is said.
    ASSERT_TRUE(app.OpenDocumentFile(leagues[1]));
    CPlayer* edited = doc.m_Players.GetHead();
    edited->m_PhoneHome = QStringLiteral("0101");
    doc.AddPlayerToDatabase(*edited);
    EXPECT_FALSE(doc.SavePlayerDatabase());
    EXPECT_TRUE(doc.PlayerDatabaseUnwritten());
    EXPECT_EQ(FolderSnapshot(dir.path()), before);

    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(doc.SavePlayerDatabase());
    CQuorvelDoc reader;
    QStringList written;
    for (const CPlayerDatabaseRecord* record : reader.m_pPlayerDatabase->m_Records)
        written << record->m_Surname + u' ' + record->m_PhoneHome;
    EXPECT_EQ(written, (QStringList{"Mon1 ", "Mon2 ", "Mon3 ", "Mon4 ", "Tue1 0101", "Tue2 ", "Tue3 ", "Tue4 "}));
}

TEST_F(CQuorvelAppTest, CommandsGoToTheirOwnersAndUnownedOnesStayDisabled) {
    CQuorvelApp app;
    app.InitInstance({});
    CommandRouter& router = app.GetRouter();
    // An empty league has nothing to page or print, and without the GUI nothing prints at all.
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_VIEW_NEXT_PAGE, ID_RESULTS_ENTER, ID_FILE_PRINT_SETUP,
                   ID_EDIT_COPY}) {
        EXPECT_FALSE(router.Update(id).enabled) << id;
        EXPECT_FALSE(router.Dispatch(id)) << id;
    }
    EXPECT_TRUE(router.Update(ID_FILE_NEW).enabled);
    EXPECT_TRUE(router.Dispatch(ID_VIEW_ZOOM));
    for (int id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_EXIT, ID_APP_ABOUT, ID_HELP_FINDER})
        EXPECT_TRUE(router.Update(id).enabled) << id;
    // With no recent file the first entry shows the template's text, disabled.
    const CmdUI recent = router.Update(ID_FILE_MRU_FILE1);
    EXPECT_FALSE(recent.enabled);
    EXPECT_FALSE(recent.text.has_value());
}

TEST_F(CQuorvelAppTest, SaveAsAsksForAFileAndMakesItTheLeaguesFile) {
    CQuorvelApp app;
    app.InitInstance({});
    app.GetDocument().SetModifiedFlag(TRUE);
    const QString target = Path(QStringLiteral("Tuesday.tpb"));
    host.ExpectSaveFile(target);
    EXPECT_TRUE(app.GetRouter().Dispatch(ID_FILE_SAVE));  // untitled: Save asks for a name
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].filter,
              QStringLiteral("Quorvel Files (*.tpb) | *.tpb | All Files (*.*) | *.* ||"));
    EXPECT_EQ(host.FileRequests()[0].defaultExtension, QStringLiteral("tpb"));
    EXPECT_EQ(host.FileRequests()[0].defaultName, QStringLiteral("Untitled.tpb"));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(app.GetDocument().IsModified());
    EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("Tuesday.tpb - Quorvel"));
    EXPECT_EQ(app.GetRecentFiles()[0], target);

    // Save of a league with a file writes there without asking.
    app.GetDocument().SetModifiedFlag(TRUE);
    EXPECT_TRUE(app.GetRouter().Dispatch(ID_FILE_SAVE));
    EXPECT_FALSE(app.GetDocument().IsModified());
    EXPECT_EQ(host.FileRequests().size(), 1u);
}

// A league kept under two names (hard links) is left whole by a save, which says why and offers the way on:
// Save As, which writes the league to a file of its own; No leaves both names as they were.
TEST_F(CQuorvelAppTest, ASaveOfALeagueUnderTwoNamesOffersSaveAs) {
    const QString league = MakeLeague(QStringLiteral("linked.tpb"));
    const QString other = Path(QStringLiteral("treasurer.tpb"));
    ASSERT_EQ(::link(QFile::encodeName(league).constData(), QFile::encodeName(other).constData()), 0);
    QByteArray before;
    ASSERT_TRUE(ReadWholeFile(league, &before, nullptr));
    CQuorvelApp app;
    ASSERT_TRUE(app.InitInstance({league}));
    const QString offer =
        QStringLiteral(
            "Unable to save %1: it is one file under 2 names (hard links), which a write would part into "
            "two files: it was left as it is. To write it, give this name a file of its own: copy the "
            "file and put the copy in its place under this name (a symbolic link may name it from "
            "elsewhere). Save the league under another name (Save As)?")
            .arg(league);

    app.GetDocument().SetModifiedFlag(TRUE);
    host.ExpectMessage(offer, IDNO);
    EXPECT_FALSE(app.DoFileSave());
    EXPECT_TRUE(app.GetDocument().IsModified());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].flags & MB_TYPEMASK, unsigned{MB_YESNO});

    const QString own = Path(QStringLiteral("own.tpb"));
    host.ExpectMessage(offer, IDYES);
    host.ExpectSaveFile(own);
    EXPECT_TRUE(app.DoFileSave());
    EXPECT_FALSE(app.GetDocument().IsModified());
    EXPECT_EQ(app.GetDocument().GetPathName(), own);
    EXPECT_TRUE(QFileInfo(own).isFile());
    for (const QString& name : {league, other}) {
        QByteArray now;
        ASSERT_TRUE(ReadWholeFile(name, &now, nullptr));
        EXPECT_EQ(now, before);
    }
}

// The question about unsaved changes, on each of the ways out of a league.
class SaveChangesTest : public CQuorvelAppTest {
protected:
    void SetUp() override {
        CQuorvelAppTest::SetUp();
        other = MakeLeague(QStringLiteral("other.tpb"));
    }

    // A program with the current league open and changed, its file gone: a save, and only a save,
    // brings the file back.
    std::unique_ptr<CQuorvelApp> StartChanged() {
        current = MakeLeague(QStringLiteral("current.tpb"));
        auto app = std::make_unique<CQuorvelApp>();
        EXPECT_TRUE(app->InitInstance({current}));
        app->GetDocument().SetModifiedFlag(TRUE);
        QFile::remove(current);
        return app;
    }

    enum class Way { Open, Exit, New };
    bool Leave(CQuorvelApp& app, Way way) {
        switch (way) {
            case Way::Open:
                return app.OpenDocumentFile(other) != FALSE;
            case Way::Exit:
                app.GetRouter().Dispatch(ID_APP_EXIT);
                return app.ExitRequested() != FALSE;
            case Way::New:
                return app.NewDocument() != FALSE;
        }
        return false;
    }

    QString current;
    QString other;
};

TEST_F(SaveChangesTest, YesSavesNoDiscardsCancelStops) {
    struct Case {
        const char* name;
        int answer;
        bool goesOn;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"yes", IDYES, true, true},
        {"no", IDNO, true, false},
        {"cancel", IDCANCEL, false, false},
    };
    for (Way way : {Way::Open, Way::Exit, Way::New}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " way " + std::to_string(static_cast<int>(way)));
            auto app = StartChanged();
            host.ExpectMessage(QStringLiteral("Save changes to %1?").arg(QDir::toNativeSeparators(current)), c.answer);
            EXPECT_EQ(Leave(*app, way), c.goesOn);
            EXPECT_TRUE(host.RemainingScript().isEmpty());
            EXPECT_EQ(QFile::exists(current), c.saved);
            if (!c.goesOn) {
                EXPECT_TRUE(app->GetDocument().IsModified());
                EXPECT_EQ(app->GetDocument().GetPathName(), current);
                EXPECT_FALSE(app->ExitRequested());
            }
        }
    }
}

TEST_F(SaveChangesTest, YesOnAnUntitledLeagueWhoseChooserIsCancelledStops) {
    auto app = StartChanged();
    app->GetDocument().SetPathName(QString());
    host.ExpectMessage(QStringLiteral("Save changes to Untitled?"), IDYES);
    host.ExpectSaveFile(std::nullopt);
    EXPECT_FALSE(Leave(*app, Way::Open));
    EXPECT_TRUE(app->GetDocument().IsModified());
    EXPECT_TRUE(app->GetDocument().GetPathName().isEmpty());
}

TEST_F(SaveChangesTest, AnUnmodifiedLeagueIsLeftWithoutAQuestion) {
    auto app = StartChanged();
    app->GetDocument().SetModifiedFlag(FALSE);
    EXPECT_TRUE(Leave(*app, Way::Open));
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(app->GetDocument().GetPathName(), other);
}

TEST_F(CQuorvelAppTest, RecentFilesOpenFromTheMenuAndAMissingOneLeavesTheList) {
    QStringList leagues;
    for (const char* name : {"a.tpb", "b.tpb", "c.tpb", "d.tpb", "e.tpb"}) leagues << MakeLeague(name);
    CQuorvelApp app;
    app.InitInstance({});
    for (const QString& league : leagues) ASSERT_TRUE(app.OpenDocumentFile(league));
    EXPECT_EQ(app.GetRecentFiles().Files(), (QStringList{leagues[4], leagues[3], leagues[2], leagues[1]}));

    const CmdUI third = app.GetRouter().Update(ID_FILE_MRU_FILE1 + 2);
    EXPECT_TRUE(third.enabled);
    EXPECT_EQ(third.text.value_or(QString()), QStringLiteral("&3 %1").arg(leagues[2]));

    EXPECT_TRUE(app.GetRouter().Dispatch(ID_FILE_MRU_FILE1 + 2));
    EXPECT_EQ(app.GetDocument().GetPathName(), leagues[2]);
    EXPECT_EQ(app.GetRecentFiles()[0], leagues[2]);

    QFile::remove(leagues[1]);
    host.ExpectMessage(QStringLiteral("Unable to open %1: No such file or directory").arg(leagues[1]));
    app.GetRouter().Dispatch(ID_FILE_MRU_FILE1 + 3);
    EXPECT_EQ(app.GetDocument().GetPathName(), leagues[2]);
    EXPECT_EQ(app.GetRecentFiles().Files(), (QStringList{leagues[2], leagues[4], leagues[3]}));

    // The list outlives the run.
    CQuorvelApp next;
    next.InitInstance({});
    EXPECT_EQ(next.GetRecentFiles().Files(), app.GetRecentFiles().Files());
}

// A league named in Latin-1 bytes opens from the recent-file list and from the chooser under its own
// name, saves there, and the list keeps it byte for byte; a missing one is named in the message as it is.
TEST_F(CQuorvelAppTest, ALeagueNamedInLatin1OpensSavesAndStaysOnTheRecentList) {
    const QByteArray folder = QFile::encodeName(dir.path());
    ByteNamedFiles made;
    const QString league = FileNameFromBytes(made.Add(folder + "/caf\xE9.tpb"));
    {
        CQuorvelDoc doc;
        ASSERT_TRUE(doc.OnSaveDocument(league)) << doc.GetLastError().toStdString();
    }
    const QByteArray recent = "[Recent%20File%20List]\nFile1=\"" + folder + "/caf\xE9.tpb\"\n";
    ASSERT_TRUE(WriteFileAtomically(RecentFileList::ProfilePath(), recent, nullptr));
    {
        CQuorvelApp app;
        app.InitInstance({});
        ASSERT_EQ(app.GetRecentFiles().GetSize(), 1);
        EXPECT_TRUE(app.GetRouter().Dispatch(ID_FILE_MRU_FILE1));
        EXPECT_EQ(app.GetDocument().GetPathName(), league);
        // Shown as the file chooser shows the name, the byte no UTF-8 holds as a replacement mark.
        EXPECT_EQ(app.GetDocument().GetTitle(), QStringLiteral("caf\uFFFD.tpb"));
        app.GetDocument().SetModifiedFlag(TRUE);
        EXPECT_TRUE(app.DoFileSave());
        host.ExpectOpenFile(league);
        app.GetRouter().Dispatch(ID_FILE_OPEN);
        EXPECT_EQ(app.GetDocument().GetPathName(), league);

        const QString missing = FileNameFromBytes(folder + "/nul\xE9.tpb");
        host.ExpectMessage(QStringLiteral("Unable to open %1: No such file or directory").arg(missing));
        EXPECT_FALSE(app.OpenDocumentFile(missing));
    }
    QByteArray after;
    ASSERT_TRUE(ReadWholeFile(RecentFileList::ProfilePath(), &after, nullptr));
    EXPECT_EQ(after, recent);
    struct stat info {};
    EXPECT_EQ(::stat((folder + "/caf\xE9.tpb").constData(), &info), 0);
}

// A start reads the settings file once, whatever it reads and writes of them: the document's zoom and
// database folder, the recent-file list beside them, the revision an About box reads, the window's place
// at exit.
TEST_F(CQuorvelAppTest, AStartReadsTheSettingsFileOnce) {
    // A file left by an earlier run, which this start reads.
    RegWriteDword(kRegistryKey, kRegZoomPercentage, DisplayState::kDefaultZoomPercent);
    ReloadSettings();
    const int before = SettingsFileReads();
    {
        CQuorvelApp app;
        app.InitInstance({});
        QString revision;
        RegGetString(kRegistryKey, kRegSourceRevision, revision, kDefaultSourceRevision);
        RegWriteString(kRegistryKey, kRegWindowPlacement, QStringLiteral("AdnQywADAAA="));
    }
    EXPECT_EQ(SettingsFileReads(), before + 1);
}

TEST_F(CQuorvelAppTest, OpenAsksForALeagueThroughTheChooser) {
    const QString league = MakeLeague(QStringLiteral("Wed.tpb"));
    CQuorvelApp app;
    app.InitInstance({});
    host.ExpectOpenFile(std::nullopt);
    host.ExpectOpenFile(league);
    app.GetRouter().Dispatch(ID_FILE_OPEN);  // cancelled
    EXPECT_TRUE(app.GetDocument().GetPathName().isEmpty());
    app.GetRouter().Dispatch(ID_FILE_OPEN);
    EXPECT_EQ(app.GetDocument().GetPathName(), league);
    EXPECT_EQ(host.FileRequests()[1].filter, CQuorvelApp::FileFilter());
}

TEST_F(CQuorvelAppTest, HelpTopicsOpensTheProgramsHelpPage) {
    CQuorvelApp app;
    QString opened;
    app.m_ShowHelp = [&](const QString& file) {
        opened = file;
        return true;
    };
    EXPECT_TRUE(app.GetRouter().Dispatch(ID_HELP_FINDER));
    QFile page(opened);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << opened.toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    for (const char* menu : {"File", "View", "League", "Fixtures", "Results", "Reports", "Venues", "Juniors"})
        EXPECT_TRUE(html.contains(QStringLiteral("<h2>") + QString::fromUtf8(menu))) << menu;

    // Without a viewer the user is told.
    app.m_ShowHelp = nullptr;
    host.ExpectMessage(QStringLiteral("Unable to open the help file %1.").arg(opened));
    app.GetRouter().Dispatch(ID_HELP_FINDER);
}

// The help page is written where the user's cache folder is; while the variable lives it is elsewhere.
class ScopedCacheFolder {
public:
    explicit ScopedCacheFolder(const QString& folder) : m_Previous(qgetenv("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    }
    ~ScopedCacheFolder() {
        if (m_Previous.isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_Previous);
    }
    ScopedCacheFolder(const ScopedCacheFolder&) = delete;
    ScopedCacheFolder& operator=(const ScopedCacheFolder&) = delete;

private:
    QByteArray m_Previous;
};

TEST_F(CQuorvelAppTest, AHelpPageThatCannotBeWrittenIsSaidWithItsPathAndReason) {
    CQuorvelApp app;
    QStringList shown;
    app.m_ShowHelp = [&](const QString& file) {
        shown << file;
        return true;
    };
    const QString unwritable = QStringLiteral("Unable to write the help page.\n\n%1: %2");
    {
        // A cache folder below a regular file can never be made, for root too.
        QFile blocker(Path(QStringLiteral("not-a-folder")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        const ScopedCacheFolder cache(blocker.fileName() + QStringLiteral("/cache"));
        const QString page = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/help/index.html";
        host.ExpectMessage(unwritable.arg(page, QStringLiteral("Not a directory")));
        app.GetRouter().Dispatch(ID_HELP_FINDER);
        EXPECT_TRUE(shown.isEmpty()) << "no page to show";
    }
    // A full disk: the copy written before is shown, after the message.
    const ScopedCacheFolder cache(Path(QStringLiteral("cache")));
    app.GetRouter().Dispatch(ID_HELP_FINDER);
    ASSERT_EQ(shown.size(), 1);
    const QString page = shown.front();
    const QDateTime written = QFileInfo(page).lastModified();
    {
        const ScopedFileSizeLimit full(16);
        ASSERT_TRUE(full.IsSet());
        host.ExpectMessage(unwritable.arg(page, QStringLiteral("File too large")));
        app.GetRouter().Dispatch(ID_HELP_FINDER);
    }
    EXPECT_EQ(shown, QStringList({page, page}));
    EXPECT_EQ(QFileInfo(page).lastModified(), written);
}

// The help page where a link to something that is no file stands: one message naming the path, nothing
// in the folder replaced, and no page to show.
TEST_F(CQuorvelAppTest, AHelpPageThatIsNoFileIsLeftAsItIsWithOneMessage) {
    CQuorvelApp app;
    QStringList shown;
    app.m_ShowHelp = [&](const QString& file) {
        shown << file;
        return true;
    };
    for (const Hostile kind : {Hostile::LinkToPipe, Hostile::Folder, Hostile::LinkToDevice}) {
        SCOPED_TRACE(HostileName(kind));
        QTemporaryDir folder;
        const ScopedCacheFolder cache(folder.path());
        const QString page = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/help/index.html";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(page).path()));
        const QString skip = MakeHostile(kind, page);
        if (!skip.isEmpty()) {
            std::printf("skipped %s: %s\n", HostileName(kind), qPrintable(skip));
            continue;
        }
        const QStringList before = FolderSnapshot(QFileInfo(page).path());
        host.ExpectMessage(
            QStringLiteral("Unable to write the help page.\n\n%1: it is not a file, and was left as it is.").arg(page));
        app.GetRouter().Dispatch(ID_HELP_FINDER);
        EXPECT_EQ(FolderSnapshot(QFileInfo(page).path()), before);
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CQuorvelAppTest, ALeagueOfALaterVersionIsRefusedWithOneMessage) {
    const QString later = MakeLeague(QStringLiteral("later.tpb"));
    QByteArray bytes;
    {
        QFile file(later);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        bytes = file.readAll();
        bytes[0] = char(83);
        file.seek(0);
        file.write(bytes);
    }
    CQuorvelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    host.ExpectMessage(QStringLiteral("This file was created by a later version than Quorvel 2.0 and cannot be used."));
    EXPECT_FALSE(app.OpenDocumentFile(later));
    EXPECT_TRUE(app.GetDocument().GetPathName().isEmpty());
    EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("Untitled - Quorvel"));
    QFile file(later);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// A league whose version byte a disk damaged to an older version's reads as an older, smaller league with
// the league itself behind it, or not at all. The window says so as it opens: a league it read comes with
// the message of what it left unread, before anything can be saved over the file; a file it refused leaves
// an untitled league, which a save cannot write over the file without a name being chosen. Both files stay
// as they were.
TEST_F(CQuorvelAppTest, ALeagueOfADamagedVersionSaysSoAndIsNeverSavedOverUnasked) {
    const QString good = Path(QStringLiteral("good.tpb"));
    {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
        ASSERT_TRUE(doc.OnSaveDocument(good)) << doc.GetLastError().toStdString();
    }
    QByteArray goodBytes;
    ASSERT_TRUE(ReadWholeFile(good, &goodBytes, nullptr));
    for (const int version : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(version);
        QByteArray bytes = goodBytes;
        bytes[0] = char(version);
        const QString damaged = Path(QStringLiteral("damaged%1.tpb").arg(version));
        ASSERT_TRUE(WriteFileAtomically(damaged, bytes, nullptr));
        const QString said = DamagedLeagueSaid(damaged, bytes);
        ASSERT_FALSE(said.isEmpty());
        const bool refused = said.startsWith(QStringLiteral("Unable to read "));
        CQuorvelApp app;
        ASSERT_TRUE(app.InitInstance({good}));
        host.ExpectMessage(said);
        EXPECT_EQ(app.OpenDocumentFile(damaged), refused ? FALSE : TRUE);
        EXPECT_EQ(app.GetDocument().GetPathName(), refused ? QString() : damaged);
        EXPECT_FALSE(app.GetDocument().IsModified());
        if (refused) {
            EXPECT_TRUE(app.GetDocument().m_Teams.IsEmpty());
            host.ExpectSaveFile(std::nullopt);
            EXPECT_TRUE(app.GetRouter().Dispatch(ID_FILE_SAVE));
        }
        QByteArray now;
        ASSERT_TRUE(ReadWholeFile(damaged, &now, nullptr));
        EXPECT_EQ(now, bytes);
        ASSERT_TRUE(ReadWholeFile(good, &now, nullptr));
        EXPECT_EQ(now, goodBytes);
    }
}

}  // namespace

namespace {

// A damaged league file: one message naming the file and the reason, then an empty, untitled league;
// the file itself is left as it was.
TEST_F(CQuorvelAppTest, ADamagedLeagueGivesOneMessageAndAnEmptyLeague) {
    const QString good = MakeLeague(QStringLiteral("good.tpb"));
    const QString damaged = Path(QStringLiteral("damaged.tpb"));
    QByteArray bytes;
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll().left(40);
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString reason;
    {
        CQuorvelDoc probe;
        ASSERT_FALSE(probe.OnOpenDocument(damaged));
        reason = probe.GetLastError();
    }
    ASSERT_TRUE(reason.contains(damaged)) << reason.toStdString();

    CQuorvelApp app;
    ASSERT_TRUE(app.InitInstance({good}));
    host.ExpectMessage(reason);
    EXPECT_FALSE(app.OpenDocumentFile(damaged));
    EXPECT_TRUE(app.GetDocument().GetPathName().isEmpty());
    EXPECT_EQ(app.GetFrameTitle(), QStringLiteral("Untitled - Quorvel"));
    EXPECT_TRUE(app.GetDocument().m_Teams.IsEmpty());
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

}  // namespace
