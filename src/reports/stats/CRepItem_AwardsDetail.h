#pragma once

#include <memory>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"
#include "reports/stats/AwardsListLayout.h"

class CAwardData;

// One issued award of an individual awards list, generated behind the awards item at every preparation
// and never stored.
class CRepItem_AwardsDetail : public CRepItem {
public:
    CRepItem_AwardsDetail() { m_Generated = TRUE; }

    // One line of its font, or as many as the list's layout takes, below the captions where it carries them.
    int GetHeight(ReportDc& dc) override;
    // Winner, award, date played, score and average; a table of its own in HTML, written by the part that
    // starts the award.
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // A line that opens a page the list runs on to draws the list's captions above itself.
    bool CarryCaptions(bool opensPage) override;
    // Whether the lay-out last had this line carry the list's captions on to the page it opens.
    bool CarriesCaptions() const { return *m_CarriesCaptions; }
    // An award whose lines under the captions are taller than a page (the largest sizes) keeps the lines that
    // stand above the page's foot and carries the rest on in a part of its own, under the captions again; an
    // award a page holds moves to it whole.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Whether this is a part of an award that a page broke, carrying its lines on.
    bool CarriesAwardOn() const { return m_Lines->first > 0; }

    // The award, the fonts and the layout; not the lines a page broke it at.
    void CopyFrom(const CRepItem_AwardsDetail& other);

    // Not owned: an award of the league's lists, which do not change between a preparation and the
    // drawing that follows it; the next preparation makes the row again.
    CAwardData* m_pAward = nullptr;
    CFontData m_Font;  // the awards item's detail font
    // The list's captions' font, for the captions it carries on to a page: the awards item's header font, or
    // that font smaller where the captions would leave a page too little room for an award.
    CFontData m_CaptionFont;
    // The list's, as its preparation chose it; as set where nothing was laid out.
    AwardsListLayout m_Layout;

private:
    WorkedOut<bool> m_CarriesCaptions;  // set by the lay-out
    // The lines of its award this part draws, where a page broke it; set by the lay-out.
    WorkedOut<RowRange> m_Lines;
    int LinesEnd() const { return m_Lines->end.value_or(m_Layout.Lines()); }
    // The height of a part drawing lines [first, end), below the captions where it carries them.
    int PartHeight(ReportDc& dc, int first, int end);
};
