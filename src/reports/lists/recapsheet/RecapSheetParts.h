#pragma once

// The recap sheet's layout as one value and the work of laying it out, as its parts fill them in: worked
// out when the sheet is measured (RecapSheetLayout.cpp, which calls its heading in RecapSheetHeading.cpp,
// its grid's columns and bowler lines in RecapSheetGrid.cpp and its totals in RecapSheetTotals.cpp; they
// place their texts through RecapSheetText.h) and only walked when it is drawn (RecapSheetDraw.cpp).
// Positions are twips from the sheet's left edge of the page and, down the sheet, from the top of the row a
// text stands in.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <vector>

#include "reports/CRepItem.h"
#include "reports/ReportFontUse.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/recapsheet/RecapSheetText.h"

class CPlayer;
class CTeam;

// The recap sheet's own: its measures in twips (here) and the helpers that place its texts (RecapSheetText.h).
namespace RecapSheet {

constexpr int kThickPen = 18;
constexpr int kThinPen = 9;
constexpr int kHalfWidth = 5040;
constexpr int kSheetWidth = 10080;
constexpr int kSheetLeft = 720;
constexpr int kRightHalfLeft = 5760;
constexpr int kGameWidth = 540;
constexpr int kNoOpponentsGap = 72;

}  // namespace RecapSheet

// Row measures of the two fonts: text height t, pad p and the row t + 2p, positive twips.
struct CRepItem_ScoreSheet::Measures {
    int games = 3;
    int tH = 0, pH = 0, rowH = 0;
    int tN = 0, pN = 0, rowN = 0;
    bool handicap = false;      // the league runs the handicap competition
    bool teamHandicap = false;  // and handicaps its teams, not its bowlers
    bool prefilled = false;
    bool nextRound = false;
    std::array<int, 2> lines{};  // bowler lines of each team
};

struct CRepItem_ScoreSheet::Layout {
    // One total row's kind: its label at the right of the name cell, its text at the left, which points it
    // is for (0 none, 1 scratch, 2 handicap) and, stacked, the figure columns hatched as not filled in.
    struct TotalRow {
        QString label;
        QString text;
        int points = 0;
        std::vector<bool> hatched;
        // Stacked with the labels on rows of their own, where a team's text and the label are too wide together
        // for the sheet: the text takes a row of its own above its label's ("Signed" above "Total Scr").
        bool textOwnRow = false;
    };
    // A bowler line: the name goes into its slot in the one form the sheet gives the bowler.
    struct Line {
        const CPlayer* player = nullptr;
        QString name;
        int slot = 0;
        PlacedText handicap;
        PlacedText seriesHandicap;  // stacked, in the Hcp column
        PlacedText average;
    };
    // A total row of one team; a prefilled sheet's team handicaps stand at the row's top, unpadded.
    struct Total {
        PlacedText text;
        PlacedText label;
        std::vector<PlacedText> teamHandicaps;
    };
    struct Side {
        int left = 0;  // of the name cell
        PlacedText name;
        // Where the heading row cannot hold the team's name whole (stacked, the lane before it): it takes a
        // row of its own above the heading row, across the sheet, side by side across its half.
        PlacedText ownRow;
        // Stacked, where the lane and the name together cannot keep the form that tells the team on that row:
        // the lane on a row of its own above the name's.
        PlacedText leadRow;
        // Whether the heading prints the team's name in a form that tells it from the league's other teams.
        bool toldApart = true;
        // What the heading puts on each of its rows.
        struct HeadingRows {
            PlacedText name;
            PlacedText ownRow;
            PlacedText leadRow;
        };
        std::vector<PlacedText> captions;  // after the name, in the heading row
        std::vector<Line> lines;
        std::vector<Total> totals;
        PlacedText opponents;
    };

    Measures m;
    // The height the header font is drawn at (the title rows and the teams' headings): as set, or smaller
    // where at its size a page cannot hold them above a bowler line of a grid split over pages.
    int headerHeight = 0;
    // The height the headings' column captions are drawn at: the header font's, or, stacked, where the columns
    // a large font squeezed would cut a caption to "…", the largest that keeps every caption whole (condensed at
    // the most) in its cell, never smaller than the usual 10 points.
    int captionHeight = 0;
    bool sideBySide = true;
    bool grid = false;        // both teams are known, so the grid is drawn
    bool headingRows = true;  // a heading may take a row of its own (Side::ownRow)
    bool narrowGaps = false;  // stacked, the teams stand only a pad apart, not half a row
    // The player table, the officers' lanes and the note continue at the top of the next page: the grid
    // keeps its rows, the sheet runs on rather than have its teams printed alike.
    bool runsOn = false;
    // Stacked, the second team's block runs on too, under the title again, before what follows the grid:
    // a grid taller than a page prints every row on the paper.
    bool secondTeamRunsOn = false;
    int gridPartHeight = 0;  // of the grid and the gap below it, negative twips
    int restHeight = 0;      // of what follows the grid, negative twips
    // Where no way above keeps the sheet to two pages (more bowler lines than a page holds at its fonts),
    // the stacked grid splits over as many pages as it needs, each a piece: the title again, then the parts
    // of the teams' blocks it holds, a block's heading again on every page it goes on to and its total rows
    // with its last lines, or, where a page cannot hold them all below its last line, as many as it holds
    // and the rest on the pages after; what follows the grid below the grid's end, or on a page of its own.
    // Empty where the sheet keeps to the two parts above.
    struct Segment {
        int side = 0;
        int firstLine = 0;
        int endLine = 0;
        // The total rows drawn after the lines; the block ends with its last, and its next opponents.
        int firstTotal = 0;
        int endTotal = 0;
    };
    struct Piece {
        std::vector<Segment> segments;
        bool gridEnds = false;
        bool rest = false;
        int height = 0;  // negative twips
    };
    std::vector<Piece> pieces;
    // The title: the date, the league's name and the round (and lanes), each on the title row its layout
    // gives it (0 the top), on `titleRows` rows; the time stands with the date, or on a row of its own below
    // it where the two are wider than the sheet.
    PlacedText date, time, league, round;
    int dateRow = 0, timeRow = 0, leagueRow = 0, roundRow = 0;
    int titleRows = 1;
    // How the title gave way where the date or the round is wider than the sheet: 0 it did not, each whole;
    // 1 condensed to the sheet on rows of their own; 2 the time on a row of its own below the date.
    int titleWay = 0;
    // The columns of a team's grid from its name cell: the name, the handicap, then the figure columns.
    int nameW = 0;
    int hcpW = 0;
    // Stacked, the width of the game columns without heading, which give way to the names and the total
    // rows' texts at a large font; 0 for the grid's unit.
    int unheadedW = 0;
    // Stacked, the figure columns a large font widened gave back some of it, so that the name cell keeps its
    // padding: their captions and figures are fitted to the cells. The way taken where no other holds.
    bool columnsSqueezed = false;
    // Stacked, a total row's text too long for its row beside its label takes a shorter form (TotalRowTexts).
    bool totalsGiveWay = false;
    // Stacked, where a bowler's told-apart name does not stand beside his average even in the narrowest
    // columns, every bowler's name takes a row of its own across the sheet above the line of his figures.
    bool namesOwnRows = false;
    // Stacked, where even the grid's last way leaves a total row's label and text no room in the name cell
    // (a large name font), every total row's label and text take a row of their own across the sheet above
    // the row of its figure cells: "Points Scr" whole there, not "P…" in the cell.
    bool labelsOwnRows = false;
    // The grid's way, by its place among those it may take (kGridWays, RecapSheetLayout.cpp).
    int gridWay = 0;
    std::vector<int> columns;
    bool headingCellsApart = false;  // the heading rules the handicap cell off from the name's
    bool lineCellsApart = false;     // the bowler lines do
    std::vector<TotalRow> rows;
    std::array<Side, 2> sides;
    PlacedText secretaryLane, treasurerLane;  // in the name font
    int treasurerRow = 0;                     // 1 where the two lanes do not fit one line apart

    int TitleHeight() const { return titleRows * m.rowH; }
    bool HeadingsToldApart() const { return sides[0].toldApart && sides[1].toldApart; }
    // Side by side, the row the team names take above the heading row where one of them needs it.
    bool NamesRow() const { return !sides[0].ownRow.fitted.text.isEmpty() || !sides[1].ownRow.fitted.text.isEmpty(); }
    // Stacked, one team's block: its heading (and the row of its own), bowler lines, total rows, next
    // opponents and the gap below.
    int StackedSideHeight(int side) const {
        return StackedHeadHeight(side) + m.lines[static_cast<std::size_t>(side)] * LineHeight() + StackedTailHeight();
    }
    // Stacked, a block's heading (and the row of its own), and what follows its bowler lines.
    int StackedHeadHeight(int side) const {
        const Side& placed = sides[static_cast<std::size_t>(side)];
        return m.rowH *
               (1 + (placed.ownRow.fitted.text.isEmpty() ? 0 : 1) + (placed.leadRow.fitted.text.isEmpty() ? 0 : 1));
    }
    int StackedTailHeight() const { return TotalsHeight(0, static_cast<int>(rows.size())) + m.rowN + SideGap(); }
    // Stacked, a total row: its text's row of its own, its label's and the row of its cells, or one row for all.
    int TotalHeight(int row) const {
        const bool textRow = rows[static_cast<std::size_t>(row)].textOwnRow;
        return (labelsOwnRows ? 2 * m.rowN : m.rowN) + (textRow ? m.rowN : 0);
    }
    // Stacked, the total rows from `first` up to `end`.
    int TotalsHeight(int first, int end) const {
        int height = 0;
        for (int r = first; r < end; ++r) height += TotalHeight(r);
        return height;
    }
    // Stacked, a bowler's line: his name's row of its own and the row of his figures, or one row for both.
    int LineHeight() const { return namesOwnRows ? 2 * m.rowN : m.rowN; }
    // Stacked, the room below a team's next opponents line, before the other team or what follows the grid.
    int SideGap() const { return narrowGaps ? m.pN : m.rowN / 2; }
    int ColumnLeft(int left, int column) const {
        int x = left + nameW + hcpW;
        for (int i = 0; i < column; ++i) x += columns[static_cast<std::size_t>(i)];
        return x;
    }
    int ColumnWidth(int column) const { return columns[static_cast<std::size_t>(column)]; }
};

// Where a side's heading puts its texts, in twips: each is an end before the cell's padding.
struct HeadingPlaces {
    int left = 0;     // of the name cell
    int nameEnd = 0;  // of the room the name has when no caption comes sooner
    int handicapEnd = 0;
    QString handicapCaption;
    // Whether the name gives way to a handicap caption wider than its own cell.
    bool nameClearsHandicap = true;
    int averageEnd = 0;
    // Whether the heading rules the handicap cell off from the name's: a caption there keeps inside it.
    bool handicapCellApart = false;
    // The room of a row of its own the lead and the name move to where the name cell cannot hold the name
    // told apart; none where the heading keeps to its one row.
    int ownRowRoom = 0;
};

// The work of laying one sheet out, on a context that measures as the one it is laid out for.
class CRepItem_ScoreSheet::LayingOut {
public:
    LayingOut(CRepItem_ScoreSheet& sheet, ReportDc& dc, Layout& layout)
        : m_Sheet(sheet), m_Dc(dc), m_Layout(layout), m_Shown(*sheet.m_Shown) {}

    // The grid's columns and their widths, side by side or stacked as the layout is.
    void Columns();
    static std::vector<Layout::TotalRow> TotalRows(const ShownLeague& shown, bool stacked);
    bool SideBySideHolds();
    bool StackedHolds();
    void Grid();
    void OfficerLanes();

private:
    const Measures& M() const { return m_Layout.m; }
    void UseHeader() { SelectReportFont(m_Dc, m_Sheet.m_HeaderFont, m_Layout.headerHeight, kFontCreateFailedMessage); }
    void UseCaption() {
        SelectReportFont(m_Dc, m_Sheet.m_HeaderFont, m_Layout.captionHeight, kFontCreateFailedMessage);
    }
    // A caption's padding in its cell, in proportion to the size it is drawn at.
    int CaptionPad() const {
        return static_cast<int>(static_cast<long long>(M().pH) * std::abs(m_Layout.captionHeight) /
                                std::max(1, std::abs(m_Layout.headerHeight)));
    }
    void UseName() {
        SelectReportFont(m_Dc, m_Sheet.m_NameFont, m_Sheet.m_NameFont.m_Height, kFontCreateFailedMessage);
    }
    QString SeriesHandicap(int side, int line) const {
        const QString single = m_Sheet.LineHandicap(side, line);
        return single.isEmpty() ? QString() : QString::number(M().games * single.toInt());
    }
    int FigureColumnWidth(int base, const QString& caption, const std::function<QString(int, int)>& figure);
    void SideBySideColumns();
    void StackedColumns();
    void Title(const QString& right);
    QString HandicapCaption(const HeadingPlaces& at) const;
    QString AverageCaption() const;
    int HeadingSlot(const HeadingPlaces& at);
    bool HeadingHolds(int side, const HeadingPlaces& at);
    // The texts a side's total rows print before their labels, and whether each holds in its row.
    struct TotalTexts {
        std::vector<QString> texts;
        std::vector<bool> ownRows;  // the text on a row of its own above its label's
        bool hold = true;
    };
    TotalTexts TotalRowTexts(const std::vector<Layout::TotalRow>& rows, int side, int left, int pointsWidth,
                             int labelEnd, bool giveWay, bool textsOwnRows = false);
    bool TotalRowsHold(const std::vector<Layout::TotalRow>& rows, int pointsWidth, int labelEnd, bool giveWay);
    void Heading(int side, const QString& lead, const HeadingPlaces& at);
    HeadingPlaces SideBySidePlaces(int side) const;
    int SideBySideCaptionRoom() const;
    void SideBySideHeadings();
    std::vector<PlacedText> HeadingCaptions(const HeadingPlaces& at);
    HeadingPlaces StackedPlaces() const;
    void StackedHeading(int side);
    std::vector<PlacedText> StackedCaptions(const HeadingPlaces& at);
    void StackedCaptionSize();
    void SideBySideLines();
    // Stacked, the right end of a bowler line's average, and the slot of the bowler's name before an average
    // (on a row of its own, the sheet's width): what the line is laid out by and tried in. In the name font.
    int StackedAverageRight() const;
    int StackedNameSlot(const QString& average);
    void StackedLines(int side);
    Layout::Total TotalOf(std::size_t row, const QString& text, int textX, int labelEnd, bool giveWay);
    void SideBySideTotals();
    void StackedTotals(int side);
    struct OpponentsLine {
        QString text;
        const CTeam* opponent = nullptr;
        bool holds = true;
    };
    int SideBySideOpponentsRoom(int side) const;
    OpponentsLine OpponentsIn(int side, int room);
    PlacedText Opponents(int side, int x, int room);

    CRepItem_ScoreSheet& m_Sheet;
    ReportDc& m_Dc;
    Layout& m_Layout;
    ShownLeague& m_Shown;
};
