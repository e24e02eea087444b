#pragma once

#include "league/FontSlot.h"
#include "reports/lists/AccountsRowItem.h"

// The captions above the accounts statement's totals by item type.
class CRepItem_AccTotHead2 : public AccountsRowItem {
public:
    CRepItem_AccTotHead2();

    int GetHeight(ReportDc& dc) override;
    int CellBelowEndAtFoot(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
};
