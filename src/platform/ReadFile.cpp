#include "platform/ReadFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/FileName.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool Fail(QString* error, const QString& message) {
    if (error) *error = message;
    return false;
}

bool NotAFile(QString* error, const QString& path) {
    return Fail(error, QStringLiteral("Unable to open %1: it is not a file.").arg(Shown(path)));
}

// The sizes are said in bytes, whole: rounded to a megabyte, a file one byte over the bound would read as
// no larger than the bound.
bool TooLarge(QString* error, const QString& path, qint64 size, qint64 limit) {
    return Fail(error, QStringLiteral("Unable to open %1: it is %2 bytes, more than the %3 bytes a file of this "
                                      "program can be.")
                           .arg(Shown(path))
                           .arg(size)
                           .arg(limit));
}

// A file that gave no size, or grew while it was read: what is known is that it holds more than the bound.
bool GrewTooLarge(QString* error, const QString& path, qint64 limit) {
    return Fail(error, QStringLiteral("Unable to open %1: it holds more than the %2 bytes a file of this program "
                                      "can be.")
                           .arg(Shown(path))
                           .arg(limit));
}

#ifndef Q_OS_UNIX
// Reads what the open file holds to its end, at most limit bytes and one more to see that it holds no more.
bool ReadOpenFile(QFile& file, const QString& path, qint64 limit, QByteArray* out, QString* error) {
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray chunk = file.read(std::min<qint64>(64 * 1024, limit + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError)
            return Fail(error, QStringLiteral("Unable to read %1: %2").arg(Shown(path), file.errorString()));
        if (chunk.isEmpty()) break;
        bytes += chunk;
    }
    if (bytes.size() > limit) return GrewTooLarge(error, path, limit);
    *out = std::move(bytes);
    return true;
}
#endif

}  // namespace

#ifdef Q_OS_UNIX
namespace {

// Reads to the end of the file, at most limit bytes and one more to see that it holds no more. The size
// the file system gave is no guide: some (network and FUSE mounts, /proc) give 0 for a file of bytes.
bool ReadToEnd(int fd, const QString& path, qint64 limit, QByteArray* out, QString* error) {
    QByteArray bytes;
    constexpr qint64 kChunk = 64 * 1024;
    while (bytes.size() <= limit) {
        const qsizetype done = bytes.size();
        const qint64 want = std::min(kChunk, limit + 1 - done);
        bytes.resize(done + want);
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(want));
        if (got < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (got < 0) {
            const int code = errno;
            ::close(fd);
            return Fail(error, QStringLiteral("Unable to read %1: %2").arg(Shown(path), qt_error_string(code)));
        }
        bytes.resize(done + got);
        if (got == 0) break;
    }
    ::close(fd);
    // The file grew while it was read, or its size was not told.
    if (bytes.size() > limit) return GrewTooLarge(error, path, limit);
    *out = std::move(bytes);
    return true;
}

}  // namespace
#endif

bool ReadWholeFile(const QString& path, QByteArray* out, QString* error, qint64 limit) {
    out->clear();
#ifdef Q_OS_UNIX
    // Opened without waiting (a named pipe with no writer would hold the open forever), then asked what
    // it is through the handle itself, so that what is read is what was checked.
    const int fd = ::open(FileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(error, QStringLiteral("Unable to open %1: %2").arg(Shown(path), qt_error_string(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return NotAFile(error, path);
    }
    // The size refuses early only; what is read is what the file holds.
    if (info.st_size > limit) {
        ::close(fd);
        return TooLarge(error, path, info.st_size, limit);
    }
    return ReadToEnd(fd, path, limit, out, error);
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return NotAFile(error, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Unable to open %1: %2").arg(Shown(path), file.errorString()));
    if (file.isSequential()) return NotAFile(error, path);
    if (file.size() > limit) return TooLarge(error, path, file.size(), limit);
    return ReadOpenFile(file, path, limit, out, error);
#endif
}
