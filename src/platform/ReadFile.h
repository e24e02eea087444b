#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// No file the program reads (a report layout, the player database) comes near this size. A larger file is
// refused before a byte of it is read; a league has a tighter bound of its own (league/LeagueFile.h), and
// the settings and the recent-file list another (platform/Settings.h).
inline constexpr qint64 kMaxReadFileSize = qint64{256} * 1024 * 1024;

// Reads the whole file at path into out. Only a regular file is read: a folder, a device or a named pipe
// is refused at once with "Unable to open NAME: it is not a file.", without waiting for a writer or
// reading a byte, and so is a file larger than `limit`, with its size. The file is read to its end
// whatever size the file system gives for it (a /proc file says 0), up to `limit` bytes. The path goes to the
// system as its own bytes (platform/FileName.h). On failure returns false,
// leaves out empty and, when error is given, puts there the whole message, naming the file.
bool ReadWholeFile(const QString& path, QByteArray* out, QString* error, qint64 limit = kMaxReadFileSize);
