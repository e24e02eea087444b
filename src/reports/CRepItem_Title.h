#pragma once

#include <QString>

#include "reports/CRepItem.h"

// The title line under the page heading of the fixture lists, in the document's page-heading font. Built
// where it is used and never stored.
class CRepItem_Title : public CRepItem {
public:
    CRepItem_Title() : CRepItem(RepItemKind::Title) {}

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    QString m_Text;
};
