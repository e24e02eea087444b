// The current report layout as a display: preparation (generated rows) and pagination with a page
// heading at the top of every page.
#include <memory>
#include <optional>
#include <vector>

#include "displays/Displays.h"
#include "displays/Pagination.h"
#include "league/PlayerGroups.h"
#include "platform/ReportDc.h"
#include "reports/CRepForm.h"
#include "reports/LayoutRounds.h"
#include "reports/PrintInfo.h"
#include "reports/text/BowlerNames.h"
#include "shown/ShownLeague.h"

void PrepareReport(ShownLeague& shown, ReportDc* layingOutFor) {
    if (!shown.m_pCurrentReport) return;
    // Preparing sets the items' choices for the context given (none for an export): a lay-out kept for
    // another context is not the one they now hold.
    shown.LayoutMayHaveMoved();
    // The league's bowlers indexed once for every table that measures its names on the context.
    std::optional<BowlerRivalsScope> rivals;
    if (layingOutFor) rivals.emplace(shown);
    CRepForm& form = *shown.m_pCurrentReport;
    shown.m_ReportTitle = form.m_Name;
    shown.m_HeadingFont = form.m_HeadingFont;
    // Set for the drawing that follows: preparing is part of a paint, print or export, whose ScopedLeagueModes
    // gives the league back the flag its evaluation left.
    shown.m_EnteringAverageCutoffReached =
        shown.m_EnteringAverageCutoffRound != 0 && shown.m_CurrentRound >= shown.m_EnteringAverageCutoffRound ? TRUE
                                                                                                              : FALSE;
    form.RemoveGeneratedItems();
    CountPlayersByCategory(shown);
    shown.m_NumFloatingSubs = shown.BuildFloatingSubsTeam();

    std::vector<std::unique_ptr<CRepItem>> work;
    while (!form.m_Items.IsEmpty()) work.push_back(form.m_Items.DetachAt(0));
    for (std::unique_ptr<CRepItem>& owned : work) {
        CRepItem* item = form.m_Items.AddTail(std::move(owned));
        item->m_Shown = &shown;
        item->Prepare(shown, form.m_Items, layingOutFor);
    }
}

int LayoutReport(ShownLeague& shown, ReportDc& dc) {
    if (!shown.m_pCurrentReport) return 1;
    CRepForm& form = *shown.m_pCurrentReport;
    shown.m_ReportTitle = form.m_Name;
    shown.m_EnteringAverageCutoffReached =
        shown.m_EnteringAverageCutoffRound != 0 && shown.m_CurrentRound >= shown.m_EnteringAverageCutoffRound ? TRUE
                                                                                                              : FALSE;
    PrepareReport(shown, &dc);

    LayoutRounds rounds(shown.m_CurrentRound, shown.m_NumRounds);
    StackedPaging paging;
    paging.keepWithFirstRow = true;
    paging.prepare = [&](CRepItem& item) { item.TakeLayoutRound(rounds); };
    return PaginateStacked(shown, form.m_Items, dc, paging);
}

void DrawReportPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    if (!shown.m_pCurrentReport) return;
    for (CRepItem* item : shown.m_pCurrentReport->m_Items) item->m_Shown = &shown;
    DrawItemsOfPage(shown, shown.m_pCurrentReport->m_Items, dc, info);
}
