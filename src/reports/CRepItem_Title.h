#pragma once

#include <QString>

#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"

// The title line under the page heading of the fixture lists, in the document's page-heading font. Built
// where it is used and never stored.
class CRepItem_Title : public CRepItem {
public:
    CRepItem_Title();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    QString m_Text;
    // The team the title names, whose name keeps the form that tells it from the league's other teams; 0
    // for a title that names none.
    WORD m_TeamNumber = 0;

private:
    struct TitleLayout;
    TitleLayout LayOut(ReportDc& dc) const;

    // The title the last measure worked out, for the drawing after it.
    KeptLayout<TitleLayout> m_Layout;
};
