#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QLine>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "reports/ReportGeometry.h"
#include "support/NoFaults.h"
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
    QStringList headings;        // column headings, never cut short, whatever the names beside them
    // Texts side by side stand a word space apart, not half of one: for the pages a secretary posts.
    bool blankApart = false;
    // No figure, telephone number or postcode cut short: nothing shortened ends in a figure or a bracket
    // before its "…".
    bool figuresWhole = false;
    // No cell rule through a text or touching its ink: for the sheets ruled into cells.
    bool clearOfRules = false;
};

// Whether the text is a figure or number cut short: a figure or a closing bracket just before its "…".
inline bool CutFigure(const QString& text) {
    const qsizetype at = text.indexOf(u'\u2026');
    return at > 0 && (text[at - 1].isDigit() || text[at - 1] == u')');
}

// Whether the text is one of the headings cut short: its start, or nothing at all, before "…".
inline bool CutHeading(const QString& text, const QStringList& headings) {
    const qsizetype at = text.indexOf(u'\u2026');
    if (at < 0 || !text.mid(at + 1).trimmed().isEmpty()) return false;
    const QString start = text.left(at).trimmed();
    return std::any_of(headings.begin(), headings.end(), [&](const QString& heading) {
        return start.size() < heading.size() && heading.startsWith(start);
    });
}

// Texts side by side on one line stand apart by half a blank at least, in the narrower of their fonts:
// closer than that, a figure reads as part of its neighbour ("-4" beside "206.8" as "-4206.8"). The
// tables keep a blank between columns; the results' scores stand two thirds of one apart.
inline bool RunTogether(const PaintedText& a, const PaintedText& b, bool blankApart = false) {
    // The ink's rectangles run upwards: top() is the lowest twip, bottom() the highest.
    if (std::max(a.ink.top(), b.ink.top()) > std::min(a.ink.bottom(), b.ink.bottom())) return false;
    const int gap = a.ink.right() < b.ink.left() ? b.ink.left() - a.ink.right() - 1 : a.ink.left() - b.ink.right() - 1;
    // Two words a blank apart stand a little closer in ink than the blank's advance, by the letters' side
    // bearings: three quarters of it is a word space still.
    const int blank = std::min(a.blank, b.blank);
    return gap >= 0 && gap < (blankApart ? blank * 3 / 4 : blank / 2);
}

// Whether a vertical rule stands between two texts side by side on a line: a cell's rule parts them.
inline bool RuleBetween(const PaintedText& a, const PaintedText& b, const std::vector<QLine>& uprights) {
    const int from = std::min(a.ink.right(), b.ink.right());
    const int to = std::max(a.ink.left(), b.ink.left());
    const int low = std::max(a.ink.top(), b.ink.top());
    const int high = std::min(a.ink.bottom(), b.ink.bottom());
    return std::any_of(uprights.begin(), uprights.end(), [&](const QLine& line) {
        return line.x1() > from && line.x1() < to && std::min(line.y1(), line.y2()) <= low &&
               std::max(line.y1(), line.y2()) >= high;
    });
}

// Whether a vertical rule runs through a text or touches its ink. A rule is drawn with a pen up to
// 18 twips wide, about its line: the ink keeps clear of half that on either side.
inline bool RuleThrough(const PaintedText& text, const std::vector<QLine>& uprights) {
    constexpr int kHalfPen = 9;
    return std::any_of(uprights.begin(), uprights.end(), [&](const QLine& line) {
        return line.x1() >= text.ink.left() - kHalfPen && line.x1() <= text.ink.right() + kHalfPen &&
               std::min(line.y1(), line.y2()) < text.ink.bottom() && std::max(line.y1(), line.y2()) > text.ink.top();
    });
}

// Whether the text from `at` to the end of its isolate (or of the text) reads right to left: as its first
// strong letter outside the isolates within it reads, left to right when it has none.
inline bool ReadsRightToLeft(const QString& drawn, qsizetype at) {
    int depth = 0;
    for (; at < drawn.size(); ++at) {
        const ushort c = drawn[at].unicode();
        if (c >= 0x2066 && c <= 0x2068) {
            ++depth;
        } else if (c == 0x2069) {
            if (depth-- == 0) return false;
        } else if (depth == 0) {
            const QChar::Direction direction = drawn[at].direction();
            if (direction == QChar::DirL) return false;
            if (direction == QChar::DirR || direction == QChar::DirAL) return true;
        }
    }
    return false;
}

// Where a text is cut short, its "…" stands at the reading end of the field it cuts: at the left of a field
// that reads right to left, at the right of one that reads left to right, beyond every other glyph of the
// field before it. A field is an isolate of the text as drawn, or the whole text outside them; it reads in
// the direction of its first strong letter. A "…" in the middle of a field ("Thursday…Force A") leaves the
// field's end to it; one followed only by a mark in brackets (" (c)") ends the cut. Read from where the
// glyphs stand (PaintedText::glyphX), for the texts that hold a right-to-left letter.
inline QStringList CutMarkFaults(const PaintedText& painted) {
    const QString& drawn = painted.drawn;
    if (painted.glyphX.size() != static_cast<std::size_t>(painted.text.size()) || !drawn.contains(u'\u2026')) return {};
    struct Field {
        qsizetype start;  // in the text as read
        bool rightToLeft;
    };
    std::vector<Field> fields{{0, ReadsRightToLeft(drawn, 0)}};
    QStringList faults;
    qsizetype at = 0;  // the index in the text as read
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const ushort c = drawn[i].unicode();
        if (c >= 0x2066 && c <= 0x2068) {
            fields.push_back({at, c == 0x2067 || (c == 0x2068 && ReadsRightToLeft(drawn, i + 1))});
            continue;
        }
        if (c == 0x2069) {
            if (fields.size() > 1) fields.pop_back();
            continue;
        }
        if (c == 0x2026) {
            // What follows the "…" in its field, the isolates within it read through.
            QString after;
            for (qsizetype j = i + 1, depth = 0; j < drawn.size(); ++j) {
                const ushort d = drawn[j].unicode();
                if (d == 0x2069 && depth-- == 0) break;
                if (d >= 0x2066 && d <= 0x2068) ++depth;
                if (d < 0x2066 || d > 0x2069) after += drawn[j];
            }
            after = after.trimmed();
            // Nothing, the brackets a cut venue closes, or a mark in brackets.
            const bool endsCut =
                QString(after).remove(u')').trimmed().isEmpty() || (after.startsWith(u'(') && after.endsWith(u')'));
            const double mark = painted.glyphX[static_cast<std::size_t>(at)];
            bool beyond = true;
            for (qsizetype k = fields.back().start; k < at && endsCut && !std::isnan(mark); ++k) {
                const double x = painted.glyphX[static_cast<std::size_t>(k)];
                if (painted.text[k] == u' ' || std::isnan(x)) continue;
                if (fields.back().rightToLeft ? x <= mark : x >= mark) beyond = false;
            }
            if (!beyond)
                faults << QStringLiteral("\"%1\": its \"\u2026\" is not at the %2 of what it cuts")
                              .arg(painted.text,
                                   fields.back().rightToLeft ? QStringLiteral("left") : QStringLiteral("right"));
        }
        ++at;
    }
    return faults;
}

// What is wrong with one page: texts that overlap, texts outside the margins (below `bottom`, the bottom
// limit of the display's pages), the texts condensed or shortened that the rule does not allow, and a "…"
// away from the reading end of the text it cuts. Two texts with a cell's rule between them need no blank.
inline QStringList PageFaults(const std::vector<PaintedText>& placed, const TextRule& rule,
                              const std::vector<QLine>& uprights = {}, int bottom = kMarginBottom) {
    QStringList faults;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PaintedText& a = placed[i];
        // The ink's rectangle runs upwards: its top() is the lowest twip, its bottom() the highest.
        if (a.ink.left() < kReportLeftEdge || a.ink.right() >= kReportRightEdge || a.ink.bottom() >= kMarginTop ||
            a.ink.top() < bottom)
            faults << QStringLiteral("outside the margins: \"%1\" from x %2 to %3, y %4 to %5")
                          .arg(a.text)
                          .arg(a.ink.left())
                          .arg(a.ink.right() + 1)
                          .arg(a.ink.bottom() + 1)
                          .arg(a.ink.top());
        if (!rule.mayCondense && a.stretch != kFontStretchNormal && !rule.mayBeCondensed.contains(a.text))
            faults << QStringLiteral("condensed to %1 %: \"%2\"").arg(a.stretch).arg(a.text);
        if (!rule.mayShorten && a.text.contains(u'\u2026')) faults << QStringLiteral("shortened: \"%1\"").arg(a.text);
        if (CutHeading(a.text, rule.headings)) faults << QStringLiteral("heading cut: \"%1\"").arg(a.text);
        if (rule.figuresWhole && CutFigure(a.text)) faults << QStringLiteral("figure cut: \"%1\"").arg(a.text);
        faults << CutMarkFaults(a);
        if (rule.clearOfRules && RuleThrough(a, uprights))
            faults << QStringLiteral("a cell rule through \"%1\" from x %2 to %3")
                          .arg(a.text)
                          .arg(a.ink.left())
                          .arg(a.ink.right() + 1);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const PaintedText& b = placed[j];
            // The same text drawn twice in the same place is one text (a bold line drawn over itself).
            if (a.text == b.text && a.ink == b.ink) continue;
            if (a.ink.intersects(b.ink))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(a.text, b.text);
            else if (RunTogether(a, b, rule.blankApart) && !RuleBetween(a, b, uprights))
                faults << QStringLiteral("\"%1\" runs into \"%2\"").arg(a.text, b.text);
        }
    }
    return faults;
}

// Where each character of a field stands when it is laid out alone, in its own direction.
inline std::vector<double> FieldAlone(const QString& field) {
    return GlyphPositions(QChar(u'\u2068') + field + QChar(u'\u2069'), QFont());
}

// Whether the characters of a line from `at` stand in the order of the field laid out alone: each two that
// have glyphs of their own, left and right of each other alike.
inline bool ReadsAsAlone(const std::vector<double>& line, qsizetype at, const std::vector<double>& alone) {
    for (std::size_t i = 0; i < alone.size(); ++i)
        for (std::size_t j = i + 1; j < alone.size(); ++j) {
            const double a = line[static_cast<std::size_t>(at) + i];
            const double b = line[static_cast<std::size_t>(at) + j];
            if (std::isnan(a) || std::isnan(b) || std::isnan(alone[i]) || std::isnan(alone[j])) continue;
            if (a == b || alone[i] == alone[j]) continue;
            if ((a < b) != (alone[i] < alone[j])) return false;
        }
    return true;
}

// Whether the texts given stand in reading order where a page prints them: on a line read left to right,
// each field (a whole name, a team's, a venue's, a telephone number) stands after what comes before it and
// before what follows it, whatever direction its letters read in; a figure that starts a line stays at its
// start; a telephone number reads as typed, its characters left to right. Read from where each character's
// glyph is drawn (PaintedText::glyphX), for the texts that hold a right-to-left letter.
inline QStringList ReadingOrderFaults(const std::vector<PaintedText>& placed, const QStringList& fields,
                                      const QStringList& numbers) {
    QStringList faults;
    for (const PaintedText& painted : placed) {
        const QString& text = painted.text;
        if (painted.glyphX.size() != static_cast<std::size_t>(text.size())) continue;
        // The leftmost and rightmost glyph of the characters from `from` to `to`, blanks aside.
        auto span = [&](qsizetype from, qsizetype to) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            for (qsizetype i = from; i < to; ++i) {
                const double x = painted.glyphX[static_cast<std::size_t>(i)];
                if (text[i] == u' ' || std::isnan(x)) continue;
                low = std::min(low, x);
                high = std::max(high, x);
            }
            return std::pair{low, high};
        };
        auto inOrder = [&](qsizetype at, qsizetype length) {
            const auto [low, high] = span(at, at + length);
            return span(0, at).second < low && high < span(at + length, text.size()).first;
        };
        for (const QString& field : fields + numbers)
            for (qsizetype at = text.indexOf(field); at >= 0; at = text.indexOf(field, at + field.size())) {
                if (!inOrder(at, field.size()))
                    faults << QStringLiteral("\"%1\": \"%2\" out of its place on the line").arg(text, field);
                // Beside other fields, a field reads in its own direction: its characters stand in the order
                // they stand in when it is laid out alone, figures and marks at its ends included.
                else if (field.size() < text.trimmed().size() && !ReadsAsAlone(painted.glyphX, at, FieldAlone(field)))
                    faults << QStringLiteral("\"%1\": \"%2\" does not read in its own direction").arg(text, field);
            }
        qsizetype figure = 0;
        while (figure < text.size() && text[figure].isDigit()) ++figure;
        if (figure > 0 && !inOrder(0, figure))
            faults << QStringLiteral("\"%1\": its figure is not first on the line").arg(text);
        for (const QString& number : numbers)
            for (qsizetype at = text.indexOf(number); at >= 0; at = text.indexOf(number, at + number.size())) {
                double last = -std::numeric_limits<double>::infinity();
                for (qsizetype i = at; i < at + number.size(); ++i) {
                    const double x = painted.glyphX[static_cast<std::size_t>(i)];
                    if (text[i] == u' ' || std::isnan(x)) continue;
                    if (x <= last) {
                        faults << QStringLiteral("\"%1\": \"%2\" does not read as typed").arg(text, number);
                        break;
                    }
                    last = x;
                }
            }
    }
    return faults;
}
