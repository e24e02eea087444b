#include <QString>
#include <vector>

#include "league/ShownLeague.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem.h"
#include "reports/ReportGeometry.h"
#include "reports/TextBoundaries.h"

namespace {

int TextWidth(ReportDc& dc, const QString& text) {
    return dc.GetTextExtent(text).width();
}

void TextOutUnlessEmpty(ReportDc& dc, int x, int y, const QString& text) {
    if (!text.isEmpty()) dc.TextOut(x, y, text);
}

// The lines a text breaks into between x and the right edge. Character counts are in whole
// characters: `bounds` holds the string index where each character starts, and the text's length.
std::vector<QString> WrapLines(ReportDc& dc, int x, const QString& text, int rightEdge) {
    if (text.isEmpty()) return {QString()};
    const std::vector<int> bounds = CharacterBoundaries(text);
    const int characters = static_cast<int>(bounds.size()) - 1;
    auto part = [&](int first, int count) { return text.mid(bounds[first], bounds[first + count] - bounds[first]); };

    std::vector<QString> lines;
    int start = 0;
    for (;;) {
        const int length = characters - start;
        int fit = 1;
        while (fit < length && x + TextWidth(dc, part(start, fit)) <= rightEdge) ++fit;
        if (fit == length) {
            // The last line goes whole, even when its last character passes the edge.
            lines.push_back(part(start, length));
            return lines;
        }
        // The character at `fit` follows the first that does not fit; a blank there or before it (but
        // not at the very start) ends the line, else the line breaks inside the word.
        int blank = fit;
        while (blank >= 1 && text[bounds[start + blank]] != u' ') --blank;
        const int lineLength = blank >= 1 ? blank : fit;
        lines.push_back(part(start, lineLength));
        start += blank >= 1 ? blank + 1 : fit;
        // A break at the text's last blank leaves nothing over: no empty line follows.
        if (start >= characters) return lines;
    }
}

}  // namespace

QString CRepItem::FitText(ReportDc& dc, const QString& text, int maxWidth) {
    QString shown = text;
    while (!shown.isEmpty() && TextWidth(dc, shown) > maxWidth) shown.truncate(PreviousBoundary(shown, shown.size()));
    return shown;
}

void CRepItem::DrawTextClipped(ReportDc& dc, int x, int y, const QString& text, int maxWidth) {
    TextOutUnlessEmpty(dc, x, y, maxWidth != 0 ? FitText(dc, text, maxWidth) : text);
}

void CRepItem::DrawTextRightAligned(ReportDc& dc, int x, int y, const QString& text, int maxWidth) {
    QString shown = text;
    if (maxWidth != 0) {
        while (!shown.isEmpty() && TextWidth(dc, shown) > maxWidth) shown.remove(0, NextBoundary(shown, 0));
    }
    TextOutUnlessEmpty(dc, x - TextWidth(dc, shown), y, shown);
}

void CRepItem::DrawTextCentred(ReportDc& dc, int centreX, int y, const QString& text) {
    TextOutUnlessEmpty(dc, centreX - TextWidth(dc, text) / 2, y, text);
}

int CRepItem::DrawTextWrapped(ReportDc& dc, int x, int y, const QString& text, int rightEdge, int lineStep) {
    const std::vector<QString> lines = WrapLines(dc, x, text, rightEdge);
    for (const QString& line : lines) {
        TextOutUnlessEmpty(dc, x, y, line);
        y += lineStep;
    }
    return static_cast<int>(lines.size());
}

int CRepItem::DrawTextWrappedCentred(ReportDc& dc, int x, int y, const QString& text, int rightEdge,
                                     int lineStep) const {
    const int centre = m_Doc ? m_Doc->ApplyZoom(kReportCentreLine) : kReportCentreLine;
    const std::vector<QString> lines = WrapLines(dc, x, text, rightEdge);
    for (const QString& line : lines) {
        DrawTextCentred(dc, centre, y, line);
        y += lineStep;
    }
    return static_cast<int>(lines.size());
}

int CRepItem::CountWrappedLines(ReportDc& dc, int x, const QString& text, int rightEdge) {
    return static_cast<int>(WrapLines(dc, x, text, rightEdge).size());
}

void CRepItem::DrawBox(ReportDc& dc, int x, int y, int width, int height) {
    dc.MoveTo(x, y);
    dc.LineTo(x + width, y);
    if (height == 0) return;
    dc.LineTo(x + width, y - height);
    dc.LineTo(x, y - height);
    dc.LineTo(x, y);
}
