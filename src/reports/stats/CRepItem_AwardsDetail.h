#pragma once

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/WorkedOut.h"
#include "reports/stats/AwardsListLayout.h"

class CAwardData;

// One issued award of an individual awards list, generated behind the awards item at every preparation
// and never stored.
class CRepItem_AwardsDetail : public CRepItem {
public:
    CRepItem_AwardsDetail() { m_Generated = TRUE; }

    // One line of its font, two where the list's layout takes a second line.
    int GetHeight(ReportDc& dc) override;
    // Winner, award, date played, score and average; a table of its own in HTML.
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // A line that opens a page the list runs on to draws the list's captions above itself.
    bool CarryCaptions(bool opensPage) override;
    // Whether the lay-out last had this line carry the list's captions on to the page it opens.
    bool CarriesCaptions() const { return *m_CarriesCaptions; }

    // Not owned: an award of the league's lists, which do not change between a preparation and the
    // drawing that follows it; the next preparation makes the row again.
    CAwardData* m_pAward = nullptr;
    CFontData m_Font;         // the awards item's detail font
    CFontData m_CaptionFont;  // the awards item's header font, for the captions it carries on to a page
    // The list's, as its preparation chose it; as set where nothing was laid out.
    AwardsListLayout m_Layout;

private:
    WorkedOut<bool> m_CarriesCaptions;  // set by the lay-out
};
