#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool Fail(QString* error, const QString& path, const QString& reason) {
    if (error) *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Writing in place when no temporary file can be made would defeat the point.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return Fail(error, path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(error, path, reason);
    }
    if (!file.commit()) return Fail(error, path, file.errorString());
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray* out, QString* error) {
    out->clear();
    if (QFileInfo(path).isDir()) return Fail(error, path, QStringLiteral("Is a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(error, path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Fail(error, path, file.errorString());
    *out = std::move(bytes);
    return true;
}
