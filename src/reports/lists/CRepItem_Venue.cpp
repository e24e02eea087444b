#include "reports/lists/CRepItem_Venue.h"

#include <algorithm>
#include <vector>

#include "league/CVenue.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/TextFitting.h"

namespace {

constexpr int kLineStep = -240;
constexpr int kDetailsDrop = -40;  // the telephone and address stand a little below the name's top
constexpr int kDirectionsLeft = 720;
constexpr int kRightEdge = 10800;
constexpr int kTelephone = 6;
constexpr int kPostcode = 5;
constexpr int kDirections = 7;
// The texts after the name on its line: telephone, the four address lines, postcode.
constexpr int kFirstLineTexts[] = {kTelephone, 1, 2, 3, 4, kPostcode};
// A piece after the last line break shorter than this is dropped.
constexpr int kShortestLastPiece = 3;

// The venue report draws its fonts at their own heights.
void SelectPlain(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

}  // namespace

QStringList CRepItem_Venue::Paragraphs(const QString& directions) {
    QStringList paragraphs;
    QString rest = directions;
    for (;;) {
        const qsizetype cr = rest.indexOf(QLatin1Char('\r'));
        if (cr < 0) {
            paragraphs << rest;
            break;
        }
        paragraphs << rest.left(cr);
        qsizetype next = cr + 1;
        if (next < rest.size() && rest[next] == QLatin1Char('\n')) ++next;
        rest = rest.mid(next);
        if (rest.size() < kShortestLastPiece) break;
    }
    return paragraphs;
}

void CRepItem_Venue::DrawFirstLine(ReportDc& dc, const CVenue& venue) {
    const QString name = venue.m_Texts[0] + QStringLiteral(".    ");
    QStringList fields;
    std::vector<bool> figures;  // a telephone number or postcode, drawn whole or left out whole
    for (int index : kFirstLineTexts) {
        const QString& text = venue.m_Texts[static_cast<std::size_t>(index)];
        if (text.isEmpty()) continue;
        fields << text + QStringLiteral(",  ");
        figures.push_back(index == kTelephone || index == kPostcode);
    }
    const QString details = fields.join(QString());
    SelectPlain(dc, m_DetailFont);
    const int detailsWidth = dc.GetTextExtent(details).width();
    const int detailsNarrowest = NarrowestWidth(dc, details);
    SelectPlain(dc, m_HeaderFont);
    // The name and the details share the line: each whole when they fit, else narrowed alike, and the
    // details keep at least half of it.
    const int nameSlot = ShareRoom(dc.GetTextExtent(name).width(), NarrowestWidth(dc, name), detailsWidth,
                                   detailsNarrowest, kRightEdge - m_X)
                             .first;
    const FittedText shownName = FitText(dc, name, nameSlot);
    DrawFitted(dc, m_X, m_Y, shownName);
    if (fields.isEmpty()) return;
    // A shortened name keeps the room after its "…".
    int x = m_X + (shownName.text == name ? shownName.width : nameSlot);
    SelectPlain(dc, m_DetailFont);
    // Every field at the stretch the details fit at together; when even the narrowest does not hold them
    // all, the line ends in a visible "…": an address line cut, a figure left out whole.
    const FittedText together = FitText(dc, details, kRightEdge - x);
    const bool whole = together.text == details;
    const int stretch = whole ? together.stretch : std::min(dc.Font().stretch, kNarrowestStretch);
    ReportFont font = dc.Font();
    font.stretch = stretch;
    const ReportFont base = dc.SelectFont(font);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const int width = dc.GetTextExtent(fields[i]).width();
        if (whole || x + width <= kRightEdge) {
            DrawFitted(dc, x, m_Y + kDetailsDrop, FittedText{fields[i], stretch, width});
            x += width;
            continue;
        }
        dc.SelectFont(base);
        const FittedText cut = figures[static_cast<std::size_t>(i)]
                                   ? FitText(dc, QStringLiteral("\u2026"), kRightEdge - x)
                                   : FitText(dc, fields[i], kRightEdge - x);
        DrawFitted(dc, x, m_Y + kDetailsDrop, cut);
        return;
    }
    dc.SelectFont(base);
}

int CRepItem_Venue::GetHeight(ReportDc& dc) {
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    if (!m_pVenue) return 2 * kLineStep;
    KeepFontAndColour keep(dc);
    SelectPlain(dc, m_DetailFont);
    // Every paragraph drawn is counted, so that the next venue starts below the last line.
    int lines = 0;
    for (const QString& paragraph : Paragraphs(m_pVenue->m_Texts[kDirections]))
        lines += CountWrappedLines(dc, kDirectionsLeft, paragraph, kRightEdge);
    return (1 + lines) * kLineStep;
}

void CRepItem_Venue::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_pVenue) return;
    KeepFontAndColour keep(dc);
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    const CVenue& venue = *m_pVenue;
    DrawFirstLine(dc, venue);
    const QString& directions = venue.m_Texts[kDirections];
    if (directions.isEmpty()) return;
    int y = m_Y + kLineStep;
    for (const QString& paragraph : Paragraphs(directions))
        y += kLineStep * DrawTextWrapped(dc, kDirectionsLeft, y, paragraph, kRightEdge, kLineStep);
}
