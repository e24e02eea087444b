#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/stats/AwardsListLayout.h"

// The title line or the column captions of an individual awards list, generated behind the awards
// item at every preparation and never stored.
class CRepItem_AwardsHeading : public CRepItem {
public:
    CRepItem_AwardsHeading() { m_Generated = TRUE; }

    // One line of its font; the captions two where the list's layout takes a second line.
    int GetHeight(ReportDc& dc) override;
    // The title centred, or the captions over the list's columns.
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    QString m_Text = QStringLiteral("Awards");
    int m_IsTitle = 0;  // 1: the title line showing m_Text; 0: the column captions
    CFontData m_Font;   // the awards item's header font
    // The list's, as its preparation chose it; as set where nothing was laid out.
    AwardsListLayout m_Layout;
};
