#pragma once

#include "league/FontSlot.h"
#include "reports/lists/AccountsRowItem.h"

// The column captions above each round's postings in the accounts statement.
class CRepItem_AccTotHead1 : public AccountsRowItem {
public:
    CRepItem_AccTotHead1();

    int GetHeight(ReportDc& dc) override;
    int CellBelowEndAtFoot(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
};
