#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"

// The awards the league's bowlers have won: either the list of issued awards of a round range, which
// report preparation generates as rows behind the item, or the Hi Awards table of up to four columns,
// each ranking the bowlers by their count of one award.
class CAwards;

class CRepItem_Awards : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Awards";
    static constexpr std::size_t kColumnCount = 4;
    static constexpr WORD kDefaultNumberToList = 3;

    CRepItem_Awards() : CRepItem(RepItemKind::Awards) {}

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
    // The Hi Awards table's rows (PrepareTable), then the individual list's lines (ExpandRows).
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items) override;

    // Kind, page, spare byte, every setting and both fonts.
    void CopyFrom(const CRepItem_Awards& other);
    // The individual list's lines, appended to the end of the list: the title line when it prints its
    // title, the column captions and one line per issued award it lists. The Hi Awards table has none.
    void ExpandRows(ObjectList<CRepItem>& items);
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

private:
    // The indexes of the columns in use, in order.
    std::vector<std::size_t> UsedColumns() const;
};
