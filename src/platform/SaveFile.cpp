#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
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
    bool Flush() override {
        if (!m_File.flush() || m_File.error() != QFileDevice::NoError) return Done(false);
#ifdef Q_OS_UNIX
        // Some file systems take the blocks only when the data goes to the disk. One that cannot sync
        // at all says so (EINVAL, ENOTSUP), which is no failure of this write.
        if (::fsync(m_File.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
            m_Reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
#endif
        return true;
    }
    bool Commit() override {
        return Done(m_File.commit());
    }
    void Cancel() override {
        m_File.cancelWriting();
    }
    QString ErrorString() const override {
        return m_Reason;
    }

private:
    bool Done(bool ok) {
        if (!ok) m_Reason = m_File.errorString();
        return ok;
    }

    QSaveFile m_File;
    QString m_Reason;
};

SaveDeviceFactory g_Factory;

// Whether what the path names, after its links, may be replaced: a regular file, or nothing yet. A link
// to a regular file is followed, as a dotfile manager expects; a device, a pipe or a folder behind the
// name would be replaced by a regular file, and the device is not the program's to replace.
bool IsReplaceable(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) return S_ISREG(info.st_mode);
    // A link that goes round in circles names nothing a save could put in its place.
    return errno != ELOOP;
#else
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
#endif
}

}  // namespace

std::unique_ptr<SaveDevice> OpenSaveDevice(const QString& path) {
    if (g_Factory) return g_Factory(path);
    return std::make_unique<QSaveFileDevice>(path);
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
    if (!IsReplaceable(path)) return Fail(error, path, QStringLiteral("it is not a file, and was left as it is."));
    const std::unique_ptr<SaveDevice> file = OpenSaveDevice(path);
    if (!file->Open()) return Fail(error, path, file->ErrorString());
    if (!file->Write(bytes) || !file->Flush()) {
        const QString reason = file->ErrorString();
        file->Cancel();
        return Fail(error, path, reason);
    }
    if (!file->Commit()) return Fail(error, path, file->ErrorString());
    return true;
}

QString WriteFailureText(const QString& text, const QString& error) {
    return error.isEmpty() ? text : text + QStringLiteral("\n\n") + error;
}
