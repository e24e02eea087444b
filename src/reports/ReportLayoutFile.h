#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/Types.h"

class CRepForm;

// A report layout file (.rep) is the layout's stored form and nothing else: no signature and no version
// of its own. So that a layout exported from one league can be imported into any other, it is always
// written and read as the current league file format, whatever league was read last; the version the
// program was working with is put back afterwards.
inline constexpr BYTE kReportLayoutFileVersion = 82;

// The bytes of the file. Drops the layout's generated items, as every store of a layout does.
QByteArray StoreReportLayout(CRepForm& form);
// A new layout read from the whole content of a file. A damaged or foreign file, or one with anything
// after the layout, throws ArchiveError.
std::unique_ptr<CRepForm> LoadReportLayout(const QByteArray& bytes);

// Writes the file through a temporary file, so a failed save leaves an old file as it was. On failure
// returns false and, when error is given, says why.
bool WriteReportLayoutFile(const QString& path, CRepForm& form, QString* error);
// Reads the file into a new layout. A file that cannot be read gives null and, when error is given,
// says why; a damaged or foreign file throws ArchiveError.
std::unique_ptr<CRepForm> ReadReportLayoutFile(const QString& path, QString* error);
