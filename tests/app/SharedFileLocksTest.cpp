// The locks and temporaries of the files every run shares, met by real second runs: one lock for every name
// of a file, a lock no run holds taken over whatever it records, a window's wait that says what it waits for
// and can be given up, and a temporary another run is writing left alone. The order of the runs' steps is
// forced by waiting on their answers or by holding a lock here, never by the clock.

#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <utility>

#include "app/SharedFilesFixture.h"

using namespace shared_files;

namespace {

const StoredBowler kBase{QStringLiteral("Base"), QStringLiteral("One"), QStringLiteral("b1"), QStringLiteral("BB1")};

QStringList Put(const QString& surname, const QString& forename) {
    return {QStringLiteral("put"), surname, forename, QStringLiteral("p"), QStringLiteral("q")};
}

// What a run says when it waits for the lock: "waiting"; anything else (an answer at once) fails the test.
void ExpectSaveWaits(SecondRun& run, const char* who) {
    run.Send({QStringLiteral("save")});
    EXPECT_EQ(run.Answer(), kWaiting) << who << " wrote past the lock";
}

// A lock file as a run writes it, naming process `pid` on `host`, whose flock nobody holds.
void WriteLockLeftBehind(const QString& lock, qint64 pid, const QByteArray& host) {
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid) + "\nquorvel\n" + host + "\n");
}

// Runs reaching the database by its own path and through a link to it take one lock: while it is held here,
// both wait; the holder's bowler and each run's are in the file afterwards. The link names the file whether
// the file is there yet or not.
TEST_F(SharedFilesTest, RunsThroughALinkAndTheFilesOwnPathTakeOneLockAndKeepEveryBowler) {
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere ? "the file is there" : "the file is not there yet");
        QFile::remove(DatabaseFile());
        if (fileThere) WriteDatabase({kBase});
        ASSERT_TRUE(QDir().mkpath(QFileInfo(DatabaseFile()).path()));
        const QString linked = m_Dir.filePath(QStringLiteral("linked%1").arg(fileThere));
        const QString linkSettings = m_Dir.filePath(QStringLiteral("link-settings%1").arg(fileThere));
        ASSERT_TRUE(QDir().mkpath(linked));
        ASSERT_TRUE(QDir().mkpath(linkSettings));
        ASSERT_TRUE(QFile::link(DatabaseFile(), linked + QStringLiteral("/PlayBase003.qvdb")));
        NameDatabaseFolder(linked, linkSettings);

        SecondRun direct(Environment());
        SecondRun throughLink(Environment(linkSettings));
        QLockFile lock(DatabaseFile() + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.tryLock(0));
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(direct.Ask(Put(QStringLiteral("Direct%1").arg(i), QStringLiteral("Bowler"))), kOk);
            ASSERT_EQ(throughLink.Ask(Put(QStringLiteral("Linked%1").arg(i), QStringLiteral("Bowler"))), kOk);
        }
        ExpectSaveWaits(direct, "the run by the file's path");
        ExpectSaveWaits(throughLink, "the run through the link");
        const StoredBowler holders{QStringLiteral("Holders"), QStringLiteral("Own"), QStringLiteral("h"),
                                   QStringLiteral("H")};
        WriteDatabase(fileThere ? std::vector{kBase, holders} : std::vector{holders});
        lock.unlock();
        EXPECT_EQ(direct.Answer(), kOk);
        EXPECT_EQ(throughLink.Answer(), kOk);

        QStringList expected = {QStringLiteral("Holders Own")};
        if (fileThere) expected << QStringLiteral("Base One");
        for (int i = 0; i < 3; ++i)
            expected << QStringLiteral("Direct%1 Bowler").arg(i) << QStringLiteral("Linked%1 Bowler").arg(i);
        expected.sort();
        EXPECT_EQ(Text(DatabaseNow().keys()), Text(expected));
        EXPECT_TRUE(QFileInfo(linked + QStringLiteral("/PlayBase003.qvdb")).isSymLink()) << "the link was replaced";
    }
}

// A lock whose flock nobody holds was left by a run that is gone, whatever it records: a process id now
// another program's (here this test's own, alive and no run of Quorvel) is no reason to wait.
TEST_F(SharedFilesTest, ALockNoRunHoldsIsTakenOverAtOnceThoughItsProcessIdLives) {
    WriteDatabase({kBase});
    WriteLockLeftBehind(SharedFileLockPath(DatabaseFile()), ::getpid(), QSysInfo::machineHostName().toUtf8());
    SecondRun run(Environment());
    ASSERT_EQ(run.Ask(Put(QStringLiteral("Added"), QStringLiteral("Bowler"))), kOk);
    EXPECT_EQ(run.Ask({QStringLiteral("save")}), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Added Bowler"), QStringLiteral("Base One")}));
    EXPECT_FALSE(QFileInfo::exists(SharedFileLockPath(DatabaseFile())));
}

// Another machine's lock, stamped a day ahead of this machine's clock and held by nobody: the run waits until
// it has seen it unchanged long enough to take it for one left behind, and writes; it does not wait for the
// day to come, nor give up. A run given four seconds to wait takes such a lock over after two, where a run
// given the whole minute would wait thirty, and one given a single second after half of it, not at once.
TEST_F(SharedFilesTest, AnotherMachinesLockStampedInTheFutureIsTakenOverOnceItStandsUnchanged) {
    for (const char* seconds : {"4", "1"}) {
        SCOPED_TRACE(seconds);
        WriteDatabase({kBase});
        const QString lock = SharedFileLockPath(DatabaseFile());
        WriteLockLeftBehind(lock, 4242, "elsewhere.invalid");
        const timeval tomorrow[2] = {{std::time(nullptr) + 86400, 0}, {std::time(nullptr) + 86400, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(lock).constData(), tomorrow), 0);
        QProcessEnvironment environment = Environment();
        environment.insert(QStringLiteral("QUORVEL_LOCK_WAIT_SECONDS"), QString::fromLatin1(seconds));
        SecondRun run(environment);
        ASSERT_EQ(run.Ask(Put(QStringLiteral("Added"), QStringLiteral("Bowler"))), kOk);
        ExpectSaveWaits(run, "the run");
        EXPECT_EQ(run.Answer(), kOk);
        EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Added Bowler"), QStringLiteral("Base One")}));
    }
}

// A window's wait says who holds which lock; cancelled, the write fails, saying so, and writes nothing, and
// the window's bowler is written with its next write once the holder has let go.
TEST_F(SharedFilesTest, AWindowsWaitSaysWhoHoldsWhichLockAndCanBeCancelled) {
    WriteDatabase({kBase});
    SecondRun holder(Environment());
    SecondRun window(Environment());
    ASSERT_EQ(window.Ask({QStringLiteral("answer-wait")}), kOk);
    ASSERT_EQ(window.Ask(Put(QStringLiteral("Added"), QStringLiteral("Bowler"))), kOk);
    holder.Send({QStringLiteral("hold")});
    ASSERT_EQ(holder.Answer(), "holding");

    ExpectSaveWaits(window, "the window");
    const std::string said = window.Answer();
    const QString lock = SharedFileLockPath(DatabaseFile());
    EXPECT_EQ(said, Text(QStringLiteral("says Waiting for process %1 on %2, which holds the lock %3 of %4.")
                             .arg(holder.ProcessId())
                             .arg(QSysInfo::machineHostName(), lock, DatabaseFile())));
    window.Send({QStringLiteral("cancel")});
    const std::string cancelled = window.Answer();
    EXPECT_NE(cancelled.find("failed"), std::string::npos) << cancelled;
    EXPECT_NE(cancelled.find(Text(QStringLiteral("the wait for its lock %1, held by process %2 on %3, was cancelled.")
                                      .arg(lock)
                                      .arg(holder.ProcessId())
                                      .arg(QSysInfo::machineHostName()))),
              std::string::npos)
        << cancelled;
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Base One")}));

    holder.Send({QStringLiteral("go")});
    EXPECT_EQ(holder.Answer(), kOk);
    EXPECT_EQ(window.Ask({QStringLiteral("save")}), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Added Bowler"), QStringLiteral("Base One")}));
}

// A process id no process has here: the system's bound, which it never gives.
qint64 PidNoProcessHas() {
    QFile bound(QStringLiteral("/proc/sys/kernel/pid_max"));
    EXPECT_TRUE(bound.open(QIODevice::ReadOnly));
    return bound.readAll().trimmed().toLongLong();
}

// A temporary another run is writing, in a process namespace of its own (its recorded process id names no
// process here), is left as it is by a write of the same file; once its writer is gone, the next write
// removes it.
TEST_F(SharedFilesTest, ATemporaryAnotherRunIsWritingIsLeftAndRemovedOnceItsWriterIsGone) {
    WriteDatabase({kBase});
    const qint64 pid = PidNoProcessHas();
    ASSERT_GT(pid, 0);
    ASSERT_NE(::kill(static_cast<pid_t>(pid), 0), 0);
    SecondRun writer(Environment());
    writer.Send({QStringLiteral("hold-temporary"), DatabaseFile(), QString::number(pid)});
    const std::string holding = writer.Answer();
    ASSERT_EQ(holding.rfind("holding ", 0), 0u) << holding;
    const QString temporary = QString::fromStdString(holding.substr(8));

    SecondRun run(Environment());
    ASSERT_EQ(run.Ask(Put(QStringLiteral("Added"), QStringLiteral("Bowler"))), kOk);
    ASSERT_EQ(run.Ask({QStringLiteral("save")}), kOk);
    QByteArray written;
    EXPECT_TRUE(ReadWholeFile(temporary, &written, nullptr)) << "a live temporary was removed";
    EXPECT_EQ(written, QByteArray("half"));

    writer.Send({QStringLiteral("killed")});
    EXPECT_EQ(writer.Answer(), kOk);
    ASSERT_TRUE(QFileInfo::exists(temporary));
    ASSERT_EQ(run.Ask(Put(QStringLiteral("Later"), QStringLiteral("Bowler"))), kOk);
    ASSERT_EQ(run.Ask({QStringLiteral("save")}), kOk);
    EXPECT_FALSE(QFileInfo::exists(temporary)) << "a dead temporary was left";
    EXPECT_EQ(Text(DatabaseNow().keys()),
              Text({QStringLiteral("Added Bowler"), QStringLiteral("Base One"), QStringLiteral("Later Bowler")}));
}

// A run opens the lock another run holds and stops before it judges it; the holder writes and lets go, and
// the lock is made anew, by the holder's next write or by a third run, which stops holding it. The run that
// looked finds the lock at the path another's now and waits for it: the new holder's lock stays, and every
// run's bowler is in the file, every run saying "ok".
TEST_F(SharedFilesTest, ALockMadeAnewWhileARunLookedAtTheOldOneIsWaitedFor) {
    const struct {
        const char* what;
        bool third;
    } cases[] = {{"the holder takes it again", false}, {"a third run takes it", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDatabase({kBase});
        SecondRun holder(Environment());
        SecondRun looker(Environment());
        std::optional<SecondRun> third;
        if (c.third) third.emplace(Environment());
        SecondRun& taker = c.third ? *third : holder;

        ASSERT_EQ(holder.Ask(Put(QStringLiteral("Holder"), QStringLiteral("First"))), kOk);
        ASSERT_EQ(holder.Ask({QStringLiteral("pause-at"), QStringLiteral("holding")}), kOk);
        holder.Send({QStringLiteral("save")});
        ASSERT_EQ(holder.Answer(), "paused holding");
        ASSERT_EQ(looker.Ask(Put(QStringLiteral("Looker"), QStringLiteral("Bowler"))), kOk);
        ASSERT_EQ(looker.Ask({QStringLiteral("pause-at"), QStringLiteral("looked")}), kOk);
        looker.Send({QStringLiteral("save")});
        ASSERT_EQ(looker.Answer(), "paused looked");

        holder.Send({QStringLiteral("go")});
        ASSERT_EQ(holder.Answer(), kOk);
        ASSERT_EQ(taker.Ask(Put(QStringLiteral("Taker"), QStringLiteral("Bowler"))), kOk);
        ASSERT_EQ(taker.Ask({QStringLiteral("pause-at"), QStringLiteral("holding")}), kOk);
        taker.Send({QStringLiteral("save")});
        ASSERT_EQ(taker.Answer(), "paused holding");

        looker.Send({QStringLiteral("go")});
        const std::string looked = looker.Answer();
        EXPECT_EQ(looked, kWaiting) << "the run that looked at the old lock took the new one";
        taker.Send({QStringLiteral("go")});
        EXPECT_EQ(taker.Answer(), kOk);
        if (looked == kWaiting) {
            EXPECT_EQ(looker.Answer(), kOk);
        }
        EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Base One"), QStringLiteral("Holder First"),
                                                    QStringLiteral("Looker Bowler"), QStringLiteral("Taker Bowler")}));
        EXPECT_FALSE(QFileInfo::exists(SharedFileLockPath(DatabaseFile())));
    }
}

// What a run says once where the file system of the lock keeps no flock, with the time it lets a lock it
// cannot judge stand (half its wait, up to 30 seconds); "%3" is left for it.
QString NoLocksKeptSaid(const QString& lock) {
    return QStringLiteral(
               "The file system of %1 keeps no locks (%2): a lock there of a run of this machine is "
               "taken over once that run is no longer running, and any other once it has stood "
               "unchanged for %3 seconds.")
        .arg(lock, QString::fromLocal8Bit(std::strerror(ENOLCK)));
}

// The environment of a run that waits for locks `seconds` in all.
QProcessEnvironment WithWait(QProcessEnvironment environment, int seconds) {
    environment.insert(QStringLiteral("QUORVEL_LOCK_WAIT_SECONDS"), QString::number(seconds));
    return environment;
}

// Where the file system keeps no flock, a run of this machine that holds the lock and stands still is never
// taken over, even by a run given a second to wait: the run waits, and says it could not write; the holder's
// write and the waiting run's next one both reach the file.
TEST_F(SharedFilesTest, WithoutLocksKeptALiveHolderIsNotTakenOverHoweverShortTheWait) {
    WriteDatabase({kBase});
    const QString notKept = NoLocksKeptSaid(SharedFileLockPath(DatabaseFile()));
    SecondRun holder(Environment());
    SecondRun waiter(WithWait(Environment(), 1));
    for (SecondRun* run : {&holder, &waiter}) ASSERT_EQ(run->Ask({QStringLiteral("no-flock")}), kOk);
    ASSERT_EQ(holder.Ask({QStringLiteral("expect-message"), notKept.arg(30)}), kOk);
    ASSERT_EQ(waiter.Ask({QStringLiteral("expect-message"), notKept.arg(0.5)}), kOk);

    ASSERT_EQ(holder.Ask(Put(QStringLiteral("Holder"), QStringLiteral("Bowler"))), kOk);
    ASSERT_EQ(holder.Ask({QStringLiteral("pause-at"), QStringLiteral("holding")}), kOk);
    holder.Send({QStringLiteral("save")});
    ASSERT_EQ(holder.Answer(), "paused holding");
    ASSERT_EQ(waiter.Ask(Put(QStringLiteral("Waiter"), QStringLiteral("Bowler"))), kOk);
    waiter.Send({QStringLiteral("save")});
    const std::string waited = waiter.Answer();
    EXPECT_EQ(waited, kWaiting) << "a live holder's lock was taken over";
    if (waited == kWaiting) {
        const std::string failed = waiter.Answer();
        EXPECT_NE(failed.find(Text(QStringLiteral("did not let go of it within 1 seconds"))), std::string::npos)
            << failed;
    }
    holder.Send({QStringLiteral("go")});
    EXPECT_EQ(holder.Answer(), kOk);
    EXPECT_EQ(waiter.Ask({QStringLiteral("save")}), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()),
              Text({QStringLiteral("Base One"), QStringLiteral("Holder Bowler"), QStringLiteral("Waiter Bowler")}));
}

// What the runs of another machine, or of a container on this one, are played by: a child process that
// leaves for namespaces of its own before the run starts. Only a user allowed to make namespaces (root) can.
constexpr int kNoNamespace = 99;
constexpr char kElsewhere[] = "elsewhere.invalid";

// A machine of another name, as a run on another machine sharing the folder names itself.
void OnAnotherMachine() {
    if (::unshare(CLONE_NEWUTS) != 0 || ::sethostname(kElsewhere, sizeof kElsewhere - 1) != 0) ::_exit(kNoNamespace);
}

// A container on this machine: a process-id namespace with a /proc of its own, the run its first process, so
// that its process id names another process here (the first of this machine), one that started at another time.
const QStringList kInAContainer = {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork"),
                                   QStringLiteral("--kill-child"), QStringLiteral("--mount-proc")};

bool NamespacesAllowed(const RunStart& how) {
    QProcess probe;
    if (how.inChild) probe.setChildProcessModifier(how.inChild);
    if (how.launcher.isEmpty())
        probe.start(QStringLiteral("/bin/true"));
    else
        probe.start(how.launcher.front(), how.launcher.mid(1) + QStringList{QStringLiteral("/bin/true")});
    return probe.waitForFinished(kAnswerTimeoutMs) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// What a writer says when it finds, before its file takes the database's place, that its lock was taken over
// by a run that has let go of it again.
QString TakenOverSaid(const QString& lock, const QString& file) {
    return QStringLiteral(
               "The lock %1 of %2 was taken over by another run while this run was writing the file. Nothing was "
               "written over what that run writes: this run's changes are merged again into the file as it leaves "
               "it.")
        .arg(lock, file);
}

// Two runs on a file system that keeps no flock, each told what it will say: that, and the holder that its lock
// was taken over (the other run waits two seconds in all, and takes another machine's lock over after one).
void PlayNoFlock(SecondRun& holder, SecondRun& other, const QString& file) {
    const QString lock = SharedFileLockPath(file);
    for (SecondRun* run : {&holder, &other}) ASSERT_EQ(run->Ask({QStringLiteral("no-flock")}), kOk);
    ASSERT_EQ(holder.Ask({QStringLiteral("expect-message"), NoLocksKeptSaid(lock).arg(30)}), kOk);
    ASSERT_EQ(holder.Ask({QStringLiteral("expect-message"), TakenOverSaid(lock, file)}), kOk);
    ASSERT_EQ(other.Ask({QStringLiteral("expect-message"), NoLocksKeptSaid(lock).arg(1)}), kOk);
}

// The run writes the bowler into the database and stops at the step ("holding", "closing") of that write.
void StopWhileWriting(SecondRun& run, const QString& surname, const QString& forename, const QString& step) {
    ASSERT_EQ(run.Ask(Put(surname, forename)), kOk);
    ASSERT_EQ(run.Ask({QStringLiteral("pause-at"), step}), kOk);
    run.Send({QStringLiteral("save")});
    ASSERT_EQ(run.Answer(), Text(QStringLiteral("paused ") + step));
}

// Where the file system keeps no flock, a run of another machine holds the database's lock and stops once its
// file is written and on disk, before it closes it and puts it in place (a close a network share may take its
// time over); the run here, given two seconds, takes the lock over after one and writes its bowler. The
// holder, going on, finds before its file takes the database's place that its lock is no longer its own, says
// so, and merges again: both bowlers are in the file. It used to check its lock before that close, and put its
// file over the taker's without a word.
TEST_F(SharedFilesTest, WithoutLocksKeptAHolderStoppedAtItsCloseLeavesTheTakersFile) {
    const RunStart elsewhere{OnAnotherMachine, {}};
    if (!NamespacesAllowed(elsewhere)) GTEST_SKIP() << "no namespace can be made here (root alone may make one)";
    WriteDatabase({kBase});
    SecondRun holder(Environment(), {}, elsewhere);
    SecondRun taker(WithWait(Environment(), 2));
    ASSERT_NO_FATAL_FAILURE(PlayNoFlock(holder, taker, DatabaseFile()));
    ASSERT_NO_FATAL_FAILURE(
        StopWhileWriting(holder, QStringLiteral("Holder"), QStringLiteral("Elsewhere"), QStringLiteral("closing")));
    ASSERT_EQ(taker.Ask(Put(QStringLiteral("Taker"), QStringLiteral("Here"))), kOk);
    ExpectSaveWaits(taker, "the taker");
    ASSERT_EQ(taker.Answer(), kOk);
    ASSERT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Base One"), QStringLiteral("Taker Here")}));

    holder.Send({QStringLiteral("go")});
    EXPECT_EQ(holder.Answer(), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()),
              Text({QStringLiteral("Base One"), QStringLiteral("Holder Elsewhere"), QStringLiteral("Taker Here")}));
}

// Where the file system keeps no flock, a run in a container on this machine holds the database's lock and
// stands still. The run here cannot tell whether it lives (its process id here is another process's), so it
// judges the lock as another machine's: it waits, and takes it over only once the lock has stood unchanged half
// its wait; the holder then finds its lock taken and merges again. It used to take the live lock at once, as
// one left by a run that had ended, and the two runs wrote at once.
TEST_F(SharedFilesTest, WithoutLocksKeptAHolderInAContainerIsJudgedAsAnotherMachines) {
    const RunStart contained{{}, kInAContainer};
    if (!NamespacesAllowed(contained)) GTEST_SKIP() << "no namespace can be made here (root alone may make one)";
    WriteDatabase({kBase});
    SecondRun holder(Environment(), {}, contained);
    SecondRun waiter(WithWait(Environment(), 2));
    ASSERT_NO_FATAL_FAILURE(PlayNoFlock(holder, waiter, DatabaseFile()));
    ASSERT_NO_FATAL_FAILURE(
        StopWhileWriting(holder, QStringLiteral("Holder"), QStringLiteral("Contained"), QStringLiteral("holding")));
    ASSERT_EQ(waiter.Ask(Put(QStringLiteral("Waiter"), QStringLiteral("Here"))), kOk);
    waiter.Send({QStringLiteral("save")});
    const std::string waited = waiter.Answer();
    EXPECT_EQ(waited, kWaiting) << "a live holder's lock in another namespace was taken over at once";
    if (waited == kWaiting) {
        EXPECT_EQ(waiter.Answer(), kOk);
    }

    holder.Send({QStringLiteral("go")});
    EXPECT_EQ(holder.Answer(), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()),
              Text({QStringLiteral("Base One"), QStringLiteral("Holder Contained"), QStringLiteral("Waiter Here")}));
}

}  // namespace
