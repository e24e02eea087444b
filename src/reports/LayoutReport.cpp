// The current report layout as a display: preparation (generated rows) and pagination with a page
// heading at the top of every page.
#include <memory>
#include <vector>

#include "league/PlayerGroups.h"
#include "platform/ReportDc.h"
#include "reports/CRepForm.h"
#include "reports/DisplayPaging.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "shown/ShownLeague.h"

namespace {

// A round that a report item can show, or 0 (nothing to show).
BYTE ShownRound(int round, int numRounds) {
    return round >= 1 && round <= numRounds ? static_cast<BYTE>(round) : 0;
}

}  // namespace

void ShownLeague::PrepareReport() {
    if (!m_pCurrentReport) return;
    CRepForm& form = *m_pCurrentReport;
    m_ReportTitle = form.m_Name;
    // Set for the drawing that follows: preparing is part of a paint, print or export, whose ScopedLeagueModes
    // gives the league back the flag its evaluation left.
    m_EnteringAverageCutoffReached =
        m_EnteringAverageCutoffRound != 0 && m_CurrentRound >= m_EnteringAverageCutoffRound ? TRUE : FALSE;
    form.RemoveGeneratedItems();
    CountPlayersByCategory(*this);
    m_NumFloatingSubs = BuildFloatingSubsTeam();

    std::vector<std::unique_ptr<CRepItem>> work;
    while (!form.m_Items.IsEmpty()) work.push_back(form.m_Items.DetachAt(0));
    for (std::unique_ptr<CRepItem>& owned : work) {
        CRepItem* item = form.m_Items.AddTail(std::move(owned));
        item->m_Shown = this;
        item->Prepare(*this, form.m_Items);
    }
}

int ShownLeague::LayoutReport(ReportDc& dc, int) {
    if (!m_pCurrentReport) return 1;
    CRepForm& form = *m_pCurrentReport;
    m_ReportTitle = form.m_Name;
    m_HeadingFont = form.m_HeadingFont;
    m_EnteringAverageCutoffReached =
        m_EnteringAverageCutoffRound != 0 && m_CurrentRound >= m_EnteringAverageCutoffRound ? TRUE : FALSE;
    PrepareReport();

    // Successive items of one sort show successive rounds: fixtures forward from the next round,
    // result summaries backward from the current one.
    int nextFixtures = m_CurrentRound + 1;
    int scratchSummary = m_CurrentRound;
    int handicapSummary = m_CurrentRound;
    StackedPaging paging;
    paging.keepWithFirstRow = true;
    paging.prepare = [&](CRepItem& item) {
        if (auto* fixtures = dynamic_cast<CRepItem_FixWeek*>(&item)) {
            fixtures->m_Round = m_CurrentRound >= m_NumRounds ? 0 : ShownRound(nextFixtures, m_NumRounds);
            ++nextFixtures;
        } else if (auto* summary = dynamic_cast<CRepItem_ResultSummary*>(&item)) {
            int& round = summary->ShowsHandicap() ? handicapSummary : scratchSummary;
            summary->SetShownRound(ShownRound(round, m_NumRounds));
            --round;
        }
    };
    return PaginateStacked(*this, form.m_Items, dc, paging);
}

void ShownLeague::DrawReportPage(ReportDc& dc, const PrintInfo& info) {
    if (!m_pCurrentReport) return;
    for (CRepItem* item : m_pCurrentReport->m_Items) item->m_Shown = this;
    DrawItemsOfPage(m_pCurrentReport->m_Items, dc, info);
}
