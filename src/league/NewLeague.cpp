// Starting a new league: the document's flows that ask the user through the administration dialogs.
// They are the league layer's one named exception to the layers, beside the dialog runners, and stay
// in this file so that the exception stays visible.
#include "admin/CDlg_Duration.h"
#include "league/CQuorvelDoc.h"

BOOL CQuorvelDoc::GenerateSchedule() {
    CDlg_Duration dlg;
    dlg.m_Teams = m_NumTeams;
    dlg.m_RoundsPerDate = m_RoundsPerDate;
    if (dlg.DoModal() != IDOK) return FALSE;
    BuildSchedule(
        ScheduleChoice{dlg.m_Rounds, dlg.m_Frequency, dlg.m_StartTime, static_cast<int>(dlg.m_RoundsPerDate)});
    return TRUE;
}
