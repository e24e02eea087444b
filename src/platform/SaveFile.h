#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole file through a temporary file in the same folder that replaces the old one only
// once every byte is on disk, so a failed save leaves the old file as it was. On failure returns
// false and, when error is given, says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Reads the whole file into out. On failure returns false, leaves out empty and, when error is
// given, says why.
bool ReadWholeFile(const QString& path, QByteArray* out, QString* error);
