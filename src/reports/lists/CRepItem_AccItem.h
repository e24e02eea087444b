#pragma once

#include <QString>
#include <cstdint>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// One posting of the accounts statement, or the season's total of one item type. Built by the
// statement; it measures and draws as the base item until its drawing is added.
class CRepItem_AccItem : public CRepItem {
public:
    static constexpr WORD kTypeTotalRound = 999;

    CRepItem_AccItem() : CRepItem(RepItemKind::AccItem) {}

    CFontData m_Font;
    WORD m_ItemType = 0;  // id of the item type
    QString m_Comment;    // the posting's; empty on a type total
    BOOL m_Income = FALSE;
    WORD m_Round = 0;           // kTypeTotalRound on a type total
    std::int32_t m_Amount = 0;  // hundredths
};
