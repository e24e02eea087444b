#pragma once

#include "reports/lists/TreasurerItem.h"

// The treasurer's sheet's collection lines: for each payment item of the round, its description, what
// the bowlers of the teams still playing owe for it, and blanks for what was collected.
class CRepItem_Treas3 : public TreasurerItem {
public:
    explicit CRepItem_Treas3(WORD round = 0);

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The bowlers who pay in the round: the paying members of every team that still plays and was not
    // dropped by a contraction.
    int CountPayingPlayers() const;
    // The right-hand text of an item's line, "15.00 Due.            Collected_________ ...".
    static QString CollectionText(std::int64_t due);

    CFontData m_DetailFont;  // a copy of the general detail font, measured but not drawn with
    CFontData m_HeaderFont;  // a copy of the general header font
};
