#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"

// The awards the league's bowlers have won: either the list of issued awards of a round range, which
// report preparation generates as rows behind the item, or the Hi Awards table of up to four columns,
// each ranking the bowlers by their count of one award.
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
    // The awards slots, when the league has the header slot.
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, every setting and both fonts.
    void CopyFrom(const CRepItem_Awards& other);
    // The individual list's lines, appended to the end of the list: the title line when it prints its
    // title, the column captions and one line per issued award it lists. The Hi Awards table has none.
    void ExpandRows(ObjectList<CRepItem>& items);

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
};
