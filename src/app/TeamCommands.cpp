#include "app/TeamCommands.h"

#include <array>
#include <utility>

#include "admin/CDlg_Edit_Team.h"
#include "admin/CDlg_Team_Resequence.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "app/ContextRecords.h"
#include "document/CQuorvelDoc.h"
#include "league/CTeam.h"

namespace {

// The league's member orders (m_TeamOrder).
constexpr BYTE kOrderManual = 0;
constexpr BYTE kOrderRepeatLastRound = 3;

// The order commands that set m_TeamOrder to a fixed order, and that order.
constexpr std::array<std::pair<int, BYTE>, 5> kOrderCommands{{
    {ID_TEAM_ORDER_BY_AVERAGE, 2},
    {ID_TEAM_ORDER_BY_ENTERING_AVERAGE, 1},
    {ID_TEAM_ORDER_BY_SURNAME, 4},
    {ID_TEAM_ORDER_BY_FORENAME, 5},
    {ID_TEAM_ORDER_REPEAT_LAST_ROUND, kOrderRepeatLastRound},
}};

const std::pair<int, BYTE>* FindOrderCommand(int id) {
    for (const auto& command : kOrderCommands)
        if (command.first == id) return &command;
    return nullptr;
}

void EditTeam(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CTeam* team = TakeTeam(view);
    if (!team) return;
    CDlg_Edit_Team dlg;
    dlg.m_League = &doc;
    dlg.m_pTeam = team;
    dlg.DoModal();
    // The window stays on the display it showed, with the team as it now stands: the displays hold the
    // team and its fixtures, which an edit neither removes nor replaces.
    // A team made a bye, or no longer one, changes the matches each round has.
    doc.CountFixturesPerRound();
    // The dialog writes as the user types and has no undo: Cancel keeps the changes too.
    FinishCommand(view, (dlg.m_Modified ? LeagueChange::StoredData : LeagueChange::Nothing) | LeagueChange::Figures);
}

void SetOrderManually(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // The order becomes manual first, so the list set here is not sorted again whatever follows.
    doc.m_RepeatLastRoundOrder = FALSE;
    doc.m_TeamOrder = kOrderManual;
    if (CTeam* team = doc.SelectTeam()) {
        CDlg_Team_Resequence dlg;
        dlg.m_League = &doc;
        dlg.m_pTeam = team;
        dlg.DoModal();
    }
    // The order became manual whether or not a team was resequenced.
    FinishCommand(view, LeagueChange::StoredData);
}

void SetOrder(CQuorvelView& view, BYTE order) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.m_TeamOrder = order;
    doc.m_RepeatLastRoundOrder = order == kOrderRepeatLastRound ? TRUE : FALSE;
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

void SwitchSubsAsTeam(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.m_FloatingSubsAsTeam = doc.m_FloatingSubsAsTeam ? FALSE : TRUE;
    // The switch is stored with the league: a change left unmarked would be lost at close.
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

}  // namespace

bool TeamCommand(CQuorvelView& view, int id) {
    if (const auto* order = FindOrderCommand(id)) {
        SetOrder(view, order->second);
        return true;
    }
    switch (id) {
        case ID_TEAM_EDIT:
            EditTeam(view);
            return true;
        case ID_TEAM_ORDER_MANUAL:
            SetOrderManually(view);
            return true;
        case ID_TEAM_SUBS_AS_TEAM:
            SwitchSubsAsTeam(view);
            return true;
        default:
            return false;
    }
}

bool TeamUpdate(CQuorvelView& view, CmdUI& ui) {
    CQuorvelDoc& doc = view.GetDocument();
    if (const auto* order = FindOrderCommand(ui.id)) {
        // Showing the menu writes nothing: the order commands keep the repeat switch in step.
        ui.SetCheck(doc.m_TeamOrder == order->second);
    } else {
        switch (ui.id) {
            case ID_TEAM_EDIT:
                break;
            case ID_TEAM_ORDER_MANUAL:
                ui.SetText(QStringLiteral("Set Manually"));
                break;
            case ID_TEAM_SUBS_AS_TEAM:
                ui.SetCheck(doc.m_FloatingSubsAsTeam != FALSE);
                break;
            default:
                return false;
        }
    }
    ui.Enable(view.IsReady());
    return true;
}
