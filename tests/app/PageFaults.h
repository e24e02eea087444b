#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "reports/ReportGeometry.h"
#include "support/RenderedPage.h"

// What is wrong with a page drawn through real text metrics: for the tests that draw whole pages.

constexpr int kMarginTop = -kReportLeftEdge;  // the same half inch all round
constexpr int kMarginBottom = -kReportPageHeight + kReportLeftEdge;

// What a page may do to its texts to fit them: with long names, anything the slots call for; with a
// league's own names, no name shortened and, unless allowed, none condensed; the column headings named
// may be condensed, to keep a blank clear of their neighbours.
struct TextRule {
    bool mayShorten = true;
    bool mayCondense = true;
    QStringList mayBeCondensed;  // texts condensed where condensing is otherwise a fault
};

// What is wrong with one page: texts that overlap, texts outside the margins and the texts condensed or
// shortened that the rule does not allow.
inline QStringList PageFaults(const std::vector<PaintedText>& placed, const TextRule& rule) {
    QStringList faults;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PaintedText& a = placed[i];
        // The ink's rectangle runs upwards: its top() is the lowest twip, its bottom() the highest.
        if (a.ink.left() < kReportLeftEdge || a.ink.right() >= kReportRightEdge || a.ink.bottom() >= kMarginTop ||
            a.ink.top() < kMarginBottom)
            faults << QStringLiteral("outside the margins: \"%1\" from x %2 to %3, y %4 to %5")
                          .arg(a.text)
                          .arg(a.ink.left())
                          .arg(a.ink.right() + 1)
                          .arg(a.ink.bottom() + 1)
                          .arg(a.ink.top());
        if (!rule.mayCondense && a.stretch != kFontStretchNormal && !rule.mayBeCondensed.contains(a.text))
            faults << QStringLiteral("condensed to %1 %: \"%2\"").arg(a.stretch).arg(a.text);
        if (!rule.mayShorten && a.text.contains(u'\u2026')) faults << QStringLiteral("shortened: \"%1\"").arg(a.text);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const PaintedText& b = placed[j];
            // The same text drawn twice in the same place is one text (a bold line drawn over itself).
            if (a.text == b.text && a.ink == b.ink) continue;
            if (a.ink.intersects(b.ink)) faults << QStringLiteral("\"%1\" over \"%2\"").arg(a.text, b.text);
        }
    }
    return faults;
}
