#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One choice of a file chooser's type list: its label and its patterns.
struct FileFilterEntry {
    QString label;         // "Report Files (*.rep)"
    QStringList patterns;  // "*.rep"

    bool operator==(const FileFilterEntry&) const = default;
};

// Reads a filter in the program's form, pairs of label and patterns separated by "|" and ended by
// "||": "Report Files (*.rep) | *.rep | All Files (*.*) | *.* ||". Blanks around the parts are
// dropped; several patterns in one part are separated by ";". A label without its patterns ends the
// list.
std::vector<FileFilterEntry> ParseFileFilter(const QString& filter);
