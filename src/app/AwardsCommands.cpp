#include "app/AwardsCommands.h"

#include "admin/CDlg_Awards.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"

bool AwardsCommand(CQuorvelView& view, int id) {
    if (id != ID_LEAGUE_AWARDS) return false;
    CQuorvelDoc& doc = view.GetDocument();
    {
        CDlg_Awards dlg;
        dlg.m_League = &doc;
        dlg.DoModal();
    }
    // Categories are committed, and the league marked, on their pages whatever closes the dialog: the
    // awards follow them.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
    return true;
}

bool AwardsUpdate(CQuorvelView& view, CmdUI& ui) {
    if (ui.id != ID_LEAGUE_AWARDS) return false;
    ui.Enable(view.IsReady());
    return true;
}
