// The locks and temporaries of the files every run shares, met by real second runs: one lock for every name
// of a file, a lock no run holds taken over whatever it records, a window's wait that says what it waits for
// and can be given up, and a temporary another run is writing left alone. The order of the runs' steps is
// forced by waiting on their answers or by holding a lock here, never by the clock.

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSysInfo>
#include <csignal>
#include <ctime>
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
// day to come, nor give up.
TEST_F(SharedFilesTest, AnotherMachinesLockStampedInTheFutureIsTakenOverOnceItStandsUnchanged) {
    WriteDatabase({kBase});
    const QString lock = SharedFileLockPath(DatabaseFile());
    WriteLockLeftBehind(lock, 4242, "elsewhere.invalid");
    const timeval tomorrow[2] = {{std::time(nullptr) + 86400, 0}, {std::time(nullptr) + 86400, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(lock).constData(), tomorrow), 0);
    // A run given four seconds to wait takes such a lock over after two, where a run given the whole minute
    // would wait thirty.
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("QUORVEL_LOCK_WAIT_SECONDS"), QStringLiteral("4"));
    SecondRun run(environment);
    ASSERT_EQ(run.Ask(Put(QStringLiteral("Added"), QStringLiteral("Bowler"))), kOk);
    ExpectSaveWaits(run, "the run");
    EXPECT_EQ(run.Answer(), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Added Bowler"), QStringLiteral("Base One")}));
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

}  // namespace
