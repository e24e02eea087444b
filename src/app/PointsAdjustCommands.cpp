/*
 * Lets the user change, clear and list the points adjustments that each fixture stores as an array
 * of four numbers. The two commands that change them end in FinishCommand, marking stored data and
 * figures as changed; the report only fills a display list and shows it. Update and Command answer
 * for the same three ids.
 */
#include "app/PointsAdjustCommands.h"

#include <algorithm>

#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Fiddle_Points.h"
#include "league/CFixture.h"
#include "platform/UiHost.h"
#include "reports/lists/CRepItem_Fiddles.h"
#include "shown/DisplayMode.h"

namespace {

const QString kConfirmClearAll =
    QStringLiteral("Please click YES to confirm you wish to remove all points adjustments");
const QString kNoneAdjusted = QStringLiteral("No 'adjusted' points.");

// One non-zero entry is enough: {0, 0, 3, 0} counts as adjusted.
bool IsAdjusted(const CFixture& fixture) {
    return std::any_of(fixture.m_PointsAdjust.begin(), fixture.m_PointsAdjust.end(), [](int v) { return v != 0; });
}

void OnPointsAdjustment(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // Put back before FinishCommand, so an accepted adjustment ends on the round that was current
    // when the command began.
    const BYTE rememberedRound = doc.m_CurrentRound;
    CDlg_SelectRound rounds;
    rounds.m_League = &doc;
    rounds.m_Played = 1;
    rounds.m_ShowAll = FALSE;
    rounds.m_Round = doc.m_CurrentRound + 1;
    if (rounds.DoModal() != IDOK) return;
    CFixture* fixture = doc.SelectFixture(rounds.m_Round, TRUE);
    if (!fixture) return;

    CDlg_Fiddle_Points dlg;
    dlg.m_Shown = &doc;
    dlg.m_pFixture = fixture;
    dlg.m_AdjustHcapA = fixture->m_PointsAdjust[0];
    dlg.m_AdjustHcapB = fixture->m_PointsAdjust[1];
    dlg.m_AdjustScratchA = fixture->m_PointsAdjust[2];
    dlg.m_AdjustScratchB = fixture->m_PointsAdjust[3];
    if (dlg.DoModal() != IDOK) return;
    // The order must match the indices read above: handicap A, handicap B, scratch A, scratch B.
    fixture->m_PointsAdjust = {dlg.m_AdjustHcapA, dlg.m_AdjustHcapB, dlg.m_AdjustScratchA, dlg.m_AdjustScratchB};
    doc.m_CurrentRound = rememberedRound;
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

void OnPointsClearAll(CQuorvelView& view) {
    if (MessageBox(kConfirmClearAll, MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
    CQuorvelDoc& doc = view.GetDocument();
    // Sets all four entries to zero, so IsAdjusted is false for every fixture afterwards.
    for (CFixture* fixture : doc.m_Fixtures) fixture->m_PointsAdjust = {};
    view.ClearBack();
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

void OnPointsReport(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // Emptied first, or a second run would list every match twice.
    doc.DisplayItems(DisplayMode::GeneralItems).RemoveAll();
    int count = 0;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (!IsAdjusted(*fixture)) continue;
        // The item points to the league's own fixture and holds no copy of the numbers.
        doc.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Fiddles>()->m_pFixture = fixture;
        ++count;
    }
    if (count == 0) {
        MessageBox(kNoneAdjusted, MB_OK);
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        view.Repaint();
        return;
    }
    doc.m_ReportTitle = QStringLiteral("%1 %2").arg(count).arg(QStringLiteral("matches with points 'adjusted'."));
    view.ShowDisplay(DisplayMode::GeneralItems);
}

}  // namespace

bool PointsAdjustCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_POINTS_ADJUSTMENT:
            OnPointsAdjustment(view);
            return true;
        case ID_POINTS_CLEAR_ALL:
            OnPointsClearAll(view);
            return true;
        case ID_POINTS_REPORT:
            OnPointsReport(view);
            return true;
        default:
            return false;
    }
}

bool PointsAdjustUpdate(CQuorvelView& view, CmdUI& ui) {
    // False leaves `ui` untouched for ids outside this group.
    if (ui.id != ID_POINTS_ADJUSTMENT && ui.id != ID_POINTS_CLEAR_ALL && ui.id != ID_POINTS_REPORT) return false;
    ui.Enable(view.IsReady());
    return true;
}
