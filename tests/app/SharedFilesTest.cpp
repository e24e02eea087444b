// The files every run on the machine shares, written by real second runs: the player database and the
// recent-file list stay whole however the runs' reads and writes interleave. Each test drives runs of the
// program's document and recent-file list (tests/helpers/SharedFilesRun.cpp) one step at a time, and the
// order is forced by waiting on each run's answer, or by holding the file's lock here, never by the clock.

#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <csignal>
#include <cstdio>

#include "app/SharedFilesFixture.h"

using namespace shared_files;

namespace {

const StoredBowler kBase{QStringLiteral("Base"), QStringLiteral("One"), QStringLiteral("b1"), QStringLiteral("BB1")};
const StoredBowler kShared{QStringLiteral("Shared"), QStringLiteral("Bowler"), QStringLiteral("base-phone"),
                           QStringLiteral("base-post")};
const StoredBowler kGone{QStringLiteral("Gone"), QStringLiteral("Bowler"), QStringLiteral("g1"), QStringLiteral("GG1")};

enum class Step { ReadA, ReadB, WriteA, WriteB };

// Runs A and B take their steps in the order given: each reads with the commands `read`, and writes with
// its own commands, every one of which must answer "ok".
void Play(const std::vector<Step>& steps, SecondRun& a, SecondRun& b, const std::vector<QStringList>& read,
          const std::vector<QStringList>& writeA, const std::vector<QStringList>& writeB) {
    for (const Step step : steps) {
        const bool byA = step == Step::ReadA || step == Step::WriteA;
        const bool reads = step == Step::ReadA || step == Step::ReadB;
        for (const QStringList& command : reads ? read : byA ? writeA : writeB)
            EXPECT_EQ((byA ? a : b).Ask(command), kOk) << (byA ? "A: " : "B: ") << Text(command);
    }
}

// Run A adds a bowler, changes the shared bowler's phone and takes one out; run B adds another and changes
// the shared bowler's postcode. In every order, both additions and the removal are in the file, the bowler
// neither run touched is as it was, and the shared bowler has both changes: each run's own fields, whoever
// read or wrote first.
TEST_F(SharedFilesTest, TwoRunsWritingThePlayerDatabaseKeepEachOthersBowlersAndFieldsInEveryOrder) {
    using enum Step;
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"A writes before B reads", {ReadA, WriteA, ReadB, WriteB}},
        {"both read, A writes first", {ReadA, ReadB, WriteA, WriteB}},
        {"both read, B writes first", {ReadA, ReadB, WriteB, WriteA}},
        {"B writes before A reads", {ReadB, WriteB, ReadA, WriteA}},
        {"B reads first, A writes first", {ReadB, ReadA, WriteA, WriteB}},
        {"B reads first, B writes first", {ReadB, ReadA, WriteB, WriteA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDatabase({kBase, kShared, kGone});
        SecondRun a(Environment());
        SecondRun b(Environment());
        Play(c.steps, a, b, {{QStringLiteral("load")}},
             {{QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByA"), QStringLiteral("a1"),
               QStringLiteral("AA1")},
              {QStringLiteral("put"), kShared.surname, kShared.forename, QStringLiteral("A-phone"), kKeep},
              {QStringLiteral("remove"), kGone.surname, kGone.forename},
              {QStringLiteral("save")}},
             {{QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByB"), QStringLiteral("b2"),
               QStringLiteral("BB2")},
              {QStringLiteral("put"), kShared.surname, kShared.forename, kKeep, QStringLiteral("B-post")},
              {QStringLiteral("save")}});
        const QMap<QString, StoredBowler> now = DatabaseNow();
        EXPECT_EQ(Text(now.keys()), Text({QStringLiteral("Added ByA"), QStringLiteral("Added ByB"),
                                          QStringLiteral("Base One"), QStringLiteral("Shared Bowler")}));
        EXPECT_EQ(Text(now.value(QStringLiteral("Added ByA")).phone), "a1");
        EXPECT_EQ(Text(now.value(QStringLiteral("Added ByB")).postcode), "BB2");
        EXPECT_EQ(Text(now.value(QStringLiteral("Base One")).phone), Text(kBase.phone));
        EXPECT_EQ(Text(now.value(QStringLiteral("Shared Bowler")).phone), "A-phone");
        EXPECT_EQ(Text(now.value(QStringLiteral("Shared Bowler")).postcode), "B-post");
    }
}

// One field changed in both runs after both read it: the run that writes last has its value, and the field
// neither touched stays.
TEST_F(SharedFilesTest, TheSameFieldChangedInTwoRunsIsTheLaterWriters) {
    using enum Step;
    const struct {
        const char* what;
        std::vector<Step> steps;
        const char* phone;
    } cases[] = {
        {"A writes last", {ReadA, ReadB, WriteB, WriteA}, "A-phone"},
        {"B writes last", {ReadA, ReadB, WriteA, WriteB}, "B-phone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDatabase({kBase, kShared});
        SecondRun a(Environment());
        SecondRun b(Environment());
        const auto phone = [](const char* value) {
            return QStringList{QStringLiteral("put"), kShared.surname, kShared.forename, QString::fromLatin1(value),
                               kKeep};
        };
        Play(c.steps, a, b, {{QStringLiteral("load")}}, {phone("A-phone"), {QStringLiteral("save")}},
             {phone("B-phone"), {QStringLiteral("save")}});
        const StoredBowler shared = DatabaseNow().value(QStringLiteral("Shared Bowler"));
        EXPECT_EQ(Text(shared.phone), c.phone);
        EXPECT_EQ(Text(shared.postcode), Text(kShared.postcode));
    }
}

// While another holds the lock, a write waits and writes nothing; once it has the lock it reads the file
// as the holder left it.
TEST_F(SharedFilesTest, APlayerDatabaseWriteWaitsForTheLockAndKeepsWhatTheHolderWrote) {
    WriteDatabase({kBase, kShared});
    SecondRun a(Environment());
    SecondRun b(Environment());
    ASSERT_EQ(a.Ask({QStringLiteral("load")}), kOk);

    QLockFile lock(SharedFileLockPath(DatabaseFile()));
    ASSERT_TRUE(lock.tryLock(0));
    EXPECT_EQ(a.Ask({QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByA"), QStringLiteral("a1"),
                     QStringLiteral("AA1")}),
              kOk);
    a.Send({QStringLiteral("save")});
    ASSERT_EQ(a.Answer(), kWaiting);

    // The holder adds a bowler of its own; B reads that and waits too.
    const StoredBowler holders{QStringLiteral("Holders"), QStringLiteral("Own"), QStringLiteral("h1"),
                               QStringLiteral("HH1")};
    WriteDatabase({kBase, kShared, holders});
    QByteArray written;
    ASSERT_TRUE(ReadWholeFile(DatabaseFile(), &written, nullptr));
    ASSERT_EQ(b.Ask({QStringLiteral("load")}), kOk);
    EXPECT_EQ(b.Ask({QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByB"), QStringLiteral("b2"),
                     QStringLiteral("BB2")}),
              kOk);
    b.Send({QStringLiteral("save")});
    ASSERT_EQ(b.Answer(), kWaiting);

    QByteArray stillThere;
    ASSERT_TRUE(ReadWholeFile(DatabaseFile(), &stillThere, nullptr));
    EXPECT_TRUE(stillThere == written) << "a write went past the lock";
    lock.unlock();
    EXPECT_EQ(a.Answer(), kOk);
    EXPECT_EQ(b.Answer(), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()),
              Text({QStringLiteral("Added ByA"), QStringLiteral("Added ByB"), QStringLiteral("Base One"),
                    QStringLiteral("Holders Own"), QStringLiteral("Shared Bowler")}));
    EXPECT_FALSE(QFileInfo::exists(SharedFileLockPath(DatabaseFile())));
}

// A takes a league that is gone off the list and opens another; B opens a third. The list always holds
// both leagues opened, the later first, and never the one taken off, whoever read when.
TEST_F(SharedFilesTest, TwoRunsWritingTheRecentFileListKeepEachOthersLeaguesInEveryOrder) {
    using enum Step;
    const QString a = QStringLiteral("/l/a.tpb");
    const QString b = QStringLiteral("/l/b.tpb");
    const QString gone = QStringLiteral("/l/gone.tpb");
    const QStringList before = {QStringLiteral("/l/old1.tpb"), QStringLiteral("/l/old2.tpb"), gone,
                                QStringLiteral("/l/old3.tpb")};
    const QStringList aLast = {a, b, QStringLiteral("/l/old1.tpb"), QStringLiteral("/l/old2.tpb")};
    const QStringList bLast = {b, a, QStringLiteral("/l/old1.tpb"), QStringLiteral("/l/old2.tpb")};
    const struct {
        const char* what;
        std::vector<Step> steps;
        QStringList after;
    } cases[] = {
        {"A writes before B reads", {ReadA, WriteA, ReadB, WriteB}, bLast},
        {"both read, A writes first", {ReadA, ReadB, WriteA, WriteB}, bLast},
        {"both read, B writes first", {ReadA, ReadB, WriteB, WriteA}, aLast},
        {"B writes before A reads", {ReadB, WriteB, ReadA, WriteA}, aLast},
        {"B reads first, A writes first", {ReadB, ReadA, WriteA, WriteB}, bLast},
        {"B reads first, B writes first", {ReadB, ReadA, WriteB, WriteA}, aLast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRecentFiles(before);
        SecondRun runA(Environment());
        SecondRun runB(Environment());
        Play(c.steps, runA, runB, {{QStringLiteral("recent-read")}},
             {{QStringLiteral("recent-remove"), gone}, {QStringLiteral("recent-add"), a}},
             {{QStringLiteral("recent-add"), b}});
        EXPECT_EQ(Text(RecentFilesNow()), Text(c.after));
    }
}

TEST_F(SharedFilesTest, ARecentFileListWriteWaitsForTheLockAndKeepsWhatTheHolderWrote) {
    WriteRecentFiles({QStringLiteral("/l/old.tpb")});
    SecondRun run(Environment());
    ASSERT_EQ(run.Ask({QStringLiteral("recent-read")}), kOk);
    QLockFile lock(SharedFileLockPath(RecentFilesFile()));
    ASSERT_TRUE(lock.tryLock(0));
    run.Send({QStringLiteral("recent-add"), QStringLiteral("/l/mine.tpb")});
    ASSERT_EQ(run.Answer(), kWaiting);
    WriteRecentFiles({QStringLiteral("/l/holders.tpb"), QStringLiteral("/l/old.tpb")});
    lock.unlock();
    EXPECT_EQ(run.Answer(), kOk);
    EXPECT_EQ(Text(RecentFilesNow()),
              Text({QStringLiteral("/l/mine.tpb"), QStringLiteral("/l/holders.tpb"), QStringLiteral("/l/old.tpb")}));
}

// The program itself, printing from a script while a window has a league open: the print's bowlers and
// league, and the window's edit and league, all end up in the shared files.
TEST_F(SharedFilesTest, APrintFromAScriptAndAnOpenWindowKeepEachOthersChanges) {
    const QString windowLeague = SaveLeague(QStringLiteral("window.tpb"), QStringLiteral("Window"));
    const QString printLeague = SaveLeague(QStringLiteral("print.tpb"), QStringLiteral("Print"));
    SecondRun window(Environment());
    ASSERT_EQ(window.Ask({QStringLiteral("recent-read")}), kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("open"), windowLeague}), kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("recent-add"), windowLeague}), kOk);

    QProcess print;
    print.setProcessEnvironment(Environment());
    const QString pdf = m_Dir.filePath(QStringLiteral("print.pdf"));
    print.start(kProgram, {QStringLiteral("/pt"), printLeague, pdf});
    ASSERT_TRUE(print.waitForFinished(kAnswerTimeoutMs));
    EXPECT_EQ(print.exitCode(), 0) << print.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(pdf).isFile());

    // The window edits one of its bowlers after the print wrote the database.
    ASSERT_EQ(window.Ask({QStringLiteral("put"), QStringLiteral("Window1"), QStringLiteral("Forename1"),
                          QStringLiteral("edited"), kKeep}),
              kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("save")}), kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("recent-add"), windowLeague}), kOk);

    const QMap<QString, StoredBowler> now = DatabaseNow();
    EXPECT_EQ(now.size(), 12);
    for (int number = 1; number <= 6; ++number) {
        for (const char* surname : {"Window", "Print"}) {
            const QString name = QStringLiteral("%1%2 Forename%2").arg(QLatin1String(surname)).arg(number);
            EXPECT_TRUE(now.contains(name)) << name.toStdString();
        }
    }
    EXPECT_EQ(Text(now.value(QStringLiteral("Window1 Forename1")).phone), "edited");
    EXPECT_EQ(Text(RecentFilesNow()), Text({windowLeague, printLeague}));
}

// Run A starts, run B sets the zoom and ends, run A changes the last folder and ends: the file, and so
// the next start, has both changes, in either order of the writes.
TEST_F(SharedFilesTest, TwoRunsChangingDifferentSettingsKeepBothChanges) {
    using enum Step;
    const QString folder = m_Dir.filePath(QStringLiteral("leagues"));
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"B writes first", {ReadA, ReadB, WriteB, WriteA}},
        {"A writes first", {ReadA, ReadB, WriteA, WriteB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::remove(SettingsFolder() + QStringLiteral("/Quorvel2.json")));
        SecondRun a(Environment());
        SecondRun b(Environment());
        Play(c.steps, a, b, {{QStringLiteral("dword-get"), kRegZoomPercentage}},
             {{QStringLiteral("string-set"), kRegLastFolder, folder}},
             {{QStringLiteral("dword-set"), kRegZoomPercentage, QStringLiteral("200")}});
        const QMap<QString, QVariant> now = SettingsNow();
        EXPECT_EQ(now.value(kRegZoomPercentage).toLongLong(), 200);
        EXPECT_EQ(Text(now.value(kRegLastFolder).toString()), Text(folder));
    }
}

// The user edits the file while a run is open: the values edited, and a key of the user's own, outlive
// the run's next write.
TEST_F(SharedFilesTest, AHandEditWhileARunIsOpenSurvivesTheRunsWrite) {
    SecondRun run(Environment());
    ASSERT_EQ(run.Ask({QStringLiteral("dword-get"), kRegZoomPercentage}), kOk);
    QMap<QString, QVariant> edited;
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(SettingsFolder() + QStringLiteral("/Quorvel2.json"), &bytes, nullptr));
    ASSERT_TRUE(ReadSettingsJson(bytes, edited));
    edited.insert(QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/") + kRegZoomPercentage, qint64{175});
    edited.insert(QStringLiteral("Notes/Mine"), QStringLiteral("kept"));
    ASSERT_TRUE(
        WriteFileAtomically(SettingsFolder() + QStringLiteral("/Quorvel2.json"), WriteSettingsJson(edited), nullptr));

    ASSERT_EQ(run.Ask({QStringLiteral("string-set"), kRegWindowPlacement, QStringLiteral("placed")}), kOk);
    const QMap<QString, QVariant> now = SettingsNow();
    EXPECT_EQ(now.value(kRegZoomPercentage).toLongLong(), 175);
    EXPECT_EQ(Text(now.value(QStringLiteral("Notes/Mine")).toString()), "kept");
    EXPECT_EQ(Text(now.value(kRegWindowPlacement).toString()), "placed");
}

// A run that hangs holding the database's lock (stopped here) is never taken over, as it lives: a print
// from a script waits for it once, no longer than the run's budget, and ends with status 1, naming the
// holder, the lock and the time it waited.
TEST_F(SharedFilesTest, APrintWaitsForAStoppedHolderOnceAndNamesIt) {
    const QString league = SaveLeague(QStringLiteral("print.tpb"), QStringLiteral("Print"));
    WriteDatabase({kBase});
    SecondRun holder(Environment());
    holder.Send({QStringLiteral("hold")});
    ASSERT_EQ(holder.Answer(), "holding");
    const qint64 pid = holder.ProcessId();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);

    // The print is given a couple of seconds to wait in all, not the program's minute; the minute itself is
    // pinned where the budget is read (SharedFileTest).
    constexpr int kWaitSeconds = 2;
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("QUORVEL_LOCK_WAIT_SECONDS"), QString::number(kWaitSeconds));
    QProcess print;
    print.setProcessEnvironment(environment);
    const QString pdf = m_Dir.filePath(QStringLiteral("print.pdf"));
    QElapsedTimer clock;
    clock.start();
    print.start(kProgram, {QStringLiteral("/pt"), league, pdf});
    const bool finished = print.waitForFinished(2 * kAnswerTimeoutMs);
    const qint64 took = clock.elapsed();
    ::kill(static_cast<pid_t>(pid), SIGCONT);
    holder.Send({QStringLiteral("go")});
    ASSERT_TRUE(finished);
    const QString said = QString::fromUtf8(print.readAllStandardError());
    std::printf("The print said, in %lld ms: %s", static_cast<long long>(took), qPrintable(said));
    EXPECT_EQ(print.exitCode(), 1);
    EXPECT_TRUE(said.contains(QStringLiteral("within %1 seconds").arg(kWaitSeconds))) << Text(said);
    EXPECT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_TRUE(said.contains(QStringLiteral("process %1 on ").arg(pid))) << Text(said);
    EXPECT_TRUE(said.contains(SharedFileLockPath(DatabaseFile()))) << Text(said);
    // Said once, though the run's exit tries the write again.
    EXPECT_EQ(said.count(QStringLiteral("did not let go")), 1) << Text(said);
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Base One")}));
}

// Eight runs make a database in a folder that is not there yet, all at once, again and again: every run's
// bowler is in the file, and no run fails on the folder or on another's lock.
TEST_F(SharedFilesTest, EightRunsStartingANewDatabaseFolderTogetherAllWrite) {
    constexpr int kRuns = 8;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString folder = m_Dir.filePath(QStringLiteral("new%1/db").arg(round));
        NameDatabaseFolder(folder);
        std::vector<std::unique_ptr<SecondRun>> runs;
        for (int i = 0; i < kRuns; ++i) {
            runs.push_back(std::make_unique<SecondRun>(Environment()));
            ASSERT_EQ(runs.back()->Ask({QStringLiteral("put"), QStringLiteral("Run%1").arg(i), QStringLiteral("Bowler"),
                                        QStringLiteral("p"), QStringLiteral("q")}),
                      kOk);
        }
        for (auto& run : runs) run->Send({QStringLiteral("save")});
        for (auto& run : runs) {
            std::string answer = run->Answer();
            if (answer == kWaiting) answer = run->Answer();
            EXPECT_EQ(answer, kOk);
        }
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(folder + QStringLiteral("/PlayBase003.qvdb"), &bytes, nullptr));
        ObjectList<CPlayerDatabaseRecord> records;
        ASSERT_TRUE(CPlayerDatabase::ReadRecords(bytes, records, nullptr));
        EXPECT_EQ(records.GetCount(), kRuns);
    }
}

// A shared file reached by a second name (a hard link) stays one file: a run's write of it is refused and
// said, naming the links (in a message, or on standard error for the lists a window shows later), and each
// name still shows the one file as it was; a print whose bowlers could not be written for that ends with
// status 1.
TEST_F(SharedFilesTest, ASharedFileUnderTwoHardLinkedNamesIsNeverPartedAndTheWriteFails) {
    const QString league = SaveLeague(QStringLiteral("print.tpb"), QStringLiteral("Print"));
    WriteDatabase({kBase});
    WriteRecentFiles({QStringLiteral("/l/old.tpb")});
    SecondRun run(Environment());
    const struct {
        const char* what;
        QString file;
        std::vector<QStringList> commands;
    } cases[] = {
        {"the player database",
         DatabaseFile(),
         {{QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("Bowler"), QStringLiteral("p"),
           QStringLiteral("q")},
          {QStringLiteral("save")}}},
        {"the recent-file list", RecentFilesFile(), {{QStringLiteral("recent-add"), QStringLiteral("/l/new.tpb")}}},
        {"the settings",
         SettingsFolder() + QStringLiteral("/Quorvel2.json"),
         {{QStringLiteral("string-set"), kRegLastFolder, QStringLiteral("/l")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray before;
        ASSERT_TRUE(ReadWholeFile(c.file, &before, nullptr));
        const QString link = m_Dir.filePath(QStringLiteral("linked-") + QFileInfo(c.file).fileName());
        ASSERT_TRUE(QFile::remove(link) || !QFileInfo::exists(link));
        ASSERT_EQ(::link(QFile::encodeName(c.file).constData(), QFile::encodeName(link).constData()), 0);
        std::string said;
        for (const QStringList& command : c.commands) said = run.Ask(command);
        if (c.file != RecentFilesFile()) {
            EXPECT_EQ(said.rfind("failed", 0), 0u) << said;
        }
        said += run.Ask({QStringLiteral("notices")});
        EXPECT_EQ(run.Answer(), kOk);
        EXPECT_NE(said.find("2 names (hard links)"), std::string::npos) << said;
        QByteArray after;
        ASSERT_TRUE(ReadWholeFile(link, &after, nullptr));
        EXPECT_TRUE(after == before) << "the file, or its other name, changed";
        struct stat named {};
        struct stat linked {};
        ASSERT_EQ(::stat(QFile::encodeName(c.file).constData(), &named), 0);
        ASSERT_EQ(::stat(QFile::encodeName(link).constData(), &linked), 0);
        EXPECT_EQ(named.st_ino, linked.st_ino) << "the names part";
    }

    QProcess print;
    print.setProcessEnvironment(Environment());
    print.start(kProgram, {QStringLiteral("/pt"), league, m_Dir.filePath(QStringLiteral("print.pdf"))});
    ASSERT_TRUE(print.waitForFinished(kAnswerTimeoutMs));
    const QString printSaid = QString::fromUtf8(print.readAllStandardError());
    EXPECT_EQ(print.exitCode(), 1) << Text(printSaid);
    EXPECT_TRUE(printSaid.contains(QStringLiteral("names (hard links)"))) << Text(printSaid);
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Base One")}));
}

// Runs saving new bowlers one after another, all at once and round after round: every bowler saved is in
// the file and every save says "ok". The suite runs a few; QUORVEL_TEST_MANY_RUNS="runs bowlers rounds"
// runs as many as asked, by hand (16 runs of 60 bowlers for 20 rounds take minutes).
TEST_F(SharedFilesTest, ManyRunsSavingNewBowlersAtOnceLoseNone) {
    int runsAtOnce = 4;
    int bowlersEach = 8;
    int rounds = 1;
    const QList<QByteArray> asked = qgetenv("QUORVEL_TEST_MANY_RUNS").split(' ');
    if (asked.size() == 3) {
        runsAtOnce = asked[0].toInt();
        bowlersEach = asked[1].toInt();
        rounds = asked[2].toInt();
    }
    int lostAll = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        WriteDatabase({kBase});
        std::vector<std::unique_ptr<SecondRun>> runs;
        for (int i = 0; i < runsAtOnce; ++i) runs.push_back(std::make_unique<SecondRun>(Environment()));
        for (int i = 0; i < runsAtOnce; ++i) {
            for (int b = 0; b < bowlersEach; ++b) {
                runs[i]->Send({QStringLiteral("put"), QStringLiteral("Run%1").arg(i), QStringLiteral("Bowler%1").arg(b),
                               QStringLiteral("p"), QStringLiteral("q")});
                runs[i]->Send({QStringLiteral("save")});
            }
        }
        for (int i = 0; i < runsAtOnce; ++i) {
            for (int answers = 0; answers < 2 * bowlersEach;) {
                const std::string answer = runs[i]->Answer();
                if (answer == kWaiting) continue;
                EXPECT_EQ(answer, kOk) << "run " << i;
                if (answer == "no answer") break;
                ++answers;
            }
        }
        runs.clear();
        const int kept = static_cast<int>(DatabaseNow().size());
        const int lost = 1 + runsAtOnce * bowlersEach - kept;
        EXPECT_EQ(lost, 0) << "of " << 1 + runsAtOnce * bowlersEach;
        lostAll += lost;
    }
    std::printf("%d runs of %d bowlers, %d rounds: %d bowlers lost\n", runsAtOnce, bowlersEach, rounds, lostAll);
}

}  // namespace
