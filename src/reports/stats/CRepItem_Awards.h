#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"
#include "reports/Prepared.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

// The awards the league's bowlers have won: either the list of issued awards of a round range, which
// report preparation generates as rows behind the item, or the Hi Awards table of up to four columns,
// each ranking the bowlers by their count of one award.
class CAwards;

class CRepItem_Awards : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Awards";
    static constexpr std::size_t kColumnCount = 4;
    static constexpr WORD kDefaultNumberToList = 3;

    CRepItem_Awards();

    const char* GetClassName() const override { return kClassName; }
    // The first round shares its word with the resignation flag: writing keeps its low 15 bits, in the
    // item as well.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Awards"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    // Hi Awards: the title, the captions, the rows kept by PrepareTable and a line below them. The
    // individual list is 0 high and draws and writes nothing itself: its generated lines do.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // The awards slots, when the league has the header slot.
    void ApplyDefaultFonts() override;
    // The Hi Awards table's rows (PrepareTable), then the individual list's lines (ExpandRows). A table
    // whose columns print in blocks of fewer across is followed by a generated copy for each block after
    // the first, so that a table taller than a page carries its blocks over whole.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // A Hi Awards block taller than a page (a large font) keeps the rows that stand above the page's foot and
    // carries the rest on in a part of its own, under the block's captions again; a block a page holds moves
    // to it whole.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Whether this item is a part a page break made, carrying its Hi Awards block's rows on from a row after the
    // first.
    bool CarriesBlockOn() const { return m_Part->first > 0; }

    // Kind, page, spare byte, every setting and both fonts.
    void CopyFrom(const CRepItem_Awards& other);
    // The individual list's lines, appended to the end of the list: the title line when it prints its
    // title, the column captions and one line per issued award it lists, all in the layout the list takes
    // at its fonts on the context it is laid out for (as set without one). The Hi Awards table has none.
    void ExpandRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor = nullptr);
    // The individual list's title in the league: its award (or all awards), the bowlers it lists and its rounds.
    QString Title(const ShownLeague& shown) const;
    // Hi Awards: ranks the bowlers by their count of each used column's award and keeps the rows, so
    // rankings made by later items cannot change what the screen, the printer and the HTML show.
    // Report preparation calls it. The table lists no more rows than the league has bowlers.
    void PrepareTable();
    // The description of column i's award category, or "No Award".
    QString GetColumnAwardName(int column) const;
    // The award category of an id, unless it is missing or marked deleted.
    static const CAwards* FindCategory(const ShownLeague* shown, WORD id);

    // One kept cell of the Hi Awards table.
    struct TableCell {
        WORD player = 0;  // CPlayer::m_Number
        QString name;
        WORD count = 0;
    };

    // Hi Awards table: the award category (CAwards::m_Id) and SexFilter of each column.
    std::array<WORD, kColumnCount> m_ColumnAwardId{};
    BYTE m_SexFilter = 0;  // of the list
    std::array<BYTE, kColumnCount> m_ColumnSex{};
    WORD m_AwardId = 0;  // the one category listed without "All Awards"
    BOOL m_AllAwards = TRUE;
    BOOL m_IndividualStyle = TRUE;  // the list; else the Hi Awards table
    BOOL m_AllRounds = TRUE;
    BOOL m_FirstAwardOnly = FALSE;
    BOOL m_HighestAwardOnly = FALSE;
    WORD m_FromRound = 0;  // 0 to 32767 in the file
    WORD m_ToRound = 0;
    WORD m_NumberToList = kDefaultNumberToList;  // rows of the Hi Awards table
    std::array<BOOL, kColumnCount> m_ColumnUnused{};
    BOOL m_PrintTitle = TRUE;  // a new item prints its title
    BOOL m_CurrentRoundOnly = FALSE;
    BOOL m_ExcludeResigned = FALSE;
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    // Hi Awards, as the last preparation found them; not stored. Column i holds its ranked bowlers from
    // the first row down, at most m_ShownRows.
    int m_ShownRows = 0;
    std::array<std::vector<TableCell>, kColumnCount> m_TableCells;

    // Hi Awards: how many of the columns in use stand side by side: all of them, unless the last layout
    // found that at the table's fonts some name could not keep the form that tells it apart (then fewer,
    // the columns printing in blocks of that many, one block below the other).
    int ColumnsAcross() const;

private:
    using Columns = std::vector<std::size_t>;
    // The indexes of the columns in use, in order.
    std::vector<std::size_t> UsedColumns() const;
    // The columns in use in blocks of ColumnsAcross(), in order.
    std::vector<Columns> Blocks() const;
    // Whether the item prints the block; the one block below a gap, a block after the first.
    bool PrintsBlock(std::size_t block) const { return m_OnlyBlock < 0 || static_cast<int>(block) == m_OnlyBlock; }
    // Whether, `across` columns a line at the table's fonts, every caption stands whole and every bowler's
    // name keeps the form that tells him from the league's others beside his count.
    bool NamesHold(ReportDc& dc, int across) const;
    // The least width a column's caption takes, its award's name condensed as far as a name is and the
    // sex filter's label after it, in the context's selected font.
    int CaptionWidth(ReportDc& dc, std::size_t column) const;
    // Follows the table with a generated copy for each of its blocks after the first.
    void SplitIntoBlocks(ObjectList<CRepItem>& items);
    // The Hi Awards rows [first, end) of each block this item prints, with the title above a part that starts
    // the table, and the line below each block's rows after its last.
    int PartHeight(int first, int end) const;

    // The columns a line holds as the last layout worked out; 0: every column in use.
    Prepared<int> m_ColumnsAcross;
    // The one block this item prints, as the last preparation shared the blocks out; -1 every block.
    int m_OnlyBlock = -1;
    // The Hi Awards rows of its block this item draws, where a page broke the block; set by the lay-out.
    WorkedOut<RowRange> m_Part;
};
