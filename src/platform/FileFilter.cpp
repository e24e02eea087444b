/*
 * Splits a filter at its bars and takes the parts in pairs until one is blank or no full pair is
 * left.
 */
#include "platform/FileFilter.h"

std::vector<FileFilterEntry> ParseFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<FileFilterEntry> entries;
    // "A | *.a ||" splits into four parts; the empty third one ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        const QString patternText = parts[i + 1].trimmed();
        if (label.isEmpty() || patternText.isEmpty()) break;
        FileFilterEntry entry{label, {}};
        for (const QString& pattern : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            entry.patterns << pattern.trimmed();
        }
        entries.push_back(entry);
    }
    return entries;
}
