#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/Prepared.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

class CPlayer;
class OneFormPerBowler;
class CTeam;

// What the individual, team and previous-round high-score tables have in common: up to four columns
// side by side, each with its own settings, one number of rows for all, a heading and a detail font,
// and one record layout. Each table works out its rows when the report is prepared and keeps them, so
// that measuring, drawing and the HTML export only read what was kept.
class HighScoreTableItem : public CRepItem {
public:
    static constexpr std::size_t kColumnCount = 4;
    static constexpr BYTE kDefaultNumberToList = 3;
    using ColumnBytes = std::array<BYTE, kColumnCount>;

    // One kept cell of the table.
    struct Cell {
        QString figure;   // what the page shows before the name, never narrowed
        QString drawn;    // the name the page shows after the figure; figure and name empty: nothing
        QString venue;    // where a bowler bowled it, shown beside his name: it gives way before the name
        QString html;     // what the export writes; empty: an empty cell
        WORD number = 0;  // the player or team whose name the cell shows, 0 none
        bool team = false;
    };
    using Row = std::array<Cell, kColumnCount>;

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // A block taller than a page (a large font) keeps the rows that stand above the page's foot and carries
    // the rest on in a part of its own, under the block's headings again; a block a page holds moves to it
    // whole.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Whether this item is a part a page break made, carrying its block's rows on from a row after the first.
    bool CarriesBlockOn() const { return m_Part->first > 0; }

    // Works out the table's cells from the evaluated league.
    virtual void Prepare() = 0;
    // Report preparation: Prepare(), so that the table keeps the rows it works out here. A table whose
    // columns print in blocks of fewer across is followed by a generated copy for each block after the
    // first, so that a table taller than a page carries its blocks over whole.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // The heading the page and the export show above a column.
    virtual QString FullHeading(std::size_t column) const = 0;

    // Whether the column is shown, and how many are.
    bool IsShown(std::size_t column) const { return m_ColUnused[column] == 0; }
    int CountShownColumns() const;
    // The left edge of each shown column, in column order, as the page places them when they all stand
    // on one line; a column that is not shown has none (0).
    std::array<int, kColumnCount> ColumnLefts() const;
    // How many shown columns stand side by side on the page: all of them, unless the last layout found
    // that at its fonts some name could not keep the form that tells it apart (then fewer, the shown
    // columns printing in blocks of that many, one block below the other).
    int ColumnsAcross() const;
    // Whether each cell's name stands on a line of its own above its figure, as the last layout worked it out:
    // where not even one column a line leaves some name the room of its told-apart form beside its figure.
    bool NamesALine() const { return *m_NameALine; }
    // The basis a column shows: a handicap basis reads as scratch while the league runs no handicap
    // competition, without the setting being changed, so a layout keeps its choice.
    virtual BYTE ShownBasis(std::size_t column) const;

    const std::vector<Row>& Rows() const { return *m_Rows; }

    BYTE m_NumberToList = kDefaultNumberToList;  // rows per column
    // The count of shown columns the record carries, kept as read: what is drawn counts the "Unused"
    // flags (CountShownColumns), so measuring and drawing never write it.
    BYTE m_ActiveColumns = 0;
    ColumnBytes m_ColUnused{};  // non-zero: the column is not shown
    ColumnBytes m_ColBasis{};   // ScoreBasis
    ColumnBytes m_ColStat{};
    ColumnBytes m_ColSex{};       // SexFilter
    ColumnBytes m_ColCategory{};  // 0 every bowler, 1 to 3 average category A to C
    CFontData m_HeaderFont;
    CFontData m_DetailFont;

protected:
    static constexpr int kLinePercent = 115;

    // maxNumberToList: the most rows the table's work tables hold; a record asking for more is bounded
    // to it when read, and again when the rows are worked out.
    HighScoreTableItem(RepItemKind kind, int fontsSince, BYTE maxNumberToList, int headingPercent = kLinePercent)
        : CRepItem(kind),
          m_FontsSince(fontsSince),
          m_MaxNumberToList(maxNumberToList),
          m_HeadingPercent(headingPercent) {}

    // Kind, rows, shown count, five bytes a column, then (from the table's font version) the detail and
    // the header font. The previous-round table passes its team flags: its filter byte then carries the
    // sex filter in bits 0-3 and the team flag in bit 7.
    void SerializeTable(Archive& ar, std::array<BOOL, kColumnCount>* teamFlags = nullptr);
    void ApplyTableFonts(int headerSlot, int detailSlot);

    // The rows to list, bounded by what the work tables hold.
    int RowsToList() const { return m_NumberToList < m_MaxNumberToList ? m_NumberToList : m_MaxNumberToList; }
    // Empties the kept rows and makes `count` empty ones.
    void ResetRows(int count) { m_Rows->assign(static_cast<std::size_t>(count), Row{}); }
    Row& RowAt(int index) { return (*m_Rows)[static_cast<std::size_t>(index)]; }
    // The height of a name's right-click rectangle below its top, at 100 %.
    virtual int HitHeight() const = 0;
    // A copy of the table's settings, for a generated block of it.
    virtual std::unique_ptr<HighScoreTableItem> CopyForBlock() const = 0;
    // The shown columns' table: opened with `open`, each heading and each kept cell in a left cell (an
    // empty kept cell as "<TD></TD>"), closed with `close`.
    void WriteTableHtml(HtmlWriter& html, const QString& open, const QString& close) const;
    // The width percent of the exported table for the number of shown columns.
    static int HtmlWidthPercent(int shownColumns);

private:
    using Columns = std::vector<std::size_t>;
    // The shown columns, in column order, in blocks of `across`.
    std::vector<Columns> Blocks(int across) const;
    // The room between one block and the one below it.
    int BlockGap() const;
    // The height of a block's rows [first, end) below its headings, its last row's cell whole.
    int RowsHeight(int first, int end) const;
    // The rows of its block this item draws: all of them, unless a page broke the block.
    int PartEnd() const { return m_Part->end.value_or(RowsToList()); }
    // The left edges of `columns` standing side by side on one line; a column not among them has none (0).
    static std::array<int, kColumnCount> LeftsOf(const Columns& columns);
    // Where the room of each of `columns`' texts ends: at the next of them, less `gap`, or at the right
    // margin.
    static std::array<int, kColumnCount> SlotEndsOf(const Columns& columns, const std::array<int, kColumnCount>& lefts,
                                                    int gap);
    // The room kept between one column's texts and the next's at the table's fonts.
    int ColumnGap(ReportDc& dc) const;
    // Where `columns` stand and how their headings print, in the heading font the context has
    // selected.
    struct Placing {
        Columns columns;  // the block's columns, in column order
        std::array<int, kColumnCount> lefts{};
        std::array<int, kColumnCount> ends{};
        std::array<std::vector<QString>, kColumnCount> headings;  // each heading's lines
        int headingLines = 1;
    };
    // Where the blocks' columns stand, each block's k-th column where the first block's does. A heading
    // that does not fit over its column even condensed takes room from the columns beside it, which move
    // aside as far as the line lets every heading have what it needs at the narrowest; where the line
    // cannot, the columns keep their places and such a heading breaks between its words onto further
    // lines. A heading is never cut.
    std::vector<Placing> PlaceBlocks(ReportDc& dc, const std::vector<Columns>& blocks) const;
    // Every block's placing at the table's fonts, each block below the one before.
    std::vector<Placing> PlacedBlocks(ReportDc& dc) const;
    // The height of the blocks this item prints, its rows [first, end) below each block's headings.
    int PartHeight(const std::vector<Placing>& placings, int first, int end) const;
    // Whether, in these blocks at the table's fonts, every name keeps its told-apart form beside its figure,
    // or with `nameALine` on its line alone: a bowler's as the bowler rule tells him from the league's others,
    // a team's the letters that tell it from the other teams.
    bool NamesHold(ReportDc& dc, const std::vector<Columns>& blocks, bool nameALine) const;
    // The lines a row takes: two where each name stands above its figure.
    int RowLines() const { return *m_NameALine ? 2 : 1; }
    // Draws the table, each bowler's name in the one form `names` keep for him; the names' hit rectangles
    // only when `hits`.
    void DrawTable(ReportDc& dc, const std::vector<Placing>& placings, OneFormPerBowler& names, bool hits,
                   bool everyBlock);
    // Whether the item prints the block; the one block below a gap, a block after the first.
    bool PrintsBlock(std::size_t block) const { return m_OnlyBlock < 0 || static_cast<int>(block) == m_OnlyBlock; }

    int m_FontsSince;
    BYTE m_MaxNumberToList;
    int m_HeadingPercent;
    // The rows the last preparation worked out; they belong to this table, so a copy starts without them.
    WorkedOut<std::vector<Row>> m_Rows;
    // The columns a line holds as the last layout worked out; 0: every shown column.
    Prepared<int> m_ColumnsAcross;
    // Whether the last layout put each name on a line of its own above its figure.
    Prepared<bool> m_NameALine;
    // Where each block's columns stand and how their headings print, as the last measure worked it out.
    KeptLayout<std::vector<Placing>> m_Placings;
    // The one block this item prints, as the last preparation shared the blocks out; -1 every block.
    int m_OnlyBlock = -1;
    // The rows of its block this item draws, where a page broke the block; set by the lay-out.
    WorkedOut<RowRange> m_Part;
};
