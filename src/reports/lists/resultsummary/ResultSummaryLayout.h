#pragma once

#include <QString>
#include <array>
#include <optional>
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
    // The title, and its shorter forms as it would rather print them where it is too wide whole: its time
    // left out, then its date too, each left out whole.
    QString title;
    std::vector<QString> shorterTitles;
    QString leagueAverage;
    QString roundAverage;
    std::vector<SummaryRow> rows;
};

// The parts of the summary a page may break it between: the title, the column headings (which a page that
// carries the table on repeats), each match, and the averages below the last.
enum class SummaryPart { Title, Headings, Match, Averages };

// One text as the layout fitted it, its top-left at (x, the item's top + y).
struct SummaryText {
    int x = 0;
    int y = 0;
    CRepItem::FittedText fitted;
    CTeam* team = nullptr;  // the team whose rectangle it records, for a name the right-click finds
    SummaryPart part = SummaryPart::Title;
    int match = 0;  // of a match's text, its index in the rows
    int line = 0;   // of a match's text, the line of the match it stands on
};

// Texts drawn one after another in one of the item's fonts, in the order the page takes them.
enum class SummaryFont { Header, Detail, Win, Lose };
struct SummaryRun {
    SummaryFont font = SummaryFont::Header;
    std::vector<SummaryText> texts;
};

struct SummaryLayout {
    int header = 0;               // the step of the title and heading lines
    int row = 0;                  // the step of a match's line, the height of a name's rectangle
    int headingLines = 1;         // the lines of the column headings, repeated where the table carries on
    bool gamesOverLines = false;  // a side's games on lines of their own, more than one
    bool averagesApart = false;   // the round's average on a line of its own below the league's
    int averagesLast = 0;         // the step of the averages' last line, clearing its cell
    // From one match to the next: a row side by side; where the table gives way (a side a line, a name a
    // line), its lines and a third of a row more, so that each match stands apart from the next.
    int matchStep = 0;
    // Below the last match, more than a match step where its line's cells reach lower than that: 0 or
    // negative, as heights run.
    int lastMatchBelow = 0;
    // How far below its top the last line a part of the table draws reaches, clearing its cells (of a match
    // that stays whole, its last line's), as heights run.
    int lastLineReach = 0;
    std::vector<SummaryRun> runs;
    int matches = 0;  // the rows laid out
    // The lines of a match where a page may break the table inside a match: those of the basic table's
    // match; one where the match stays whole (the layout with the match high keeps it on one page).
    int linesPerMatch = 1;

    // A page breaks the table between its lines: line `line` of the table is line `line % linesPerMatch` of
    // match `line / linesPerMatch`, and the averages below the last match count as one line more, so that a page
    // may carry them on alone. The table's lines, the averages' among them, the lines of its matches, and how far
    // below the first match's top a line stands.
    int Lines() const { return MatchLines() + 1; }
    int MatchLines() const { return matches * linesPerMatch; }
    int LineTop(int line) const { return line / linesPerMatch * matchStep + line % linesPerMatch * row; }
    // The first line of the match after the one that line `line` belongs to.
    int NextMatchLine(int line) const { return (line / linesPerMatch + 1) * linesPerMatch; }
    // The height of the part of the table from line `first` up to `end`: the title above the first match,
    // else the headings repeated; the averages where the part holds them. Each match's cells, and the last line's
    // further down where they reach below a step, counted where they are drawn.
    int Height(int first, int end) const;
    // What moves a text of the part of the table from line `first` up to `end` to where that part, drawn
    // from its own top, stands it (added to its y), or nothing where the text is not of that part.
    std::optional<int> Shift(const SummaryText& text, int first, int end) const;
};

// The summary's layout on the context given (its font and colour put back after).
SummaryLayout LayOutSummary(ReportDc& dc, const SummaryContent& content);
