/*
 * Switches the view to the league details and keeps the menu item's state in step.
 */
#include "app/LeagueDetailsCommands.h"

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"
#include "shown/DisplayMode.h"

namespace {}  // namespace

bool LeagueDetailsCommand(CQuorvelView& view, int id) {
    if (id != ID_VIEW_LEAGUE_DETAILS) return false;
    view.ClearBack();
    view.ShowDisplay(DisplayMode::LeagueDetails);
    return true;
}

bool LeagueDetailsUpdate(CQuorvelView& view, CmdUI& ui) {
    if (ui.id != ID_VIEW_LEAGUE_DETAILS) return false;
    ui.SetText(QStringLiteral("League Details"));
    // A view that is not ready still claims the id, so the command is disabled rather than passed
    // on.
    ui.Enable(view.IsReady());
    ui.SetCheck(view.GetDocument().m_DisplayMode == DisplayMode::LeagueDetails);
    return true;
}
