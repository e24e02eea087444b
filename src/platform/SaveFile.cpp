#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/FileName.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/FileLock.h"
#endif

namespace {

std::function<void(const QString&)>& ClosingHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

}  // namespace

#ifdef Q_OS_UNIX
namespace {

// Where a write to the path lands: the file a symbolic link names (a dotfile kept elsewhere), through
// every link in turn, a relative link read from the link's own folder.
QByteArray FollowLinks(const QByteArray& path) {
    constexpr int kMostLinks = 40;  // as the system itself follows
    QByteArray target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(target.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        QByteArray next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.constData(), next.data(), static_cast<size_t>(next.size()));
        if (length <= 0 || length >= next.size()) return target;
        next.truncate(length);
        if (!next.startsWith('/')) {
            const qsizetype slash = target.lastIndexOf('/');
            next.prepend(slash < 0 ? QByteArray() : target.left(slash + 1));
        }
        target = next;
    }
    return target;
}

}  // namespace

QString FileBehindLinks(const QString& path) {
    return FileNameFromBytes(FollowLinks(FileNameBytes(path)));
}

// The temporaries of one target share a short name of their own, whatever the target's length (a name of
// 255 bytes, which the system holds, leaves no room to add to it): a dot, a hash of the target's name, the
// writer's process id, and mkostemp's six letters.
QByteArray TemporaryNamePrefix(const QByteArray& name) {
    quint32 hash = 2166136261u;  // FNV-1a: the same in every run, so a later run finds an earlier one's
    for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return '.' + QByteArray::number(hash, 16).rightJustified(8, '0') + '.';
}
#else
QString FileBehindLinks(const QString& path) {
    return path;
}
#endif

namespace {

bool Fail(QString* error, const QString& path, const QString& reason) {
    if (error) *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

bool DeviceFailed(const QIODevice& device, QString* reason) {
    if (reason) *reason = device.errorString();
    return false;
}

#ifdef Q_OS_UNIX
QString SystemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Whether what follows the target's prefix is exactly what a write gives its temporary: a process id in
// plain digits, a dot and mkostemp's six letters and digits. A name that only looks like one (a copy kept
// under another ending, say) is nobody's temporary.
bool IsTemporaryEnding(const QByteArray& ending) {
    constexpr qsizetype kRandomLength = 6;
    constexpr qsizetype kLongestPid = 10;
    const qsizetype dot = ending.indexOf('.');
    if (dot <= 0 || dot > kLongestPid || ending.size() - dot - 1 != kRandomLength || ending.front() == '0')
        return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto letterOrDigit = [&](char c) { return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return std::all_of(ending.begin(), ending.begin() + dot, digit) &&
           std::all_of(ending.begin() + dot + 1, ending.end(), letterOrDigit);
}

// A writer killed mid-write left its temporary beside the target: the next write of the same target
// removes it, so the folder does not fill with dead copies. A writer holds its temporary's flock from the
// moment it makes it until it is renamed into place or removed, and the system lets go of it when the
// writer dies, in whatever process namespace it ran; so a temporary is dead when its flock can be taken, and
// its recorded process id (which may name nothing here, or another program) decides nothing. Only this
// user's regular files of the exact name are looked at; where the file system keeps no flock nothing can be
// proven dead, and nothing is removed.
void RemoveOrphans(const QByteArray& folder, const QByteArray& prefix) {
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !IsTemporaryEnding(name.mid(prefix.size()))) continue;
        const QByteArray path = folder + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat info {};
        const bool mine = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
        // Removed while its flock is held here, so no writer can be holding it.
        if (mine && TryFlock(fd) == FlockAnswer::Taken && NamesOpenFile(fd, path)) ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

// A temporary file beside the target, written and synced, then renamed into the target's place. The
// path goes to the system as its own bytes (platform/FileName.h), so a name in any encoding is written
// under that very name.
class TemporaryFileDevice : public SaveDevice {
public:
    TemporaryFileDevice(const QString& path, bool replace)
        : m_Target(FollowLinks(FileNameBytes(path))), m_Replace(replace) {}
    ~TemporaryFileDevice() override { Cancel(); }

    bool Open() override {
        const qsizetype slash = m_Target.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray() : m_Target.left(slash + 1);
        const QByteArray prefix = TemporaryNamePrefix(m_Target.mid(slash + 1));
        RemoveOrphans(folder, prefix);
        const QByteArray pattern = folder + prefix + QByteArray::number(static_cast<qint64>(::getpid())) + ".XXXXXX";
        constexpr int kTries = 8;
        for (int attempt = 0; attempt < kTries && m_Fd < 0; ++attempt) {
            m_Temporary = pattern;
            const int fd = ::mkostemp(m_Temporary.data(), O_CLOEXEC);
            if (fd < 0) {
                m_Reason = SystemReason(errno);
                m_Temporary.clear();
                return false;
            }
            // Held from here on, so that no clean-up takes the file for a dead one. Another write's clean-up
            // looking at it this moment removes it as dead: a new one is made.
            const FlockAnswer lock = TryFlock(fd);
            if (lock == FlockAnswer::Held || !NamesOpenFile(fd, m_Temporary)) {
                ::close(fd);
                continue;
            }
            m_Fd = fd;
        }
        if (m_Fd < 0) {
            m_Reason = SystemReason(EAGAIN);
            m_Temporary.clear();
            return false;
        }
        // The new file keeps the permissions of the one it replaces; a new one gets what the user's
        // mask allows of read and write for all.
        struct stat old {};
        mode_t mode = 0;
        if (::stat(m_Target.constData(), &old) == 0) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(m_Fd, mode) != 0) return Failed();
        return true;
    }
    bool Write(const QByteArray& bytes) override {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = ::write(m_Fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return Failed();
            done += written;
        }
        return true;
    }
    bool Flush() override {
        // Some file systems take the blocks only when the data goes to the disk. One that cannot sync
        // at all says so (EINVAL, ENOTSUP), which is no failure of this write.
        if (::fsync(m_Fd) != 0 && errno != EINVAL && errno != ENOTSUP) return Failed();
        return true;
    }
    bool Close() override {
        // The temporary's flock is kept, through a second descriptor, until it has its place: a clean-up
        // meanwhile would take it for a dead one.
        m_Held = ::fcntl(m_Fd, F_DUPFD_CLOEXEC, 0);
        if (ClosingHook()) ClosingHook()(FileNameFromBytes(m_Target));
        if (::close(std::exchange(m_Fd, -1)) != 0) return Failed();
        return true;
    }
    bool Commit() override {
        // A file that must not replace another is linked into place, which fails when the name is taken.
        const bool placed = m_Replace ? ::rename(m_Temporary.constData(), m_Target.constData()) == 0
                                      : ::link(m_Temporary.constData(), m_Target.constData()) == 0;
        if (!placed) return Failed();
        if (!m_Replace) ::unlink(m_Temporary.constData());
        m_Temporary.clear();
        if (m_Held >= 0) ::close(std::exchange(m_Held, -1));
        return true;
    }
    void Cancel() override {
        if (m_Fd >= 0) ::close(std::exchange(m_Fd, -1));
        if (!m_Temporary.isEmpty()) ::unlink(m_Temporary.constData());
        m_Temporary.clear();
        // Let go of only once it is gone, so that no clean-up meanwhile takes it for a dead one.
        if (m_Held >= 0) ::close(std::exchange(m_Held, -1));
    }
    QString ErrorString() const override { return m_Reason; }

private:
    bool Failed() {
        const int code = errno;
        m_Reason = SystemReason(code);
        Cancel();
        return false;
    }

    QByteArray m_Target;
    bool m_Replace;
    QByteArray m_Temporary;
    int m_Fd = -1;
    // The temporary's flock from its close until it has its place or is removed.
    int m_Held = -1;
    QString m_Reason;
};
#else
class QSaveFileDevice : public SaveDevice {
public:
    explicit QSaveFileDevice(const QString& path) : m_File(path) {
        // Writing in place when no temporary file can be made would defeat the point.
        m_File.setDirectWriteFallback(false);
    }
    // Unbuffered, so that a refused write is seen at once and with the system's own reason: a buffer
    // would take a small file whole and fail only later, when nobody asks why.
    bool Open() override { return Done(m_File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)); }
    bool Write(const QByteArray& bytes) override { return WriteWholeDevice(m_File, bytes, &m_Reason); }
    bool Flush() override { return Done(m_File.flush() && m_File.error() == QFileDevice::NoError); }
    bool Commit() override { return Done(m_File.commit()); }
    void Cancel() override { m_File.cancelWriting(); }
    QString ErrorString() const override { return m_Reason; }

private:
    bool Done(bool ok) {
        if (!ok) m_Reason = m_File.errorString();
        return ok;
    }

    QSaveFile m_File;
    QString m_Reason;
};
#endif

SaveDeviceFactory g_Factory;

// Whether what the path names, after its links, may be replaced: a regular file, or nothing yet. A link
// to a regular file is followed, as a dotfile manager expects; a device, a pipe or a folder behind the
// name would be replaced by a regular file, and the device is not the program's to replace.
bool IsReplaceable(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(FileNameBytes(path).constData(), &info) == 0) return S_ISREG(info.st_mode);
    // A link that goes round in circles names nothing a save could put in its place.
    return errno != ELOOP;
#else
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
#endif
}

std::unique_ptr<SaveDevice> OpenDevice(const QString& path, bool replace) {
    if (g_Factory) return g_Factory(path);
#ifdef Q_OS_UNIX
    return std::make_unique<TemporaryFileDevice>(path, replace);
#else
    // Without a way to refuse a taken name here, a file that must be new is checked for first.
    if (!replace && QFileInfo::exists(path)) return nullptr;
    return std::make_unique<QSaveFileDevice>(path);
#endif
}

// A write puts a new file in the place of the name it writes: a file reached by more names than one (hard
// links) would be parted, the others keeping the old file, and every run then writing a file of its own
// under the one name it knows. Such a file is left as it is and the write refused, saying why; a symbolic
// link names the file itself, and is followed.
// The way on is the same for every file: this name gets a file of its own, and the other names keep theirs.
bool LinkedOnce(const QString& target, QString* refused) {
    const int names = NamesOfFile(target);
    if (names <= 1) return true;
    *refused = QStringLiteral(
                   "it is one file under %1 names (hard links), which a write would part into two files: "
                   "it was left as it is. To write it, give this name a file of its own: copy the file and "
                   "put the copy in its place under this name (a symbolic link may name it from elsewhere).")
                   .arg(names);
    return false;
}

bool WriteThrough(const QString& path, const QByteArray& bytes, QString* error, bool replace,
                  const ReplaceCheck& mayReplace = {}) {
    if (!IsReplaceable(path)) return Fail(error, path, QStringLiteral("it is not a file, and was left as it is."));
    const std::unique_ptr<SaveDevice> file = OpenDevice(path, replace);
    if (!file) return Fail(error, path, QStringLiteral("a file of that name is there already."));
    if (!file->Open()) return Fail(error, path, file->ErrorString());
    if (!file->Write(bytes) || !file->Flush() || !file->Close()) {
        const QString reason = file->ErrorString();
        file->Cancel();
        return Fail(error, path, reason);
    }
    // The caller's check comes last, after the close (which a network share may take its time over), just
    // before the rename: whatever it checks (a shared file's lock, which a run of another machine may take
    // over) can change up to that moment, and no later than that can it be asked.
    QString refused;
    if (!LinkedOnce(path, &refused) || (mayReplace && !mayReplace(&refused))) {
        file->Cancel();
        return Fail(error, path, refused);
    }
    if (!file->Commit()) return Fail(error, path, file->ErrorString());
    return true;
}

}  // namespace

int NamesOfFile(const QString& path) {
    struct stat info {};
    if (::stat(FileNameBytes(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return 1;
    return static_cast<int>(std::max<nlink_t>(info.st_nlink, 1));
}

ScopedSaveDevices::ScopedSaveDevices(SaveDeviceFactory factory) : m_Previous(std::exchange(g_Factory, factory)) {}

ScopedSaveDevices::~ScopedSaveDevices() {
    g_Factory = std::move(m_Previous);
}

bool WriteWholeDevice(QIODevice& device, const QByteArray& bytes, QString* reason) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return DeviceFailed(device, reason);
        done += written;
    }
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        if (!file->flush() || file->error() != QFileDevice::NoError) return DeviceFailed(device, reason);
    }
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    return WriteThrough(path, bytes, error, true);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, const ReplaceCheck& mayReplace, QString* error) {
    return WriteThrough(path, bytes, error, true, mayReplace);
}

bool WriteNewFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    return WriteThrough(path, bytes, error, false);
}

void SetWriteClosingHook(std::function<void(const QString& target)> hook) {
    ClosingHook() = std::move(hook);
}

QString WriteFailureText(const QString& text, const QString& error) {
    return error.isEmpty() ? text : text + QStringLiteral("\n\n") + error;
}
