#include "platform/SharedFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <utility>

#include "platform/FileLock.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/UiHost.h"

// The lock is made and tested with the name's own bytes, with the system's calls: Qt's own lock file takes
// the name through a conversion that loses a byte no UTF-8 holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

using namespace std::chrono_literals;

// A write holds the lock for the moment it takes to read and write a small file. A lock that stands
// unchanged this long, named by a run on another machine sharing the folder (or by nobody this run can
// name, where the file system keeps no flock), is taken over; a run given a shorter wait than a minute
// (StaleLockTime) takes it over within half of its wait, so that it can still write.
constexpr std::chrono::milliseconds kStaleLockTime = 30s;
// All the waiting for locks a run does: a run that could not get a lock in this time is told so, and does
// not wait again (a print that hung on the database at its start does not hang again at its exit).
constexpr std::chrono::seconds kRunLockWait = 60s;
std::chrono::milliseconds StaleLockTime() {
    // Halved in milliseconds: a budget of one second is half a second here, not none.
    return std::min(kStaleLockTime, std::chrono::duration_cast<std::chrono::milliseconds>(SharedFileLockBudget()) / 2);
}

// What the lock holds: enough to name its holder to whoever waits for it.
constexpr qint64 kLockReadLimit = 4096;

std::function<void(const QString&)>& WaitObserver() {
    static std::function<void(const QString&)> observer;
    return observer;
}

std::function<void(SharedFileStep, const QString&)>& StepHook() {
    static std::function<void(SharedFileStep, const QString&)> hook;
    return hook;
}

void Reached(SharedFileStep step, const QByteArray& path) {
    if (StepHook()) StepHook()(step, FileNameFromBytes(path));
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

// What a lock's second line says of a lock of ours; Qt's own lock files say the program there too.
constexpr char kLockTag[] = "quorvel";

// A file of the system's own of one line (which a process's name may break), without its end; nothing where
// there is none.
QByteArray SystemLine(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray bytes(kLockReadLimit, '\0');
    const ssize_t length = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    ::close(fd);
    bytes.truncate(length > 0 ? length : 0);
    if (bytes.endsWith('\n')) bytes.chop(1);
    return bytes;
}

// When the process of this id on this machine started, in the system's ticks since it booted: with the id,
// it names one process for as long as the machine runs, where the id alone is soon another program's. Empty
// where the system does not say (no such process, no /proc).
QByteArray StartOf(qint64 pid) {
    if (pid <= 0 || pid > INT_MAX) return {};
    const QByteArray bytes = SystemLine(("/proc/" + QByteArray::number(pid) + "/stat").constData());
    // The fields after the program's name, which ends at the last ')'; the start is the 22nd field of all.
    constexpr qsizetype kStartAfterName = 22 - 3;
    const qsizetype nameEnd = bytes.lastIndexOf(')');
    if (nameEnd < 0) return {};
    const QList<QByteArray> fields = bytes.mid(nameEnd + 2).split(' ');
    return fields.value(kStartAfterName);
}

// What tells the system this run's process ids count in from any other of the same host name: the process-id
// namespace (a container on this machine counts its own: its process 7 is not this machine's process 7) and
// the boot of the machine (another machine of the same name, or this one before it last started). Nothing
// where the system does not say (no /proc), the same for every run there.
QByteArray ProcessSystem() {
    static const QByteArray system = [] {
        QByteArray space(256, '\0');
        const ssize_t length = ::readlink("/proc/self/ns/pid", space.data(), static_cast<size_t>(space.size()));
        space.truncate(length > 0 ? length : 0);
        return space + ' ' + SystemLine("/proc/sys/kernel/random/boot_id");
    }();
    return system;
}

// The run named in a lock: its process id and the machine it runs on, and when a lock of ours says so, when
// that process started and in which namespace and boot its id counts. A lock of ours and one of Qt's own lock
// files say the first two on their first and third lines.
struct Holder {
    qint64 pid = 0;
    QByteArray host;
    QByteArray start;
    // Empty where the lock does not say it (a lock of an earlier build, or of Qt's).
    QByteArray system;
    bool known = false;
};

Holder HolderOf(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    Holder holder;
    bool ok = false;
    holder.pid = lines.value(0).toLongLong(&ok);
    holder.host = lines.value(2);
    // Only lines that are complete: a lock read while its holder writes it names no start yet.
    if (lines.value(1) == kLockTag && lines.size() > 4) holder.start = lines.value(3);
    if (lines.value(1) == kLockTag && lines.size() > 5) holder.system = lines.value(4);
    holder.known = ok && holder.pid > 0 && !holder.host.isEmpty();
    return holder;
}

// What a lock open at `fd` holds, from its start, up to what a lock may hold.
QByteArray LockBytes(int fd) {
    QByteArray bytes(kLockReadLimit, '\0');
    const ssize_t length = ::pread(fd, bytes.data(), static_cast<size_t>(bytes.size()), 0);
    bytes.truncate(length > 0 ? length : 0);
    return bytes;
}

// Who the lock at the path names now; nobody known when there is none.
Holder HolderAt(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    const Holder holder = HolderOf(LockBytes(fd));
    ::close(fd);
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

// A lock stands for a run only while that run holds its flock(): the system lets go of it when the run
// ends, however it ends, so a lock whose flock can be taken is one left behind, whatever process id it
// records (a crashed run's id is soon another program's). Where the file system keeps no such locks, a lock
// a run of this machine holds, its id counted as this run's are (Here), is taken over once that run is no
// longer running (its process gone, or its id now a process started at another time), and never while it
// runs, however long it stands still: a run taken over meanwhile would write over the taker's file. Any other
// lock (a container's on this machine among them) is taken over once it has stood unchanged for
// StaleLockTime(), and its holder, should it live, finds before its rename that the lock is no longer its
// own; one stopped longer than that just before its rename is past what any lock can hold without flock.
//
// A run on another machine sharing the folder may hold its flock where this machine cannot see it (some
// shares keep locks to each machine), so its lock is taken over only once it has stood unchanged that long.
// How long is this run's own reckoning, from when it first saw the lock as it is: never the time the lock
// carries, which another machine's clock wrote, or this one's before it was set back.
bool Elsewhere(const Holder& holder) {
    return holder.known && holder.host != HostName();
}

// Whether the lock's process id counts among this run's: the same host, and the same process-id namespace and
// boot. A run in a container on this machine, or one whose lock does not say where its id counts, may be
// alive under an id that names another process here or none: it is judged as another machine's run, by how
// long its lock stands unchanged, never by its id.
bool Here(const Holder& holder) {
    return holder.known && holder.host == HostName() && holder.system == ProcessSystem();
}

bool HereAndGone(const Holder& holder) {
    if (holder.pid != ::getpid() && !Lives(holder.pid)) return true;
    return !holder.start.isEmpty() && holder.start != StartOf(holder.pid);
}

// How long this run has seen the lock at the path exactly as `look` shows it.
std::chrono::milliseconds UnchangedFor(const QByteArray& path, const QByteArray& look) {
    struct Sighting {
        QByteArray look;
        QElapsedTimer since;
    };
    static std::map<QByteArray, Sighting> sightings;
    Sighting& sighting = sightings[path];
    if (!sighting.since.isValid() || sighting.look != look) {
        sighting.look = look;
        sighting.since.start();
    }
    return std::chrono::milliseconds(sighting.since.elapsed());
}

QByteArray LookOf(const struct stat& info, const QByteArray& bytes) {
    QByteArray look;
    for (const qint64 value :
         {static_cast<qint64>(info.st_dev), static_cast<qint64>(info.st_ino), static_cast<qint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec), static_cast<qint64>(info.st_mtim.tv_nsec)})
        look += QByteArray::number(value) + ' ';
    return look + bytes;
}

// Said once a run: without locks kept by the file system, a lock is judged by the slower rule.
void SayLocksNotKept(const QByteArray& lockPath, const QString& why) {
    static bool said = false;
    if (std::exchange(said, true)) return;
    MessageBox(QStringLiteral("The file system of %1 keeps no locks (%2): a lock there of a run of this machine is "
                              "taken over once that run is no longer running, and any other once it has stood "
                              "unchanged for %3 seconds.")
                   .arg(Shown(FileNameFromBytes(lockPath)), why)
                   .arg(static_cast<double>(StaleLockTime().count()) / 1000.0),
               MB_OK | MB_ICONEXCLAMATION);
}

// The lock file of this run while it holds it: made only when the name is free, and flock()ed for as long
// as it is held. Only the run holding a lock file's flock removes it: its holder on letting go, or a run
// that found it left behind.
class ByteLock {
public:
    explicit ByteLock(QByteArray path) : m_Path(std::move(path)) {}
    ~ByteLock() {
        if (m_Fd < 0) return;
        // Taken over meanwhile (where no flock is kept), the name is another run's now.
        if (NamesOpenFile(m_Fd, m_Path)) ::unlink(m_Path.constData());
        ::close(m_Fd);
    }
    ByteLock(const ByteLock&) = delete;
    ByteLock& operator=(const ByteLock&) = delete;

    enum class Try { Taken, Held, Failed };

    // Whether the lock is still this run's: the path names the file it made. Where no flock is kept, or a
    // run of another machine took it for one left behind, it may be another run's by now.
    bool StillOwn() const { return m_Fd >= 0 && NamesOpenFile(m_Fd, m_Path); }
    const QByteArray& Path() const { return m_Path; }

    // Takes the lock if it is free, or left behind. Held: `holder` says who holds it.
    Try TryTake(Holder& holder, QString& reason) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int fd = ::open(m_Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const Made made = Make(fd, reason);
                if (made == Made::Again) continue;
                return made == Made::Taken ? Try::Taken : Try::Failed;
            }
            if (errno != EEXIST) {
                reason = SystemReason(errno);
                return Try::Failed;
            }
            switch (Inspect(holder, reason)) {
                case Found::Gone:
                    continue;  // let go of, or taken away as left behind: free now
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
    enum class Made { Taken, Again, Failed };

    Made Make(int fd, QString& reason) {
        QString why;
        switch (TryFlock(fd, &why)) {
            case FlockAnswer::Taken:
                break;
            case FlockAnswer::Held:
                // Another run is looking at the file this moment, and takes it away as left behind.
                ::close(fd);
                return Made::Again;
            case FlockAnswer::NotKept:
                SayLocksNotKept(m_Path, why);
                break;
        }
        // Between its making and its flock, another run may have taken it away as left behind.
        if (!NamesOpenFile(fd, m_Path)) {
            ::close(fd);
            return Made::Again;
        }
        m_Fd = fd;
        static const QByteArray start = StartOf(::getpid());
        const QByteArray content = QByteArray::number(static_cast<qint64>(::getpid())) + '\n' + kLockTag + '\n' +
                                   HostName() + '\n' + start + '\n' + ProcessSystem() + '\n';
        for (qsizetype done = 0; done < content.size();) {
            const ssize_t written = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A full disk: the lock would name nobody, and is not left behind.
                reason = written < 0 ? SystemReason(errno) : SystemReason(ENOSPC);
                ::unlink(m_Path.constData());
                ::close(std::exchange(m_Fd, -1));
                return Made::Failed;
            }
            done += written;
        }
        return Made::Taken;
    }

    // Who holds the lock found at the path; one left behind is taken away. A lock is judged only while this
    // run holds its flock, so that no other run judges or removes it meanwhile, and only when the path still
    // names the file locked: its holder may have let go of it since it was opened here, and another run made
    // a new one, which is that run's and is looked at afresh.
    Found Inspect(Holder& holder, QString& reason) {
        const int fd = ::open(m_Path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT) return Found::Gone;
            reason = SystemReason(errno);
            return Found::Failed;
        }
        Reached(SharedFileStep::LookedAtLock, m_Path);
        QString why;
        const FlockAnswer answer = TryFlock(fd, &why);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !NamesOpenFile(fd, m_Path)) {
            ::close(fd);
            return Found::Gone;
        }
        const QByteArray bytes = LockBytes(fd);
        holder = HolderOf(bytes);
        const auto unchanged = [&] { return UnchangedFor(m_Path, LookOf(opened, bytes)) >= StaleLockTime(); };
        bool stale = false;
        switch (answer) {
            case FlockAnswer::Taken:
                stale = !Elsewhere(holder) || unchanged();
                break;
            case FlockAnswer::Held:
                break;
            case FlockAnswer::NotKept:
                SayLocksNotKept(m_Path, why);
                stale = Here(holder) ? HereAndGone(holder) : unchanged();
                break;
        }
        // The path names the file whose flock this run holds, so no run that holds it loses it.
        if (stale) ::unlink(m_Path.constData());
        ::close(fd);
        return stale ? Found::Gone : Found::Live;
    }

    QByteArray m_Path;
    int m_Fd = -1;
};

// Waits until the lock is this run's, within what is left of the run's wait. The UI host says meanwhile
// who holds which lock, and a window's user may cancel the wait.
bool TakeLock(ByteLock& lock, const QString& path, const QString& lockPath, QString* error) {
    Holder holder;
    QString reason;
    ByteLock::Try taken = lock.TryTake(holder, reason);
    bool cancelled = false;
    if (taken == ByteLock::Try::Held && WaitLeft() > 0ms) {
        if (WaitObserver()) WaitObserver()(path);
        const QDeadlineTimer deadline(WaitLeft());
        const QString text = QStringLiteral("Waiting for %1, which holds the lock %2 of %3.")
                                 .arg(Named(holder), Shown(lockPath), Shown(path));
        cancelled = !CurrentUiHost().WaitForLock(
            text,
            [&] {
                taken = lock.TryTake(holder, reason);
                return taken != ByteLock::Try::Held;
            },
            WaitLeft());
        WaitLeft() = std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
        if (taken == ByteLock::Try::Held && !cancelled) WaitLeft() = 0ms;
    }
    // A lock taken just as the user cancelled is let go of: nothing is written that the user gave up on.
    if (cancelled)
        return Fail(
            error, path,
            QStringLiteral("the wait for its lock %1, held by %2, was cancelled.").arg(Shown(lockPath), Named(holder)));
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
    return FileBehindLinks(path) + QStringLiteral(".lock");
}

void SetSharedFileWaitObserver(std::function<void(const QString& path)> observer) {
    WaitObserver() = std::move(observer);
}

void SetSharedFileStepHook(std::function<void(SharedFileStep step, const QString& path)> hook) {
    StepHook() = std::move(hook);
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

    // Every name of the file takes the one lock beside the file itself, and what is read and written under
    // it is that file. A link changed while this run waited names another file now, whose lock is taken in
    // its turn. A lock taken from this run meanwhile (where the file system keeps no flock, or by a run of
    // another machine) leaves the file to its new holder: this run's changes are merged again into the file
    // as that run leaves it.
    constexpr int kMostRetargets = 4;
    constexpr int kMostTakeovers = 4;
    for (int takeover = 0;; ++takeover) {
        QString target = FileBehindLinks(path);
        std::optional<ByteLock> lock;
        for (int retarget = 0;; ++retarget) {
            const QString lockPath = target + QStringLiteral(".lock");
            const QString placeProblem = LockPlaceProblem(lockPath);
            if (!placeProblem.isEmpty()) return Fail(error, path, placeProblem);
            lock.emplace(FileNameBytes(lockPath));
            if (!TakeLock(*lock, path, lockPath, error)) return false;
            const QString now = FileBehindLinks(path);
            if (now == target || retarget == kMostRetargets) break;
            lock.reset();
            target = now;
        }

        std::optional<QByteArray> now;
        if (!ReadSharedFile(target, readLimit, &now, error)) return false;
        Reached(SharedFileStep::Holding, FileNameBytes(target));
        QByteArray bytes;
        QString reason;
        if (!merge(now, &bytes, &reason)) return Fail(error, path, reason);
        Holder takenBy;
        bool lost = false;
        const bool written = WriteFileAtomically(
            target, bytes,
            [&](QString* refused) {
                if (!lock->StillOwn()) {
                    lost = true;
                    takenBy = HolderAt(lock->Path());
                    *refused = QStringLiteral(
                                   "its lock %1 was taken over by %2 before this run's write, which was "
                                   "not made.")
                                   .arg(Shown(FileNameFromBytes(lock->Path())), Named(takenBy));
                    return false;
                }
                return true;
            },
            error);
        if (!lost || takeover == kMostTakeovers) return written;
        MessageBox(QStringLiteral("The lock %1 of %2 was taken over by %3 while this run was writing the file. "
                                  "Nothing was written over what that run writes: this run's changes are merged "
                                  "again into the file as it leaves it.")
                       .arg(Shown(FileNameFromBytes(lock->Path())), Shown(path), Named(takenBy)),
                   MB_OK | MB_ICONEXCLAMATION);
    }
}
