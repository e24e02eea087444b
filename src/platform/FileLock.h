#pragma once

#include <QByteArray>
#include <QString>

// flock() as the shared files' locks and the writing path's temporaries use it: an exclusive lock on an
// open file, held until the file is closed, which the system lets go of when its holder dies, whatever
// process namespace the holder ran in. Some file systems (some network shares) keep no such locks; they
// answer apart from a lock held by another.
enum class FlockAnswer { Taken, Held, NotKept };

// Tries once, never waits. NotKept: `reason`, when given, says what the system answered.
FlockAnswer TryFlock(int fd, QString* reason = nullptr);

// Whether the path names the open file still (not removed, nor another file put in its place meanwhile).
// A lock or a temporary is removed only by a run that holds its flock and has checked this.
bool NamesOpenFile(int fd, const QByteArray& path);

// While it lives, flock() is answered by `call` in place of the system: a test plays a file system that
// keeps no locks.
using FlockCall = int (*)(int fd, int operation);
class ScopedFlockCall {
public:
    explicit ScopedFlockCall(FlockCall call);
    ~ScopedFlockCall();
    ScopedFlockCall(const ScopedFlockCall&) = delete;
    ScopedFlockCall& operator=(const ScopedFlockCall&) = delete;

private:
    FlockCall m_Previous;
};
