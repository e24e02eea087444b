/*
 * Fills the document's lists of display items for player sheets, team details and the captains
 * list, then has the view show the filled list. SheetDisplayCommand routes a menu id to a handler,
 * which takes its records from a right-click, a picker or the league's teams. Except when a picker
 * is closed without a choice, a handler empties its list before adding items, so sheets from an
 * earlier command don't mix with the new ones. The items point at the document's own players and
 * teams.
 */
#include "app/SheetDisplayCommands.h"

#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CDlg_Select_Players.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/UiHost.h"
#include "reports/lists/CRepItem_Captains.h"
#include "reports/lists/CRepItem_TeamDets.h"
#include "reports/lists/CRepItem_TeamGraphic.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/DisplayMode.h"

namespace {

// Short team details put no more than three teams on a page.
constexpr BYTE kMostShortDetailsPerPage = 3;

void AddSheet(CQuorvelDoc& doc, CPlayer* player) {
    auto* sheet = doc.DisplayItems(DisplayMode::PlayerDetails).Emplace<CRepItem_Player>();
    sheet->m_Shown = &doc;
    sheet->m_Player = player;
}

// A display that a picker closed without a choice falls back to the current report, shown anew by the
// repaint; any other display stays where it was.
void LeaveDisplay(CQuorvelDoc& doc, DisplayMode mode) {
    if (doc.m_DisplayMode == mode) doc.m_DisplayMode = DisplayMode::CurrentReport;
}

// Whether the command came from the right-click menu with a record of its kind; the flag is used up
// either way, so a command from the menu bar never takes a record clicked earlier.
template <typename T>
T* TakeClicked(CQuorvelView& view, T* clicked) {
    const bool context = view.m_ContextCommand != FALSE;
    view.m_ContextCommand = FALSE;
    // A right-click that left no record selected also gives null, so the caller goes on to its
    // picker.
    return context ? clicked : nullptr;
}

void OnPlayerDisplay(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    if (CPlayer* clicked = TakeClicked(view, doc.m_pSelectedPlayer)) {
        doc.DisplayItems(DisplayMode::PlayerDetails).RemoveAll();
        AddSheet(doc, clicked);
        // Saved before the display changes, while the view is still on the page that was clicked.
        view.SaveBack();
        view.ShowDisplay(DisplayMode::PlayerDetails);
        return;
    }
    // Cleared first, so that a selection left from an earlier command can't pass the test below as
    // this dialog's choice.
    doc.m_pSelectedPlayers.reset();
    CDlg_Select_Players dlg;
    dlg.m_Shown = &doc;
    if (dlg.DoModal() != IDOK || dlg.m_SelectedCount == 0 || !doc.m_pSelectedPlayers) {
        LeaveDisplay(doc, DisplayMode::PlayerDetails);
        view.Repaint();
        return;
    }
    doc.DisplayItems(DisplayMode::PlayerDetails).RemoveAll();
    for (CPlayer* player : *doc.m_pSelectedPlayers)
        if (player) AddSheet(doc, player);
    view.ShowDisplay(DisplayMode::PlayerDetails);
}

// Makes one sheet per member found, in team order and then member order. Nothing filters
// duplicates: a player listed in two of the chosen teams gets two sheets.
void OnPlayerDisplayByTeam(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    if (doc.SelectTeams() == 0 || !doc.m_pSelectedTeams) {
        LeaveDisplay(doc, DisplayMode::PlayerDetails);
        view.ClearBack();
        view.Repaint();
        return;
    }
    doc.DisplayItems(DisplayMode::PlayerDetails).RemoveAll();
    for (const CTeam* team : *doc.m_pSelectedTeams) {
        if (!team) continue;
        // A member number naming nobody gets no sheet.
        for (WORD number : team->m_Members)
            if (CPlayer* player = doc.FindPlayer(number)) AddSheet(doc, player);
    }
    // Teams were chosen but none gave a player. The old sheets are already gone, so a view showing
    // them has to leave that display rather than stay on an empty list.
    if (doc.DisplayItems(DisplayMode::PlayerDetails).IsEmpty()) {
        MessageBox(QStringLiteral("No team has players assigned yet!"));
        LeaveDisplay(doc, DisplayMode::PlayerDetails);
        view.Repaint();
        return;
    }
    view.ShowDisplay(DisplayMode::PlayerDetails);
}

// Item can be any display item with m_Shown and m_pTeam, which lets both kinds of team details
// share this code.
template <typename Item>
void AddTeamItemOf(CQuorvelDoc& doc, CTeam* team) {
    auto* item = doc.DisplayItems(DisplayMode::ItemList).Emplace<Item>();
    item->m_Shown = &doc;
    item->m_pTeam = team;
}

void AddTeamItem(CQuorvelDoc& doc, CTeam* team, bool full) {
    if (full)
        AddTeamItemOf<CRepItem_TeamGraphic>(doc, team);
    else
        AddTeamItemOf<CRepItem_TeamDets>(doc, team);
}

void OnTeamDetails(CQuorvelView& view, bool full) {
    CQuorvelDoc& doc = view.GetDocument();
    // A clicked team returns from this branch, so the stored items per page below stay untouched
    // by a right-click.
    if (CTeam* clicked = TakeClicked(view, doc.m_pSelectedTeam)) {
        doc.DisplayItems(DisplayMode::ItemList).RemoveAll();
        AddTeamItem(doc, clicked, full);
        view.SaveBack();
        view.ShowDisplay(DisplayMode::ItemList);
        return;
    }
    if (doc.SelectTeams() == 0 || !doc.m_pSelectedTeams) {
        LeaveDisplay(doc, DisplayMode::ItemList);
        view.ClearBack();
        view.Repaint();
        return;
    }
    // The condition covers both tests: full details, or a stored value above the limit, give 1.
    // Short details with 2 stored keep 2; with 4 stored they drop to 1, not to 3. Full details
    // with 2 stored also give 1, and short details later read that same field.
    const BYTE perPage = full || doc.m_RecapSheetsPerPage > kMostShortDetailsPerPage ? 1 : doc.m_RecapSheetsPerPage;
    // The items per page are stored with the league: a change left unmarked would be lost at close.
    if (perPage != doc.m_RecapSheetsPerPage) {
        doc.m_RecapSheetsPerPage = perPage;
        FinishCommand(view, LeagueChange::StoredData | LeagueChange::KeepScreen);
    }
    doc.DisplayItems(DisplayMode::ItemList).RemoveAll();
    for (CTeam* team : *doc.m_pSelectedTeams)
        if (team) AddTeamItem(doc, team, full);
    view.ShowDisplay(DisplayMode::ItemList);
}

// Deals the playing teams into items of kColumns teams, in league order. Were kColumns 3, seven
// playing teams would make items of 3, 3 and 1.
void OnCaptainsList(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.DisplayItems(DisplayMode::CaptainsList).RemoveAll();
    CRepItem_Captains* item = nullptr;
    int column = 0;
    for (CTeam* team : doc.m_Teams) {
        // A BYE team has no captain to call.
        if (team->m_Bye) continue;
        if (!item) {
            item = doc.DisplayItems(DisplayMode::CaptainsList).Emplace<CRepItem_Captains>();
            item->m_Shown = &doc;
            // An empty font slot leaves the item with the font it was constructed with.
            if (const CFontData* font = doc.m_pFontSlots[FontSlot::CaptainsReportHddr].get())
                item->m_HeaderFont = *font;
            if (const CFontData* font = doc.m_pFontSlots[FontSlot::CaptainsReportDets].get())
                item->m_DetailFont = *font;
            column = 0;
        }
        item->m_pTeam[static_cast<std::size_t>(column++)] = team;
        // A full item stays in the list; only the local pointer is dropped, so the next playing
        // team starts a new item at column 0. This keeps the index below kColumns.
        if (column == CRepItem_Captains::kColumns) item = nullptr;
    }
    doc.m_ReportTitle = QStringLiteral("Captains Contact List");
    view.ShowDisplay(DisplayMode::CaptainsList);
}

}  // namespace

// True means the id belongs here, even if the user closed the picker without choosing.
bool SheetDisplayCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_PLAYER_DISPLAY:
            OnPlayerDisplay(view);
            return true;
        case ID_PLAYER_DISPLAY_BY_TEAM:
            OnPlayerDisplayByTeam(view);
            return true;
        case ID_TEAM_SHORT_DETAILS:
            OnTeamDetails(view, false);
            return true;
        case ID_TEAM_FULL_DETAILS:
            OnTeamDetails(view, true);
            return true;
        case ID_TEAM_CAPTAINS_LIST:
            OnCaptainsList(view);
            return true;
        default:
            return false;
    }
}

// Handles the same ids as SheetDisplayCommand, so a command added there needs its case here too.
bool SheetDisplayUpdate(CQuorvelView& view, CmdUI& ui) {
    switch (ui.id) {
        case ID_PLAYER_DISPLAY:
        case ID_PLAYER_DISPLAY_BY_TEAM:
        case ID_TEAM_SHORT_DETAILS:
        case ID_TEAM_FULL_DETAILS:
        case ID_TEAM_CAPTAINS_LIST:
            ui.Enable(view.IsReady());
            return true;
        default:
            return false;
    }
}
