#pragma once

#include <QString>
#include <array>
#include <vector>

#include "league/CFixture.h"
#include "reports/CRepItem.h"

class CFontData;
class CPlayer;
class CTeam;
class ReportDc;

// The results summary's layout, worked out once when the item is measured: where its columns stand, the
// stretch of its figures, the room of its names and every text of every line fitted to its slot. Drawing
// only walks it.

// What the summary shows of one side of a match.
struct SummarySide {
    CTeam* team = nullptr;
    QString name;  // "Unknown" without a team
    bool bowled = false;
    int points = 0;
    QString pointsText;  // in the competition shown
    std::array<QString, CFixture::kMaxGames> games;
    QString total;
    int totalPins = 0;
    // Its figures as they stand in its columns of the basic layout: side A's games, total and points, side
    // B's points, games and total.
    std::vector<QString> Figures(bool sideA, int gameCount) const;
};

// One match of the round, with what both layouts show of it.
struct SummaryRow {
    const CFixture* fixture = nullptr;
    bool counts = true;
    std::array<SummarySide, 2> sides;
    // The layout with the match high: the best series of the match (0: none) and who bowled it.
    int highSeries = 0;
    QString highName;
    const CPlayer* highBowler = nullptr;
    bool Bowled() const { return sides[0].bowled || sides[1].bowled; }
    bool Loses(int side) const { return sides[side].points < sides[1 - side].points; }
    // Whether the row shows its teams' figures (else only their names, and a note in the basic layout).
    bool ShowsFigures() const { return Bowled() && counts; }
};

// What the summary lays out: its four fonts, the league's games, the competition it shows, the layout
// asked for, its title and averages, and its matches.
struct SummaryContent {
    const CFontData* header = nullptr;
    const CFontData* detail = nullptr;
    const CFontData* win = nullptr;
    const CFontData* lose = nullptr;
    int games = 3;
    bool hcp = false;
    bool matchHigh = false;
    QString title;
    QString leagueAverage;
    QString roundAverage;
    std::vector<SummaryRow> rows;
};

// One text as the layout fitted it, its top-left at (x, the item's top + y).
struct SummaryText {
    int x = 0;
    int y = 0;
    CRepItem::FittedText fitted;
    CTeam* team = nullptr;  // the team whose rectangle it records, for a name the right-click finds
};

// Texts drawn one after another in one of the item's fonts, in the order the page takes them.
enum class SummaryFont { Header, Detail, Win, Lose };
struct SummaryRun {
    SummaryFont font = SummaryFont::Header;
    std::vector<SummaryText> texts;
};

struct SummaryLayout {
    int header = 0;              // the step of the title and heading lines
    int row = 0;                 // the step of a match's line, the height of a name's rectangle
    bool averagesApart = false;  // the round's average on a line of its own below the league's
    // From one match to the next: a row side by side; where the table gives way (a side a line, a name a
    // line), its lines and a third of a row more, so that each match stands apart from the next.
    int matchStep = 0;
    // Below the last match, more than a match step where its line's cells reach lower than that: 0 or
    // negative, as heights run.
    int lastMatchBelow = 0;
    std::vector<SummaryRun> runs;
};

// The summary's layout on the context given (its font and colour put back after).
SummaryLayout LayOutSummary(ReportDc& dc, const SummaryContent& content);
