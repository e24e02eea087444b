// The current report layout as a display: preparation (generated rows) and pagination with a page
// heading at the top of every page.
#include <memory>
#include <vector>

#include "league/PlayerGroups.h"
#include "platform/ReportDc.h"
#include "reports/CRepForm.h"
#include "reports/DisplayPaging.h"
#include "reports/LayoutRounds.h"
#include "reports/PrintInfo.h"
#include "shown/ShownLeague.h"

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

    LayoutRounds rounds(m_CurrentRound, m_NumRounds);
    StackedPaging paging;
    paging.keepWithFirstRow = true;
    paging.prepare = [&](CRepItem& item) { item.TakeLayoutRound(rounds); };
    return PaginateStacked(*this, form.m_Items, dc, paging);
}

void ShownLeague::DrawReportPage(ReportDc& dc, const PrintInfo& info) {
    if (!m_pCurrentReport) return;
    for (CRepItem* item : m_pCurrentReport->m_Items) item->m_Shown = this;
    DrawItemsOfPage(m_pCurrentReport->m_Items, dc, info);
}
