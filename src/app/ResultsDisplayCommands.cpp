/*
 * Fills the Results display with one item per matching fixture, picked either by round or by team,
 * and then shows it. Both paths empty the display's item list, set the report and results titles,
 * and walk the league's fixtures in their stored order, leaving out byes. The list is emptied only
 * once the choices are made, so a cancelled dialog leaves the earlier items in place.
 */
#include "app/ResultsDisplayCommands.h"

#include <algorithm>
#include <set>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Rounds.h"
#include "document/CQuorvelDoc.h"
#include "document/PickerLists.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "shown/DisplayMode.h"

namespace {

void OnResultsByRound(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_SelectRound dlg;
    dlg.m_League = &doc;
    dlg.m_Played = 1;
    dlg.m_ShowAll = FALSE;
    dlg.m_Round = doc.m_CurrentRound;
    if (dlg.DoModal() != IDOK) return;
    doc.DisplayItems(DisplayMode::Results).RemoveAll();
    doc.m_ReportTitle = QStringLiteral("%1 %2").arg(QStringLiteral("Results for Round")).arg(dlg.m_Round);
    doc.m_ResultsTitle = doc.m_ReportTitle;
    // No single team owns a round's page, so the number left by an earlier by-team page is
    // cleared.
    doc.m_ResultsTitleTeam = 0;
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == dlg.m_Round && !fixture->IsByeMatch())
            doc.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = fixture;
    view.ShowDisplay(DisplayMode::Results);
}

// Cancelling by team lands here after Back has been cleared, whereas cancelling by round leaves
// the display as it was.
void ReturnToCurrentReport(CQuorvelView& view) {
    view.GetDocument().m_DisplayMode = DisplayMode::CurrentReport;
    view.Repaint();
}

void OnResultsByTeam(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CTeam* team = nullptr;
    std::set<int> rounds;
    // Read before either branch resets the flag; left set, it would make a later menu command skip
    // the team picker.
    const bool everyRound = view.m_ContextCommand && doc.m_pSelectedTeam;
    if (everyRound) {
        // The team clicked on a results page, with every round; Back returns to that page.
        team = doc.m_pSelectedTeam;
        view.m_ContextCommand = FALSE;
        view.SaveBack();
    } else {
        view.m_ContextCommand = FALSE;
        team = doc.SelectTeam();
        view.ClearBack();
        if (!team) return ReturnToCurrentReport(view);
        CDlg_Select_Rounds dlg;
        dlg.m_League = &doc;
        dlg.m_PlayedOnly = TRUE;
        dlg.m_ShowAll = TRUE;
        if (dlg.DoModal() != IDOK) return ReturnToCurrentReport(view);
        rounds.insert(dlg.m_Rounds.begin(), dlg.m_Rounds.end());
    }
    doc.DisplayItems(DisplayMode::Results).RemoveAll();
    doc.m_ReportTitle = QStringLiteral("%1 for %2").arg(QStringLiteral("Results"), team->m_Name);
    doc.m_ResultsTitle = doc.m_ReportTitle;
    doc.m_ResultsTitleTeam = team->m_Number;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->IsByeMatch()) continue;
        // The set stays empty on the right-click path, so it is consulted only after the picker;
        // there, an empty choice lists nothing.
        if (!everyRound && !rounds.count(fixture->m_Round)) continue;
        // The team's own side must be played: for team 3 as side B with only side A entered, both
        // tests fail and the match is left out.
        const bool asA = fixture->m_TeamA == team->m_Number && fixture->m_PlayedA;
        const bool asB = fixture->m_TeamB == team->m_Number && fixture->m_PlayedB;
        if (asA || asB) doc.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = fixture;
    }
    view.ShowDisplay(DisplayMode::Results);
}

}  // namespace

bool ResultsDisplayCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_RESULTS_BY_ROUND:
            OnResultsByRound(view);
            return true;
        case ID_RESULTS_BY_TEAM:
            OnResultsByTeam(view);
            return true;
        default:
            return false;
    }
}

bool ResultsDisplayUpdate(CQuorvelView& view, CmdUI& ui) {
    // Other ids return false with their menu item untouched.
    if (ui.id != ID_RESULTS_BY_ROUND && ui.id != ID_RESULTS_BY_TEAM) return false;
    ui.Enable(view.IsReady());
    return true;
}
