#pragma once

#include <cstdint>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// A round's sub-total and balances in the accounts statement, or the season's total. Built by the
// statement; it measures and draws as the base item until its drawing is added.
class CRepItem_AccTot : public CRepItem {
public:
    CRepItem_AccTot() : CRepItem(RepItemKind::AccTot) {}

    CFontData m_Font;
    WORD m_Round = 0;
    BOOL m_IsGrandTotal = FALSE;
    std::int32_t m_CarriedForward = 0;  // balance to date after the round (hundredths)
    std::int32_t m_BroughtForward = 0;  // the previous round row's carried-forward balance
    std::int32_t m_IncomeTotal = 0;
    std::int32_t m_ExpenseTotal = 0;
};
