#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// Writes the whole file through a temporary file in the same folder that replaces the old one only
// once every byte is on disk, so a failed save leaves the old file as it was. On failure returns
// false and, when error is given, says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Reads the whole file into out. On failure returns false, leaves out empty and, when error is
// given, says why.
bool ReadWholeFile(const QString& path, QByteArray* out, QString* error);

// What a save writes through: a temporary file beside the target that takes the target's place on
// commit. A disk can fail at any step, and a test puts a device that fails in its place to show that
// the old file survives.
class SaveDevice {
public:
    virtual ~SaveDevice() = default;
    virtual bool Open() = 0;
    virtual bool Write(const QByteArray& bytes) = 0;
    // Puts the written file in the target's place; false leaves the target as it was.
    virtual bool Commit() = 0;
    // Drops what was written; the target stays as it was.
    virtual void Cancel() = 0;
    virtual QString ErrorString() const = 0;
};

// The device every save of the program writes a path through.
std::unique_ptr<SaveDevice> OpenSaveDevice(const QString& path);

using SaveDeviceFactory = std::function<std::unique_ptr<SaveDevice>(const QString& path)>;
// While it lives, saves write through the devices the factory makes.
class ScopedSaveDevices {
public:
    explicit ScopedSaveDevices(SaveDeviceFactory factory);
    ~ScopedSaveDevices();
    ScopedSaveDevices(const ScopedSaveDevices&) = delete;
    ScopedSaveDevices& operator=(const ScopedSaveDevices&) = delete;

private:
    SaveDeviceFactory m_Previous;
};
