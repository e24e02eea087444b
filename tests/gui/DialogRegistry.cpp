/*
 * Builds the program's dialogs for tests by name, each one ready to open on sample data. An entry
 * in the registry pairs a dialog's name and the names of its pages with a builder that takes a
 * DialogFixture and returns the dialog. The builders take their leagues, matches, bowlers and
 * teams from that fixture, and park helper objects in it that a dialog merely points to. The
 * fixture must therefore outlive the dialogs built from it. Leagues are made on first request, one
 * per team size, and shared afterwards, so a change made through one dialog is seen by the next
 * built on the same fixture.
 */
#include "DialogRegistry.h"

#include <type_traits>

#include "admin/ArrearsDialog.h"
#include "admin/CDlg_Accounts_Admin.h"
#include "admin/CDlg_Accounts_Confirm.h"
#include "admin/CDlg_Add_Position_Week.h"
#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Assign_Venues.h"
#include "admin/CDlg_Awards.h"
#include "admin/CDlg_Blind_Score.h"
#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_Custom_Lanes.h"
#include "admin/CDlg_Duration.h"
#include "admin/CDlg_Edit_Schedule.h"
#include "admin/CDlg_Edit_Team.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "admin/CDlg_GetNewTeams.h"
#include "admin/CDlg_Get_Export_Data_Fields.h"
#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_Junior_Categories.h"
#include "admin/CDlg_Junior_Category_Edit.h"
#include "admin/CDlg_Junior_Fonts.h"
#include "admin/CDlg_Lane_Allocation.h"
#include "admin/CDlg_Lane_Override.h"
#include "admin/CDlg_Lane_Print_Dets.h"
#include "admin/CDlg_Misc_Setup.h"
#include "admin/CDlg_New_League.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "admin/CDlg_PlayerListDetails.h"
#include "admin/CDlg_Player_Categories.h"
#include "admin/CDlg_Player_Edit.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "admin/CDlg_Squad_Delay_Times.h"
#include "admin/CDlg_Team_Resequence.h"
#include "admin/CDlg_Venue_Details.h"
#include "app/CAboutDlg.h"
#include "designer/CDlg_RepItem_Edit_Analysis.h"
#include "designer/CDlg_RepItem_Edit_AverageBuster.h"
#include "designer/CDlg_RepItem_Edit_Award_Item.h"
#include "designer/CDlg_RepItem_Edit_Best.h"
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats.h"
#include "designer/CDlg_RepItem_Edit_Custom_Standings.h"
#include "designer/CDlg_RepItem_Edit_Date.h"
#include "designer/CDlg_RepItem_Edit_FixWeek.h"
#include "designer/CDlg_RepItem_Edit_Floating_Subs.h"
#include "designer/CDlg_RepItem_Edit_Line.h"
#include "designer/CDlg_RepItem_Edit_Note.h"
#include "designer/CDlg_RepItem_Edit_Outstanding_Games.h"
#include "designer/CDlg_RepItem_Edit_Result_Summary.h"
#include "designer/CDlg_RepItem_Edit_SubHeading.h"
#include "designer/CDlg_ReportNewName.h"
#include "designer/CDlg_ReportSelect.h"
#include "designer/CDlg_Report_AddNewItem.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/CDlg_Reports_Fonts_Edit.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "designer/HighScoreEditDialog.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Fixture.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Players.h"
#include "document/CDlg_Select_Rounds.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CDlg_Select_Venue.h"
#include "entry/CDlg_Apply_Manual_Awards.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "entry/CDlg_Display_Player_Details.h"
#include "entry/CDlg_Display_Points.h"
#include "entry/CDlg_Exclusions.h"
#include "entry/CDlg_Fiddle_Points.h"
#include "entry/CDlg_Get_Score.h"
#include "entry/CDlg_Get_Score5_Blinds.h"
#include "entry/CDlg_Get_Score_Subs.h"
#include "entry/CDlg_Substitutes.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/SubstituteLine.h"
#include "platform/Dialog.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/fontcolour/CDlg_GetColour.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_best.h"
#include "sample/SampleLeague.h"

namespace {

using Made = std::unique_ptr<Dialog>;

// Gives a dialog what its opener gives it: the league, and the match, bowler or team it is about.
template <typename T>
void Wire(T& dlg, DialogFixture& f) {
    // Each line compiles to an assignment only when the dialog has a member of that name which
    // accepts the pointer; otherwise it vanishes. A renamed or retyped member is thus skipped
    // without a compile error, and the dialog opens without it. The requires operand is never
    // evaluated, so a dialog with none of these members asks nothing of the fixture.
    if constexpr (requires { dlg.m_League = &f.Doc(); }) dlg.m_League = &f.Doc();
    if constexpr (requires { dlg.m_Shown = &f.Doc(); }) dlg.m_Shown = &f.Doc();
    if constexpr (requires { dlg.m_Doc = &f.Doc(); }) dlg.m_Doc = &f.Doc();
    // The match, the bowler and the team must come from the same league as the pointers set above,
    // because a dialog may look one up in the other. That is why this uses the fixture's calls
    // without a league argument.
    if constexpr (requires { dlg.m_pFixture = &f.PlayedMatch(); }) dlg.m_pFixture = &f.PlayedMatch();
    if constexpr (requires { dlg.m_pPlayer = &f.Player(); }) dlg.m_pPlayer = &f.Player();
    if constexpr (requires { dlg.m_pTeam = &f.Team(); }) dlg.m_pTeam = &f.Team();
}

// A dialog built as its opener builds it, with the document's flows where it runs them, and the league
// and its records wired in.
template <typename T>
Made Plain(DialogFixture& f) {
    std::unique_ptr<T> dlg;
    // The test is made at compile time on the constructor, so one template serves both kinds of
    // dialog. A dialog that can be built neither from DocumentFlows nor with no arguments fails to
    // compile here and needs its own builder in the registry, as CDlg_Lane_Override has.
    if constexpr (std::is_constructible_v<T, DocumentFlows&>)
        dlg = std::make_unique<T>(f.Doc());
    else
        dlg = std::make_unique<T>();
    // Wiring comes after construction, so a dialog's constructor can't rely on the league or
    // record pointers; they are in place only once the builder returns.
    Wire(*dlg, f);
    // The pointer is converted to one to the Dialog base, so T must derive from Dialog. Builders
    // that go on to set a member of their own have to cast back to the concrete type.
    return dlg;
}

// A report item's edit dialog, on an item of its own kind.
template <typename T, typename Item>
Made OnItem(DialogFixture& f) {
    // The item is made in the fixture and not on the stack, because the dialog is handed a
    // reference to it and is used after this function has ended.
    Item& item = f.Keep<Item>();
    // Set before the dialog is made, so that its constructor already finds an item with a league
    // behind it.
    item.m_Shown = &f.Doc();
    return std::make_unique<T>(item);
}

// A score sheet for teams of `players`, on a bowled match of a league with teams of that size.
template <typename T>
Made OnMatch(DialogFixture& f, int players) {
    // Takes the league by team size and not through Doc(), so that the teams match the sheet:
    // CDlg_Get_Score3 passes 3 and gets a league built with playersPerTeam 3.
    CQuorvelDoc& doc = f.League(players);
    auto dlg = std::make_unique<T>(doc);
    // Set by hand and not through Wire, which would point the dialog at f.Doc() whatever the team
    // size. The league and the match below must both come from doc.
    dlg->m_Shown = &doc;
    dlg->m_pFixture = &f.PlayedMatch(doc);
    return dlg;
}

// The substitutes chooser of a score sheet, which it calls back; the sheet itself is not shown.
template <typename T, typename Sheet>
Made SheetSubs(DialogFixture& f, int players) {
    CQuorvelDoc& doc = f.League(players);
    // The sheet has to exist before the chooser and outlast it, since the chooser keeps its
    // address. It is wired just as OnMatch wires a sheet, so a call back into it finds a league
    // and a match.
    auto& sheet = f.Keep<Sheet>(doc);
    sheet.m_Shown = &doc;
    sheet.m_pFixture = &f.PlayedMatch(doc);
    auto dlg = std::make_unique<T>();
    dlg->m_League = &doc;
    // Chooser and sheet share one match, so what the chooser changes is what the sheet reads.
    dlg->m_pFixture = sheet.m_pFixture;
    // The Sheet type named in the registry has to fit this member: CDlg_Get_Score4_Subs goes with
    // CDlg_Get_Score4, and both with 4 players.
    dlg->m_pScoreDialog = &sheet;
    return dlg;
}

}  // namespace

DialogFixture::DialogFixture() = default;

// Returns the league for a team size, building it on the first call and handing out the same
// object from then on. Asking for 5 twice gives one document, with any changes made in between
// still in it.
CQuorvelDoc& DialogFixture::League(int players) {
    // Held by reference, so the assignment below fills the cache slot itself. An empty slot means
    // that this size has not been built yet.
    std::unique_ptr<CQuorvelDoc>& doc = m_Leagues[players];
    if (!doc) {
        doc = std::make_unique<CQuorvelDoc>();
        // The order matters: the document is first set up as a new one, then filled with the
        // sample league, and evaluated last, when the data to work from is there. Evaluation runs
        // once per league, so later edits by a test are not worked through here.
        doc->OnNewDocument();
        SampleLeagueShape shape = SampleShape();
        // Only the team size departs from the standard sample; the rest of the shape stays as
        // SampleShape gives it.
        shape.playersPerTeam = players;
        BuildSampleLeague(*doc, shape);
        Evaluate(*doc);
    }
    return *doc;
}

// Gives the first fixture in the league's list, which the document goes on owning. The list must
// not be empty, as the head is dereferenced unchecked, so the sample league has to contain at
// least one match.
CFixture& DialogFixture::PlayedMatch(CQuorvelDoc& doc) {
    return *doc.m_Fixtures.GetHead();
}

// The first bowler of the default league, with the same need for a list that isn't empty. Bowler
// and team are each taken from the head of their own list; nothing here ties one to the other.
CPlayer& DialogFixture::Player() {
    return *Doc().m_Players.GetHead();
}

CTeam& DialogFixture::Team() {
    return *Doc().m_Teams.GetHead();
}

// Looks nothing up itself: callers walk the list or search it by name. An entry's middle list
// holds page names and is empty for a dialog without any. Page names need follow neither the
// dialog's name nor number order: CDlg_Misc_Setup lists CDlg_Handicap_Setup_PP8 between its own
// PP5 and PP6.
const std::vector<DialogEntry>& DialogRegistry() {
    // Built once, on the first call, and then shared. This stores the builders without running
    // them, so no dialog or league is made until one is called. The lambdas capture nothing and
    // work only on the fixture passed in, which lets one list serve many fixtures.
    static const std::vector<DialogEntry> registry = {
        // Administration.
        {"CDlg_Accounts_Admin",
         {"CDlg_Accounts_PP1", "CDlg_Accounts_PP2", "CDlg_Accounts_PP3", "CDlg_Accounts_PP4", "CDlg_Accounts_PP5"},
         Plain<CDlg_Accounts_Admin>},
        {"CDlg_Accounts_Confirm", {}, Plain<CDlg_Accounts_Confirm>},
        {"CDlg_Add_Position_Week", {}, Plain<CDlg_Add_Position_Week>},
        {"CDlg_Adjust_Dates", {}, Plain<CDlg_Adjust_Dates>},
        {"CDlg_Assign_Venues", {}, Plain<CDlg_Assign_Venues>},
        {"CDlg_Awards", {"CDlg_Awards_PP1", "CDlg_Awards_PP2", "CDlg_Awards_PP3"}, Plain<CDlg_Awards>},
        {"CDlg_Blind_Score",
         {"CDlg_Blind_Score_PP1", "CDlg_Blind_Score_PP2", "CDlg_Blind_Score_PP3"},
         Plain<CDlg_Blind_Score>},
        {"CDlg_Contract_League", {}, Plain<CDlg_Contract_League>},
        {"CDlg_Custom_Lanes", {}, Plain<CDlg_Custom_Lanes>},
        {"CDlg_Duration", {}, Plain<CDlg_Duration>},
        {"CDlg_Edit_Schedule", {}, Plain<CDlg_Edit_Schedule>},
        {"CDlg_Edit_Team", {}, Plain<CDlg_Edit_Team>},
        {"CDlg_Expand_League", {}, Plain<CDlg_Expand_League>},
        {"CDlg_Free_Week_Reason", {}, Plain<CDlg_Free_Week_Reason>},
        {"CDlg_GetNewTeams", {}, Plain<CDlg_GetNewTeams>},
        {"CDlg_Get_Export_Data_Fields", {}, Plain<CDlg_Get_Export_Data_Fields>},
        {"CDlg_Handicap_Setup",
         {"CDlg_Handicap_Setup_PP1", "CDlg_Handicap_Setup_PP2", "CDlg_Handicap_Setup_PP4", "CDlg_Handicap_Setup_PP3",
          "CDlg_Handicap_Setup_PP5", "CDlg_Handicap_Setup_PP6", "CDlg_Handicap_Setup_PP7"},
         Plain<CDlg_Handicap_Setup>},
        {"CDlg_Junior_Categories", {}, Plain<CDlg_Junior_Categories>},
        {"CDlg_Junior_Category_Edit", {}, Plain<CDlg_Junior_Category_Edit>},
        {"CDlg_Junior_Fonts",
         {},
         [](DialogFixture& f) -> Made {
             auto dlg = std::make_unique<CDlg_Junior_Fonts>();
             // Wire has no case for this member, so the builder sets it. It points into the
             // league's own report, not at a copy, so edits made through it land in the shared
             // document.
             dlg->m_pJuniorReport = &f.Doc().m_JuniorReport;
             return dlg;
         }},
        {"CDlg_Lane_Allocation", {}, Plain<CDlg_Lane_Allocation>},
        {"CDlg_Lane_Override",
         {},
         [](DialogFixture& f) -> Made { return std::make_unique<CDlg_Lane_Override>(&f.Doc(), &f.PlayedMatch()); }},
        {"CDlg_Lane_Print_Dets",
         {},
         [](DialogFixture& f) -> Made { return std::make_unique<CDlg_Lane_Print_Dets>(&f.Doc()); }},
        {"CDlg_Misc_Setup",
         {"CDlg_Misc_Setup_PP0", "CDlg_Misc_Setup_PP1", "CDlg_Misc_Setup_PP2", "CDlg_Misc_Setup_PP3",
          "CDlg_Misc_Setup_PP4", "CDlg_Misc_Setup_PP5", "CDlg_Handicap_Setup_PP8", "CDlg_Misc_Setup_PP6",
          "CDlg_Misc_Setup_PP7", "CDlg_Misc_Setup_PP8"},
         [](DialogFixture& f) -> Made {
             // Robot rules the robot page lets the user leave with, as a league that uses robots has.
             for (auto& robot : f.Doc().m_pRobot) robot->m_FlatGross = 150;
             // The robots are changed first, so the dialog is built on a league that already has
             // the rules. The 150 stays in the shared league afterwards and is seen by other
             // dialogs built on this fixture.
             return Plain<CDlg_Misc_Setup>(f);
         }},
        {"CDlg_New_League", {}, Plain<CDlg_New_League>},
        {"CDlg_New_Schedule_Rule", {}, Plain<CDlg_New_Schedule_Rule>},
        {"CDlg_PlayerListDetails", {}, Plain<CDlg_PlayerListDetails>},
        {"CDlg_Player_Arrears", {}, Plain<CDlg_Player_Arrears>},
        {"CDlg_Player_Categories", {}, Plain<CDlg_Player_Categories>},
        {"CDlg_Player_Edit",
         {"CDlg_Player_Edit_PP1", "CDlg_Player_Edit_PP2", "CDlg_Player_Edit_PP3"},
         Plain<CDlg_Player_Edit>},
        {"CDlg_Scratch_Setup",
         {"CDlg_Scratch_Setup_PP1", "CDlg_Scratch_Setup_PP2", "CDlg_Scratch_Setup_PP3"},
         Plain<CDlg_Scratch_Setup>},
        {"CDlg_Squad_Delay_Times", {}, Plain<CDlg_Squad_Delay_Times>},
        {"CDlg_Team_Arrears", {}, Plain<CDlg_Team_Arrears>},
        {"CDlg_Team_Resequence", {}, Plain<CDlg_Team_Resequence>},
        {"CDlg_Venue_Details", {}, Plain<CDlg_Venue_Details>},
        // The application's pickers and the About box.
        {"CAboutDlg", {}, Plain<CAboutDlg>},
        {"CDlg_GetColour", {}, Plain<CDlg_GetColour>},
        {"CDlg_SelectRound", {}, Plain<CDlg_SelectRound>},
        {"CDlg_Select_Fixture", {}, Plain<CDlg_Select_Fixture>},
        {"CDlg_Select_From_Database", {}, Plain<CDlg_Select_From_Database>},
        {"CDlg_Select_Player", {}, Plain<CDlg_Select_Player>},
        {"CDlg_Select_Players", {}, Plain<CDlg_Select_Players>},
        {"CDlg_Select_Rounds", {}, Plain<CDlg_Select_Rounds>},
        {"CDlg_Select_Team", {}, Plain<CDlg_Select_Team>},
        {"CDlg_Select_Teams", {}, Plain<CDlg_Select_Teams>},
        {"CDlg_Select_Venue", {}, Plain<CDlg_Select_Venue>},
        // Score entry.
        {"CDlg_Apply_Manual_Awards", {}, Plain<CDlg_Apply_Manual_Awards>},
        {"CDlg_Change_Date_Played", {}, Plain<CDlg_Change_Date_Played>},
        {"CDlg_Display_Player_Details", {}, Plain<CDlg_Display_Player_Details>},
        {"CDlg_Display_Points", {}, Plain<CDlg_Display_Points>},
        {"CDlg_Exclusions", {}, Plain<CDlg_Exclusions>},
        {"CDlg_Fiddle_Points", {}, Plain<CDlg_Fiddle_Points>},
        {"CDlg_Get_Score1", {}, [](DialogFixture& f) { return OnMatch<CDlg_Get_Score1>(f, 1); }},
        {"CDlg_Get_Score2", {}, [](DialogFixture& f) { return OnMatch<CDlg_Get_Score2>(f, 2); }},
        {"CDlg_Get_Score3", {}, [](DialogFixture& f) { return OnMatch<CDlg_Get_Score3>(f, 3); }},
        {"CDlg_Get_Score4", {}, [](DialogFixture& f) { return OnMatch<CDlg_Get_Score4>(f, 4); }},
        {"CDlg_Get_Score5", {}, [](DialogFixture& f) { return OnMatch<CDlg_Get_Score5>(f, 5); }},
        {"CDlg_Get_Score2_Subs",
         {},
         [](DialogFixture& f) { return SheetSubs<CDlg_Get_Score2_Subs, CDlg_Get_Score2>(f, 2); }},
        {"CDlg_Get_Score3_Subs",
         {},
         [](DialogFixture& f) { return SheetSubs<CDlg_Get_Score3_Subs, CDlg_Get_Score3>(f, 3); }},
        {"CDlg_Get_Score4_Subs",
         {},
         [](DialogFixture& f) { return SheetSubs<CDlg_Get_Score4_Subs, CDlg_Get_Score4>(f, 4); }},
        {"CDlg_Get_Score5_Subs",
         {},
         [](DialogFixture& f) { return SheetSubs<CDlg_Get_Score5_Subs, CDlg_Get_Score5>(f, 5); }},
        {"CDlg_Get_Score5_Blinds",
         {},
         [](DialogFixture& f) -> Made {
             auto dlg = Plain<CDlg_Get_Score5_Blinds>(f);
             // Wire fills in pointers only, so this number is set here, from the same league that
             // Plain has wired. The cast is unchecked and must name the type given to Plain in the
             // line above.
             static_cast<CDlg_Get_Score5_Blinds&>(*dlg).m_GamesPerMatch = f.Doc().m_GamesPerMatch;
             return dlg;
         }},
        {"CDlg_Substitutes",
         {},
         [](DialogFixture& f) -> Made {
             auto dlg = Plain<CDlg_Substitutes>(f);
             // The line is made from the fixture's match, the same one Wire offers the dialog. It
             // is kept in the fixture because the dialog receives only its address.
             auto& line = f.Keep<SubstituteLine>(SubstituteLine::FromFixture(f.PlayedMatch(), 0, 0));
             static_cast<CDlg_Substitutes&>(*dlg).m_pLine = &line;
             return dlg;
         }},
        // The report layout editor and the item dialogs.
        {"CDlg_RepItem_Edit_Analysis", {}, OnItem<CDlg_RepItem_Edit_Analysis, CRepItem_Analysis1>},
        {"CDlg_RepItem_Edit_AverageBuster", {}, OnItem<CDlg_RepItem_Edit_AverageBuster, CRepItem_AvgBusters>},
        {"CDlg_RepItem_Edit_Award_Item",
         {"CDlg_RepItem_Edit_Award_Item_Pp1", "CDlg_RepItem_Edit_Award_Item_Pp2"},
         [](DialogFixture& f) -> Made {
             // OnItem doesn't fit, as this constructor takes the league as well as the item. The
             // league arrives that way, and m_Shown is not set on the item here.
             return std::make_unique<CDlg_RepItem_Edit_Award_Item>(&f.Doc(), f.Keep<CRepItem_Awards>());
         }},
        {"CDlg_RepItem_Edit_Best", {}, OnItem<CDlg_RepItem_Edit_Best, CRepItem_best>},
        {"CDlg_RepItem_Edit_Custom_Player_Stats",
         {"CustomColumnsPage", "CDlg_RepItem_Edit_Custom_Player_Stats_pp2"},
         OnItem<CDlg_RepItem_Edit_Custom_Player_Stats, CRepItem_CustomPlayerStats>},
        {"CDlg_RepItem_Edit_Custom_Standings",
         {"CustomColumnsPage", "CDlg_RepItem_Edit_Custom_Standings_pp2", "CDlg_RepItem_Edit_Custom_Standings_pp3"},
         OnItem<CDlg_RepItem_Edit_Custom_Standings, CRepItem_CustomStandings>},
        {"CDlg_RepItem_Edit_Date", {}, OnItem<CDlg_RepItem_Edit_Date, CRepItem_Date>},
        {"CDlg_RepItem_Edit_FixWeek", {}, OnItem<CDlg_RepItem_Edit_FixWeek, CRepItem_FixWeek>},
        {"CDlg_RepItem_Edit_Floating_Subs", {}, OnItem<CDlg_RepItem_Edit_Floating_Subs, CRepItem_Floaters>},
        {"CDlg_RepItem_Edit_HiPlayer", {}, OnItem<CDlg_RepItem_Edit_HiPlayer, CRepItem_HiPlayers>},
        {"CDlg_RepItem_Edit_HiTeam", {}, OnItem<CDlg_RepItem_Edit_HiTeam, CRepItem_HiTeam>},
        {"CDlg_RepItem_Edit_HiWeek", {}, OnItem<CDlg_RepItem_Edit_HiWeek, CRepItem_HiWeek>},
        {"CDlg_RepItem_Edit_Line", {}, Plain<CDlg_RepItem_Edit_Line>},
        {"CDlg_RepItem_Edit_Note", {}, OnItem<CDlg_RepItem_Edit_Note, CRepItem_Notes>},
        {"CDlg_RepItem_Edit_Outstanding_Games", {}, OnItem<CDlg_RepItem_Edit_Outstanding_Games, CRepItem_LateGames>},
        {"CDlg_RepItem_Edit_Result_Summary", {}, OnItem<CDlg_RepItem_Edit_Result_Summary, CRepItem_ResultSummary>},
        {"CDlg_RepItem_Edit_SubHeading", {}, OnItem<CDlg_RepItem_Edit_SubHeading, CRepItem_SubHeading>},
        {"CDlg_ReportNewName", {}, Plain<CDlg_ReportNewName>},
        {"CDlg_ReportSelect", {}, Plain<CDlg_ReportSelect>},
        {"CDlg_Report_AddNewItem", {}, Plain<CDlg_Report_AddNewItem>},
        {"CDlg_Report_Edit",
         {},
         [](DialogFixture& f) -> Made {
             auto dlg = Plain<CDlg_Report_Edit>(f);
             // The layout editor needs a report to work on, and gets the first form in the
             // league's list. That list must therefore hold at least one form by the time the
             // league is built.
             static_cast<CDlg_Report_Edit&>(*dlg).m_pReport = f.Doc().m_ReportForms.GetHead();
             return dlg;
         }},
        {"CDlg_Reports_Fonts_Edit", {}, Plain<CDlg_Reports_Fonts_Edit>},
        {"CDlg_ScoresheetStyle",
         {},
         [](DialogFixture& f) -> Made {
             // Takes the item by address and no league: neither the item nor the dialog is given
             // one here.
             return std::make_unique<CDlg_ScoresheetStyle>(&f.Keep<CRepItem_ScoreSheet>());
         }},
    };
    return registry;
}
