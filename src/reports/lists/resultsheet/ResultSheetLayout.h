#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "league/CFixture.h"
#include "platform/CTime.h"
#include "platform/ReportFont.h"

class CFontData;
class CRepItem_Result;
class CTeam;
class ReportDc;
class ShownLeague;

// The result sheet's columns and its rows, worked out from the fixture.
namespace ResultSheet {

constexpr int kHalf = 5040;  // side B's columns stand this much right of side A's
constexpr int kGap = 22;     // below every rule
constexpr int kRowPercent = 115;
constexpr int kPercent = 100;

// Column anchors of side A, measured from the sheet's left edge.
constexpr int kTeamName = 110;
constexpr int kWithdrawnEnd = 3272;
constexpr int kDateEnd = 5018;
constexpr int kPlayerName = 72;
// Room kept free between a name and the next thing on its line.
constexpr int kSlotGap = 72;
constexpr int kSubstituteName = 44;
constexpr int kHandicapEnd = 1652;
constexpr std::array<int, 4> kGameEnd = {2027, 2687, 3347, 4007};
constexpr std::array<int, 4> kHcpScoreEnd = {2312, 2972, 3632, 4292};
constexpr std::array<int, 4> kTeamHcpEnd = {2170, 2830, 3490, 4150};
constexpr int kSeriesEnd = 4718;
constexpr int kHcpSeriesEnd = 5018;
constexpr int kMatchTotalEnd = 4733;
constexpr int kTeamHcpSumEnd = 4876;
constexpr int kLabelX = 5084;
constexpr int kLegendX = 5062;
constexpr int kRuleFrom = 1655;
// Room kept between a figure and the rule of its cell where the figure's start is free to give it.
constexpr int kRuleClearance = 9;
constexpr std::array<int, 5> kGridLines = {1655, 2315, 2975, 3635, 4295};

constexpr int kSeriesIndex = 4;  // the points' and bonuses' series cell follows the games
constexpr int kBonusTotals = 5;  // the running bonus totals follow the game bonuses

constexpr std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// One game of a place on the sheet: the line it stands on (-1 where nobody of the place bowled it).
struct GameFigures {
    int line = -1;
    int score = 0;
    int handicap = 0;
    bool marked = false;  // the game stays out of its bowler's figures
};

// A line's bowler, with the handicap of his first game on it.
struct BowlerLine {
    WORD id = 0;
    int handicap = 0;
};

// The bowlers of one position of a side, one line each in the order they came in (a bowler who comes
// back keeps his line), every game on its bowler's line and the series on the last line. A position's
// substitutes are one line of the games they bowled, named by the first of them.
struct BowlerFigures {
    std::vector<BowlerLine> lines;
    std::array<GameFigures, CFixture::kMaxGames> games{};
    int series = 0;
    int handicaps = 0;

    int LastLine() const { return std::max(static_cast<int>(lines.size()) - 1, 0); }
    void Add(int game, WORD id, int score, int handicap, bool marked) {
        const auto found =
            std::find_if(lines.begin(), lines.end(), [id](const BowlerLine& line) { return line.id == id; });
        const int line = static_cast<int>(found - lines.begin());
        if (found == lines.end()) lines.push_back({id, handicap});
        games[At(game)] = {line, score, handicap, marked};
        series += score;
        handicaps += handicap;
    }
};

// One side's points of one competition: the match's, the pyramid's, and each game's and the series'. The
// drawing adds the pyramid's to the match's; the HTML has always given the match's alone.
struct PointsFigures {
    int match = 0;
    int pyramid = 0;
    std::array<int, kSeriesIndex + 1> cells{};
};

// What the sheet shows of one side. Its two outputs total a side's games differently, each for its reader:
// the drawn sheet is the night's record, so its totals are the game totals that decided the match, as the
// fixture counts them (a robot's game its rule leaves out stays out); the HTML page is read as a table,
// so its totals row sums the scores the rows above it list, and a reader adding up a column finds the
// figure below it.
struct SideFigures {
    CTeam* team = nullptr;
    CTime played;
    bool bowled = false;
    bool withdrawn = false;
    std::array<BowlerFigures, CFixture::kMaxPlayersPerTeam> positions{};
    std::vector<BowlerFigures> substitutes;
    std::array<int, CFixture::kMaxGames> counted{};     // scratch game totals as counted
    std::array<int, CFixture::kMaxGames> countedHcp{};  // the same with handicap
    int countedSeries = 0;
    std::array<int, CFixture::kMaxGames> pins{};      // every score of the game
    std::array<int, CFixture::kMaxGames> handicap{};  // the team's, or its bowlers' summed
    std::array<PointsFigures, 2> points{};            // handicap, scratch
    std::array<int, kSeriesIndex + 1> bonus{};        // the running bonus totals
};

constexpr int kHandicapPoints = 0;
constexpr int kScratchPoints = 1;

// The sheet's conditions and its rows, worked out once from the fixture: the height, the drawing and the
// HTML all walk these.
struct ResultRows {
    bool handicapLeague = false;
    int round = 0;
    int players = 1;  // P
    int games = 1;    // G
    bool showHandicap = false;
    bool playerHandicaps = false;
    bool twoCompetitions = false;
    bool bonus = false;
    bool anyMarked = false;  // some game of a side that bowled stays out of its bowler's figures
    std::array<SideFigures, CFixture::kSides> sides{};
    int substituteRows = 0;  // S
    int row = 0;             // r, negative
    // Room below the last row where the sheet's face has a cell much taller than its size (a typewriter face
    // whose cell is half as tall again), so that the last row's letters stay inside the frame; 0 for any
    // other face.
    int tail = 0;
    int gap = 0;  // g, positive
    // Where a bowler's series and his series with handicap end: the stored places, unless the widest
    // series with handicap of the sheet needs the series to stand further left to keep a blank clear.
    int seriesEnd = kSeriesEnd;
    int hcpSeriesEnd = kHcpSeriesEnd;
    // How far the handicap, the games and their rules stand left of their stored places, so that the
    // series cell holds a four-figure series and series with handicap a blank apart; the names give way.
    int shift = 0;
    // The same for the names, from the widest series a sheet of the league may hold, so that a bowler
    // prints alike on every sheet of a display.
    int nameShift = 0;
    // Where a bowler's games end, a blank clear of the widest game with handicap after them.
    std::array<int, CFixture::kMaxGames> gameEnd = kGameEnd;
    // How the figures give way where the sheet's faces need more room for a game, its game with handicap and
    // the team's totals than the stored cells give (a typewriter face): condensed a step at a time until the
    // stored cells hold them, the names keeping their room; where not even the narrowest stretch does, the
    // game cells stand wider by `widen`, growing leftwards from the series cell, each column moving with the
    // cell it ends in, and the names give way.
    int figureStretch = kFontStretchNormal;
    int widen = 0;
    // One pixel of the screen the sheet is laid out for, in twips (0 in print), at the smaller of the view's
    // two zooms.
    int pixel = 0;
    // The room that shows a white pixel between a figure and a rule on that screen: two pixels, as the rule
    // lands on a whole pixel up to one short of its place and the figure's edge shades the pixel it ends in.
    // On screen a figure ends at least this far left of the rule after it, and where its cell then no longer
    // holds it, it gives way.
    int ScreenRoom() const { return 2 * pixel; }
    // The room kept at a rule on the side a figure's start is free to give it: the stored room, or the
    // screen's where that is more.
    int RuleClearance() const { return std::max(kRuleClearance, ScreenRoom()); }

    // How many game cells stand right of a column at x: those whose rules are both at or right of it.
    static int CellsRightOf(int x) {
        const auto rules = std::count_if(kGridLines.begin(), kGridLines.end(), [x](int rule) { return rule >= x; });
        return std::max(0, static_cast<int>(rules) - 1);
    }
    int Left(int x) const { return x - shift - CellsRightOf(x) * widen; }
    std::array<int, CFixture::kMaxGames> Left(const std::array<int, CFixture::kMaxGames>& xs) const {
        std::array<int, CFixture::kMaxGames> shifted = xs;
        for (int& x : shifted) x = Left(x);
        return shifted;
    }
    // Where a figure stored to end at `end` ends: there, or the screen's room clear of the rule at `rule`
    // after it where the stored place is nearer (both stored places).
    int EndClearOf(int end, int rule) const { return std::min(Left(end), Left(rule) - ScreenRoom()); }
    int HandicapEnd() const { return EndClearOf(kHandicapEnd, kRuleFrom); }
    int HcpScoreEnd(int game) const { return EndClearOf(kHcpScoreEnd[At(game)], kGridLines[At(game + 1)]); }
    // The date a side bowled, ending the screen's room clear of the line between the sides; the legend and
    // the points' labels starting so, and a substitute's name so clear of the box.
    int DateEnd() const { return std::min(kDateEnd, kHalf - ScreenRoom()); }
    int LegendX() const { return std::max(kLegendX, kHalf + ScreenRoom()); }
    int LabelX() const { return std::max(kLabelX, kHalf + ScreenRoom()); }
    int SubstituteNameX() const { return std::max(kSubstituteName, ScreenRoom()); }
    std::array<int, CFixture::kMaxGames> HcpScoreEnds() const {
        std::array<int, CFixture::kMaxGames> ends{};
        for (int g = 0; g < CFixture::kMaxGames; ++g) ends[At(g)] = HcpScoreEnd(g);
        return ends;
    }
    // The same for the limits of a bowler's name, which moves as far as any sheet of the display needs.
    int NameLeft(int x) const { return x - nameShift - CellsRightOf(x) * widen; }

    bool Bowled(int side) const { return sides[At(side)].bowled; }
    bool BothBowled() const { return Bowled(CFixture::kSideA) && Bowled(CFixture::kSideB); }
    int RowsOfPosition(int position) const {
        return 1 + std::max(sides[0].positions[At(position)].LastLine(), sides[1].positions[At(position)].LastLine());
    }
    bool TotalsRow() const { return players > 1 || !handicapLeague; }
    bool ScratchPointsRow() const { return !showHandicap || twoCompetitions; }
    bool PointsRow(int competition) const { return competition == kHandicapPoints ? showHandicap : ScratchPointsRow(); }
    // The HTML writes a points row once both sides have bowled, and a league's of both competitions
    // always its scratch row.
    bool PointsWritten(int competition) const {
        return PointsRow(competition) && (BothBowled() || (competition == kScratchPoints && twoCompetitions));
    }
    // The sheet's height: every row and gap the drawing steps by, so nothing is drawn below it.
    int Height() const {
        int height = -gap + row;  // header
        for (int p = 0; p < players; ++p) height += -gap + RowsOfPosition(p) * row;
        height -= gap;
        if (TotalsRow()) height += row - gap;
        if (showHandicap) height += 2 * (row - gap) + row;
        if (ScratchPointsRow()) height += row;
        if (bonus) height += row;
        return height + substituteRows * row - tail;
    }
};

ResultRows MakeRows(const CRepItem_Result& item);

// The sheet's figure columns, from its widest figures: a bowler's games a blank clear of his games with
// handicap, and his series and series with handicap a blank apart in the series cell, the games and
// their rules moving left where the cell must grow.
ResultRows PlaceFigures(ReportDc& dc, const CRepItem_Result& item, ResultRows rows);

// Selects the sheet's font for its figures: at its own height, condensed to the sheet's figure stretch.
void SelectFigures(ReportDc& dc, const CFontData& font, const ResultRows& rows);

// A bowler's name as the sheet gives it, "???" for a number naming nobody.
QString PlayerName(const ShownLeague& shown, WORD id);

// A row of team figures under the bowlers: a text by game and the series on each side that bowled, each
// ending at its column. The totals row of a one-bowler team has no figures, only its rules.
struct TeamFiguresRow {
    bool figures = false;
    bool bold = false;
    std::array<int, CFixture::kMaxGames> ends{};
    int seriesEnd = 0;
    std::array<std::array<QString, CFixture::kMaxGames>, CFixture::kSides> games{};
    std::array<QString, CFixture::kSides> series{};
};

// A points row of one competition: its label always, each side's points once both sides have bowled,
// the match's (with the pyramid's) first, then one text a game cell and the series cell's.
struct PointsLine {
    QString label;
    bool figures = false;
    std::array<QString, CFixture::kSides> total{};
    std::array<std::vector<QString>, CFixture::kSides> cells{};
};

// The sheet as it is drawn: its rows with the figure columns placed in the sheet's fonts, and every text
// of its header, team rows, points and bonus. GetHeight works it out and Draw walks it.
struct DrawnSheet {
    ResultRows rows;
    std::array<QString, CFixture::kSides> bowledOn{};  // the round and the date and time each side bowled
    std::vector<TeamFiguresRow> teamRows;
    std::vector<int> cellEnds;  // where the points' and the bonus' cells end: each game's, then the series'
    std::vector<PointsLine> points;
    std::array<std::vector<QString>, CFixture::kSides> bonus{};
};

DrawnSheet LayOutSheet(ReportDc& dc, const CRepItem_Result& item);

}  // namespace ResultSheet
