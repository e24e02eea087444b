#include "app/StandingsCommands.h"

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"
#include "shown/DisplayMode.h"

bool StandingsCommand(CQuorvelView& view, int id) {
    if (id != ID_VIEW_STANDINGS) return false;
    // The report is where every other display returns to, so there is nothing to go back to from it.
    view.ClearBack();
    view.ShowDisplay(DisplayMode::CurrentReport);
    return true;
}

bool StandingsUpdate(CQuorvelView& view, CmdUI& ui) {
    if (ui.id != ID_VIEW_STANDINGS) return false;
    ui.SetText(QStringLiteral("Standings"));
    ui.Enable(view.IsReady());
    ui.SetCheck(view.GetDocument().m_DisplayMode == DisplayMode::CurrentReport);
    return true;
}
