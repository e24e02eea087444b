// The recap sheet's totals laid out: the kinds of total row a team has, each team's total rows, and its
// next round's opponents below them.
#include <algorithm>
#include <optional>
#include <utility>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/lists/recapsheet/RecapSheetParts.h"
#include "reports/lists/recapsheet/RecapSheetText.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

using namespace RecapSheet;

namespace {

// The room between a total row's text and its label: a word space, or where the rows give way one narrowed
// as the two may be (to 75 %).
int TotalRowGap(ReportDc& dc, bool giveWay) {
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    return giveWay ? (blank * CRepItem::kNarrowestStretch + kFontStretchNormal - 1) / kFontStretchNormal : blank;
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

// The texts a side's total rows print before their labels ("Signed", or "Match Played" once the side has
// bowled; "Pts SCR"), each in the first form that keeps it and its label whole, condensed to 75 % at the most,
// a word space apart: the text after a points box `pointsWidth` wide from `left` where the row has one, the
// label ending at `labelEnd`. Where the rows may give way, a points row's text takes the form the halves print
// ("Pts": the label beside it says which points), a text of two words takes two lines, its second word on the
// row below where that row has no text of its own ("Match" above "Played", beside "Total Hcp"), and a points
// row's text is left out. Where the texts may take rows of their own (`textsOwnRows`), a text that holds none
// of those stands alone on its row, above its label's. Whether every text holds one of those forms; a text
// that holds none stays whole here, to be cut where it is placed.
CRepItem_ScoreSheet::LayingOut::TotalTexts CRepItem_ScoreSheet::LayingOut::TotalRowTexts(
    const std::vector<Layout::TotalRow>& rows, int side, int left, int pointsWidth, int labelEnd, bool giveWay,
    bool textsOwnRows) {
    const int gap = TotalRowGap(m_Dc, giveWay);
    auto textX = [&](std::size_t r) { return left + (rows[r].points ? pointsWidth : 0) + M().pN; };
    auto fits = [&](std::size_t r, const QString& text) {
        return NarrowestWidth(m_Dc, text) + NarrowestWidth(m_Dc, rows[r].label) <= labelEnd - textX(r) - gap;
    };
    struct Form {
        QString text;
        QString below;  // the second line, on the next row
        bool holds = true;
        bool ownRow = false;
    };
    TotalTexts result;
    result.texts.resize(rows.size());
    result.ownRows.resize(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString text =
            r == 0 && m_Sheet.PrintedMatch().HasBowled(side) ? QStringLiteral("Match Played") : rows[r].text;
        if (text.isEmpty()) continue;
        auto whole = [&]() -> std::optional<Form> {
            if (!fits(r, text)) return std::nullopt;
            return Form{text};
        };
        auto halvesForm = [&]() -> std::optional<Form> {
            const QString shorter = QStringLiteral("Pts");
            if (!giveWay || rows[r].points == 0 || !fits(r, shorter)) return std::nullopt;
            return Form{shorter};
        };
        auto twoLines = [&]() -> std::optional<Form> {
            const qsizetype space = text.indexOf(u' ');
            if (!giveWay || space < 0 || r + 1 >= rows.size() || !rows[r + 1].text.isEmpty()) return std::nullopt;
            const QString first = text.left(space);
            const QString second = text.mid(space + 1);
            if (!fits(r, first) || !fits(r + 1, second)) return std::nullopt;
            return Form{first, second};
        };
        // A points row's label names its box too: the text is left out rather than cut to a bare "…".
        auto leftOut = [&]() -> std::optional<Form> {
            if (!giveWay || rows[r].points == 0 || !fits(r, QString())) return std::nullopt;
            return Form{QString()};
        };
        auto ownRow = [&]() -> std::optional<Form> {
            if (!textsOwnRows || NarrowestWidth(m_Dc, text) > labelEnd - textX(r)) return std::nullopt;
            return Form{text, QString(), true, true};
        };
        auto cut = [&] { return Form{text, QString(), false}; };
        const Form form = FirstFormThatHolds(whole, halvesForm, twoLines, leftOut, ownRow, cut);
        result.texts[r] = form.text;
        result.ownRows[r] = form.ownRow;
        if (!form.below.isEmpty()) result.texts[r + 1] = form.below;
        result.hold = result.hold && form.holds;
    }
    return result;
}

// A total row of one team: its text from `textX` and its label ending at `labelEnd`, in the name font.
CRepItem_ScoreSheet::Layout::Total CRepItem_ScoreSheet::LayingOut::TotalOf(std::size_t row, const QString& text,
                                                                           int textX, int labelEnd, bool giveWay) {
    const Layout::TotalRow& kind = m_Layout.rows[row];
    if (kind.textOwnRow) {
        // On rows of their own, each has the room alone.
        Layout::Total total;
        total.text = Fitted(textX, CRepItem::FitText(m_Dc, text, labelEnd - textX));
        const FittedText label = CRepItem::FitText(m_Dc, kind.label, labelEnd - textX);
        total.label = Fitted(labelEnd - label.width, label);
        return total;
    }
    // The label, the row's caption, keeps its narrowest form before its text gives way.
    const auto [fittedText, fittedLabel] =
        FitTextBeforeItsCaption(m_Dc, text, kind.label, labelEnd - textX, TotalRowGap(m_Dc, giveWay));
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
        const int labelEnd = left + m_Layout.nameW + m_Layout.hcpW - m.pN;
        const TotalTexts texts = TotalRowTexts(m_Layout.rows, side, left, kGameWidth, labelEnd, false);
        for (std::size_t r = 0; r < m_Layout.rows.size(); ++r) {
            const int textX = left + (m_Layout.rows[r].points ? kGameWidth : 0) + m.pN;
            Layout::Total total = TotalOf(r, texts.texts[r], textX, labelEnd, false);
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
    // On rows of their own, the texts and labels have the sheet's width, the points boxes left in the cells'.
    const int pointsWidth = m_Layout.labelsOwnRows ? 0 : w;
    const int labelEnd =
        (m_Layout.labelsOwnRows ? kSheetLeft + kSheetWidth : kSheetLeft + m_Layout.nameW + m_Layout.hcpW) - m.pN;
    const TotalTexts texts = TotalRowTexts(m_Layout.rows, side, kSheetLeft, pointsWidth, labelEnd,
                                           m_Layout.totalsGiveWay, m_Layout.labelsOwnRows);
    for (std::size_t r = 0; r < m_Layout.rows.size(); ++r) {
        const int textX = kSheetLeft + (m_Layout.rows[r].points ? pointsWidth : 0) + m.pN;
        Layout::Total total = TotalOf(r, texts.texts[r], textX, labelEnd, m_Layout.totalsGiveWay);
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
