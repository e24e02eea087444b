#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "admin/CDlg_Lane_Print_Dets.h"
#include "admin/CDlg_PlayerListDetails.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Players.h"
#include "document/CDlg_Select_Rounds.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "platform/DialogDriver.h"
#include "platform/HeadlessHost.h"
#include "reports/CRepForm.h"
#include "reports/LayoutItemClasses.h"
#include "shown/DisplayMode.h"

// Every display the menus offer, as a person reaches it: for the tests that draw them all.

// A layout holding one item of every class a layout may hold, named "Every item".
inline std::unique_ptr<CRepForm> EveryItemLayout() {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Every item");
    for (const LayoutItemClass& kind : LayoutItemClasses()) form->m_Items.AddTail(kind.make());
    return form;
}

inline void PickRows(Dialog& dlg, int list, std::vector<int> rows) {
    DialogDriver user(dlg);
    for (std::size_t i = 0; i < rows.size(); ++i) i == 0 ? user.Select(list, rows[i]) : user.SelectAlso(list, rows[i]);
    user.PressEnter();
}

// One display as a person reaches it: the command, and what the person answers on the way.
struct DisplayCase {
    const char* name;
    int command;
    DisplayMode shows;
    std::function<void(HeadlessHost&)> answers;
};

inline void AcceptListDetails(HeadlessHost& host) {
    host.ExpectDialog<CDlg_Lane_Print_Dets>([](CDlg_Lane_Print_Dets& d) { DialogDriver(d).Click(IDOK); });
}

// The rounds of the results picker are those played: all of them.
inline void PickEveryRound(HeadlessHost& host) {
    host.ExpectDialog<CDlg_Select_Rounds>([](CDlg_Select_Rounds& d) {
        std::vector<int> rows;
        for (int row = 0; row < d.Item(CDlg_Select_Rounds::kIdList).GetCount(); ++row) rows.push_back(row);
        PickRows(d, CDlg_Select_Rounds::kIdList, rows);
    });
}

// The round pickers open on the round a person would most likely want; OK takes it.
inline void AcceptRound(HeadlessHost& host) {
    host.ExpectDialog<CDlg_SelectRound>([](CDlg_SelectRound& d) { DialogDriver(d).Click(IDOK); });
}

// Reaches the display as a person does: answers what it asks on the way and gives its command. Whether
// the command was taken.
inline bool ReachDisplay(const DisplayCase& display, HeadlessHost& host, CommandRouter& router) {
    if (display.answers) display.answers(host);
    return router.Dispatch(display.command);
}

inline const std::vector<DisplayCase>& DisplayCases() {
    static const std::vector<DisplayCase> cases = {
        {"standings", ID_VIEW_STANDINGS, DisplayMode::CurrentReport, {}},
        {"league details", ID_VIEW_LEAGUE_DETAILS, DisplayMode::LeagueDetails, {}},
        {"player list", ID_VIEW_PLAYER_LIST, DisplayMode::PlayerList,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_PlayerListDetails>([](CDlg_PlayerListDetails& d) { DialogDriver(d).Click(IDOK); });
         }},
        {"accounts", ID_VIEW_ACCOUNTS, DisplayMode::Accounts, {}},
        {"treasurer", ID_VIEW_TREASURER, DisplayMode::Treasurer, AcceptRound},
        {"player sheets", ID_PLAYER_DISPLAY, DisplayMode::PlayerDetails,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_Select_Players>([](CDlg_Select_Players& d) {
                 PickRows(d, CDlg_Select_Players::kIdList, {0, 5, 11});
             });
         }},
        {"player sheets by team", ID_PLAYER_DISPLAY_BY_TEAM, DisplayMode::PlayerDetails,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_Select_Teams>(
                 [](CDlg_Select_Teams& d) { PickRows(d, CDlg_Select_Teams::kIdList, {1}); });
         }},
        {"short team details", ID_TEAM_SHORT_DETAILS, DisplayMode::ItemList,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) {
                 PickRows(d, CDlg_Select_Teams::kIdList, {0, 1, 2, 3});
             });
         }},
        {"full team details", ID_TEAM_FULL_DETAILS, DisplayMode::ItemList,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) {
                 PickRows(d, CDlg_Select_Teams::kIdList, {2, 4});
             });
         }},
        {"captains", ID_TEAM_CAPTAINS_LIST, DisplayMode::CaptainsList, {}},
        {"fixtures by round", ID_FIXTURES_BY_ROUND, DisplayMode::Fixtures, AcceptListDetails},
        {"fixtures by team", ID_FIXTURES_BY_TEAM, DisplayMode::Fixtures,
         [](HeadlessHost& host) {
             AcceptListDetails(host);
             host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) {
                 PickRows(d, CDlg_Select_Teams::kIdList, {0, 3});
             });
         }},
        {"results by round", ID_RESULTS_BY_ROUND, DisplayMode::Results, AcceptRound},
        {"results by team", ID_RESULTS_BY_TEAM, DisplayMode::Results,
         [](HeadlessHost& host) {
             host.ExpectDialog<CDlg_Select_Team>(
                 [](CDlg_Select_Team& d) { PickRows(d, CDlg_Select_Team::kIdList, {2}); });
             PickEveryRound(host);
         }},
        {"venue details", ID_VENUES_DISPLAY_DETAILS, DisplayMode::GeneralItems, {}},
        {"venue statistics", ID_VENUES_STATS, DisplayMode::GeneralItems, {}},
        {"venue high scores", ID_VENUES_DISPLAY_REPORT, DisplayMode::GeneralItems, {}},
        {"venue averages", ID_VENUES_AVERAGES, DisplayMode::GeneralItems, {}},
        {"juniors", ID_JUNIORS_ALL, DisplayMode::Juniors, {}},
        {"junior statistics", ID_JUNIORS_STATS, DisplayMode::Juniors, {}},
        // Last: the recap sheets set the current round back to the one before the round chosen.
        {"recap sheets", ID_FIXTURES_RECAP_SHEETS, DisplayMode::RecapSheets,
         [](HeadlessHost& host) {
             AcceptRound(host);
             host.ExpectDialog<CDlg_ScoresheetStyle>([](CDlg_ScoresheetStyle& d) { DialogDriver(d).Click(IDOK); });
             host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
         }},
    };
    return cases;
}
