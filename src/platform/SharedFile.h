#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

// A file every run of the program on the machine reads and writes: the player database, the recent-file
// list. A scheduled print and a window, or two windows, may each change it while the others run, so no run
// writes such a file from what it read earlier. A write takes a lock beside the file (its name with
// ".lock"), reads the file as it is then, applies the run's own changes to that and writes the result
// through the one writing path before it lets go of the lock: whatever another run wrote stays. The lock
// belongs to the file, not to the name it is reached by: a name that is a link takes the lock beside the
// file the link names, and that file is what is read and written.

// Given the file as it is now (nothing when there is none yet), puts the bytes to write in `out`. False,
// with the reason, when what is there cannot take the changes (it is no file of its kind): nothing is
// then written.
using SharedFileMerge = std::function<bool(const std::optional<QByteArray>& now, QByteArray* out, QString* reason)>;

// Makes the file's folder when it is missing, takes the lock, reads the file (up to readLimit bytes),
// merges and writes. On failure returns false, leaves the file as it was and, when error is given, says
// why, naming the file.
bool UpdateSharedFile(const QString& path, qint64 readLimit, const SharedFileMerge& merge, QString* error);

// The file as it is now, read without the lock (a write replaces the file whole, so a reader sees the old
// file or the new one): `now` is left empty when there is no file. False, with the whole message, for a
// path that names no regular file or a file that cannot be read.
bool ReadSharedFile(const QString& path, qint64 readLimit, std::optional<QByteArray>* now, QString* error);

// The lock a write of the file takes, whatever name of the file it is given.
QString SharedFileLockPath(const QString& path);

// All the time a run waits for locks held by others: a minute, or a whole number of seconds from 1 to 60
// given in QUORVEL_LOCK_WAIT_SECONDS (anything else there leaves the minute). The tests give their runs a
// couple of seconds, so that a holder that never lets go does not hold the tests up for a minute.
std::chrono::seconds SharedFileLockBudget();

// Told, with the file's path, when a write finds the lock held by another run and waits for it; a test's
// helper program says so, so that the test knows the order the writes will take. The wait itself goes
// through the UI host (UiHost::WaitForLock), which says who holds which lock and may be cancelled.
void SetSharedFileWaitObserver(std::function<void(const QString& path)> observer);

// A seam for the tests alone, unset in the program: told, with the file's path, at each step of a write
// where the order of two runs' steps decides what each does, so that a test's run can stop there while other
// runs act, and go on when the test says.
enum class SharedFileStep {
    LookedAtLock,  // has opened a lock another run made, and not yet judged it
    Holding,       // holds the lock and has read the file, and not yet merged or written
};
void SetSharedFileStepHook(std::function<void(SharedFileStep step, const QString& path)> hook);
