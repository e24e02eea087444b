#pragma once

#include "reports/CRepItem.h"

class CTeam;

// The short team details: a heading, the team's standing figures in each competition the league runs,
// and a line for every bowler of the team. Team > Short team details makes one per team for the item
// list display, which puts one to three on a page; never stored, edited or written as HTML.
class CRepItem_TeamDets : public CRepItem {
public:
    CRepItem_TeamDets();

    // The slot the item list gives it: a page less the top margin, shared by the items of a page.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    CTeam* m_pTeam = nullptr;  // not owned
};
