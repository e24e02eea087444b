#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "league/CFontData.h"
#include "league/CVenue.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/WorkedOut.h"

class CFixture;
class CPlayer;

// Two reports of the Venues menu share this item. As a block (m_LineMode 0) it lists one venue's high
// team and individual games and series, scratch and, in a handicap league, with handicap. As a line
// (m_LineMode 1) it is one bowler's scratch average at each venue, a column per venue, or, without a
// bowler, the venue names above those columns. Drawn in plain twips.
class CRepItem_Venue_Hi_Stats : public CRepItem {
public:
    // The tables hold ten entries; a block lists that many when the league's count is 0 or more.
    static constexpr int kMaxRows = 10;

    CRepItem_Venue_Hi_Stats();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The entries listed per table for the league's count: 0 (never set) and anything above ten list ten.
    static int RowsFor(BYTE venueStatsCount);
    // A bowler's average at the venue in tenths, or 0 when he has not bowled there.
    static int AverageTenths(const CPlayer& player, BYTE venueId);
    // Where a block too tall for `room` (negative twips: a page below its heading) must carry its tiers (its
    // sections, or its tables where they stand one above the other) over: the first row of each further piece
    // (counted as m_FirstRow counts), each piece as many whole tiers as fit; a tier taller than a page of its
    // own as many of its rows as fit, its titles over them again on the next page. None when the block fits
    // whole. Measured in the fonts the block takes from the league.
    std::vector<int> PageBreaks(ReportDc& dc, int room);
    // Whether the last drawing of a block stood each section's two tables one above the other, where side by
    // side a name would not keep the letters that tell it apart; for what tells the block's forms apart from
    // outside, never for drawing. Not stored.
    bool DrewTablesStacked() const { return *m_DrawnStacked; }
    // Whether the last drawing of a block put each name on a line of its own above its score, where even
    // stacked a name beside its score would not keep the letters that tell it apart; as DrewTablesStacked.
    bool DrewNamesALine() const { return *m_DrawnNamesALine; }
    // Whether the last drawing of a block broke a name between its words over lines of its own, where even on
    // a whole line the name's rule would cut it; as DrewTablesStacked.
    bool DrewNameOverLines() const { return *m_DrawnNameOverLines; }
    // Whether the last drawing of a block put a date on its score's line, where beside a name on lines of its own
    // it fitted nowhere; as DrewTablesStacked.
    bool DrewDateOnScoreLine() const { return *m_DrawnDateOnScoreLine; }

    BOOL m_LineMode = FALSE;
    CFontData m_HeadingFont;  // venue name, table titles, the venue names of the column captions
    CFontData m_DetailFont;   // table entries and bowler lines
    int m_Rows = kMaxRows;
    CVenue* m_pVenue = nullptr;    // the venue of a block; not owned
    CPlayer* m_pPlayer = nullptr;  // the bowler of a line, null for the column captions; not owned
    // The rows of a block this item shows, from m_FirstRow up to m_EndRow (-1: the last), counted over the
    // tiers as if each held ten rows (RowsPerSection), so that a whole tier starts at a multiple of it; the
    // venue's name stands above the first row only, a tier's titles above the first of its rows a piece
    // shows. A block taller than a page is carried over in pieces.
    int m_FirstRow = 0;
    int m_EndRow = -1;

    // How a line's averages' columns stood as last drawn: 0 each its share of the report's room, 1 widened to
    // an average's width and ending at the margin, 2 so with the venues the line cannot hold on the lines
    // below. For what tells the report's forms apart from outside, never for drawing; not stored.
    int DrewColumnsWay() const { return *m_DrawnColumnsWay; }

private:
    // Where the averages' columns stand, a column a venue: each `width` wide, `across` of them on a line, the
    // last of a line ending at `rightEnd`; the venues after the first `across` on the lines below.
    struct VenueColumns {
        int width = 0;
        int across = 1;
        int rightEnd = 0;
        int way = 0;  // as DrewColumnsWay counts them
        int ColumnEnd(int venue) const { return rightEnd - (across - 1 - venue % across) * width; }
        int Line(int venue) const { return venue / across; }
        int Lines(int venues) const { return (venues + across - 1) / across; }
    };
    // The columns as the league's venues and the detail font's averages leave them room: measured in the
    // detail font whatever the line, so that the captions stand over the averages.
    VenueColumns Columns(ReportDc& dc) const;
    // A bowler's line: the room for the name before the first venue's average, and the name fitted by the
    // bowler rule to that room, or to the line where the averages stand below it; in the selected font.
    int LineNameSlot(ReportDc& dc, const VenueColumns& columns) const;
    FittedText FitLineName(ReportDc& dc, const VenueColumns& columns) const;
    // The lines a bowler's line takes: his name's, and his averages' below it where they do not stand beside
    // it.
    int LineRows(ReportDc& dc, const VenueColumns& columns) const;
    // Whether the averages stand on the lines below the name.
    bool AveragesBelowName(ReportDc& dc, const VenueColumns& columns) const;

    // The ways a block gives way, as it would rather print them: a section's two tables side by side, one tier
    // of the block; stacked, one above the other, each table a tier of its own that has the whole line; and
    // stacked with each row's name on a line of its own from the margin (a name its rule would cut even there
    // broken between its words over as many lines as it needs), its score on the line below.
    enum class BlockWay { SideBySide, Stacked, NamesALine };
    // A table's rows' names where each stands on lines of its own: the lines it takes uncut, one or more; none
    // where it is cut on one line by its rule.
    using NamesOverLines = std::array<std::vector<QString>, kMaxRows>;
    // A block as its fonts place it: each table's score column and text, and each section's titles broken
    // onto as many lines as their room needs.
    struct BlockLayout {
        std::array<int, 2> scoreRight{};
        std::array<int, 2> textX{};
        std::array<int, 2> titleRoom{};
        std::vector<std::array<std::vector<QString>, 2>> titles;  // per section of the league
        // Per section, each table's names as they stand on lines of their own; where names stand a line, else
        // none.
        std::vector<std::array<NamesOverLines, 2>> namesOverLines;
        bool stacked = false;
        bool nameALine = false;

        // The lines a row of a tier takes: one beside its score; its name's and one for the score below them
        // where its name stands on lines of its own.
        int RowLines(int tier, int row) const {
            if (!nameALine) return 1;
            std::size_t lines = 1;
            const auto& names = namesOverLines[static_cast<std::size_t>(SectionOf(tier))];
            for (int side = FirstSide(tier); side < EndSide(tier); ++side)
                lines = std::max(lines, names[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)].size());
            return static_cast<int>(lines) + 1;
        }

        int Tiers(int sections) const { return stacked ? 2 * sections : sections; }
        int SectionOf(int tier) const { return stacked ? tier / 2 : tier; }
        // The tables of a tier: 0 the left (or upper) one, 1 the right (or lower).
        int FirstSide(int tier) const { return stacked ? tier % 2 : 0; }
        int EndSide(int tier) const { return stacked ? tier % 2 + 1 : 2; }
    };
    BlockLayout LayOutBlock(ReportDc& dc) const;
    BlockLayout LayOutBlock(ReportDc& dc, BlockWay way) const;
    // Each row's name on lines of its own, for every section of a block whose names stand a line; none in the
    // other ways.
    std::vector<std::array<NamesOverLines, 2>> BreakNamesOverLines(ReportDc& dc, const BlockLayout& block) const;
    // The most lines the name of a tier's row may take on lines of its own, so that the row stands whole on a
    // page of `room` (negative twips, below the page's heading).
    int MostNameLines(int room, const BlockLayout& block, int tier, int row) const;
    // Whether every team and bowler the block lists keeps, where the layout puts it, the letters that tell it
    // from the league's others.
    bool NamesHold(ReportDc& dc, const BlockLayout& block) const;
    // Where a row's name and date end: the left table's up to an em short of the right table's score beside
    // it, the rest at the margin. In the detail font.
    int SubjectEnd(ReportDc& dc, const BlockLayout& block, int section, int side, int row) const;
    // The sections of the league's block, the rows each tier is counted as and those it lists, and the range
    // of rows this item shows.
    int SectionsOfLeague() const;
    int RowsPerSection() const;
    int RowsListed() const;
    int FirstRow(const BlockLayout& block) const;
    int EndRow(const BlockLayout& block) const;
    // The height of the venue's name, of one tier's titles, of one tier, and of the rows from `first` up to
    // `end` of a tier with its titles over them and, after its last row, the blank line.
    int NameHeight() const;
    int TitlesHeight(const BlockLayout& block, int tier) const;
    int TierHeight(const BlockLayout& block, int tier) const;
    int RowsHeight(const BlockLayout& block, int tier, int first, int end) const;
    // Calls `each` with every tier this item shows and the rows of it shown, from `first` up to `end`.
    template <typename Each>
    void ForEachTierShown(const BlockLayout& block, Each each) const {
        const int perTier = RowsPerSection();
        for (int row = FirstRow(block); row < EndRow(block);) {
            const int tier = row / perTier;
            const int end = std::min(EndRow(block), (tier + 1) * perTier);
            each(tier, row - tier * perTier, end - tier * perTier);
            row = end;
        }
    }

    // Takes the fonts and the row count from the league, as every lay-out does.
    void RefreshFromDocument();
    // Measures the detail font's cell, for the rows that end a piece; the context's font is left as it was.
    void MeasureDetailFont(ReportDc& dc);
    void DrawBlock(ReportDc& dc);
    // Draws one tier's titles and its rows from `first` up to `end` from y; returns the y below them and,
    // after its last row, the blank line.
    int DrawTier(ReportDc& dc, const BlockLayout& block, int tier, int first, int end, int y);
    void DrawSubject(ReportDc& dc, const CVenue::HighSubject& who, const CFixture* match, const QString& format, int x,
                     int y, int slot) const;
    // The line below a name on lines of its own, which holds its score right-aligned: where it stands, and where a
    // date may start on it, clear of the score.
    struct ScoreLine {
        int y = 0;
        int dateX = 0;
    };
    // A name on `lines` of its own from y down, each line at x; its date after its last line where it fits there,
    // else on the score's line where it fits there. Returns whether the date stands on the score's line.
    bool DrawSubjectOverLines(ReportDc& dc, const CVenue::HighSubject& who, const std::vector<QString>& lines,
                              const CFixture* match, const QString& format, int x, int y, int slot,
                              const ScoreLine& scoreLine) const;
    // From a score to the text beside it: the set gap, or a blank of the selected font where that is wider.
    static int ScoreToText(ReportDc& dc);
    void DrawLine(ReportDc& dc);
    int HeadingStep() const;
    int DetailStep() const;

    // The block the last measure laid out, for the drawing after it.
    KeptLayout<BlockLayout> m_Block;
    WorkedOut<int> m_DrawnColumnsWay;
    WorkedOut<bool> m_DrawnStacked;
    WorkedOut<bool> m_DrawnNamesALine;
    WorkedOut<bool> m_DrawnNameOverLines;
    WorkedOut<bool> m_DrawnDateOnScoreLine;
};
