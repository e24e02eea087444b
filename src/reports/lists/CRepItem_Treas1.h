#pragma once

#include "reports/lists/TreasurerItem.h"

// The treasurer's sheet's first line: what each bowler pays in the round, and the payment items it is
// made of.
class CRepItem_Treas1 : public TreasurerItem {
public:
    explicit CRepItem_Treas1(WORD round = 0);

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // "Individual Payment 5.50  [Subs (2.50) + Prize fund (3.00)]"
    QString Text() const;

    CFontData m_Font;  // a copy of the general header font
};
