#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

// Writes the whole file through a temporary file in the same folder that replaces the old one only
// once every byte is on disk, so a failed save leaves the old file as it was. A symbolic link is
// followed to the file it names; a path that, after its links, names a folder, a device or a pipe is
// refused and left as it is. On failure returns false and, when error is given, says why, naming the path.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
// Asked once every byte is on disk and the written file is closed, just before it takes the target's place:
// false, with the reason, leaves the target as it is and fails the write with that reason. A shared file's
// write asks whether its lock is still its own.
using ReplaceCheck = std::function<bool(QString* reason)>;
// The same, replacing the target only when `mayReplace` allows it at that moment.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, const ReplaceCheck& mayReplace, QString* error);
// The same for a file that must take no other's place: when the name is taken (even by a file made
// meanwhile) nothing is written and the call fails.
bool WriteNewFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The file a write of the path replaces: the path itself, or, where it is a symbolic link, the file the
// link names, through every link in turn. Named so that whatever belongs to the file (its lock) belongs to
// it by every name it is reached by.
QString FileBehindLinks(const QString& path);
// How many names (hard links) reach the regular file the path names after its symbolic links: a write
// refuses a file of more than one, as it would part them. 1 for a file of one name, anything but a
// regular file, or nothing there.
int NamesOfFile(const QString& path);
// The start of the name of each temporary a write of a file of this name makes beside it.
QByteArray TemporaryNamePrefix(const QByteArray& name);

// Writes every byte to an open device, going on after a short write until the device refuses, then
// flushes what the device holds back. A short write is no success: on failure returns false and, when
// reason is given, puts there what the system said (such as "File too large"). Every writer of the
// program ends here, the settings file included, so no buffered byte is ever taken as written.
bool WriteWholeDevice(QIODevice& device, const QByteArray& bytes, QString* reason);

// The text of a failed write's message box: the program's own words, then the path and the system's
// reason on a line of their own.
QString WriteFailureText(const QString& text, const QString& error);

// A seam for the tests alone, unset in the program: told, with the target's path, when a write has every byte
// on disk and comes to close its file and put it in the target's place (the close a network share may take
// its time over), so that a test's run can stop there while other runs act, and go on when the test says.
void SetWriteClosingHook(std::function<void(const QString& target)> hook);

// What a save writes through: a temporary file beside the target that takes the target's place on
// commit. A disk can fail at any step, and a test puts a device that fails in its place to show that
// the old file survives.
class SaveDevice {
public:
    virtual ~SaveDevice() = default;
    virtual bool Open() = 0;
    virtual bool Write(const QByteArray& bytes) = 0;
    // Makes sure every byte written has reached the disk; a disk that fills late fails here.
    virtual bool Flush() = 0;
    // Closes the written file, which some file systems (network shares) write out only now, and may fail.
    virtual bool Close() { return true; }
    // Puts the written file in the target's place; false leaves the target as it was.
    virtual bool Commit() = 0;
    // Drops what was written; the target stays as it was.
    virtual void Cancel() = 0;
    virtual QString ErrorString() const = 0;
};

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
