// The names the program gives its own files and the files it is handed, with real runs of the program: a
// home folder named in Latin-1, a settings file the program cannot write or that a hand edit broke, a league
// whose head a failed disk wiped, and the PDF proposed for a league named in Latin-1.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <filesystem>
#include <system_error>

#include "app/SharedFilesFixture.h"
#include "platform/FileName.h"
#include "platform/UiHost.h"
#include "support/DamagedLeagueSaid.h"
#include "support/HeadlessUiTest.h"

using namespace shared_files;

namespace {

// The uid and gid a run as an ordinary user takes.
constexpr uid_t kNobody = 65534;

struct ProgramRun {
    int exitCode = -1;
    QString standardError;
};

// The program itself, to its end; `inChild`, when given, runs in the child process before it starts, and
// `workingFolder`, when given, is the folder it starts in.
ProgramRun RunProgram(const QProcessEnvironment& environment, const QStringList& arguments,
                      const std::function<void()>& inChild = {}, const QString& workingFolder = {}) {
    QProcess quorvel;
    quorvel.setProcessEnvironment(environment);
    if (inChild) quorvel.setChildProcessModifier(inChild);
    if (!workingFolder.isEmpty()) quorvel.setWorkingDirectory(workingFolder);
    quorvel.start(kProgram, arguments);
    ProgramRun run;
    if (!quorvel.waitForFinished(kAnswerTimeoutMs)) {
        quorvel.kill();
        quorvel.waitForFinished();
        ADD_FAILURE() << "quorvel " << Text(arguments.join(u' ')) << " did not end";
        return run;
    }
    EXPECT_EQ(quorvel.exitStatus(), QProcess::NormalExit) << Text(arguments.join(u' '));
    run.exitCode = quorvel.exitCode();
    run.standardError = FileNameFromBytes(quorvel.readAllStandardError());
    return run;
}

// A path of the scratch folder with bytes of its own (a name no UTF-8 holds) appended.
QString ByteNamed(const QString& folder, const QByteArray& name) {
    return FileNameFromBytes(FileNameBytes(folder) + '/' + name);
}

class SharedFileNamesTest : public SharedFilesTest {
protected:
    // The environment of a user's own start: HOME named by its bytes, and neither the desktop's XDG
    // folders nor the tests' own settings folder. QProcessEnvironment takes a value it is given as text
    // through UTF-8, so HOME is put into this process's environment for the moment the copy is made, and
    // the copy keeps its bytes.
    static QProcessEnvironment UserEnvironment(const QByteArray& home) {
        const QByteArray before = qgetenv("HOME");
        qputenv("HOME", home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        qputenv("HOME", before);
        for (const QString& name : environment.keys())
            if (name.startsWith(QStringLiteral("XDG_"))) environment.remove(name);
        environment.remove(QStringLiteral("QUORVEL_SETTINGS_DIR"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QString SettingsFile() const { return SettingsFolder() + QStringLiteral("/Quorvel2.json"); }

    // QTemporaryDir removes its folder through Qt's reading of the names, which cannot name a folder the
    // program made under a name no UTF-8 holds: the scratch folder is removed here by its bytes.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(FileNameBytes(m_Dir.path()).toStdString()), ignored);
    }
};

// A home folder named in Latin-1, no XDG variable and no settings folder of the tests: the settings and
// the player database go under the user's own home, and no second folder named with U+FFFD for the byte is
// made beside it. As root the program could make that second folder; as a user it could not, and every
// print failed on the database.
TEST_F(SharedFileNamesTest, ALatin1HomeWithoutXdgFoldersKeepsTheSettingsAndDatabaseInIt) {
    const QString league = SaveLeague(QStringLiteral("league.tpb"), QStringLiteral("Home"));
    const struct {
        const char* who;
        bool asUser;
    } cases[] = {{"root", false}, {"a user", true}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        if (c.asUser && ::geteuid() != 0) {
            std::printf("skipped the run as another user: the tests do not run as root\n");
            continue;
        }
        // Each run in a folder of its own, so that what one made cannot stand for the other's.
        const QString parent = m_Dir.filePath(QStringLiteral("homes%1").arg(++round));
        ASSERT_TRUE(QDir().mkpath(parent));
        const QString home = ByteNamed(parent, "caf\xE9");
        ASSERT_TRUE(MakeFolder(home));
        // The PDF's name is given on the command line, which this test's runner can pass only as UTF-8.
        const QString printed = parent + QStringLiteral("/printed");
        ASSERT_TRUE(MakeFolder(printed));
        const QString pdf = printed + QStringLiteral("/out.pdf");
        std::function<void()> asNobody;
        if (c.asUser) {
            // The user may pass through the scratch folders and read the league, and write only in the home
            // and the PDF's folder: no folder beside the home can be made.
            for (const QString& folder : {m_Dir.path(), parent})
                ASSERT_EQ(::chmod(FileNameBytes(folder).constData(), 0711), 0);
            for (const QString& folder : {home, printed})
                ASSERT_EQ(::chown(FileNameBytes(folder).constData(), kNobody, kNobody), 0);
            ASSERT_EQ(::chmod(FileNameBytes(league).constData(), 0644), 0);
            asNobody = [] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
            };
        }
        const ProgramRun run =
            RunProgram(UserEnvironment(FileNameBytes(home)), {QStringLiteral("/pt"), league, pdf}, asNobody);
        std::printf("%s: status %d, said: %s\n", c.who, run.exitCode, TextBytes(run.standardError).constData());
        EXPECT_EQ(run.exitCode, 0) << Text(run.standardError);
        EXPECT_TRUE(IsRegularFile(pdf));
        EXPECT_TRUE(IsRegularFile(home + QStringLiteral("/.config/Brindlecote/Quorvel2.json")));
        EXPECT_TRUE(IsRegularFile(home + QStringLiteral("/.local/share/Brindlecote/PlayBase003.qvdb")));
        EXPECT_FALSE(FileExists(ByteNamed(parent, "caf\xEF\xBF\xBD")));
        EXPECT_FALSE(run.standardError.contains(QChar::ReplacementCharacter)) << Text(run.standardError);
    }
}

// A folder where the settings file's lock goes: no change of the settings can be written, and the run says
// so, naming the file, where it used to drop every change without a word. The print itself is whole.
TEST_F(SharedFileNamesTest, ASettingsFileThatCannotBeWrittenIsSaid) {
    const QString league = SaveLeague(QStringLiteral("league.tpb"), QStringLiteral("Lock"));
    // The zoom is missing: the start writes its default.
    QMap<QString, QVariant> values;
    values.insert(QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/") + kRegDatabasePath,
                  m_Dir.filePath(QStringLiteral("db")));
    ASSERT_TRUE(WriteFileAtomically(SettingsFile(), WriteSettingsJson(values), nullptr));
    ASSERT_TRUE(QDir().mkpath(SharedFileLockPath(SettingsFile())));

    const QString pdf = m_Dir.filePath(QStringLiteral("out.pdf"));
    const ProgramRun run = RunProgram(Environment(), {QStringLiteral("/pt"), league, pdf});
    std::printf("said: %s\n", TextBytes(run.standardError).constData());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QFileInfo(pdf).isFile());
    const QStringList lines = run.standardError.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << Text(run.standardError);
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("Quorvel: Unable to write the settings file %1").arg(SettingsFile())))
        << Text(lines[0]);
    EXPECT_TRUE(lines[0].contains(SharedFileLockPath(SettingsFile()))) << Text(lines[0]);
}

// Run A reads the zoom, run B sets it to 200, then A sets it back to what it read: the file has A's
// choice, the last one made, where it used to keep B's because A's value was the one A had read.
TEST_F(SharedFileNamesTest, AValueSetBackToWhatTheRunReadIsWritten) {
    SecondRun a(Environment());
    SecondRun b(Environment());
    ASSERT_EQ(a.Ask({QStringLiteral("dword-get"), kRegZoomPercentage}), kOk);
    ASSERT_EQ(b.Ask({QStringLiteral("dword-set"), kRegZoomPercentage, QStringLiteral("200")}), kOk);
    ASSERT_EQ(SettingsNow().value(kRegZoomPercentage).toLongLong(), 200);
    ASSERT_EQ(
        a.Ask({QStringLiteral("dword-set"), kRegZoomPercentage, QString::number(DisplayState::kDefaultZoomPercent)}),
        kOk);
    EXPECT_EQ(SettingsNow().value(kRegZoomPercentage).toLongLong(), DisplayState::kDefaultZoomPercent);
}

// A league whose first 512 bytes or 4 KB a failed disk left as zeros, the rest intact: it reads as an older
// league of little with the league behind it, or not at all. The print says which in one line with status 1,
// and an open says the same. Bytes after a whole league's end are said as well, and the league prints.
TEST_F(SharedFileNamesTest, ALeagueWhoseHeadIsZerosOrWithBytesAfterItsEndSaysSo) {
    const QString whole = SaveLeague(QStringLiteral("whole.tpb"), QStringLiteral("Whole"));
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(whole, &bytes, nullptr));
    for (const qsizetype zeros : {qsizetype{512}, qsizetype{4096}}) {
        SCOPED_TRACE(zeros);
        ASSERT_GT(bytes.size(), zeros + 512) << "the league must outlast the zeros";
        QByteArray damaged = bytes;
        damaged.replace(0, zeros, QByteArray(zeros, '\0'));
        const QString league = m_Dir.filePath(QStringLiteral("zeros%1.tpb").arg(zeros));
        ASSERT_TRUE(WriteFileAtomically(league, damaged, nullptr));
        const QString said = DamagedLeagueSaid(league, damaged);
        ASSERT_FALSE(said.isEmpty());
        const bool refused = said.startsWith(QStringLiteral("Unable to read "));

        const QString pdf = m_Dir.filePath(QStringLiteral("zeros%1.pdf").arg(zeros));
        const ProgramRun run = RunProgram(Environment(), {QStringLiteral("/pt"), league, pdf});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(Text(run.standardError), Text(QStringLiteral("Quorvel: ") + said + u'\n'));
        if (refused) {
            EXPECT_FALSE(QFileInfo::exists(pdf));
        }

        // A window is told through its host; a document opened alone tells the host it has.
        LenientHost told;
        ScopedUiHost install(told);
        CQuorvelDoc doc;
        EXPECT_EQ(doc.OnOpenDocument(league), refused ? FALSE : TRUE);
        if (refused) {
            EXPECT_EQ(Text(doc.GetLastError()), Text(said));
        } else {
            ASSERT_EQ(told.Messages().size(), 1u);
            EXPECT_EQ(Text(told.Messages()[0].text), Text(said));
        }
    }

    const QByteArray after = QByteArray(4096, '\0') + "left over";
    const QString trailed = m_Dir.filePath(QStringLiteral("trailed.tpb"));
    ASSERT_TRUE(WriteFileAtomically(trailed, bytes + after, nullptr));
    const QString pdf = m_Dir.filePath(QStringLiteral("trailed.pdf"));
    const ProgramRun run = RunProgram(Environment(), {QStringLiteral("/pt"), trailed, pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        Text(run.standardError),
        Text(QStringLiteral("Quorvel: ") +
             CQuorvelDoc::DamagedLeagueMessage(
                 trailed, {QStringLiteral("%1 bytes after the end of the league were not read.").arg(after.size())}) +
             u'\n'));
    EXPECT_TRUE(QFileInfo(pdf).isFile());
}

// File > Print to PDF for "caf\xE9.tpb" proposes "caf\xE9.pdf": the league's own bytes, not the name the
// title bar shows, which "caf\xE8.tpb" would share (and so print over the other's PDF).
TEST_F(SharedFileNamesTest, ThePdfProposedForALatin1LeagueKeepsItsBytes) {
    SecondRun run(Environment());
    for (const char* name : {"caf\xE9", "caf\xE8", "caf\xC3\xA9", "two.dots\xFF"}) {
        SCOPED_TRACE(QByteArray(name).toHex().toStdString());
        const QString league = ByteNamed(m_Dir.path(), QByteArray(name) + ".tpb");
        {
            CQuorvelDoc doc;
            LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}});
            ASSERT_TRUE(doc.OnSaveDocument(league)) << Text(doc.GetLastError());
        }
        run.Send({QStringLiteral("pdf-name"), QString::fromLatin1(FileNameBytes(league).toHex())});
        EXPECT_EQ(run.Answer(), "name " + (QByteArray(name) + ".pdf").toHex().toStdString());
        EXPECT_EQ(run.Answer(), kOk);
    }
}

// A hand edit left a trailing comma in settings that name a database folder of the user's own: the file is
// kept aside as ever, and the folder it still shows is kept, so the print's bowlers go to the user's
// database, and so do the next run's, which has nothing to say. The database never moves to a new, empty
// one in the default folder.
TEST_F(SharedFileNamesTest, ASettingsSlipKeepsTheDatabaseFolder) {
    const QString league = SaveLeague(QStringLiteral("league.tpb"), QStringLiteral("Slip"));
    const QString folder = m_Dir.filePath(QStringLiteral("club \"db\""));
    const QByteArray slipped =
        "{\n    \"SOFTWARE\": {\n        \"Brindlecote\": {\n            \"Quorvel2\": {\n"
        "                \"Database path\": \"" +
        folder.toUtf8().replace("\"", "\\\"") +
        "\",\n                \"Zoom Percentage\": 120,\n"
        "            }\n        }\n    }\n}\n";
    ASSERT_TRUE(WriteFileAtomically(SettingsFile(), slipped, nullptr));
    const QString defaultDatabase = m_Dir.filePath(QStringLiteral("data/Brindlecote/PlayBase003.qvdb"));

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the start that finds the slip" : "the next start");
        const QString pdf = m_Dir.filePath(QStringLiteral("out.pdf"));
        const ProgramRun run = RunProgram(Environment(), {QStringLiteral("/pt"), league, pdf});
        std::printf("said: %s\n", TextBytes(run.standardError).constData());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.standardError.contains(QStringLiteral("could not be read")), first) << Text(run.standardError);
        EXPECT_EQ(run.standardError.contains(kRegDatabasePath), first) << Text(run.standardError);
        const QMap<QString, QVariant> now = SettingsNow();
        EXPECT_EQ(Text(now.value(kRegDatabasePath).toString()), Text(folder));
        EXPECT_EQ(now.value(kRegZoomPercentage).toLongLong(), 120);
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/PlayBase003.qvdb")).isFile());
        EXPECT_FALSE(QFileInfo::exists(defaultDatabase));
    }
    QByteArray kept;
    ASSERT_TRUE(ReadWholeFile(SettingsFile() + QStringLiteral(".unreadable"), &kept, nullptr));
    EXPECT_TRUE(kept == slipped);
}

// Settings whose database folder is "club/db", or "" (by hand, or from a build that took a relative home as
// it was): two prints started in two working folders put their bowlers into one database under the home
// folder, the first says once what it took the folder for and writes it back whole, and the second has
// nothing to say. Each working folder used to get a database of its own.
TEST_F(SharedFileNamesTest, ARelativeDatabaseFolderIsTakenFromTheHomeFolderOnce) {
    const struct {
        const char* stored;
        const char* underHome;
    } cases[] = {{"club/db", "/club/db"}, {"./club/../club/db", "/club/db"}, {"", ""}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString scratch = m_Dir.filePath(QStringLiteral("relative%1").arg(++round));
        const QString home = scratch + QStringLiteral("/home");
        for (const char* folder : {"/home", "/one", "/two"})
            ASSERT_TRUE(QDir().mkpath(scratch + QLatin1String(folder)));
        NameDatabaseFolder(QString::fromUtf8(c.stored));
        const QString folder = home + QLatin1String(c.underHome);
        QProcessEnvironment environment = Environment();
        environment.insert(QStringLiteral("HOME"), home);

        for (const char* working : {"one", "two"}) {
            SCOPED_TRACE(working);
            const QString league = SaveLeague(QStringLiteral("relative%1%2.tpb").arg(round).arg(QLatin1String(working)),
                                              QString::fromLatin1(working).toUpper());
            const QString pdf = scratch + QStringLiteral("/%1.pdf").arg(QLatin1String(working));
            const ProgramRun run = RunProgram(environment, {QStringLiteral("/pt"), league, pdf}, {},
                                              scratch + u'/' + QLatin1String(working));
            EXPECT_EQ(run.exitCode, 0);
            const QString said = QStringLiteral(
                                     "Quorvel: The settings file %1 names the player database folder as \"%2\", a "
                                     "relative path: Quorvel takes it from the home folder, as %3, and writes it so.\n")
                                     .arg(SettingsFile(), QString::fromUtf8(c.stored), folder);
            const bool first = QLatin1String(working) == QLatin1String("one");
            EXPECT_EQ(Text(run.standardError), Text(first ? said : QString()));
            EXPECT_EQ(Text(SettingsNow().value(kRegDatabasePath).toString()), Text(folder));
            for (const char* strayed : {"/PlayBase003.qvdb", "/club"})
                EXPECT_FALSE(QFileInfo::exists(scratch + u'/' + QLatin1String(working) + QLatin1String(strayed)))
                    << "the run made " << strayed << " in the folder it started in";
        }
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(folder + QStringLiteral("/PlayBase003.qvdb"), &bytes, nullptr));
        ObjectList<CPlayerDatabaseRecord> records;
        ASSERT_TRUE(CPlayerDatabase::ReadRecords(bytes, records, nullptr));
        QStringList surnames;
        for (const CPlayerDatabaseRecord* record : records) surnames << record->m_Surname.left(3);
        surnames.removeDuplicates();
        surnames.sort();
        EXPECT_EQ(Text(surnames), Text({QStringLiteral("ONE"), QStringLiteral("TWO")}));
    }
}

// A first start with HOME relative, in a working folder deleted under it, by an account that names no home
// folder (no entry in the password database): it says what it found and stores no folder named from that HOME.
// The runs after it, with a home folder of their own, from any working folder, keep their bowlers in the one
// database folder the first of them stored. The first start used to say the settings file named the database
// folder "home/.local/share/Brindlecote", where there was no settings file, and to store that folder, which
// every later run then took as one under its own home folder.
TEST_F(SharedFileNamesTest, AFirstStartWithNoHomeFolderStoresNoFolderNamedFromIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "a run under an account with no entry needs the tests to run as root";
    uid_t stranger = 43210;
    while (::getpwuid(stranger)) ++stranger;
    const QString settings = m_Dir.filePath(QStringLiteral("fresh"));
    const QString home = m_Dir.filePath(QStringLiteral("home"));
    for (const QString& folder : {settings, home, m_Dir.filePath(QStringLiteral("out")),
                                  m_Dir.filePath(QStringLiteral("one")), m_Dir.filePath(QStringLiteral("two"))}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(FileNameBytes(folder).constData(), stranger, stranger), 0);
    }
    ASSERT_EQ(::chmod(FileNameBytes(m_Dir.path()).constData(), 0755), 0);
    const QString league = SaveLeague(QStringLiteral("league.tpb"), QStringLiteral("Home"));
    ASSERT_EQ(::chmod(FileNameBytes(league).constData(), 0644), 0);
    const QString settingsFile = settings + QStringLiteral("/Quorvel2.json");

    QProcessEnvironment environment = Environment(settings);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("home"));
    // The child enters a folder, deletes it and takes the account with no entry, before the program starts.
    const QByteArray gone = FileNameBytes(m_Dir.filePath(QStringLiteral("one/gone")));
    const auto inAGoneFolderAsAStranger = [gone, stranger] {
        if (::mkdir(gone.constData(), 0700) != 0 || ::chdir(gone.constData()) != 0 || ::rmdir(gone.constData()) != 0)
            ::_exit(98);
        if (::setgroups(0, nullptr) != 0 || ::setgid(stranger) != 0 || ::setuid(stranger) != 0) ::_exit(99);
    };
    const ProgramRun first =
        RunProgram(environment, {QStringLiteral("/pt"), league, m_Dir.filePath(QStringLiteral("out/first.pdf"))},
                   inAGoneFolderAsAStranger);
    std::printf("first start: status %d, said: %s\n", first.exitCode, TextBytes(first.standardError).constData());
    EXPECT_TRUE(first.standardError.contains(
        QStringLiteral("Quorvel: HOME names the home folder as \"home\", a relative path, the folder Quorvel was "
                       "started in no longer exists, and your account names no home folder: this run has no home "
                       "folder, and keeps no folder named from it in the settings.\n")))
        << Text(first.standardError);
    EXPECT_FALSE(first.standardError.contains(QStringLiteral("The settings file"))) << Text(first.standardError);
    if (IsRegularFile(settingsFile)) {
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(settingsFile, &bytes, nullptr));
        EXPECT_FALSE(bytes.contains("Database path")) << bytes.toStdString();
    }

    // Later runs, with the home folder whole, from two working folders.
    environment.insert(QStringLiteral("HOME"), home);
    const QString folder = home + QStringLiteral("/.local/share/Brindlecote");
    for (const char* working : {"one", "two"}) {
        SCOPED_TRACE(working);
        const ProgramRun later = RunProgram(
            environment,
            {QStringLiteral("/pt"), league, m_Dir.filePath(QStringLiteral("out/%1.pdf").arg(QLatin1String(working)))},
            {}, m_Dir.filePath(QLatin1String(working)));
        EXPECT_EQ(later.exitCode, 0) << Text(later.standardError);
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(settingsFile, &bytes, nullptr));
        QMap<QString, QVariant> values;
        ASSERT_TRUE(ReadSettingsJson(bytes, values));
        EXPECT_EQ(Text(values.value(QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/Database path")).toString()),
                  Text(folder));
        EXPECT_TRUE(IsRegularFile(folder + QStringLiteral("/PlayBase003.qvdb")));
        EXPECT_FALSE(FileExists(home + QStringLiteral("/home"))) << "a database folder under the home folder's name";
    }
}

// Eight runs start together on settings a hand edit broke: each has read the file and chosen the name to keep
// it under before any has kept it (each stops at the close of its copy). They go on one after another: the
// first keeps the file and writes what it still shows, and each other finds the copy with the same bytes, says
// the same, and runs on the same database folder, the user's, where every run's bowler goes. There is one copy.
// The runs after the first used to find the name taken, keep nothing, and run on the defaults: their bowlers
// went to the default database.
TEST_F(SharedFileNamesTest, RunsStartedTogetherOnBrokenSettingsKeepThemOnceAndShareWhatTheyShow) {
    const QString folder = m_Dir.filePath(QStringLiteral("club db"));
    const QByteArray slipped = R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Database path":")" + folder.toUtf8() +
                               R"(","Zoom Percentage":120,}}}})";
    ASSERT_TRUE(WriteFileAtomically(SettingsFile(), slipped, nullptr));
    const QString kept = SettingsFile() + QStringLiteral(".unreadable");

    constexpr int kRuns = 8;
    std::vector<std::unique_ptr<SecondRun>> runs;
    for (int i = 0; i < kRuns; ++i) {
        runs.push_back(std::make_unique<SecondRun>(Environment(),
                                                   QStringList{QStringLiteral("pause-at"), QStringLiteral("closing")}));
        ASSERT_EQ(runs.back()->Answer(), "paused closing") << "run " << i;
    }
    ASSERT_FALSE(QFileInfo::exists(kept));
    for (int i = 0; i < kRuns; ++i) {
        runs[i]->Send({QStringLiteral("go")});
        ASSERT_EQ(runs[i]->Answer(), "ready") << "run " << i;
    }
    for (int i = 0; i < kRuns; ++i) {
        SCOPED_TRACE(i);
        SecondRun& run = *runs[i];
        run.Send({QStringLiteral("notices")});
        const std::string said = run.Answer();
        EXPECT_NE(said.find(Text(QStringLiteral("It has been kept as %1, and Quorvel keeps the values it could still "
                                                "read in it (Database path, Zoom Percentage)")
                                     .arg(kept))),
                  std::string::npos)
            << said;
        EXPECT_EQ(run.Answer(), kOk);
        ASSERT_EQ(run.Ask({QStringLiteral("put"), QStringLiteral("Run%1").arg(i), QStringLiteral("Bowler"),
                           QStringLiteral("p"), QStringLiteral("q")}),
                  kOk);
        ASSERT_EQ(run.Ask({QStringLiteral("save")}), kOk);
    }

    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(kept, &bytes, nullptr));
    EXPECT_TRUE(bytes == slipped);
    EXPECT_FALSE(QFileInfo::exists(SettingsFile() + QStringLiteral(".unreadable.1"))) << "kept more than once";
    EXPECT_EQ(Text(SettingsNow().value(kRegDatabasePath).toString()), Text(folder));
    ASSERT_TRUE(ReadWholeFile(folder + QStringLiteral("/PlayBase003.qvdb"), &bytes, nullptr));
    ObjectList<CPlayerDatabaseRecord> records;
    ASSERT_TRUE(CPlayerDatabase::ReadRecords(bytes, records, nullptr));
    EXPECT_EQ(records.GetCount(), kRuns);
    EXPECT_FALSE(QFileInfo::exists(m_Dir.filePath(QStringLiteral("data/Brindlecote/PlayBase003.qvdb"))))
        << "a run wrote its bowler into the default database";
}

}  // namespace
