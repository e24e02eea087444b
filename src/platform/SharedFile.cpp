#include "platform/SharedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/ReadFile.h"
#include "platform/SaveFile.h"

namespace {

using namespace std::chrono_literals;

// A write holds the lock for the moment it takes to read and write a small file. A lock older than this was
// left by a run that hung, or that died on another machine sharing the folder (one that died on this
// machine is seen at once), and is taken over.
constexpr auto kStaleLockTime = 30s;
// Long enough for a stale lock to be seen as one; a lock that cannot be taken by then never will be.
constexpr auto kLockWait = 2 * kStaleLockTime;

std::function<void(const QString&)>& WaitObserver() {
    static std::function<void(const QString&)> observer;
    return observer;
}

bool Fail(QString* error, const QString& path, const QString& reason) {
    if (error) *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

// Why the folder could not be made: a file where one of its folders should be, or what the system said.
QString FolderProblem(const QString& folder, int savedErrno) {
    QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (;;) {
        const QFileInfo info(at);
        if (info.exists()) {
            if (!info.isDir()) return QStringLiteral("%1 is a file, not a folder.").arg(QDir::toNativeSeparators(at));
            break;
        }
        const QString parent = QFileInfo(at).absolutePath();
        if (parent == at) break;
        at = parent;
    }
    return QString::fromLocal8Bit(std::strerror(savedErrno));
}

QString LockProblem(const QLockFile& lock, const QString& lockPath) {
    switch (lock.error()) {
        case QLockFile::LockFailedError:
            return QStringLiteral("another run of Quorvel kept its lock %1 too long.")
                .arg(QDir::toNativeSeparators(lockPath));
        case QLockFile::PermissionError:
            return QStringLiteral("its lock %1 cannot be made: Permission denied")
                .arg(QDir::toNativeSeparators(lockPath));
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            break;
    }
    return QStringLiteral("its lock %1 could not be written.").arg(QDir::toNativeSeparators(lockPath));
}

}  // namespace

QString SharedFileLockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

void SetSharedFileWaitObserver(std::function<void(const QString& path)> observer) {
    WaitObserver() = std::move(observer);
}

bool ReadSharedFile(const QString& path, qint64 readLimit, std::optional<QByteArray>* now, QString* error) {
    now->reset();
    const QFileInfo info(path);
    // A link that names nothing is no file yet either.
    if (!info.exists() && !info.isSymLink()) return true;
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error, readLimit)) return false;
    *now = std::move(bytes);
    return true;
}

bool UpdateSharedFile(const QString& path, qint64 readLimit, const SharedFileMerge& merge, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        const int savedErrno = errno;
        return Fail(error, path, FolderProblem(folder, savedErrno));
    }

    const QString lockPath = SharedFileLockPath(path);
    // A folder or a device under the lock's name would never be let go of: waiting for it would only delay
    // the failure.
    const QFileInfo lockInfo(lockPath);
    if (lockInfo.exists() && !lockInfo.isFile())
        return Fail(error, path, QStringLiteral("its lock %1 is not a file.").arg(QDir::toNativeSeparators(lockPath)));
    QLockFile lock(lockPath);
    lock.setStaleLockTime(kStaleLockTime);
    if (!lock.tryLock(0ms)) {
        if (lock.error() != QLockFile::LockFailedError) return Fail(error, path, LockProblem(lock, lockPath));
        if (WaitObserver()) WaitObserver()(path);
        if (!lock.tryLock(kLockWait)) return Fail(error, path, LockProblem(lock, lockPath));
    }

    std::optional<QByteArray> now;
    if (!ReadSharedFile(path, readLimit, &now, error)) return false;
    QByteArray bytes;
    QString reason;
    if (!merge(now, &bytes, &reason)) return Fail(error, path, reason);
    return WriteFileAtomically(path, bytes, error);
}
