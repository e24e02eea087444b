/*
 * Carries out the accounts, treasurer and arrears commands of the view and sets the state of their
 * menu entries. The two displays are built into the document first and shown afterwards, while the
 * dialogs work on the document directly. AccountsCommand and AccountsUpdate both return false for
 * an id they do not know, so the caller can tell that it was not handled here.
 */
#include "app/AccountsCommands.h"

#include <memory>

#include "admin/ArrearsDialog.h"
#include "admin/CDlg_Accounts_Admin.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "displays/Displays.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/UiHost.h"
#include "reports/lists/CRepItem_Treas1.h"
#include "reports/lists/CRepItem_Treas2.h"
#include "reports/lists/CRepItem_Treas3.h"
#include "shown/DisplayMode.h"

namespace {

void ShowAccounts(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    view.ClearBack();
    BuildAccountsStatement(doc);
    view.ShowDisplay(DisplayMode::Accounts);
}

void LeagueAccounts(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    {
        // The block ends the dialog's life before the statement is rebuilt below.
        CDlg_Accounts_Admin dlg;
        dlg.m_League = &doc;
        dlg.m_TreasurerListsPlayers = doc.m_TreasurerListsPlayers;
        dlg.DoModal();
        // Copied back whatever DoModal returned, so the choice is kept however the dialog was
        // closed.
        doc.m_TreasurerListsPlayers = dlg.m_TreasurerListsPlayers;
    }
    // The statement on the screen is made again from what was posted and stays where it was shown.
    if (doc.m_DisplayMode == DisplayMode::Accounts) {
        BuildAccountsStatement(doc);
        view.Repaint();
    }
}

void Treasurer(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_SelectRound picker;
    picker.m_League = &doc;
    picker.m_Played = 0;
    picker.m_ShowAll = TRUE;
    // Proposes the round after the last one played, counting from 0: with 5 of 20 rounds played,
    // index 5. Once all are played it falls back to the first.
    picker.m_Round = doc.m_CurrentRound < doc.m_NumRounds ? doc.m_CurrentRound : 0;
    if (picker.DoModal() != IDOK) return;
    const WORD round = static_cast<WORD>(picker.m_Round);
    // The sheet is made aside: a round that cannot be shown leaves the sheet on display as it was.
    ObjectList<CRepItem> sheet;
    // The order of insertion is the order on the sheet: one opening item, one item for each
    // fixture of the round, one closing item.
    sheet.Emplace<CRepItem_Treas1>(round);
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != round) continue;
        // A position round gets its teams late, and a team number of 0 means one is still open.
        // One such fixture abandons the whole sheet, with the display mode unchanged.
        if (fixture->m_PositionRound && (fixture->m_TeamA == 0 || fixture->m_TeamB == 0)) {
            MessageBox(QStringLiteral("Position week has not been set. No teams available for Treasurer report"),
                       MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        sheet.Emplace<CRepItem_Treas2>(round, fixture, doc.m_TreasurerListsPlayers);
    }
    sheet.Emplace<CRepItem_Treas3>(round);
    // Replaces the old items in one move, only after every fixture has passed the check.
    doc.DisplayItems(DisplayMode::Treasurer) = std::move(sheet);
    view.ShowDisplay(DisplayMode::Treasurer);
}

// The clicked record when the command came from the right-click menu, else the one the picker gives.
template <typename Record>
Record* TakeRecord(CQuorvelView& view, Record* clicked, Record* (CQuorvelDoc::*pick)()) {
    if (view.m_ContextCommand) {
        // The flag serves one command. Left set, the next command from elsewhere would take the
        // clicked record and skip the picker.
        view.m_ContextCommand = FALSE;
        return clicked;
    }
    return (view.GetDocument().*pick)();
}

void PlayerArrears(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CPlayer* player = TakeRecord(view, doc.m_pSelectedPlayer, &CQuorvelDoc::SelectPlayer);
    // Null comes from a picker that gave no player or a click that had none; the command then ends
    // without opening the dialog or finishing.
    if (!player) return;
    CDlg_Player_Arrears dlg;
    dlg.m_League = &doc;
    dlg.m_pPlayer = player;
    dlg.DoModal();
    // The dialog marks the league when it changes the arrears.
    FinishCommand(view, LeagueChange::AlreadyMarked);
}

void TeamArrears(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CTeam* team = TakeRecord(view, doc.m_pSelectedTeam, &CQuorvelDoc::SelectTeam);
    // As for players, no team means nothing to do.
    if (!team) return;
    CDlg_Team_Arrears dlg;
    dlg.m_League = &doc;
    dlg.m_pTeam = team;
    dlg.DoModal();
    // The dialog marks the league when it changes the arrears.
    FinishCommand(view, LeagueChange::AlreadyMarked);
}

}  // namespace

// True means the id belongs here, even when the user cancelled the dialog or the treasurer sheet
// could not be made.
bool AccountsCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_LEAGUE_ACCOUNTS:
            LeagueAccounts(view);
            return true;
        case ID_VIEW_ACCOUNTS:
            ShowAccounts(view);
            return true;
        case ID_VIEW_TREASURER:
            Treasurer(view);
            return true;
        case ID_PLAYER_ARREARS:
            PlayerArrears(view);
            return true;
        case ID_TEAM_ARREARS:
            TeamArrears(view);
            return true;
        default:
            return false;
    }
}

bool AccountsUpdate(CQuorvelView& view, CmdUI& ui) {
    // The tick follows the display now on screen, so at most one of the two view entries carries
    // it.
    const DisplayMode mode = view.GetDocument().m_DisplayMode;
    switch (ui.id) {
        case ID_VIEW_ACCOUNTS:
            ui.SetText(QStringLiteral("Accounts"));
            ui.SetCheck(mode == DisplayMode::Accounts);
            break;
        case ID_VIEW_TREASURER:
            ui.SetCheck(mode == DisplayMode::Treasurer);
            break;
        case ID_PLAYER_ARREARS:
        case ID_TEAM_ARREARS:
            ui.SetText(QStringLiteral("Arrears"));
            break;
        // Needs neither text nor tick, but has to be listed to reach the Enable call instead of
        // the default.
        case ID_LEAGUE_ACCOUNTS:
            break;
        default:
            return false;
    }
    // Reached only for the five ids above; entries of other commands are left untouched.
    ui.Enable(view.IsReady());
    return true;
}
