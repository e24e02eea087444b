#include "reports/stats/HighScoreTableItem.h"

#include <QPoint>
#include <QRect>
#include <algorithm>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/RecordVersion.h"
#include "platform/MeasuringDc.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNameForms.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TextFitting.h"
#include "reports/stats/ColumnCell.h"
#include "shown/ShownLeague.h"

namespace {

constexpr BYTE kSexFilterMask = 0x0F;
constexpr BYTE kTeamColumnBit = 0x80;

}  // namespace

void HighScoreTableItem::SerializeTable(Archive& ar, std::array<BOOL, kColumnCount>* teamFlags) {
    SerializeKind(ar);
    ar.Io(m_NumberToList).Io(m_ActiveColumns);
    if (ar.IsLoading()) m_NumberToList = std::min(m_NumberToList, m_MaxNumberToList);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        ar.Io(m_ColCategory[i]).Io(m_ColUnused[i]).Io(m_ColBasis[i]).Io(m_ColStat[i]);
        if (!teamFlags) {
            ar.Io(m_ColSex[i]);
            continue;
        }
        BOOL& team = (*teamFlags)[i];
        if (ar.IsStoring()) {
            m_ColSex[i] &= kSexFilterMask;
            ar << static_cast<BYTE>(m_ColSex[i] | (team ? kTeamColumnBit : 0));
        } else {
            BYTE filter = 0;
            ar >> filter;
            m_ColSex[i] = filter & kSexFilterMask;
            team = (filter & kTeamColumnBit) ? TRUE : FALSE;
        }
    }
    if (!FieldPresent(ar, m_FontsSince)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void HighScoreTableItem::ApplyTableFonts(int headerSlot, int detailSlot) {
    CopyDefaultFont(m_HeaderFont, headerSlot);
    CopyDefaultFont(m_DetailFont, detailSlot);
}

namespace {

// Every column of a high-score table is this wide on the page, at 100 %.
constexpr int kColumnWidth = 2232;
// The page's centre line, the centres of two columns, the gap between three, and the edges of four.
constexpr int kOneColumnCentre = 5760;
constexpr int kTwoColumnsLeftCentre = 3840;
constexpr int kTwoColumnsRightCentre = 7680;
constexpr int kThreeColumnsGap = 1440;
constexpr int kFourColumnsFirst = 720;
constexpr int kFourColumnsSecondEnd = 5616;
constexpr int kFourColumnsThird = 5904;
constexpr int kFourColumnsFourthEnd = 10800;
// A name's right-click rectangle is this wide, at 100 %.
constexpr int kHitWidth = 2000;
// The least room kept between one column's texts and the next column's, at 100 %.
constexpr int kColumnGap = 144;

}  // namespace

void HighScoreTableItem::Prepare(ShownLeague&, ObjectList<CRepItem>&) {
    Prepare();
}

int HighScoreTableItem::CountShownColumns() const {
    int shown = 0;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) ++shown;
    return shown;
}

std::array<int, HighScoreTableItem::kColumnCount> HighScoreTableItem::ColumnLefts() const {
    const int width = kColumnWidth;
    const int half = width / 2;
    std::vector<int> edges;
    switch (CountShownColumns()) {
        case 1:
            edges = {kOneColumnCentre - half};
            break;
        case 2:
            edges = {kTwoColumnsLeftCentre - half, kTwoColumnsRightCentre - half};
            break;
        case 3: {
            const int middle = kOneColumnCentre - half;
            edges = {middle - width - kThreeColumnsGap, middle, middle + kThreeColumnsGap + width};
            break;
        }
        case 4:
            edges = {kFourColumnsFirst, kFourColumnsSecondEnd - width, kFourColumnsThird,
                     kFourColumnsFourthEnd - width};
            break;
        default:
            break;
    }
    std::array<int, kColumnCount> lefts{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kColumnCount && next < edges.size(); ++i)
        if (IsShown(i)) lefts[i] = edges[next++];
    return lefts;
}

std::array<int, HighScoreTableItem::kColumnCount> HighScoreTableItem::ColumnSlotEnds(
    const std::array<int, kColumnCount>& lefts) const {
    std::array<int, kColumnCount> ends{};
    int end = kReportRightEdge;
    for (std::size_t i = kColumnCount; i-- > 0;) {
        if (!IsShown(i)) continue;
        ends[i] = end;
        end = lefts[i] - kColumnGap;
    }
    return ends;
}

BYTE HighScoreTableItem::ShownBasis(std::size_t column) const {
    if (m_Shown && !m_Shown->m_HandicapLeague) return 0;
    return m_ColBasis[column];
}

namespace {

const QString kFontFailure = QStringLiteral("Major system error. Unable to create a Font.");

// The heading broken between its words into lines that each fit the slot at the narrowest stretch; a word
// wider than that stands on a line of its own.
std::vector<QString> HeadingLines(ReportDc& dc, const QString& heading, int slot) {
    std::vector<QString> lines;
    for (const QString& word : heading.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.empty() && NarrowestWidth(dc, lines.back() + u' ' + word) <= slot)
            lines.back() += u' ' + word;
        else
            lines.push_back(word);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

HighScoreTableItem::Placing HighScoreTableItem::PlaceColumns(ReportDc& dc) const {
    Placing placing;
    placing.lefts = ColumnLefts();
    std::array<int, kColumnCount> need{};
    std::vector<std::size_t> shown;
    bool crowded = false;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (!IsShown(i)) continue;
        shown.push_back(i);
        need[i] = NarrowestWidth(dc, FullHeading(i));
    }
    const std::array<int, kColumnCount> places = ColumnSlotEnds(placing.lefts);
    for (const std::size_t i : shown) crowded = crowded || need[i] > places[i] - placing.lefts[i];
    if (crowded) {
        // Each column starts no sooner than its left neighbour's heading ends and a gap; then, from the
        // right margin back, each ends where the next starts less the gap.
        std::array<int, kColumnCount> moved = placing.lefts;
        for (std::size_t k = 1; k < shown.size(); ++k)
            moved[shown[k]] = std::max(moved[shown[k]], moved[shown[k - 1]] + need[shown[k - 1]] + kColumnGap);
        int end = kReportRightEdge;
        for (std::size_t k = shown.size(); k-- > 0;) {
            moved[shown[k]] = std::min(moved[shown[k]], end - need[shown[k]]);
            end = moved[shown[k]] - kColumnGap;
        }
        if (!shown.empty() && moved[shown.front()] >= kReportLeftEdge) placing.lefts = moved;
    }
    placing.ends = ColumnSlotEnds(placing.lefts);
    for (const std::size_t i : shown) {
        const int slot = placing.ends[i] - placing.lefts[i];
        placing.headings[i] =
            need[i] <= slot ? std::vector<QString>{FullHeading(i)} : HeadingLines(dc, FullHeading(i), slot);
        placing.headingLines = std::max(placing.headingLines, static_cast<int>(placing.headings[i].size()));
    }
    return placing;
}

int HighScoreTableItem::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    int headingLines = 1;
    if (CountShownColumns() != 0) {
        KeepFontAndColour keep(dc);
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontFailure);
        headingLines = PlaceColumns(dc).headingLines;
    }
    return headingLines * ReportLineStep(m_HeadingPercent, m_HeaderFont) +
           RowsToList() * ReportLineStep(kLinePercent, m_DetailFont);
}

// A bowler may stand in several columns of the table, beside other figures and venues: the table is
// measured through first, so that he prints in the one shortest form any of his cells gives him.
void HighScoreTableItem::Draw(ReportDc& dc, const PrintInfo&) {
    if (CountShownColumns() == 0) return;
    OneFormPerBowler names;
    {
        MeasuringDc measuring(dc);
        DrawTable(measuring, names, false);
    }
    names.StopGathering();
    DrawTable(dc, names, true);
}

void HighScoreTableItem::DrawTable(ReportDc& dc, OneFormPerBowler& names, bool hits) {
    KeepFontAndColour keep(dc);
    int y = m_Y;
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontFailure);
    const Placing placing = PlaceColumns(dc);
    const std::array<int, kColumnCount>& lefts = placing.lefts;
    const std::array<int, kColumnCount>& ends = placing.ends;
    const int headingStep = ReportLineStep(m_HeadingPercent, m_HeaderFont);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (!IsShown(i)) continue;
        int lineY = y;
        for (const QString& line : placing.headings[i]) {
            DrawTextClipped(dc, lefts[i], lineY, line, ends[i] - lefts[i]);
            lineY += headingStep;
        }
    }
    y += placing.headingLines * headingStep;

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontFailure);
    const int line = ReportLineStep(kLinePercent, m_DetailFont);
    const int rows = std::min<int>(m_NumberToList, static_cast<int>(m_Rows->size()));
    for (int r = 0; r < rows; ++r) {
        const Row& row = (*m_Rows)[static_cast<std::size_t>(r)];
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            const Cell& cell = row[i];
            if (!IsShown(i) || (cell.figure.isEmpty() && cell.drawn.isEmpty())) continue;
            CPlayer* bowler = nullptr;
            CTeam* team = nullptr;
            if (m_Shown && cell.number != 0) {
                const QRect rect(QPoint(lefts[i], y), QPoint(lefts[i] + kHitWidth, y + (HitHeight())));
                if (cell.team) {
                    if ((team = m_Shown->FindTeam(cell.number)) && hits) team->m_Rects.append(rect);
                } else if ((bowler = m_Shown->FindPlayer(cell.number)) && hits) {
                    bowler->m_Rects.append(rect);
                }
            }
            if (cell.team)
                DrawFigureThenTeamName(dc, lefts[i], y, cell.figure, team, cell.drawn, ends[i] - lefts[i], cell.venue);
            else
                DrawFigureThenName(dc, lefts[i], y, cell.figure, cell.drawn, ends[i] - lefts[i], bowler, cell.venue,
                                   &names);
        }
        y += line;
    }
}

int HighScoreTableItem::HtmlWidthPercent(int shownColumns) {
    constexpr std::array<int, kColumnCount> kWidths = {50, 80, 90, 100};
    return kWidths[static_cast<std::size_t>(std::clamp(shownColumns, 1, 4) - 1)];
}

void HighScoreTableItem::WriteTableHtml(HtmlWriter& html, const QString& open, const QString& close) const {
    html.Markup(open);
    html.Markup(u"<TR>\n");
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) WriteHtmlCellLeft(html, m_HeaderFont, FullHeading(i));
    html.Markup(u"</TR>\n");
    const int rows = std::min<int>(m_NumberToList, static_cast<int>(m_Rows->size()));
    for (int r = 0; r < rows; ++r) {
        html.Markup(u"<TR>\n");
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (!IsShown(i)) continue;
            const Cell& cell = (*m_Rows)[static_cast<std::size_t>(r)][i];
            if (cell.html.isEmpty())
                html.Markup(u"<TD></TD>\n");
            else
                WriteHtmlCellLeft(html, m_DetailFont, cell.html);
        }
        html.Markup(u"</TR>\n");
    }
    html.Markup(close);
}
