#pragma once

#include <cstdint>

#include "league/FontSlot.h"
#include "reports/lists/AccountsRowItem.h"

// A round's sub-total and balances in the accounts statement, or the season's total. The figures are
// those of the statement when it was built; sums of a season are kept wide.
class CRepItem_AccTot : public AccountsRowItem {
public:
    CRepItem_AccTot();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    WORD m_Round = 0;
    BOOL m_IsGrandTotal = FALSE;
    std::int64_t m_CarriedForward = 0;  // balance to date after the round (hundredths)
    std::int64_t m_BroughtForward = 0;  // the previous round row's carried-forward balance
    std::int64_t m_IncomeTotal = 0;
    std::int64_t m_ExpenseTotal = 0;
};
