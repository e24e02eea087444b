#pragma once

#include <QString>

#include "reports/LeagueDetailsItem.h"

// The league's bonus point rules, one centred line each under a bold title, in the League Details
// display.
class CRepItem_LeagueBonusPoints : public LeagueDetailsItem {
public:
    CRepItem_LeagueBonusPoints();

    QString GetName() const override { return QStringLiteral("Bonus Points"); }
    // The title and one line per rule, and one line more.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
};
