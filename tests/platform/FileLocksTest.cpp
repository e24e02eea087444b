// What a write takes for another run's and what it takes for one left behind: the temporaries beside a file
// and the locks of the shared files, judged by the flock their holder keeps, and without it where the file
// system keeps none.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/FileLock.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/SharedFile.h"
#include "support/HeadlessUiTest.h"

namespace {

// A process id no process has: the system's bound, which it never gives.
qint64 PidNoProcessHas() {
    QFile bound(QStringLiteral("/proc/sys/kernel/pid_max"));
    EXPECT_TRUE(bound.open(QIODevice::ReadOnly));
    return bound.readAll().trimmed().toLongLong();
}

int NoLocksKept(int, int) {
    errno = ENOLCK;
    return -1;
}

// What a lock says of where its process id counts: this run's process-id namespace and boot.
QByteArray ThisNamespace() {
    QByteArray target(256, '\0');
    const ssize_t length = ::readlink("/proc/self/ns/pid", target.data(), static_cast<size_t>(target.size()));
    target.truncate(length > 0 ? length : 0);
    return target;
}

QByteArray ThisBoot() {
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    EXPECT_TRUE(boot.open(QIODevice::ReadOnly));
    return boot.readLine().trimmed();
}

class FileLocksTest : public HeadlessUiTest {
protected:
    QByteArray Target() const { return QFile::encodeName(m_Dir.filePath(QStringLiteral("league.tpb"))); }
    // The name a write of the target by process `pid` gives its temporary, with `ending` after the id.
    QByteArray Temporary(const QByteArray& pid, const QByteArray& ending = ".Abc123") const {
        return QFile::encodeName(m_Dir.path()) + '/' + TemporaryNamePrefix("league.tpb") + pid + ending;
    }
    static void Make(const QByteArray& path) {
        QFile file(QFile::decodeName(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path);
    }
    static bool Exists(const QByteArray& path) {
        struct stat info {};
        return ::lstat(path.constData(), &info) == 0;
    }
    bool Write() const { return WriteFileAtomically(QFile::decodeName(Target()), "league", nullptr); }

    QTemporaryDir m_Dir;
};

// Only the exact name of a temporary of this file whose flock nobody holds is removed: whatever process id
// it records (one alive here, this very process's), and never a file whose name only looks like one, a
// link, a folder, or a temporary a writer holds.
TEST_F(FileLocksTest, AWriteRemovesOnlyTheTemporariesItCanProveDead) {
    const QByteArray dead = QByteArray::number(PidNoProcessHas());
    const QByteArray mine = QByteArray::number(static_cast<qint64>(::getpid()));
    const struct {
        const char* what;
        QByteArray name;
        bool removed;
    } cases[] = {
        {"left by a run whose id names no process here", Temporary(dead), true},
        {"left by a run whose id is now a live process's", Temporary(mine, ".Zz9zz9"), true},
        {"seven letters", Temporary(dead, ".Abc1234"), false},
        {"five letters", Temporary(dead, ".Abc12"), false},
        {"a signed id", Temporary("+" + dead), false},
        {"an id with a leading zero", Temporary("0" + dead), false},
        {"another ending after it", Temporary(dead, ".Abc123.bak"), false},
        {"a letter no temporary has", Temporary(dead, ".Abc-23"), false},
    };
    for (const auto& c : cases) Make(c.name);
    const QByteArray folder = Temporary(dead, ".Fold3r");
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray link = Temporary(dead, ".L1nked");
    ASSERT_EQ(::symlink(cases[2].name.constData(), link.constData()), 0);
    // A writer of another namespace, mid-write: its temporary held open and flock()ed.
    const QByteArray held = Temporary(dead, ".He1d00");
    Make(held);
    const int holder = ::open(held.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(Write());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Exists(c.name), !c.removed);
        if (!c.removed) {
            QByteArray bytes;
            EXPECT_TRUE(ReadWholeFile(QFile::decodeName(c.name), &bytes, nullptr));
            EXPECT_EQ(bytes, c.name);
        }
    }
    EXPECT_TRUE(Exists(folder));
    EXPECT_TRUE(Exists(link));
    EXPECT_TRUE(Exists(held)) << "a temporary a writer holds was removed";

    // Its writer gone, it is dead like any other.
    ::close(holder);
    ASSERT_TRUE(Write());
    EXPECT_FALSE(Exists(held));
}

// Where the file system keeps no flock, no temporary can be proven dead: each stays, and the write goes on.
TEST_F(FileLocksTest, WithoutLocksKeptNoTemporaryIsRemovedAndTheWriteGoesOn) {
    const QByteArray dead = Temporary(QByteArray::number(PidNoProcessHas()));
    Make(dead);
    const ScopedFlockCall noLocks(&NoLocksKept);
    ASSERT_TRUE(Write());
    EXPECT_TRUE(Exists(dead));
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(QFile::decodeName(Target()), &bytes, nullptr));
    EXPECT_EQ(bytes, QByteArray("league"));
}

// Where the file system keeps no flock, a lock left by a run of this machine that is gone is still taken
// over at once, and the slower rule is said once in the run, naming the folder. A run is gone when its process
// has ended, or when its id is now a process started at another time than the run (this test's own id,
// recorded with a start that is not this process's).
TEST_F(FileLocksTest, WithoutLocksKeptALockOfARunThatIsGoneIsTakenOverAndThatIsSaidOnce) {
    const QString file = m_Dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    const QString lock = SharedFileLockPath(file);
    const QByteArray hostName = QSysInfo::machineHostName().toUtf8();
    const auto put = [](const QByteArray& bytes) {
        return [bytes](const std::optional<QByteArray>&, QByteArray* out, QString*) {
            *out = bytes;
            return true;
        };
    };
    const QByteArray here = "\n" + ThisNamespace() + ' ' + ThisBoot() + "\n";
    const struct {
        QByteArray written;
        QByteArray lock;
    } cases[] = {
        {"first", QByteArray::number(PidNoProcessHas()) + "\nquorvel\n" + hostName + "\n1" + here},
        {"second", QByteArray::number(PidNoProcessHas()) + "\nquorvel\n" + hostName + "\n1" + here},
        {"third", QByteArray::number(static_cast<qint64>(::getpid())) + "\nquorvel\n" + hostName + "\n1" + here},
    };
    const ScopedFlockCall noLocks(&NoLocksKept);
    host.ExpectMessage(QStringLiteral("The file system of %1 keeps no locks (%2): a lock there of a run of this "
                                      "machine is taken over once that run is no longer running, and any other once "
                                      "it has stood unchanged for 30 seconds.")
                           .arg(lock, QString::fromLocal8Bit(std::strerror(ENOLCK))));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.constData());
        QFile left(lock);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(c.lock);
        left.close();
        QString error;
        EXPECT_TRUE(UpdateSharedFile(file, 1024, put(c.written), &error)) << error.toStdString();
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(file, &read, nullptr));
        EXPECT_EQ(read, c.written);
        EXPECT_FALSE(QFile::exists(lock));
    }
    EXPECT_TRUE(host.LockWaits().isEmpty()) << "waited for a lock left behind";

    // The same lock of a run whose process id counts elsewhere (a container on this machine: its process ids
    // are its own), or that does not say where (an earlier build's), may be a live run's: it is not taken over
    // at once, and the write waits for it (here, until it is cancelled) and leaves it.
    for (const QByteArray& counted : {"pid:[1] " + ThisBoot(), ThisNamespace() + " another-boot", QByteArray()}) {
        SCOPED_TRACE(counted.constData());
        const QByteArray written = QByteArray::number(PidNoProcessHas()) + "\nquorvel\n" + hostName + "\n1\n" +
                                   (counted.isEmpty() ? QByteArray() : counted + "\n");
        QFile left(lock);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(written);
        left.close();
        host.ExpectLockWait([](const QString&) { return false; });
        EXPECT_FALSE(UpdateSharedFile(file, 1024, put("taken"), nullptr));
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(lock, &read, nullptr));
        EXPECT_EQ(read, written);
        ASSERT_TRUE(QFile::remove(lock));
    }
}

// A lock taken from a writer while it writes (by a run of another machine that took it for one left behind,
// or where the file system keeps no flock) is found before the file is replaced: nothing is written over
// what the new holder wrote, that is said, and the writer's change is merged again into the file as the
// new holder left it.
TEST_F(FileLocksTest, AWriterWhoseLockWasTakenOverMergesAgainIntoTheTakersFile) {
    const QString file = m_Dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    const QString lock = SharedFileLockPath(file);
    ASSERT_TRUE(WriteFileAtomically(file, "base", nullptr));
    // The taker is gone by the time the writer looks at its lock again.
    const qint64 taker = PidNoProcessHas();
    const QByteArray hostName = QSysInfo::machineHostName().toUtf8();
    int holding = 0;
    SetSharedFileStepHook([&](SharedFileStep step, const QString&) {
        if (step != SharedFileStep::Holding || ++holding > 1) return;
        ASSERT_TRUE(QFile::remove(lock));
        QFile taken(lock);
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write(QByteArray::number(taker) + "\nquorvel\n" + hostName + "\n");
        taken.close();
        ASSERT_TRUE(WriteFileAtomically(file, "base+taker", nullptr));
    });
    host.ExpectMessage(QStringLiteral("The lock %1 of %2 was taken over by process %3 on %4 while this run was writing "
                                      "the file. Nothing was written over what that run writes: this run's changes "
                                      "are merged again into the file as it leaves it.")
                           .arg(lock, file)
                           .arg(taker)
                           .arg(QString::fromUtf8(hostName)));
    QString error;
    const bool written = UpdateSharedFile(
        file, 1024,
        [](const std::optional<QByteArray>& now, QByteArray* out, QString*) {
            *out = now.value_or(QByteArray()) + "+writer";
            return true;
        },
        &error);
    SetSharedFileStepHook(nullptr);
    EXPECT_TRUE(written) << error.toStdString();
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(file, &read, nullptr));
    EXPECT_EQ(read, QByteArray("base+taker+writer"));
    EXPECT_EQ(holding, 2) << "merged again";
    EXPECT_FALSE(QFile::exists(lock));
}

}  // namespace
