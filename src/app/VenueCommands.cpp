/*
 * Carries out the Venues menu and sets the state of its entries. The report commands empty the
 * document's GeneralItems list, refill it with one item for each venue or player line, and then
 * show that display under a new title. Commands that change the league's data directly end in
 * FinishCommand, which is told what kind of change was made. VenueCommand and VenueUpdate must
 * answer the same ids, since one runs an entry and the other enables it.
 */
#include "app/VenueCommands.h"

#include "admin/CDlg_Assign_Venues.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Rankings.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CVenue.h"
#include "league/PlayerStatus.h"
#include "platform/UiHost.h"
#include "reports/lists/CRepItem_Venue.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/CRepItem_Venue_Stats.h"
#include "shown/DisplayMode.h"

namespace {

// The last step of each report here: the items must be in the list and their figures computed
// before this call. The title is set first, so the display comes up under its own.
void ShowGeneralItems(CQuorvelView& view, const QString& title) {
    view.GetDocument().m_ReportTitle = title;
    view.ShowDisplay(DisplayMode::GeneralItems);
}

void DisplayDetails(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // The reports in this file share this one list, so each empties it first; otherwise the items
    // of the report shown before would stay in front of the new ones.
    doc.DisplayItems(DisplayMode::GeneralItems).RemoveAll();
    for (CVenue* venue : doc.m_Venues) doc.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue>(venue);
    ShowGeneralItems(view, QStringLiteral("Venue Reports"));
}

void VenueStats(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.DisplayItems(DisplayMode::GeneralItems).RemoveAll();
    for (CVenue* venue : doc.m_Venues) {
        auto* stats = doc.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue_Stats>(venue);
        // The item is given its league before it is asked to collect its statistics.
        stats->m_Shown = &doc;
        stats->CollectStatistics();
    }
    ShowGeneralItems(view, QStringLiteral("Venue Reports"));
}

// Adds an item with the league and the venue fonts set and leaves its kind to the caller: a block
// for a venue takes m_pVenue and a row count, a line for a player takes m_LineMode and m_pPlayer.
CRepItem_Venue_Hi_Stats* AddHiStats(CQuorvelDoc& doc) {
    auto* item = doc.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Venue_Hi_Stats>();
    item->m_Shown = &doc;
    item->m_HeadingFont = doc.m_VenueHeaderFont;
    item->m_DetailFont = doc.m_VenueDetailFont;
    return item;
}

void VenueHighScores(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    ComputeVenueHighScores(doc);
    doc.DisplayItems(DisplayMode::GeneralItems).RemoveAll();
    for (CVenue* venue : doc.m_Venues) {
        CRepItem_Venue_Hi_Stats* block = AddHiStats(doc);
        block->m_pVenue = venue;
        // The row count comes from the league's setting alone, so each venue's block has the same
        // number of rows, however few scores were bowled there.
        block->m_Rows = CRepItem_Venue_Hi_Stats::RowsFor(doc.m_VenueStatsCount);
    }
    ShowGeneralItems(view, QStringLiteral("Venue Hi Stats"));
}

// Resigned is tested as a bit, so other status bits set along with it make no difference.
bool ActiveHuman(const CPlayer& player) {
    return player.m_RobotNumber == 0 && !(player.m_Status & PlayerStatus::Resigned);
}

void VenueAverages(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.DisplayItems(DisplayMode::GeneralItems).RemoveAll();
    // The loops below pick players by m_RankPosition, so the ranking has to run before them.
    RankPlayersByName(doc);
    int count = 0;
    for (const CPlayer* player : doc.m_Players) count += ActiveHuman(*player) ? 1 : 0;
    for (int position = 1; position <= count; ++position) {
        // The player list is not in rank order, so it is searched once for each position. The
        // search stops at the first player found there, which gives a position one line at most.
        for (CPlayer* player : doc.m_Players) {
            if (player->m_RankPosition != position) continue;
            if (ActiveHuman(*player)) {
                CRepItem_Venue_Hi_Stats* line = AddHiStats(doc);
                line->m_LineMode = TRUE;
                line->m_pPlayer = player;
                line->m_Rows = 0;
            }
            break;
        }
    }
    ComputeVenueHighScores(doc);
    ShowGeneralItems(view, QStringLiteral("Individual Averages by Venue."));
}

void DeleteVenue(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CVenue* venue = doc.SelectVenue();
    // Nothing has been changed yet, so leaving without a chosen venue needs no FinishCommand.
    if (!venue) return;
    int allocated = 0;
    for (const CFixture* fixture : doc.m_Fixtures) allocated += fixture->m_VenueId == venue->m_Id ? 1 : 0;
    // Asked only when fixtures use the venue: with 3 of them the text begins "3 fixtures allocated
    // to this Venue." No is the default button, and any answer but Yes leaves everything as it
    // was.
    if (allocated > 0 && MessageBox(QStringLiteral("%1 %2").arg(allocated).arg(
                                        QStringLiteral("fixtures allocated to this Venue.  Remove them?")),
                                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    // The fixtures stay in the league and only lose their venue, 0 standing for none. This runs
    // before the removal because it still reads the venue's id, and it leaves no fixture pointing
    // to a venue that is gone.
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_VenueId == venue->m_Id) fixture->m_VenueId = 0;
    doc.m_Venues.Remove(venue);
    // The venue took the displays with it: the current report shows.
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

void AssignToRounds(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Assign_Venues dlg;
    dlg.m_League = &doc;
    dlg.DoModal();
    // The dialog changes the matches as it goes, whichever button closes it.
    FinishCommand(view, dlg.m_Changed ? LeagueChange::StoredData : LeagueChange::Nothing);
}

void SwitchShowInReports(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.m_ShowVenueInReports = doc.m_ShowVenueInReports ? FALSE : TRUE;
    FinishCommand(view, LeagueChange::StoredData);
}

}  // namespace

bool VenueCommand(CQuorvelView& view, int id) {
    CQuorvelDoc& doc = view.GetDocument();
    switch (id) {
        case ID_VENUES_ADD:
            doc.AddVenue();
            // The details are rebuilt whatever came of the dialog, as its outcome is not looked at
            // here; the same holds for editing.
            DisplayDetails(view);
            return true;
        case ID_VENUES_EDIT:
            doc.EditVenue();
            DisplayDetails(view);
            return true;
        case ID_VENUES_DELETE:
            DeleteVenue(view);
            return true;
        case ID_VENUES_DISPLAY_DETAILS:
            DisplayDetails(view);
            return true;
        case ID_VENUES_STATS:
            VenueStats(view);
            return true;
        case ID_VENUES_ASSIGN_ROUNDS:
            AssignToRounds(view);
            return true;
        case ID_VENUES_DISPLAY_REPORT:
            VenueHighScores(view);
            return true;
        case ID_VENUES_DESIGN_REPORT:
            // On the menu, enabled, and without a report designer of its own yet.
            return true;
        case ID_VENUES_AVERAGES:
            VenueAverages(view);
            return true;
        case ID_VENUES_SHOW_IN_REPORTS:
            SwitchShowInReports(view);
            return true;
        default:
            return false;
    }
}

bool VenueUpdate(CQuorvelView& view, CmdUI& ui) {
    const CQuorvelDoc& doc = view.GetDocument();
    const bool ready = view.IsReady();
    // Apart from adding, the entries work on existing venues and are disabled while the league has
    // none.
    const bool venues = ready && !doc.m_Venues.IsEmpty();
    switch (ui.id) {
        case ID_VENUES_ADD:
            ui.Enable(ready);
            return true;
        case ID_VENUES_SHOW_IN_REPORTS:
            ui.Enable(venues);
            // The tick needs a venue as well as the switch, so a disabled entry shows no tick even
            // when the switch is stored as on.
            ui.SetCheck(venues && doc.m_ShowVenueInReports);
            return true;
        case ID_VENUES_DELETE:
        case ID_VENUES_EDIT:
        case ID_VENUES_DISPLAY_DETAILS:
        case ID_VENUES_STATS:
        case ID_VENUES_ASSIGN_ROUNDS:
        case ID_VENUES_DISPLAY_REPORT:
        case ID_VENUES_DESIGN_REPORT:
        case ID_VENUES_AVERAGES:
            ui.Enable(venues);
            return true;
        default:
            return false;
    }
}
