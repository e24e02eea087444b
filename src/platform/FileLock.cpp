/*
 * Tries flock() without waiting and checks that a path still leads to an open file. Calls go
 * through the shared pointer g_Flock, which ScopedFlockCall swaps and puts back, so nested swaps
 * must end in reverse order.
 */
#include "platform/FileLock.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

FlockCall g_Flock = &::flock;

}  // namespace

FlockAnswer TryFlock(int fd, QString* reason) {
    for (;;) {
        if (g_Flock(fd, LOCK_EX | LOCK_NB) == 0) return FlockAnswer::Taken;
        // Saved at once, as later calls may change errno.
        const int code = errno;
        if (code == EINTR) continue;
        if (code == EWOULDBLOCK) return FlockAnswer::Held;
        // ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL...: the file system has no say on who holds the file.
        if (reason) *reason = QString::fromLocal8Bit(std::strerror(code));
        return FlockAnswer::NotKept;
    }
}

bool NamesOpenFile(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    // Inode numbers are unique only within one device, so both are compared. lstat makes a link
    // put at the path count as another file.
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

ScopedFlockCall::ScopedFlockCall(FlockCall call) : m_Previous(std::exchange(g_Flock, call)) {}

ScopedFlockCall::~ScopedFlockCall() {
    g_Flock = m_Previous;
}
