#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace {

bool Fail(QString* error, const QString& path, const QString& reason) {
    if (error) *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

class QSaveFileDevice : public SaveDevice {
public:
    explicit QSaveFileDevice(const QString& path) : m_File(path) {
        // Writing in place when no temporary file can be made would defeat the point.
        m_File.setDirectWriteFallback(false);
    }
    bool Open() override { return m_File.open(QIODevice::WriteOnly); }
    bool Write(const QByteArray& bytes) override { return m_File.write(bytes) == bytes.size(); }
    bool Commit() override { return m_File.commit(); }
    void Cancel() override { m_File.cancelWriting(); }
    QString ErrorString() const override { return m_File.errorString(); }

private:
    QSaveFile m_File;
};

SaveDeviceFactory g_Factory;

}  // namespace

std::unique_ptr<SaveDevice> OpenSaveDevice(const QString& path) {
    if (g_Factory) return g_Factory(path);
    return std::make_unique<QSaveFileDevice>(path);
}

ScopedSaveDevices::ScopedSaveDevices(SaveDeviceFactory factory) : m_Previous(std::exchange(g_Factory, factory)) {}

ScopedSaveDevices::~ScopedSaveDevices() {
    g_Factory = std::move(m_Previous);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const std::unique_ptr<SaveDevice> file = OpenSaveDevice(path);
    if (!file->Open()) return Fail(error, path, file->ErrorString());
    if (!file->Write(bytes)) {
        const QString reason = file->ErrorString();
        file->Cancel();
        return Fail(error, path, reason);
    }
    if (!file->Commit()) return Fail(error, path, file->ErrorString());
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
