#include "platform/SharedFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/UiHost.h"

// The lock is made and tested with the name's own bytes, with the system's calls: Qt's own lock file takes
// the name through a conversion that loses a byte no UTF-8 holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <ctime>

namespace {

using namespace std::chrono_literals;

// A write holds the lock for the moment it takes to read and write a small file. A lock older than this,
// left by a run on another machine sharing the folder, is taken over; one left by a run of this machine
// is taken over as soon as that run is gone, and never while it lives.
constexpr auto kStaleLockTime = 30s;
// All the waiting for locks a run does: a run that could not get a lock in this time is told so, and does
// not wait again (a print that hung on the database at its start does not hang again at its exit).
constexpr std::chrono::seconds kRunLockWait = 60s;
constexpr auto kLockPoll = 50ms;
// What the lock holds: enough to name its holder to whoever waits for it.
constexpr qint64 kLockReadLimit = 4096;

std::function<void(const QString&)>& WaitObserver() {
    static std::function<void(const QString&)> observer;
    return observer;
}

std::chrono::milliseconds& WaitLeft() {
    static std::chrono::milliseconds left = SharedFileLockBudget();
    return left;
}

bool Fail(QString* error, const QString& path, const QString& reason) {
    if (error) *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString SystemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Why the folder could not be made: a file where one of its folders should be, or what the system said.
QString FolderProblem(const QString& folder, int savedErrno) {
    QString at = QDir::cleanPath(folder);
    for (;;) {
        if (FileExists(at)) {
            if (!IsFolder(at)) return QStringLiteral("%1 is a file, not a folder.").arg(Shown(at));
            break;
        }
        const qsizetype slash = at.lastIndexOf(u'/');
        if (slash <= 0) break;
        at.truncate(slash);
    }
    return SystemReason(savedErrno);
}

QByteArray HostName() {
    return QSysInfo::machineHostName().toUtf8();
}

// The run named in a lock: its process id and the machine it runs on. A lock of ours and one of Qt's own
// lock files say both on their first and third lines.
struct Holder {
    qint64 pid = 0;
    QByteArray host;
    bool known = false;
};

Holder HolderOf(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    Holder holder;
    bool ok = false;
    holder.pid = lines.value(0).toLongLong(&ok);
    holder.host = lines.value(2);
    holder.known = ok && holder.pid > 0 && !holder.host.isEmpty();
    return holder;
}

QString Named(const Holder& holder) {
    if (!holder.known) return QStringLiteral("another run");
    return QStringLiteral("process %1 on %2").arg(holder.pid).arg(QString::fromUtf8(holder.host));
}

bool Lives(qint64 pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The lock file of this run while it holds it: made only when the name is free, and flock()ed for as long
// as it is held, so a run that finds it can tell a live holder from a lock left behind.
class ByteLock {
public:
    explicit ByteLock(QByteArray path) : m_Path(std::move(path)) {}
    ~ByteLock() {
        if (m_Fd < 0) return;
        ::unlink(m_Path.constData());
        ::close(m_Fd);
    }
    ByteLock(const ByteLock&) = delete;
    ByteLock& operator=(const ByteLock&) = delete;

    enum class Try { Taken, Held, Failed };

    // Takes the lock if it is free, or left by a run that is gone. Held: `holder` says who holds it.
    Try TryTake(Holder& holder, QString& reason) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int fd = ::open(m_Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0) return Made(fd, reason);
            if (errno != EEXIST) {
                reason = SystemReason(errno);
                return Try::Failed;
            }
            switch (Inspect(holder, reason)) {
                case Found::Gone:
                    continue;  // let go of, or taken away as stale: free now
                case Found::Live:
                    return Try::Held;
                case Found::Failed:
                    return Try::Failed;
            }
        }
        return Try::Held;
    }

private:
    enum class Found { Gone, Live, Failed };

    Try Made(int fd, QString& reason) {
        m_Fd = fd;
        ::flock(fd, LOCK_EX | LOCK_NB);
        const QByteArray content =
            QByteArray::number(static_cast<qint64>(::getpid())) + "\nquorvel\n" + HostName() + '\n';
        for (qsizetype done = 0; done < content.size();) {
            const ssize_t written = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A full disk: the lock would name nobody, and is not left behind.
                reason = written < 0 ? SystemReason(errno) : SystemReason(ENOSPC);
                ::unlink(m_Path.constData());
                ::close(std::exchange(m_Fd, -1));
                return Try::Failed;
            }
            done += written;
        }
        return Try::Taken;
    }

    // Who holds the lock found at the path; one left behind is taken away.
    Found Inspect(Holder& holder, QString& reason) {
        const int fd = ::open(m_Path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT) return Found::Gone;
            reason = SystemReason(errno);
            return Found::Failed;
        }
        const bool flocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        QByteArray bytes(kLockReadLimit, '\0');
        const ssize_t length = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        bytes.truncate(length > 0 ? length : 0);
        holder = HolderOf(bytes);
        struct stat opened {};
        struct stat named {};
        const bool same = ::fstat(fd, &opened) == 0 && ::lstat(m_Path.constData(), &named) == 0 &&
                          opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
        if (!same) {
            ::close(fd);
            return Found::Gone;
        }
        bool stale = false;
        if (flocked) {
            const bool here = holder.known && holder.host == HostName();
            const bool mine = holder.known && holder.pid == ::getpid();
            const auto age = std::chrono::seconds(::time(nullptr) - opened.st_mtime);
            // A live run of this machine holds on however long it takes; a run elsewhere, or a lock that
            // names nobody, is judged by the lock's age.
            stale = here ? (mine || !Lives(holder.pid)) : age > kStaleLockTime;
        }
        if (stale) ::unlink(m_Path.constData());
        ::close(fd);
        return stale ? Found::Gone : Found::Live;
    }

    QByteArray m_Path;
    int m_Fd = -1;
};

// Waits until the lock is this run's, within what is left of the run's wait. A window shows that it waits
// and goes on painting meanwhile.
bool TakeLock(ByteLock& lock, const QString& path, const QString& lockPath, QString* error) {
    Holder holder;
    QString reason;
    ByteLock::Try taken = lock.TryTake(holder, reason);
    if (taken == ByteLock::Try::Held && WaitLeft() > 0ms) {
        if (WaitObserver()) WaitObserver()(path);
        WaitCursor cursor;
        const QDeadlineTimer deadline(WaitLeft());
        while (taken == ByteLock::Try::Held && !deadline.hasExpired()) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kLockPoll.count());
            QThread::msleep(static_cast<unsigned long>(kLockPoll.count()));
            taken = lock.TryTake(holder, reason);
        }
        WaitLeft() = std::chrono::milliseconds(deadline.remainingTime());
        if (taken == ByteLock::Try::Held) WaitLeft() = 0ms;
    }
    switch (taken) {
        case ByteLock::Try::Taken:
            return true;
        case ByteLock::Try::Held:
            return Fail(error, path,
                        QStringLiteral("its lock %1 is held by %2, which did not let go of it within %3 seconds.")
                            .arg(Shown(lockPath), Named(holder))
                            .arg(SharedFileLockBudget().count()));
        case ByteLock::Try::Failed:
            break;
    }
    return Fail(error, path, QStringLiteral("its lock %1 could not be made: %2").arg(Shown(lockPath), reason));
}

// What stands in the lock's place when it is no lock a run could make or let go of, said at once rather
// than waited for: a folder, a device, a link (a link to nothing included). Empty when the place is free
// or holds a lock file. One look: a lock that comes and goes meanwhile is another run's ordinary lock.
QString LockPlaceProblem(const QString& lockPath) {
    const QByteArray bytes = FileNameBytes(lockPath);
    struct stat info {};
    if (::lstat(bytes.constData(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISLNK(info.st_mode)) {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(bytes.constData(), target.data(), static_cast<size_t>(target.size()));
        target.truncate(length > 0 ? length : 0);
        const bool dangling = ::stat(bytes.constData(), &info) != 0;
        return QStringLiteral("its lock %1 is a link to %2%3, not a lock file.")
            .arg(Shown(lockPath), Shown(FileNameFromBytes(target)),
                 dangling ? QStringLiteral(", which does not exist") : QString());
    }
    return QStringLiteral("its lock %1 is not a file.").arg(Shown(lockPath));
}

}  // namespace

std::chrono::seconds SharedFileLockBudget() {
    bool valid = false;
    const int seconds = qgetenv("QUORVEL_LOCK_WAIT_SECONDS").toInt(&valid, 10);
    if (!valid || seconds < 1 || seconds > kRunLockWait.count()) return kRunLockWait;
    return std::chrono::seconds(seconds);
}

QString SharedFileLockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

void SetSharedFileWaitObserver(std::function<void(const QString& path)> observer) {
    WaitObserver() = std::move(observer);
}

bool ReadSharedFile(const QString& path, qint64 readLimit, std::optional<QByteArray>* now, QString* error) {
    now->reset();
    // A link that names nothing is no file yet either.
    if (!FileExists(path)) return true;
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error, readLimit)) return false;
    *now = std::move(bytes);
    return true;
}

bool UpdateSharedFile(const QString& path, qint64 readLimit, const SharedFileMerge& merge, QString* error) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash > 0 ? path.left(slash) : QString();
    if (!folder.isEmpty() && !MakeFolder(folder)) {
        const int savedErrno = errno;
        return Fail(error, path, FolderProblem(folder, savedErrno));
    }

    const QString lockPath = SharedFileLockPath(path);
    const QString placeProblem = LockPlaceProblem(lockPath);
    if (!placeProblem.isEmpty()) return Fail(error, path, placeProblem);
    ByteLock lock(FileNameBytes(lockPath));
    if (!TakeLock(lock, path, lockPath, error)) return false;

    std::optional<QByteArray> now;
    if (!ReadSharedFile(path, readLimit, &now, error)) return false;
    QByteArray bytes;
    QString reason;
    if (!merge(now, &bytes, &reason)) return Fail(error, path, reason);
    return WriteFileAtomically(path, bytes, error);
}
