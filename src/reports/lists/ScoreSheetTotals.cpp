// The recap sheet's totals laid out: the kinds of total row a team has, each team's total rows, and its
// next round's opponents below them.
#include <algorithm>
#include <utility>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/TableGivesWay.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "reports/lists/ScoreSheetParts.h"
#include "reports/lists/ScoreSheetText.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheetGrid;

namespace {

// A total row's text from `textX` ("Signed", "Pts") and its label ending at `labelEnd` ("Total Scr"), a
// word space apart: whole where they fit, else narrowed alike; where even that is not enough the label,
// the row's caption, keeps its narrowest form and the text gives way. The text first, the label second.
std::pair<FittedText, FittedText> FitTotalRowTexts(ReportDc& dc, int textX, int labelEnd, const QString& text,
                                                   const QString& label) {
    const int room = labelEnd - textX - dc.GetTextExtent(QStringLiteral(" ")).width();
    const int textWidth = dc.GetTextExtent(text).width();
    const int labelWidth = dc.GetTextExtent(label).width();
    if (text.isEmpty() || textWidth + labelWidth <= room)
        return {FittedText{text, dc.Font().stretch, textWidth}, FittedText{label, dc.Font().stretch, labelWidth}};
    const int labelNarrowest = NarrowestWidth(dc, label);
    if (NarrowestWidth(dc, text) + labelNarrowest <= room) return FitSideBySide(dc, text, label, room);
    const int labelSlot = std::min(room, labelNarrowest);
    return {CRepItem::FitText(dc, text, room - labelSlot), CRepItem::FitText(dc, label, labelSlot)};
}

// A team handicap too wide for its game cell with a blank each side: kept whole, condensed where it must
// (the layout widens the cell or is stacked where even 75 % is too wide), inside the cell's paddings.
PlacedText HandicapInCell(ReportDc& dc, int cellRight, int cellWidth, int pad, const QString& figure) {
    const FittedText fitted = CRepItem::FitText(dc, figure, cellWidth - 2 * pad);
    return {cellRight - pad - fitted.width, fitted};
}

}  // namespace

// The total rows of a team, in the order the sheet prints them.
std::vector<CRepItem_ScoreSheet::Layout::TotalRow> CRepItem_ScoreSheet::LayingOut::TotalRows(const ShownLeague& shown,
                                                                                             bool stacked) {
    const QString scratchText = stacked ? QStringLiteral("Pts SCR") : QStringLiteral("Pts");
    const QString handicapText = stacked ? QStringLiteral("Pts HCP") : QStringLiteral("Pts");
    std::vector<CRepItem_ScoreSheet::Layout::TotalRow> rows = {
        {QStringLiteral("Total Scr"), QStringLiteral("Signed"), 0, {}}};
    if (shown.m_HandicapLeague) {
        rows.push_back({QStringLiteral("Total Hcp"), QString(), 0, {}});
        rows.push_back({QStringLiteral("Total H+S"), QString(), 0, {}});
    }
    if (shown.m_ScratchLeague || !shown.m_HandicapLeague)
        rows.push_back({QStringLiteral("Points Scr"), scratchText, 1, {}});
    if (shown.m_HandicapLeague) rows.push_back({QStringLiteral("Points hcp"), handicapText, 2, {}});
    return rows;
}

// A total row of one team: its text from `textX` and its label ending at `labelEnd`, in the name font.
CRepItem_ScoreSheet::Layout::Total CRepItem_ScoreSheet::LayingOut::TotalOf(int side, std::size_t row, int textX,
                                                                           int labelEnd) {
    const Layout::TotalRow& kind = m_Layout.rows[row];
    QString text = kind.text;
    if (row == 0 && m_Sheet.PrintedMatch().HasBowled(side)) text = QStringLiteral("Match Played");
    const auto [fittedText, fittedLabel] = FitTotalRowTexts(m_Dc, textX, labelEnd, text, kind.label);
    Layout::Total total;
    total.text = Fitted(textX, fittedText);
    total.label = Fitted(labelEnd - fittedLabel.width, fittedLabel);
    return total;
}

void CRepItem_ScoreSheet::LayingOut::SideBySideTotals() {
    const Measures& m = M();
    const std::array<int, 2> halves = {kSheetLeft, kRightHalfLeft};
    UseName();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int left = halves[static_cast<std::size_t>(side)];
        auto& totals = m_Layout.sides[static_cast<std::size_t>(side)].totals;
        totals.clear();
        for (std::size_t r = 0; r < m_Layout.rows.size(); ++r) {
            const int textX = left + (m_Layout.rows[r].points ? kGameWidth : 0) + m.pN;
            Layout::Total total = TotalOf(side, r, textX, left + m_Layout.nameW + m_Layout.hcpW - m.pN);
            if (m.prefilled && m_Layout.rows[r].label == QStringLiteral("Total Hcp")) {
                const std::vector<QString> figures = TeamHandicapFigures(m_Sheet.PrintedMatch(), side, m.games);
                for (int i = 0; i <= m.games; ++i) {
                    // Where the handicap has room it stands as it always has; a wider one is kept whole,
                    // condensed into its cell clear of the rules (the layout is stacked where it cannot be).
                    const QString& figure = figures[static_cast<std::size_t>(i)];
                    const PlacedText spaced = Whole(m_Dc, m_Layout.ColumnLeft(left, i), QStringLiteral(" ") + figure);
                    total.teamHandicaps.push_back(
                        spaced.fitted.width <= kGameWidth
                            ? spaced
                            : HandicapInCell(m_Dc, m_Layout.ColumnLeft(left, i + 1), kGameWidth, m.pN, figure));
                }
            }
            totals.push_back(std::move(total));
        }
        if (m.nextRound)
            m_Layout.sides[static_cast<std::size_t>(side)].opponents =
                Opponents(side, left + m.pN, SideBySideOpponentsRoom(side));
    }
}

void CRepItem_ScoreSheet::LayingOut::StackedTotals(int side) {
    const Measures& m = M();
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const int hcpColumn = 2 * g + 1;
    UseName();
    auto& totals = m_Layout.sides[static_cast<std::size_t>(side)].totals;
    totals.clear();
    const int hcpRight = kSheetLeft + m_Layout.nameW + m_Layout.hcpW;
    for (std::size_t r = 0; r < m_Layout.rows.size(); ++r) {
        const int textX = kSheetLeft + (m_Layout.rows[r].points ? w : 0) + m.pN;
        Layout::Total total = TotalOf(side, r, textX, hcpRight - m.pN);
        if (m.prefilled && m_Layout.rows[r].label == QStringLiteral("Total Hcp")) {
            const std::vector<QString> figures = TeamHandicapFigures(m_Sheet.PrintedMatch(), side, g);
            for (int i = 0; i <= g; ++i) {
                const int k = i < g ? i : hcpColumn;
                const QString& figure = figures[static_cast<std::size_t>(i)];
                const int cellRight = m_Layout.ColumnLeft(kSheetLeft, k + 1);
                // As it always has where a blank each side fits; else in the cell's paddings.
                const PlacedText spaced = RightAligned(m_Dc, cellRight, QStringLiteral(" %1 ").arg(figure));
                total.teamHandicaps.push_back(
                    spaced.fitted.width <= m_Layout.ColumnWidth(k)
                        ? spaced
                        : HandicapInCell(m_Dc, cellRight, m_Layout.ColumnWidth(k), m.pN, figure));
            }
        }
        totals.push_back(std::move(total));
    }
    if (m.nextRound)
        m_Layout.sides[static_cast<std::size_t>(side)].opponents =
            Opponents(side, kSheetLeft + m.pN, kSheetWidth - 2 * m.pN);
}

// The room of a side's next opponents line side by side: its half, the right one up to the sheet's edge.
int CRepItem_ScoreSheet::LayingOut::SideBySideOpponentsRoom(int side) const {
    const int pad = M().pN;
    return side == 0 ? kRightHalfLeft - kSheetLeft - 2 * pad : (kSheetLeft + kSheetWidth) - kRightHalfLeft - pad;
}

// The next round's opponents line of a side as it prints in `room`, with the opponent it names: the lane
// after the name is left out whole before the name falls below the form that tells the team from the
// league's others. Whether it holds that form in the room there, in the name font.
CRepItem_ScoreSheet::LayingOut::OpponentsLine CRepItem_ScoreSheet::LayingOut::OpponentsIn(int side, int room) {
    OpponentsLine line;
    line.text = m_Sheet.OpponentsText(side, line.opponent);
    if (!line.opponent || line.opponent->m_Name.isEmpty()) return line;
    const CTeam& opponent = *line.opponent;
    auto holding = [&](const QString& text) -> std::optional<OpponentsLine> {
        if (!TeamNameHolds(m_Dc, opponent, text, room)) return std::nullopt;
        return OpponentsLine{text, &opponent, true};
    };
    auto withTheLane = [&] { return holding(line.text); };
    auto withoutTheLane = [&] {
        return holding(line.text.left(line.text.indexOf(opponent.m_Name) + opponent.m_Name.size()));
    };
    auto notHolding = [&] { return OpponentsLine{line.text, &opponent, false}; };
    return FirstFormThatHolds(withTheLane, withoutTheLane, notHolding);
}

// The next round's opponents of a side, from x in the room given: the opponent's name gives way by the
// rule that tells every team apart, the lane kept whole.
PlacedText CRepItem_ScoreSheet::LayingOut::Opponents(int side, int x, int room) {
    const OpponentsLine line = OpponentsIn(side, room);
    return Fitted(x, FitTeamName(m_Dc, line.opponent, line.text, room));
}
