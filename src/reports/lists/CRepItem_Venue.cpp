#include "reports/lists/CRepItem_Venue.h"

#include "league/CVenue.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"

namespace {

constexpr int kLineStep = -240;
constexpr int kDetailsDrop = -40;  // the telephone and address stand a little below the name's top
constexpr int kDirectionsLeft = 720;
constexpr int kRightEdge = 10800;
constexpr int kTelephone = 6;
constexpr int kDirections = 7;
// The texts after the name on its line: telephone, the four address lines, postcode.
constexpr int kFirstLineTexts[] = {kTelephone, 1, 2, 3, 4, 5};
// A piece after the last line break shorter than this is dropped.
constexpr int kShortestLastPiece = 3;

// The venue report is drawn unzoomed, so its fonts are too.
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
    SelectPlain(dc, m_HeaderFont);
    const QString name = venue.m_Texts[0] + QStringLiteral(".    ");
    // The name and the details after it keep to the line; what the line cannot hold is condensed.
    const FittedText shownName = FitText(dc, name, kRightEdge - m_X);
    DrawFitted(dc, m_X, m_Y, shownName);
    int x = m_X + shownName.width;
    SelectPlain(dc, m_DetailFont);
    for (int index : kFirstLineTexts) {
        const QString& text = venue.m_Texts[static_cast<std::size_t>(index)];
        if (text.isEmpty()) continue;
        if (x >= kRightEdge) break;
        const FittedText shown = FitText(dc, text + QStringLiteral(",  "), kRightEdge - x);
        DrawFitted(dc, x, m_Y + kDetailsDrop, shown);
        x += shown.width;
    }
    const QString& directions = venue.m_Texts[kDirections];
    if (directions.isEmpty()) return;
    int y = m_Y + kLineStep;
    for (const QString& paragraph : Paragraphs(directions))
        y += kLineStep * DrawTextWrapped(dc, kDirectionsLeft, y, paragraph, kRightEdge, kLineStep);
}
