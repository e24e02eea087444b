#pragma once

#include <QString>

#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/WorkedOut.h"

// The title line under the page heading of the fixture lists, in the document's page-heading font. Built
// where it is used and never stored.
class CRepItem_Title : public CRepItem {
public:
    CRepItem_Title();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // Whether the last drawing put the team's name on a line of its own below the title's other words, where
    // not even the whole line left the title the letters that tell the team; for what tells the title's forms
    // apart from outside, never for drawing. Not stored.
    bool DrewTeamOnALineOfItsOwn() const { return *m_DrawnTeamALine; }

    QString m_Text;
    // The team the title names, whose name keeps the form that tells it from the league's other teams; 0
    // for a title that names none.
    WORD m_TeamNumber = 0;

private:
    struct TitleLayout;
    TitleLayout LayOut(ReportDc& dc) const;

    // The title the last measure worked out, for the drawing after it.
    KeptLayout<TitleLayout> m_Layout;
    WorkedOut<bool> m_DrawnTeamALine;
};
