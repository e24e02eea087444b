#include "platform/ReadFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>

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

bool TooLarge(QString* error, const QString& path, qint64 size, qint64 limit) {
    const QLocale c = QLocale::c();
    const auto mb = [&c](qint64 bytes) { return c.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); };
    return Fail(error, QStringLiteral("Unable to open %1: it is %2, more than the %3 a file of this program can be.")
                           .arg(Shown(path), mb(size), mb(limit)));
}

// Reads what the open file holds, at most limit bytes and one more to see that it holds no more.
bool ReadOpenFile(QFile& file, const QString& path, qint64 size, qint64 limit, QByteArray* out, QString* error) {
    QByteArray bytes = file.read(std::min(size, limit) + 1);
    if (file.error() != QFileDevice::NoError)
        return Fail(error, QStringLiteral("Unable to read %1: %2").arg(Shown(path), file.errorString()));
    // The file grew while it was read.
    if (bytes.size() > limit) return TooLarge(error, path, bytes.size(), limit);
    *out = std::move(bytes);
    return true;
}

}  // namespace

bool ReadWholeFile(const QString& path, QByteArray* out, QString* error, qint64 limit) {
    out->clear();
#ifdef Q_OS_UNIX
    // Opened without waiting (a named pipe with no writer would hold the open forever), then asked what
    // it is through the handle itself, so that what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(error, QStringLiteral("Unable to open %1: %2").arg(Shown(path), qt_error_string(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return NotAFile(error, path);
    }
    if (info.st_size > limit) {
        ::close(fd);
        return TooLarge(error, path, info.st_size, limit);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Fail(error, QStringLiteral("Unable to open %1: %2").arg(Shown(path), file.errorString()));
    }
    return ReadOpenFile(file, path, info.st_size, limit, out, error);
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return NotAFile(error, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Unable to open %1: %2").arg(Shown(path), file.errorString()));
    if (file.isSequential()) return NotAFile(error, path);
    if (file.size() > limit) return TooLarge(error, path, file.size(), limit);
    return ReadOpenFile(file, path, file.size(), limit, out, error);
#endif
}
