#pragma once

#include <QByteArray>
#include <QString>

// What an open of these league bytes, kept under `path`, says: the refusal of a file that cannot be a
// league ("Unable to read ..."), the message of a league opened with its damage said, or nothing for a
// sound league. Worked out by reading the bytes as a league on their own, so a test of a run or a window
// compares what it showed with what the file is.
QString DamagedLeagueSaid(const QString& path, const QByteArray& bytes);
