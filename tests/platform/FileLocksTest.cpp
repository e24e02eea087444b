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
// over at once, and the slower rule is said once in the run, naming the folder.
TEST_F(FileLocksTest, WithoutLocksKeptALockOfARunThatIsGoneIsTakenOverAndThatIsSaidOnce) {
    const QString file = m_Dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    const QString lock = SharedFileLockPath(file);
    const auto leaveLock = [&] {
        QFile left(lock);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(QByteArray::number(PidNoProcessHas()) + "\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    };
    const auto put = [](const QByteArray& bytes) {
        return [bytes](const std::optional<QByteArray>&, QByteArray* out, QString*) {
            *out = bytes;
            return true;
        };
    };
    const ScopedFlockCall noLocks(&NoLocksKept);
    host.ExpectMessage(QStringLiteral("The file system of %1 keeps no locks (%2): a lock there is taken over once the "
                                      "run it names is no longer running, or once it has stood unchanged for 30 "
                                      "seconds.")
                           .arg(lock, QString::fromLocal8Bit(std::strerror(ENOLCK))));
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second")}) {
        SCOPED_TRACE(bytes.constData());
        leaveLock();
        QString error;
        EXPECT_TRUE(UpdateSharedFile(file, 1024, put(bytes), &error)) << error.toStdString();
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(file, &read, nullptr));
        EXPECT_EQ(read, bytes);
        EXPECT_FALSE(QFile::exists(lock));
    }
    EXPECT_TRUE(host.LockWaits().isEmpty()) << "waited for a lock left behind";
}

}  // namespace
