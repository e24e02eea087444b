#include "reports/lists/CRepItem_Venue.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "league/CVenue.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

CRepItem_Venue::CRepItem_Venue() : LeagueDetailsItem(RepItemKind::Venue) {}
CRepItem_Venue::CRepItem_Venue(CVenue* venue) : LeagueDetailsItem(RepItemKind::Venue), m_pVenue(venue) {}

namespace {

constexpr int kLineStep = -240;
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

int CRepItem_Venue::DrawFirstLines(ReportDc& dc, const CVenue& venue, bool draw) {
    const QString name = venue.m_Texts[0] + QStringLiteral(".    ");
    // The name's line steps as far as its cell reaches into the details' letters below it.
    const int nameStep = std::min(kLineStep, StepBetween(m_HeaderFont, m_DetailFont));
    const int detailStep = DetailStep();
    SelectPlain(dc, m_DetailFont);
    const int detailAscent = dc.GetTextMetrics().ascent;
    SelectPlain(dc, m_HeaderFont);
    const int nameAscent = dc.GetTextMetrics().ascent;
    // The fields after the name stand on its baseline, whatever the sizes of the two fonts; a detail font
    // taller than the name's moves both down, so that nothing rises above the venue's top.
    const int detailsDrop = detailAscent - nameAscent;
    const int nameTop = m_Y - std::max(0, detailsDrop);
    // The name keeps the whole line if it must; the fields after it never cut it.
    const FittedText shownName = FitText(dc, name, kRightEdge - m_X);
    if (draw) DrawFitted(dc, m_X, nameTop, shownName);
    int x = m_X + shownName.width;
    // The top of the line of fields being drawn.
    int top = nameTop + detailsDrop;
    bool wrapped = false;
    SelectPlain(dc, m_DetailFont);
    // The telephone, the address lines and the postcode follow the name, each whole: a field that does
    // not fit the rest of the line starts the next one, as the directions do.
    QStringList fields;
    for (int index : kFirstLineTexts)
        if (const QString& text = venue.m_Texts[static_cast<std::size_t>(index)]; !text.isEmpty()) fields << text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // A comma parts a field from the next; the last ends the line bare.
        const bool last = i + 1 == fields.size();
        const QString field = last ? fields[i] : fields[i] + QStringLiteral(",  ");
        // The blanks after a field's comma may pass into the margin; the field and its comma may not.
        const int width = dc.GetTextExtent(last ? fields[i] : fields[i] + QStringLiteral(",")).width();
        if (x + width > kRightEdge && x > kDirectionsLeft) {
            x = kDirectionsLeft;
            // The first line wrapped to starts below the name as well as below the fields beside it.
            top = wrapped ? top + detailStep : std::min(top + detailStep, nameTop + nameStep);
            wrapped = true;
        }
        if (draw && x + width <= kRightEdge) {
            dc.TextOut(x, top, field);
        } else if (draw) {
            // A field longer than a whole line is condensed to it, and only past that shortened.
            DrawFitted(dc, x, top, FitText(dc, fields[i], kRightEdge - x));
        }
        x += dc.GetTextExtent(field).width();
    }
    return std::min(top + detailStep, nameTop + nameStep) - m_Y;
}

int CRepItem_Venue::DetailStep() const {
    return std::min(kLineStep, LineStep(m_DetailFont));
}

std::vector<QString> CRepItem_Venue::DirectionLines(ReportDc& dc) const {
    std::vector<QString> lines;
    SelectPlain(dc, m_DetailFont);
    for (const QString& paragraph : Paragraphs(m_pVenue->m_Texts[kDirections]))
        for (QString& line : WrappedLines(dc, kDirectionsLeft, paragraph, kRightEdge)) lines.push_back(std::move(line));
    return lines;
}

int CRepItem_Venue::GetHeight(ReportDc& dc) {
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    if (!m_pVenue) return 2 * kLineStep;
    KeepFontAndColour keep(dc);
    const int directions = static_cast<int>(DirectionLines(dc).size());
    const int end = m_EndLine < 0 ? directions + 1 : std::min(m_EndLine, directions + 1);
    // Every line drawn is counted, so that the next venue starts below the last line.
    const int first = m_FirstLine == 0 ? DrawFirstLines(dc, *m_pVenue, false) : 0;
    return first + DetailStep() * std::max(0, end - std::max(1, m_FirstLine));
}

int CRepItem_Venue::LinesGivingWay(ReportDc& dc, int room) {
    m_FirstLine = 0;
    m_EndLine = -1;
    if (!m_pVenue) return 0;
    // One item where a page holds the venue; else a line an item.
    auto whole = [&]() -> std::optional<int> {
        if (GetHeight(dc) < room) return std::nullopt;
        return 0;
    };
    auto aLineAnItem = [&] {
        KeepFontAndColour keep(dc);
        return 1 + static_cast<int>(DirectionLines(dc).size());
    };
    return FirstFormThatHolds(whole, aLineAnItem);
}

void CRepItem_Venue::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_pVenue) return;
    KeepFontAndColour keep(dc);
    EnsureHeaderFont(dc);
    EnsureDetailFont(dc);
    const CVenue& venue = *m_pVenue;
    int y = m_Y;
    if (m_FirstLine == 0) y += DrawFirstLines(dc, venue, true);
    const std::vector<QString> lines = DirectionLines(dc);
    const int end =
        m_EndLine < 0 ? static_cast<int>(lines.size()) + 1 : std::min(m_EndLine, static_cast<int>(lines.size()) + 1);
    for (int line = std::max(1, m_FirstLine); line < end; ++line) {
        TextOutUnlessEmpty(dc, kDirectionsLeft, y, lines[static_cast<std::size_t>(line - 1)]);
        y += DetailStep();
    }
}
