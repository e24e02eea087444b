// The recap sheet's grid laid out: the widths of its columns, and each team's bowler lines in them.
#include <algorithm>
#include <functional>
#include <optional>

#include "league/CFixture.h"
#include "platform/ReportDc.h"
#include "reports/lists/recapsheet/RecapSheetParts.h"
#include "reports/lists/recapsheet/RecapSheetText.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

using namespace RecapSheet;

namespace {

constexpr int kHandicapWidth = 480;

constexpr int kStackedHandicapWidth = 540;

// A figure ending at `right`, as it stands where it has the room, else condensed, else left out whole: never
// cut to read as another figure, nor across its cell's rule.
PlacedText WholeOrLeftOut(ReportDc& dc, int right, const QString& figure, int room) {
    return FirstFormThatHolds(
        [&]() -> std::optional<PlacedText> {
            if (!figure.isEmpty() && dc.GetTextExtent(figure).width() > room) return std::nullopt;
            return RightAligned(dc, right, figure);
        },
        [&] {
            const FittedText fitted = FitWholeWords(dc, figure, std::max(1, room));
            return PlacedText{right - fitted.width, fitted};
        });
}

// A figure right-aligned in its cell: its padding from the right rule, less where the cell is too
// narrow for the figure and both paddings, so that the figure stays clear of both rules.
PlacedText FigureInCell(ReportDc& dc, int cellRight, int cellWidth, int pad, const QString& figure) {
    if (figure.isEmpty()) return {};
    const int width = dc.GetTextExtent(figure).width();
    return FirstFormThatHolds(
        [&]() -> std::optional<PlacedText> {
            if (width > cellWidth) return std::nullopt;
            return RightAligned(dc, cellRight - std::clamp((cellWidth - width) / 2, 0, pad), figure);
        },
        [&] { return WholeOrLeftOut(dc, cellRight - pad, figure, cellWidth - 2 * pad); });
}

}  // namespace

int CRepItem_ScoreSheet::SideBySideNameWidth(int games) {
    return kHalfWidth - kHandicapWidth - (games + 1) * kGameWidth;
}

int CRepItem_ScoreSheet::StackedColumnUnit(int games) {
    static constexpr std::array<int, 5> kUnits = {1080, 1080, 864, 720, 576};
    return kUnits[static_cast<std::size_t>(std::clamp(games, 1, 4))];
}

int CRepItem_ScoreSheet::StackedNameWidth(int games) {
    return kSheetWidth - kStackedHandicapWidth - (2 * games + 3) * StackedColumnUnit(games);
}

// A column of figures under a caption is as wide as its widest figure and its caption at the narrowest,
// each within its padding, and never narrower than the grid gives it: at a larger font the name column
// gives way, not a figure or a caption crossing a rule.
int CRepItem_ScoreSheet::LayingOut::FigureColumnWidth(int base, const QString& caption,
                                                      const std::function<QString(int, int)>& figure) {
    const Measures& m = M();
    UseHeader();
    int need = caption.isEmpty() ? 0 : NarrowestWidth(m_Dc, caption) + 2 * m.pH;
    if (m_Sheet.m_FillInNames && figure) {
        UseName();
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line)
                need = std::max(need, m_Dc.GetTextExtent(figure(side, line)).width() + 2 * m.pN);
    }
    return std::max(base, need);
}

void CRepItem_ScoreSheet::LayingOut::Columns() {
    if (m_Layout.sideBySide)
        SideBySideColumns();
    else
        StackedColumns();
}

// Side by side each half has a name cell, its handicap cell (as wide as its caption and figures need, at
// least the grid's, the name giving way), then the games and the series.
void CRepItem_ScoreSheet::LayingOut::SideBySideColumns() {
    const Measures& m = M();
    const bool separate = m.handicap && !m.teamHandicap;
    m_Layout.hcpW = separate
                        ? FigureColumnWidth(kHandicapWidth, QStringLiteral("Hcp"),
                                            [this](int side, int line) { return m_Sheet.LineHandicap(side, line); })
                        : kHandicapWidth;
    m_Layout.nameW = SideBySideNameWidth(m.games) - (m_Layout.hcpW - kHandicapWidth);
    m_Layout.columns.assign(static_cast<std::size_t>(m.games + 1), kGameWidth);
    m_Layout.headingCellsApart = separate;
    m_Layout.lineCellsApart = separate;
}

// Stacked, after the name and handicap cells: g games, g without heading, then Scr, Hcp and Total.
void CRepItem_ScoreSheet::LayingOut::StackedColumns() {
    const Measures& m = M();
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const bool separateLines = m.handicap && !m.teamHandicap;
    const std::function<QString(int, int)> lineHandicap = [this](int side, int line) {
        return m_Sheet.LineHandicap(side, line);
    };
    const std::function<QString(int, int)> seriesHandicap = [this](int side, int line) {
        return SeriesHandicap(side, line);
    };
    // With team handicaps the heading's handicap cell holds "Avg".
    const int hcpW = separateLines ? FigureColumnWidth(kStackedHandicapWidth, QStringLiteral(" Hcp"), lineHandicap)
                     : m.handicap && m_Sheet.m_FillInNames
                         ? FigureColumnWidth(kStackedHandicapWidth, QStringLiteral("Avg"), {})
                         : kStackedHandicapWidth;
    const std::size_t scrColumn = static_cast<std::size_t>(2 * g);
    const std::size_t hcpColumn = scrColumn + 1;
    const std::size_t totalColumn = scrColumn + 2;
    std::vector<int> widths(totalColumn + 1, w);
    // A game's column holds its number, the name giving way.
    for (int i = 0; i < g; ++i) widths[static_cast<std::size_t>(i)] = FigureColumnWidth(w, QString::number(i + 1), {});
    if (m_Layout.unheadedW != 0) std::fill(widths.begin() + g, widths.begin() + 2 * g, m_Layout.unheadedW);
    widths[scrColumn] = FigureColumnWidth(w, QStringLiteral("Scr "), {});
    widths[hcpColumn] = FigureColumnWidth(w, QStringLiteral("Hcp "), separateLines ? seriesHandicap : nullptr);
    widths[totalColumn] = FigureColumnWidth(w, QStringLiteral("Total"), {});
    // A prefilled sheet's team handicaps stand in the game cells and the handicap column: those widen to
    // hold them whole where even condensed to 75 % they do not fit, the name column giving way.
    if (m.prefilled) {
        UseName();
        for (int side = 0; side < CFixture::kSides; ++side) {
            const std::vector<QString> figures = TeamHandicapFigures(m_Sheet.PrintedMatch(), side, g);
            for (int i = 0; i <= g; ++i) {
                const std::size_t k = i < g ? static_cast<std::size_t>(i) : hcpColumn;
                const int need = NarrowestWidth(m_Dc, figures[static_cast<std::size_t>(i)]) + 2 * m.pN;
                widths[k] = std::max(widths[k], need);
            }
        }
    }
    // What the columns have grown past the grid's own widths, the handicap's first, less the room the
    // columns without heading give where they are narrowed: what the name cell gives way.
    std::vector<int> bases(widths.size(), w);
    if (m_Layout.unheadedW != 0) std::fill(bases.begin() + g, bases.begin() + 2 * g, m_Layout.unheadedW);
    widths.insert(widths.begin(), hcpW);
    bases.insert(bases.begin(), kStackedHandicapWidth);
    const int narrowed = m_Layout.unheadedW != 0 ? g * (w - m_Layout.unheadedW) : 0;
    auto grownPastTheGrid = [&] {
        int grown = -narrowed;
        for (std::size_t k = 0; k < widths.size(); ++k) grown += widths[k] - bases[k];
        return grown;
    };
    int grown = grownPastTheGrid();
    // Filled in, the bowlers' averages end at the name cell's right, or the handicap cell's where the bowlers
    // have no handicaps of their own, under the heading's "Avg": the cells up to there keep room for each
    // whole after its right padding, the handicap cell counted at the grid's width, which it keeps at the least.
    int kept = 2 * m.pN;
    if (m_Sheet.m_FillInNames) {
        UseHeader();
        int averages = m_Dc.GetTextExtent(QStringLiteral("Avg")).width() + m.pH;
        UseName();
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line)
                averages = std::max(averages, m_Dc.GetTextExtent(m_Sheet.LineAverage(side, line)).width() + m.pN);
        kept = std::max(kept, separateLines ? averages : averages - kStackedHandicapWidth);
    }
    // Where the columns would leave the name cell no room inside its padding (a large font's captions), or
    // the averages none, they give back what they grew, each a like share: first the handicap and the totals'
    // columns, then, where that is not enough, the games', whose numbers are what a bowler writes his scores
    // under. The sheet keeps to the paper, its captions and figures fitted to their cells.
    const int room = StackedNameWidth(g) - kept;
    m_Layout.columnsSqueezed = grown > room;
    if (m_Layout.columnsSqueezed) {
        auto isGame = [g](std::size_t k) { return k >= 1 && k <= static_cast<std::size_t>(g); };
        int excess = grown - room;
        for (const bool games : {false, true}) {
            int growth = 0;
            for (std::size_t k = 0; k < widths.size(); ++k)
                if (isGame(k) == games) growth += widths[k] - bases[k];
            if (growth == 0) continue;
            const int keep = std::max(0, growth - excess);
            for (std::size_t k = 0; k < widths.size(); ++k)
                if (isGame(k) == games)
                    widths[k] =
                        bases[k] + static_cast<int>(static_cast<long long>(widths[k] - bases[k]) * keep / growth);
            excess -= growth - keep;
            if (excess <= 0) break;
        }
        grown = grownPastTheGrid();
    }
    m_Layout.hcpW = widths.front();
    widths.erase(widths.begin());
    m_Layout.nameW = StackedNameWidth(g) - grown;
    m_Layout.columns = std::move(widths);
    m_Layout.headingCellsApart = m.handicap;
    m_Layout.lineCellsApart = separateLines;
}

void CRepItem_ScoreSheet::LayingOut::SideBySideLines() {
    const Measures& m = M();
    const bool separate = m.handicap && !m.teamHandicap;
    const std::array<int, 2> halves = {kSheetLeft, kRightHalfLeft};
    UseName();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int left = halves[static_cast<std::size_t>(side)];
        const int nameRight = left + m_Layout.nameW;
        const int hcpRight = nameRight + m_Layout.hcpW;
        auto& lines = m_Layout.sides[static_cast<std::size_t>(side)].lines;
        lines.assign(static_cast<std::size_t>(m.lines[0]), Layout::Line{});
        if (!m_Sheet.m_FillInNames) continue;
        for (int i = 0; i < m.lines[0]; ++i) {
            Layout::Line& line = lines[static_cast<std::size_t>(i)];
            const QString average = m_Sheet.LineAverage(side, i);
            const int averageEnd = (m.teamHandicap ? hcpRight : nameRight) - m.pN;
            line.player = LinePlayer(m_Shown, *m_Sheet.m_pFixture, side, i);
            line.name = m_Sheet.LineName(side, i);
            line.slot = RoomBefore(m_Dc, left + m.pN, nameRight - m.pN, m.pN, {{averageEnd, average}});
            if (separate) line.handicap = RightAligned(m_Dc, hcpRight - m.pN, m_Sheet.LineHandicap(side, i));
            line.average = RightAligned(m_Dc, averageEnd, average);
        }
    }
}

int CRepItem_ScoreSheet::LayingOut::StackedAverageRight() const {
    const int nameRight = kSheetLeft + m_Layout.nameW;
    return !M().handicap || M().teamHandicap ? nameRight + m_Layout.hcpW : nameRight;
}

// Stacked, a bowler's name stands before his average, up to the name cell's edge where his handicap has a
// cell of its own, else up to the handicap cell's; on a row of its own it has the sheet's width.
int CRepItem_ScoreSheet::LayingOut::StackedNameSlot(const QString& average) {
    const Measures& m = M();
    if (m_Layout.namesOwnRows) return kSheetWidth - 2 * m.pN;
    const bool separateLines = m.handicap && !m.teamHandicap;
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int end = separateLines ? nameRight : nameRight + m_Layout.hcpW;
    return RoomBefore(m_Dc, kSheetLeft + m.pN, end - m.pN, m.pN, {{StackedAverageRight() - m.pN, average}});
}

void CRepItem_ScoreSheet::LayingOut::StackedLines(int side) {
    const Measures& m = M();
    const bool separateLines = m.handicap && !m.teamHandicap;
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int hcpRight = nameRight + m_Layout.hcpW;
    const int averageRight = StackedAverageRight();
    const int hcpColumn = 2 * m.games + 1;
    UseName();
    auto& lines = m_Layout.sides[static_cast<std::size_t>(side)].lines;
    lines.assign(static_cast<std::size_t>(m.lines[static_cast<std::size_t>(side)]), Layout::Line{});
    if (!m_Sheet.m_FillInNames) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Layout::Line& line = lines[i];
        const int number = static_cast<int>(i);
        const QString average = m_Sheet.LineAverage(side, number);
        line.player = LinePlayer(m_Shown, *m_Sheet.m_pFixture, side, number);
        line.name = m_Sheet.LineName(side, number);
        line.slot = StackedNameSlot(average);
        if (separateLines) {
            line.handicap =
                WholeOrLeftOut(m_Dc, hcpRight - m.pN, m_Sheet.LineHandicap(side, number), m_Layout.hcpW - 2 * m.pN);
            line.seriesHandicap = FigureInCell(m_Dc, m_Layout.ColumnLeft(kSheetLeft, hcpColumn + 1),
                                               m_Layout.ColumnWidth(hcpColumn), m.pN, SeriesHandicap(side, number));
        }
        line.average = RightAligned(m_Dc, averageRight - m.pN, average);
    }
}
