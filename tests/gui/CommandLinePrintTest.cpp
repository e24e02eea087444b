#include <gtest/gtest.h>
#include <sys/time.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>

#include "app/CQuorvelView.h"
#include "app/CommandLine.h"
#include "app/CommandRouter.h"
#include "document/CQuorvelDoc.h"
#include "gui/ViewPrinter.h"
#include "gui/WindowSystem.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Page.h"
#include "support/ByteNamedFiles.h"
#include "support/DamagedLeagueSaid.h"
#include "support/FileSizeLimit.h"
#include "support/HostileFiles.h"
#include "support/LeagueBuilder.h"
#include "support/PageChecks.h"
#include "support/VersionZeroLeague.h"

namespace {

constexpr int kRunTimeoutMs = 60000;

const QString kProgram = QStringLiteral(QUORVEL_BUILD_DIR "/src/quorvel");
const QString kSampleLeague = QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb");
// A display that is named but cannot be opened (no server listens there).
const QString kDeadDisplay = QStringLiteral(":9473");

// The environment of this process without any display or chosen platform, plus `display` when given.
QProcessEnvironment WithoutDisplay(const QString& display = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

struct ProgramRun {
    int exitCode = -1;
    QString standardError;
};

// Runs the program; `inChild`, when given, runs in the child process before the program starts.
ProgramRun RunProgram(const QProcessEnvironment& environment, const QStringList& arguments,
                      const std::function<void()>& inChild = {}, const QString& workingFolder = {}) {
    QProcess quorvel;
    quorvel.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) quorvel.setWorkingDirectory(workingFolder);
    if (inChild) quorvel.setChildProcessModifier(inChild);
    quorvel.start(kProgram, arguments);
    ProgramRun run;
    if (!quorvel.waitForFinished(kRunTimeoutMs)) {
        quorvel.kill();
        quorvel.waitForFinished();
        ADD_FAILURE() << "quorvel " << arguments.join(QLatin1Char(' ')).toStdString() << " did not end";
        return run;
    }
    EXPECT_EQ(quorvel.exitStatus(), QProcess::NormalExit)
        << "quorvel " << arguments.join(QLatin1Char(' ')).toStdString();
    run.exitCode = quorvel.exitCode();
    run.standardError = QString::fromLocal8Bit(quorvel.readAllStandardError());
    return run;
}

// A league file whose report layout runs over `pages` pages, saved by the program.
QString SaveLeague(const QString& path, int pages) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
    doc.m_LeagueName = QStringLiteral("Riverside Tuesday League");
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Standings");
    form->m_Items.Emplace<CRepItem_Officers>();
    for (int i = 1; i < pages; ++i) {
        form->m_Items.Emplace<CRepItem_Page>();
        form->m_Items.Emplace<CRepItem_Officers>();
    }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    EXPECT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
    return path;
}

// Names the player database's folder in the settings of the folder given, as a run started with them reads.
void NameDatabaseFolder(const QString& settings, const QString& folder) {
    const QByteArray previous = qgetenv("QUORVEL_SETTINGS_DIR");
    qputenv("QUORVEL_SETTINGS_DIR", settings.toLocal8Bit());
    EXPECT_TRUE(RegWriteString(kRegistryKey, kRegDatabasePath, folder));
    qputenv("QUORVEL_SETTINGS_DIR", previous);
}

// The pages the report of a league file lays out for the printer, counted in this process.
int PrintedPagesOf(const QString& path) {
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view(doc, router);
    EXPECT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
    view.OnInitialUpdate();
    return ViewPrinter::PreparePages(view);
}

TEST(CommandLinePrint, ThePrintToSwitchWritesEveryPageOfTheCurrentReportToThePdf) {
    QTemporaryDir dir;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("golden.tpb")), 3);
    const int expected = PrintedPagesOf(league);
    ASSERT_EQ(expected, 3);

    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QProcess quorvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    quorvel.setProcessEnvironment(environment);
    quorvel.start(kProgram, {QStringLiteral("/pt"), league, pdf});
    ASSERT_TRUE(quorvel.waitForFinished(kRunTimeoutMs));
    EXPECT_EQ(quorvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quorvel.exitCode(), 0) << quorvel.readAllStandardError().toStdString();
    EXPECT_EQ(PdfPageCount(pdf), expected);

    // A league that cannot be read ends the run with an error and writes nothing.
    const QString missing = dir.filePath(QStringLiteral("missing.tpb"));
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    quorvel.start(kProgram, {QStringLiteral("/pt"), missing, none});
    ASSERT_TRUE(quorvel.waitForFinished(kRunTimeoutMs));
    EXPECT_NE(quorvel.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(none));
}

TEST(CommandLinePrint, APrintRunWithoutADisplayGoesOffscreenByItselfAndPrintsEveryPage) {
    ASSERT_TRUE(QFileInfo::exists(kSampleLeague));
    const int expected = PrintedPagesOf(kSampleLeague);
    ASSERT_GT(expected, 0);
    QTemporaryDir dir;

    // No display named at all, and a display named that cannot be opened: both print as with one, and
    // the window system's complaints about the dead display are no news to the caller.
    for (const QString& display : {QString(), kDeadDisplay}) {
        SCOPED_TRACE(("DISPLAY=" + display).toStdString());
        const QString pdf = dir.filePath(QStringLiteral("sample%1.pdf").arg(display.isEmpty() ? 0 : 1));
        const ProgramRun run = RunProgram(WithoutDisplay(display), {QStringLiteral("/pt"), kSampleLeague, pdf});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(PdfPageCount(pdf), expected);
        EXPECT_FALSE(run.standardError.contains(QStringLiteral("display"), Qt::CaseInsensitive))
            << run.standardError.toStdString();
    }
}

TEST(CommandLinePrint, AWindowedRunWithoutADisplaySaysSoInOneLineAndFails) {
    ASSERT_TRUE(QFileInfo::exists(kSampleLeague));
    const struct {
        const char* what;
        QString display;
        QStringList arguments;
    } cases[] = {
        {"no argument", {}, {}},
        {"a league to open", {}, {kSampleLeague}},
        {"a display that cannot be opened", kDeadDisplay, {kSampleLeague}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunProgram(WithoutDisplay(c.display), c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError, NoDisplayMessage() + QLatin1Char('\n'));
    }
}

// Offscreen, with a runtime folder of its own, so that the one line a run writes is all it writes.
QProcessEnvironment Offscreen() {
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CommandLinePrint, APrintSwitchWithoutALeagueSaysHowItIsUsedAndEnds) {
    const struct {
        const char* what;
        QProcessEnvironment environment;
        QStringList arguments;
    } cases[] = {
        {"no display", WithoutDisplay(), {QStringLiteral("/pt")}},
        {"offscreen", Offscreen(), {QStringLiteral("/pt")}},
        {"offscreen, default printer", Offscreen(), {QStringLiteral("/p")}},
        {"offscreen, an empty league", Offscreen(), {QStringLiteral("/pt"), QString(), QStringLiteral("out.pdf")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunProgram(c.environment, c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError, CommandLineUsage() + QLatin1Char('\n'));
    }
}

TEST(CommandLinePrint, APrintToAPrinterThatIsNotThereSaysSoAndWritesNothing) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "printers are installed here";
    QTemporaryDir dir;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 1);
    const ProgramRun run = RunProgram(Offscreen(), {QStringLiteral("/pt"), league, QStringLiteral("Office Laser")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError, QStringLiteral("Quorvel: There is no printer called Office Laser.\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("mon.tpb")});
}

TEST(CommandLinePrint, APrintIsNeverWrittenOverTheLeagueItPrints) {
    QTemporaryDir dir;
    // A league whose own name ends in ".pdf", named again directly and through a link; and, with no
    // default printer, /p, whose PDF beside the league is the league itself.
    const QString league = SaveLeague(dir.filePath(QStringLiteral("season.pdf")), 1);
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(league, link));
    const QByteArray before = Read(league);
    std::vector<QStringList> runs = {{QStringLiteral("/pt"), league, league}, {QStringLiteral("/pt"), league, link}};
    if (QPrinterInfo::defaultPrinterName().isEmpty()) runs.push_back({QStringLiteral("/p"), league});
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(Offscreen(), arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError,
                  QStringLiteral("Quorvel: Unable to print %1 to itself: name another PDF file.\n").arg(league));
        EXPECT_EQ(Read(league), before);
    }
}

TEST(CommandLinePrint, ADiskThatFillsFailsThePrintInOneLineAndKeepsTheOldPdf) {
    QTemporaryDir dir;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 2);
    QTemporaryDir roomy;
    const QString probe = roomy.filePath(QStringLiteral("out.pdf"));
    ASSERT_EQ(RunProgram(Offscreen(), {QStringLiteral("/pt"), league, probe}).exitCode, 0);
    const qint64 size = QFileInfo(probe).size();
    ASSERT_GT(size, 0);

    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QByteArray old("an older print");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const auto cut = static_cast<rlim_t>(size / 2);
    const ProgramRun run = RunProgram(Offscreen(), {QStringLiteral("/pt"), league, pdf},
                                      [cut] { ScopedFileSizeLimit::ApplyInChild(cut); });
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.standardError, QStringLiteral("Quorvel: Unable to write the PDF file %1: File too large\n").arg(pdf));
    EXPECT_EQ(Read(pdf), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("mon.tpb"), QStringLiteral("out.pdf")}));
}

// A name that begins with ":" is a file's name, as the user typed it: the check that a print never
// overwrites its league sees through it, and the PDF beside such a league lands beside it.
TEST(CommandLinePrint, ALeagueWhoseNameBeginsWithAColonIsAFileLikeAnyOther) {
    QTemporaryDir dir;
    // Joined by hand: QTemporaryDir::filePath, like QDir's, takes ":x.pdf" for a resource.
    const QString league = SaveLeague(dir.path() + QStringLiteral("/:x.pdf"), 1);
    const QByteArray before = Read(league);
    const bool noDefaultPrinter = QPrinterInfo::defaultPrinterName().isEmpty();
    std::vector<QStringList> runs = {{QStringLiteral("/pt"), QStringLiteral(":x.pdf"), QStringLiteral(":x.pdf")},
                                     {QStringLiteral("/pt"), QStringLiteral(":x.pdf"), league}};
    if (noDefaultPrinter) runs.push_back({QStringLiteral("/p"), QStringLiteral(":x.pdf")});
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(Offscreen(), arguments, {}, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError,
                  QStringLiteral("Quorvel: Unable to print :x.pdf to itself: name another PDF file.\n"));
        EXPECT_EQ(Read(league), before);
    }

    if (!noDefaultPrinter) GTEST_SKIP() << "a default printer is set: /p prints there, not to a PDF";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    SaveLeague(dir.filePath(QStringLiteral("sub/:s.tpb")), 1);
    const ProgramRun run =
        RunProgram(Offscreen(), {QStringLiteral("/p"), QStringLiteral("sub/:s.tpb")}, {}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(PdfPageCount(dir.filePath(QStringLiteral("sub/:s.pdf"))), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/:s.pdf")));
}

// A print from a scheduled script, with the program open elsewhere: a league whose bowlers are all in the
// player database leaves the database file as it was, bytes and time, so no bowler added meanwhile is
// undone.
TEST(CommandLinePrint, PrintingALeagueWhoseBowlersAreAllInTheDatabaseLeavesTheDatabaseAlone) {
    QTemporaryDir dir;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 1);
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), dir.filePath(QStringLiteral("settings")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    const QString database = dir.filePath(QStringLiteral("data/Brindlecote/PlayBase003.qvdb"));

    ASSERT_EQ(RunProgram(environment, {QStringLiteral("/pt"), league, dir.filePath(QStringLiteral("1.pdf"))}).exitCode,
              0);
    ASSERT_TRUE(QFileInfo(database).isFile());
    const QByteArray bytes = Read(database);
    ASSERT_FALSE(bytes.isEmpty());
    // Long past, so that any rewrite shows in the time.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-2);
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const QDateTime stamp = QFileInfo(database).lastModified();

    const ProgramRun second =
        RunProgram(environment, {QStringLiteral("/pt"), league, dir.filePath(QStringLiteral("2.pdf"))});
    EXPECT_EQ(second.exitCode, 0) << second.standardError.toStdString();
    EXPECT_EQ(Read(database), bytes);
    EXPECT_EQ(QFileInfo(database).lastModified(), stamp);
}

// A player database this print cannot write: the print is made all the same, the run says why in one line
// and ends with status 1, and the user's files are as they were. A read-only folder does not stop root, so
// the causes here are ones that stop any user: a file where the database's folder should be, and a folder
// where its lock should be.
TEST(CommandLinePrint, APlayerDatabaseThatCannotBeWrittenFailsThePrintRunInOneLineAndKeepsThePdf) {
    const struct {
        const char* what;
        // Makes the write fail in `dir`; returns the database folder and the reason the run is to give.
        std::function<std::pair<QString, QString>(const QString& dir)> spoil;
    } cases[] = {
        {"a file where the folder should be",
         [](const QString& dir) {
             const QString blocker = dir + QStringLiteral("/blocker");
             QFile file(blocker);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return std::pair{blocker + QStringLiteral("/db"),
                              QStringLiteral("%1 is a file, not a folder.").arg(blocker)};
         }},
        {"a folder where the lock should be",
         [](const QString& dir) {
             const QString folder = dir + QStringLiteral("/db");
             const QString lock = folder + QStringLiteral("/PlayBase003.qvdb.lock");
             EXPECT_TRUE(QDir().mkpath(lock));
             return std::pair{folder, QStringLiteral("its lock %1 is not a file.").arg(lock)};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QTemporaryDir settings;
        const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 1);
        const auto [folder, reason] = c.spoil(dir.path());
        QProcessEnvironment environment = Offscreen();
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settings.path());
        NameDatabaseFolder(settings.path(), folder);
        const QStringList before = FolderSnapshot(dir.path()) + FolderSnapshot(folder);
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));

        const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), league, pdf});
        EXPECT_EQ(run.exitCode, 1);
        const QString database = folder + QStringLiteral("/PlayBase003.qvdb");
        EXPECT_EQ(run.standardError, QStringLiteral("Quorvel: ") +
                                         QString::asprintf(kPlayerDatabaseUnwrittenMessage,
                                                           qUtf8Printable(database + QStringLiteral(": ") + reason)) +
                                         u'\n');
        EXPECT_EQ(PdfPageCount(pdf), 1);
        QFile::remove(pdf);
        EXPECT_EQ(FolderSnapshot(dir.path()) + FolderSnapshot(folder), before);
    }
}

// A player database the print cannot read: the print is made, the run says why in one line, and, as the
// league's bowlers are in no file, ends with status 1. The database is left as it was.
TEST(CommandLinePrint, APlayerDatabaseThatCannotBeReadFailsThePrintRunInOneLine) {
    const struct {
        const char* what;
        std::function<void(const QString& database)> spoil;
    } cases[] = {
        {"damaged bytes",
         [](const QString& database) { EXPECT_TRUE(WriteFileAtomically(database, "damaged", nullptr)); }},
        {"a folder in its place", [](const QString& database) { EXPECT_TRUE(QDir().mkpath(database)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QTemporaryDir settings;
        const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 1);
        const QString folder = dir.filePath(QStringLiteral("db"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString database = folder + QStringLiteral("/PlayBase003.qvdb");
        c.spoil(database);
        QProcessEnvironment environment = Offscreen();
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settings.path());
        NameDatabaseFolder(settings.path(), folder);
        const QStringList before = FolderSnapshot(folder);
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), league, pdf});
        std::printf("%s: status %d, said: %s", c.what, run.exitCode, qPrintable(run.standardError));
        EXPECT_EQ(run.exitCode, 1);
        const QStringList lines = run.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << run.standardError.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Quorvel: The player database could not be read")))
            << lines[0].toStdString();
        EXPECT_EQ(PdfPageCount(pdf), 1);
        EXPECT_EQ(FolderSnapshot(folder), before);
    }
}

// Names of 255 bytes, the longest the system holds: a league of such a name is saved over itself, and
// printed to a PDF of such a name.
TEST(CommandLinePrint, ALeagueAndAPdfOfTheLongestNameAreWritten) {
    QTemporaryDir dir;
    const QString league = dir.filePath(QString(251, u'l') + QStringLiteral(".tpb"));
    const QString pdf = dir.filePath(QString(251, u'p') + QStringLiteral(".pdf"));
    SaveLeague(league, 1);
    SaveLeague(league, 2);
    EXPECT_EQ(PrintedPagesOf(league), 2);
    const ProgramRun run = RunProgram(Offscreen(), {QStringLiteral("/pt"), league, pdf});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 2);
}

// A lock beside the database left by a run of this machine that is gone, its time in the future (a clock
// set back since): the print takes it over at once and says nothing of it; its standard error carries only
// the program's own lines, here none.
TEST(CommandLinePrint, ALockLeftBehindWithATimeInTheFutureIsTakenOverSilently) {
    QTemporaryDir dir;
    QTemporaryDir settings;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 1);
    const QString folder = dir.filePath(QStringLiteral("db"));
    ASSERT_TRUE(QDir().mkpath(folder));
    NameDatabaseFolder(settings.path(), folder);
    const QString lock = folder + QStringLiteral("/PlayBase003.qvdb.lock");
    // No process has an id past the system's largest.
    ASSERT_TRUE(
        WriteFileAtomically(lock, "2147483646\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n", nullptr));
    const timeval future[2] = {{std::time(nullptr) + 3600, 0}, {std::time(nullptr) + 3600, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(lock).constData(), future), 0);
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settings.path());
    const ProgramRun run =
        RunProgram(environment, {QStringLiteral("/pt"), league, dir.filePath(QStringLiteral("out.pdf"))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError.toStdString(), "");
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/PlayBase003.qvdb")));
}

// A league file of nothing but zero bytes, as a failed disk leaves one, is damaged: the print refuses it,
// says so, writes no PDF and ends with status 1.
TEST(CommandLinePrint, ALeagueOfNothingButZeroBytesIsRefused) {
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("zero.tpb"));
    ASSERT_TRUE(WriteFileAtomically(league, QByteArray(1000, '\0'), nullptr));
    const QString pdf = dir.filePath(QStringLiteral("zero.pdf"));
    const ProgramRun run = RunProgram(Offscreen(), {QStringLiteral("/pt"), league, pdf});
    std::printf("zero-filled league: status %d, said: %s", run.exitCode, qPrintable(run.standardError));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError,
              QStringLiteral("Quorvel: Unable to read %1: the file holds nothing but zero bytes.\n").arg(league));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A league never set up (saved from the empty league a start shows) has no teams: it prints its empty page
// without an error, where its standings used to miss a leader and say an internal error.
TEST(CommandLinePrint, ALeagueWithoutTeamsPrintsWithoutAWord) {
    QTemporaryDir dir;
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), dir.filePath(QStringLiteral("settings")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    const QString league = dir.filePath(QStringLiteral("empty.tpb"));
    {
        CQuorvelDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.OnSaveDocument(league)) << doc.GetLastError().toStdString();
    }
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), league, pdf});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError, QString());
    EXPECT_TRUE(QFileInfo(pdf).isFile());
}

// A league whose version byte a disk damaged to an older version's reads as an older, smaller league with
// the league behind it, or not at all: the print says so in one line with status 1 (printing what it read,
// or writing no PDF for a file it refused) and leaves the file. A real league of version 0 prints.
TEST(CommandLinePrint, ALeagueOfADamagedVersionSaysSoAndOneOfVersionZeroPrints) {
    QTemporaryDir dir;
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), dir.filePath(QStringLiteral("settings")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    const QByteArray whole = Read(SaveLeague(dir.filePath(QStringLiteral("whole.tpb")), 1));
    for (const int version : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(version);
        QByteArray bytes = whole;
        bytes[0] = char(version);
        const QString league = dir.filePath(QStringLiteral("damaged%1.tpb").arg(version));
        ASSERT_TRUE(WriteFileAtomically(league, bytes, nullptr));
        const QString said = DamagedLeagueSaid(league, bytes);
        ASSERT_FALSE(said.isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("damaged%1.pdf").arg(version));
        const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), league, pdf});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError, QStringLiteral("Quorvel: %1\n").arg(said));
        if (said.startsWith(QStringLiteral("Unable to read "))) {
            EXPECT_FALSE(QFileInfo::exists(pdf));
        }
        EXPECT_EQ(Read(league), bytes);
    }

    const QString old = dir.filePath(QStringLiteral("old.tpb"));
    ASSERT_TRUE(WriteFileAtomically(old, VersionZeroLeague(), nullptr));
    const QString pdf = dir.filePath(QStringLiteral("old.pdf"));
    const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), old, pdf});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.standardError, QString());
    EXPECT_GE(PdfPageCount(pdf), 1);
    EXPECT_EQ(Read(old), VersionZeroLeague());
}

// A home folder named relative to the folder a run starts in is that folder's: the database folder the
// settings keep is absolute, so a run started in another folder finds the same player database.
TEST(CommandLinePrint, ARelativeHomeIsTakenFromTheFolderTheRunStartsIn) {
    QTemporaryDir dir;
    for (const char* folder : {"a", "b"}) ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(folder)));
    QProcessEnvironment environment = Offscreen();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("./home"));
    environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), dir.filePath(QStringLiteral("settings")));
    const QString first = SaveLeague(dir.filePath(QStringLiteral("first.tpb")), 1);
    const QString database = dir.filePath(QStringLiteral("a/home/.local/share/Brindlecote/PlayBase003.qvdb"));

    const ProgramRun inA = RunProgram(environment, {QStringLiteral("/pt"), first, QStringLiteral("first.pdf")}, {},
                                      dir.filePath(QStringLiteral("a")));
    ASSERT_EQ(inA.exitCode, 0) << inA.standardError.toStdString();
    const QJsonObject settings =
        QJsonDocument::fromJson(Read(dir.filePath(QStringLiteral("settings/Quorvel2.json")))).object();
    const QString stored = settings.value(QStringLiteral("SOFTWARE"))
                               .toObject()
                               .value(QStringLiteral("Brindlecote"))
                               .toObject()
                               .value(QStringLiteral("Quorvel2"))
                               .toObject()
                               .value(kRegDatabasePath)
                               .toString();
    EXPECT_EQ(stored, dir.filePath(QStringLiteral("a/home/.local/share/Brindlecote")));
    ASSERT_TRUE(QFileInfo(database).isFile());
    const QByteArray afterFirst = Read(database);

    // Another league's bowlers, printed from the other folder, join the same database.
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}});
    for (CPlayer* player : doc.m_Players) player->m_Surname = QStringLiteral("Second%1").arg(player->m_Number);
    const QString second = dir.filePath(QStringLiteral("second.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(second)) << doc.GetLastError().toStdString();
    const ProgramRun inB = RunProgram(environment, {QStringLiteral("/pt"), second, QStringLiteral("second.pdf")}, {},
                                      dir.filePath(QStringLiteral("b")));
    ASSERT_EQ(inB.exitCode, 0) << inB.standardError.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("b/home"))));
    EXPECT_NE(Read(database), afterFirst);
    EXPECT_TRUE(Read(database).contains("S\0e\0c\0o\0n\0d\0")) << "the second league's bowlers";
}

// The settings file and the recent-file list as things no reader may wait on or take whole: the print runs
// on the defaults, names each file once on standard error, and leaves the folder as it was.
TEST(CommandLinePrint, SettingsAndRecentFilesThatAreNoFilesLeaveThePrintOnTheDefaults) {
    QTemporaryDir dir;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("mon.tpb")), 1);
    for (const Hostile kind : AllHostile()) {
        SCOPED_TRACE(HostileName(kind));
        QTemporaryDir settings;
        const QString settingsFile = settings.filePath(QStringLiteral("Quorvel2.json"));
        const QString recentFiles = settings.filePath(QStringLiteral("Quorvel.ini"));
        QString skip = MakeHostile(kind, settingsFile);
        if (skip.isEmpty()) skip = MakeHostile(kind, recentFiles);
        if (!skip.isEmpty()) {
            std::printf("skipped %s: %s\n", HostileName(kind), qPrintable(skip));
            continue;
        }
        const QStringList before = FolderSnapshot(settings.path());
        QProcessEnvironment environment = Offscreen();
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settings.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QFile::remove(pdf);
        const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), league, pdf});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(PdfPageCount(pdf), 1);
        EXPECT_EQ(FolderSnapshot(settings.path()), before);
        const QStringList lines = run.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << run.standardError.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Quorvel: Unable to open %1: it is ").arg(settingsFile)))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Quorvel: Unable to open %1: it is ").arg(recentFiles)))
            << lines[1].toStdString();
    }
}

// The program started from a shell with names given as bytes that are no UTF-8 (QProcess would hand it
// UTF-8): the shell makes them from octal escapes.
ProgramRun RunWithByteNames(const QProcessEnvironment& environment, const QString& folder, const QString& script) {
    QProcessEnvironment withProgram = environment;
    withProgram.insert(QStringLiteral("QUORVEL"), kProgram);
    QProcess shell;
    shell.setProcessEnvironment(withProgram);
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    ProgramRun run;
    if (!shell.waitForFinished(kRunTimeoutMs)) {
        shell.kill();
        shell.waitForFinished();
        ADD_FAILURE() << script.toStdString() << " did not end";
        return run;
    }
    run.exitCode = shell.exitCode();
    run.standardError = FileNameFromBytes(shell.readAllStandardError());
    return run;
}

// A league named in Latin-1 ("caf\xE9.tpb", no UTF-8) on a UTF-8 system: printed from the command line
// to a PDF of the same kind of name beside it, and the recent-file list that holds it keeps its bytes. A
// league of such a name that is not there is named in the message as the bytes given, not as another file.
TEST(CommandLinePrint, ALeagueNamedInLatin1IsPrintedBesideItselfUnderItsOwnName) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ByteNamedFiles made;
    const QString league = FileNameFromBytes(made.Add(folder + "/caf\xE9.tpb"));
    made.Add(folder + "/caf\xE9.pdf");
    SaveLeague(league, 2);
    const QString settings = dir.filePath(QStringLiteral("settings"));
    ASSERT_TRUE(QDir().mkpath(settings));
    const QByteArray recent = "[Recent%20File%20List]\nFile1=\"" + folder + "/caf\xE9.tpb\"\n";
    const QString profile = settings + QStringLiteral("/Quorvel.ini");
    ASSERT_TRUE(WriteFileAtomically(profile, recent, nullptr));
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settings);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));

    const ProgramRun run = RunWithByteNames(
        environment, dir.path(),
        QStringLiteral(R"sh(exec "$QUORVEL" /pt "$(printf 'caf\351.tpb')" "$(printf 'caf\351.pdf')")sh"));
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    QByteArray pdf;
    QString error;
    ASSERT_TRUE(ReadWholeFile(FileNameFromBytes(folder + "/caf\xE9.pdf"), &pdf, &error)) << error.toStdString();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 2);
    QByteArray after;
    ASSERT_TRUE(ReadWholeFile(profile, &after, nullptr));
    EXPECT_EQ(after, recent);

    const ProgramRun missing = RunWithByteNames(
        environment, dir.path(), QStringLiteral(R"sh(exec "$QUORVEL" /pt "$(printf 'nul\351.tpb')" out.pdf)sh"));
    EXPECT_NE(missing.exitCode, 0);
    const QString named = FileNameFromBytes(folder + "/nul\xE9.tpb");
    EXPECT_TRUE(missing.standardError.contains(named)) << FileNameBytes(missing.standardError).toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

TEST(WindowSystem, TheDisplaysNamedComeFirstAndOffscreenStandsInOnlyWhereAPrintOrAFallbackNeedsIt) {
    const QStringList print = {QStringLiteral("/pt"), QStringLiteral("league.tpb"), QStringLiteral("out.pdf")};
    const QStringList printDefault = {QStringLiteral("/P"), QStringLiteral("league.tpb")};
    const QStringList open = {QStringLiteral("league.tpb")};
    using Kind = PlatformChoice::Kind;
    const struct {
        const char* what;
        StartEnvironment start;
        Kind kind;
        QByteArray platforms;
        bool printRun;
    } cases[] = {
        {"print, no display", {print, {}, {}, {}}, Kind::TryInOrder, "offscreen", true},
        {"default printer, no display", {printDefault, {}, {}, {}}, Kind::TryInOrder, "offscreen", true},
        {"print, X display", {print, {}, ":0", {}}, Kind::TryInOrder, "xcb;offscreen", true},
        {"print, both displays", {print, {}, ":0", "wayland-0"}, Kind::TryInOrder, "wayland;xcb;offscreen", true},
        {"open, X display", {open, {}, ":0", {}}, Kind::TryInOrder, "xcb;offscreen", false},
        {"open, Wayland display", {open, {}, {}, "wayland-0"}, Kind::TryInOrder, "wayland;offscreen", false},
        {"open, no display", {open, {}, {}, {}}, Kind::NoDisplay, {}, false},
        {"print switch without a league", {{QStringLiteral("/pt")}, {}, {}, {}}, Kind::NoDisplay, {}, false},
        {"platform chosen by the caller", {open, "offscreen", {}, {}}, Kind::AsGiven, {}, false},
        {"platform chosen on the command line",
         {{QStringLiteral("-platform"), QStringLiteral("vnc"), QStringLiteral("league.tpb")}, {}, {}, {}},
         Kind::AsGiven,
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlatformChoice choice = ChoosePlatform(c.start);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.platforms, c.platforms);
        EXPECT_EQ(choice.printRun, c.printRun);
    }
}

}  // namespace
