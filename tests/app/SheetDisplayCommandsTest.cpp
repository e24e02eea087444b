/*
 * Runs the commands that show player sheets, team details and the captains list, and checks what
 * each leaves in the document and the view. A test queues answers on the host for the pickers and
 * messages to come, then dispatches the command; the answers must be queued first, because the
 * dialogs open while the command runs. The result is read from the document's display mode, from
 * the items held for that mode, and from the view's page, scroll position and Back state. For a
 * right-click the tests set the selected player or team and the view's context flag by hand, and
 * expect the command to clear the flag.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "displays/Displays.h"
#include "document/CDlg_Select_Players.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/RepItemKind.h"
#include "reports/lists/CRepItem_Captains.h"
#include "reports/lists/CRepItem_TeamDets.h"
#include "reports/lists/CRepItem_TeamGraphic.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/DisplayMode.h"
#include "support/CountingWindow.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

// Four teams of three, one round: a league ready for the commands.
class SheetCommands : public ViewCommandTest {
protected:
    SheetCommands() { doc.m_Loading = FALSE; }
    // The players picker with the named players chosen, in list order.
    void ExpectPlayersChosen(std::vector<QString> names) {
        // The names are captured by value because the answer runs later, inside Dispatch, when
        // this function's parameter is gone.
        host.ExpectDialog<CDlg_Select_Players>([names](CDlg_Select_Players& dlg) {
            DialogDriver user(dlg);
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Rows are looked up by text, so a test may give the names in any order.
                const int row = dlg.Item(CDlg_Select_Players::kIdList).FindStringExact(names[i]);
                // The first row uses Select and the later ones SelectAlso, so the choices add up
                // to one multiple selection.
                i == 0 ? user.Select(CDlg_Select_Players::kIdList, row)
                       : user.SelectAlso(CDlg_Select_Players::kIdList, row);
            }
            user.PressEnter();
        });
    }
    // Rows count from zero in the picker's list, which follows the document's team order: row 2 is
    // m_Teams[2].
    void ExpectTeamsChosen(std::vector<int> rows) {
        host.ExpectDialog<CDlg_Select_Teams>([rows](CDlg_Select_Teams& dlg) {
            DialogDriver user(dlg);
            for (std::size_t i = 0; i < rows.size(); ++i)
                i == 0 ? user.Select(CDlg_Select_Teams::kIdList, rows[i])
                       : user.SelectAlso(CDlg_Select_Teams::kIdList, rows[i]);
            user.PressEnter();
        });
    }
    // Typed on the base Dialog, so the same helper answers both the players picker and the teams
    // picker.
    void ExpectPickerCancelled() {
        host.ExpectDialog<Dialog>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
    }
    // The page count goes to the fake services before the display is shown, and one draw follows,
    // so that the view has taken up the count before a caller dispatches ID_VIEW_NEXT_PAGE.
    void Show(DisplayMode mode, int pages) {
        services.pages[mode] = pages;
        view.ShowDisplay(mode);
        RecordingDc screen;
        view.OnDraw(screen);
    }
    // Gives the players in sheet order. The cast is unchecked: it relies on the PlayerDetails list
    // holding CRepItem_Player items and nothing else.
    std::vector<CPlayer*> SheetPlayers() {
        std::vector<CPlayer*> players;
        for (CRepItem* item : doc.DisplayItems(DisplayMode::PlayerDetails))
            players.push_back(static_cast<CRepItem_Player*>(item)->m_Player);
        return players;
    }
};

TEST_F(SheetCommands, EnabledOnlyForAReadyLeague) {
    const int ids[] = {ID_PLAYER_DISPLAY, ID_PLAYER_DISPLAY_BY_TEAM, ID_TEAM_SHORT_DETAILS, ID_TEAM_FULL_DETAILS,
                       ID_TEAM_CAPTAINS_LIST};
    for (int id : ids) EXPECT_TRUE(router.Update(id).enabled) << id;
    // Without fixtures the league no longer counts as ready. The commands must then be greyed but
    // still owned, which tells them apart from commands that have no handler.
    doc.m_Fixtures.RemoveAll();
    for (int id : ids) {
        const CmdUI ui = router.Update(id);
        EXPECT_TRUE(ui.owned) << id;
        EXPECT_FALSE(ui.enabled) << id;
    }
}

TEST_F(SheetCommands, DisplayShowsASheetForEachPlayerChosenAPageEach) {
    ExpectPlayersChosen({QStringLiteral("Forename5 Surname5"), QStringLiteral("Forename2 Surname2")});
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::PlayerDetails);
    EXPECT_EQ(view.m_CurrentPage, 1);
    // The picker lists by name, so player 2 comes first.
    EXPECT_EQ(SheetPlayers(), (std::vector<CPlayer*>{doc.m_Players[1], doc.m_Players[4]}));
    doc.m_Printing = TRUE;
    RecordingDc dc(true);
    // Two sheets take two pages. The second item's m_Y of -720 is measured on its own page; it
    // does not continue below the first sheet. Y runs negative down the page.
    EXPECT_EQ(LayoutPlayerRecords(doc, dc), 2);
    EXPECT_EQ(doc.DisplayItems(DisplayMode::PlayerDetails)[0]->m_Page, 1);
    EXPECT_EQ(doc.DisplayItems(DisplayMode::PlayerDetails)[1]->m_Page, 2);
    EXPECT_EQ(doc.DisplayItems(DisplayMode::PlayerDetails)[1]->m_Y, -720);

    // Cancel while the sheets are shown returns to the current report; elsewhere it changes nothing.
    ExpectPickerCancelled();
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    view.ShowDisplay(DisplayMode::ItemList);
    ExpectPickerCancelled();
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::ItemList);
}

TEST_F(SheetCommands, DisplayFromTheRightClickShowsTheClickedBowlerAndBackReturnsToTheClick) {
    // Three pages, so that Next Page has somewhere to go and Back has a page other than the first
    // to return to.
    Show(DisplayMode::CurrentReport, 3);
    ASSERT_TRUE(router.Dispatch(ID_VIEW_NEXT_PAGE));
    view.ScrollToPosition(QPoint(0, -4000));
    // The position is read back instead of assumed, so the later comparison is with the place the
    // window really took.
    const QPoint clicked = view.GetScrollPosition();
    // These two settings are the state in which a command chosen from the right-click menu finds
    // the document and view. No picker is queued, because the command should take the player from
    // here.
    doc.m_pSelectedPlayer = doc.m_Players[7];
    view.m_ContextCommand = TRUE;
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    EXPECT_FALSE(view.m_ContextCommand);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::PlayerDetails);
    EXPECT_EQ(SheetPlayers(), std::vector<CPlayer*>{doc.m_Players[7]});
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
    ASSERT_TRUE(router.Dispatch(ID_VIEW_BACK));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_EQ(view.GetScrollPosition(), clicked);

    // A flag left with no player clicked asks with the picker.
    doc.m_pSelectedPlayer = nullptr;
    // The flag alone is not enough: with no player selected the command falls back to the picker,
    // and it clears the flag even when that picker is cancelled.
    view.m_ContextCommand = TRUE;
    ExpectPickerCancelled();
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    EXPECT_FALSE(view.m_ContextCommand);
}

TEST_F(SheetCommands, DisplayByTeamMakesASheetForEveryMemberTeamByTeam) {
    // The unknown number goes in the middle of the roster, giving 7, 99, 8, 9, so the test shows
    // that players after it still get their sheets.
    doc.m_Teams[2]->m_Members.insert(1, 99);  // names nobody
    ExpectTeamsChosen({2, 0});
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY_BY_TEAM));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::PlayerDetails);
    const auto& p = doc.m_Players;
    // Sheets follow the list order, not the order of choosing: rows 2 and 0 give the first team's
    // three players, then the third team's three, six in all with nothing for 99.
    EXPECT_EQ(SheetPlayers(), (std::vector<CPlayer*>{p[0], p[1], p[2], p[6], p[7], p[8]}));

    // Teams without members: a message, and the current report again.
    for (CTeam* team : doc.m_Teams) team->m_Members = {99};
    ExpectTeamsChosen({0});
    // Queued after the picker because the message can only come once a team has been chosen. The
    // rosters are not empty here; they hold only a number that no player has, and that counts as
    // having no members.
    host.ExpectMessage(QStringLiteral("No team has players assigned yet!"));
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY_BY_TEAM));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    // Cancel drops Back too.
    view.ShowDisplay(DisplayMode::PlayerDetails);
    // Makes Back available first; otherwise the last check would hold without the command doing
    // anything.
    view.SaveBack();
    ExpectPickerCancelled();
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY_BY_TEAM));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_FALSE(view.m_BackAvailable);
}

TEST_F(SheetCommands, TeamDetailsFillTheItemListAndSetTheItemsAPage) {
    // Short details turn 4 items a page into 1 but keep 3 and 2, while full details turn 3 into 1.
    // The rows that keep their value also prove that an unchanged setting does not mark the league
    // as modified.
    const struct {
        int id;
        BYTE before;
        BYTE after;
        BYTE kind;
    } cases[] = {
        {ID_TEAM_SHORT_DETAILS, 4, 1, static_cast<BYTE>(RepItemKind::TeamDets)},
        {ID_TEAM_SHORT_DETAILS, 3, 3, static_cast<BYTE>(RepItemKind::TeamDets)},
        {ID_TEAM_SHORT_DETAILS, 2, 2, static_cast<BYTE>(RepItemKind::TeamDets)},
        {ID_TEAM_FULL_DETAILS, 3, 1, static_cast<BYTE>(RepItemKind::TeamGraphic)},
    };
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("league.tpb"));
    for (const auto& c : cases) {
        doc.m_RecapSheetsPerPage = c.before;
        // Cleared in each pass, so that the flag checked below tells of this dispatch alone.
        doc.SetModifiedFlag(FALSE);
        ExpectTeamsChosen({3, 1});
        ASSERT_TRUE(router.Dispatch(c.id));
        EXPECT_EQ(doc.m_RecapSheetsPerPage, c.after) << c.id << " " << int(c.before);
        // The items a page are stored with the league: a change is one to save, and a save keeps it.
        EXPECT_EQ(doc.IsModified(), c.before != c.after) << c.id << " " << int(c.before);
        ASSERT_TRUE(doc.OnSaveDocument(saved));
        // A second document reads the file, so the value compared comes from storage and not from
        // memory.
        CQuorvelDoc back;
        ASSERT_TRUE(back.OnOpenDocument(saved)) << back.GetLastError().toStdString();
        EXPECT_EQ(back.m_RecapSheetsPerPage, c.after);
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::ItemList);
        // The list is replaced by each command: if it grew, the second pass would already find
        // four items.
        ASSERT_EQ(doc.DisplayItems(DisplayMode::ItemList).GetCount(), 2);
        for (CRepItem* item : doc.DisplayItems(DisplayMode::ItemList)) EXPECT_EQ(item->m_Kind, c.kind);
    }
    // These casts hold because the last case is full details. A case of another kind added at the
    // end of the table would make them wrong. Rows 3 and 1 come out in list order, so m_Teams[1]
    // is first.
    EXPECT_EQ(static_cast<CRepItem_TeamGraphic*>(doc.DisplayItems(DisplayMode::ItemList)[0])->m_pTeam, doc.m_Teams[1]);
    EXPECT_EQ(static_cast<CRepItem_TeamGraphic*>(doc.DisplayItems(DisplayMode::ItemList)[1])->m_pTeam, doc.m_Teams[3]);

    ExpectPickerCancelled();
    // Cancelling leaves the item list but not its contents: the two items of the last pass are
    // still there.
    ASSERT_TRUE(router.Dispatch(ID_TEAM_SHORT_DETAILS));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(doc.DisplayItems(DisplayMode::ItemList).GetCount(), 2);
}

TEST_F(SheetCommands, TeamDetailsFromTheRightClickShowTheClickedTeamWithBack) {
    for (const int id : {ID_TEAM_SHORT_DETAILS, ID_TEAM_FULL_DETAILS}) {
        Show(DisplayMode::CurrentReport, 2);
        ASSERT_TRUE(router.Dispatch(ID_VIEW_NEXT_PAGE));
        doc.m_RecapSheetsPerPage = 4;
        doc.m_pSelectedTeam = doc.m_Teams[2];
        view.m_ContextCommand = TRUE;
        ASSERT_TRUE(router.Dispatch(id));
        EXPECT_FALSE(view.m_ContextCommand);
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::ItemList);
        // One item although the league has four teams: the clicked team replaces the picker's
        // choice.
        ASSERT_EQ(doc.DisplayItems(DisplayMode::ItemList).GetCount(), 1);
        const CRepItem* item = doc.DisplayItems(DisplayMode::ItemList)[0];
        // The two commands make items of different types, so the cast has to follow the command's
        // id.
        const CTeam* shown = id == ID_TEAM_SHORT_DETAILS ? static_cast<const CRepItem_TeamDets*>(item)->m_pTeam
                                                         : static_cast<const CRepItem_TeamGraphic*>(item)->m_pTeam;
        EXPECT_EQ(shown, doc.m_Teams[2]);
        ASSERT_TRUE(router.Dispatch(ID_VIEW_BACK));
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
        EXPECT_EQ(view.m_CurrentPage, 2);
    }
}

TEST_F(SheetCommands, CaptainsListPutsThreeTeamsToAnItem) {
    // Adds three teams to the fixture's four. Seven teams at three to an item make three items
    // holding 3, 3 and 1.
    LeagueBuilder(doc).Teams(3, 3);
    // Each slot gets an object of its own before two of them are dereferenced. The heading and
    // detail faces are named differently, so that a mix-up of the two would show.
    for (auto& font : doc.m_pFontSlots) font = std::make_unique<CFontData>();
    doc.m_pFontSlots[FontSlot::CaptainsReportHddr]->m_FaceName = QStringLiteral("Captains Heading");
    doc.m_pFontSlots[FontSlot::CaptainsReportDets]->m_FaceName = QStringLiteral("Captains Details");
    ASSERT_TRUE(router.Dispatch(ID_TEAM_CAPTAINS_LIST));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CaptainsList);
    EXPECT_EQ(doc.m_ReportTitle, QStringLiteral("Captains Contact List"));
    ASSERT_EQ(doc.DisplayItems(DisplayMode::CaptainsList).GetCount(), 3);
    auto item = [&](int i) { return static_cast<CRepItem_Captains*>(doc.DisplayItems(DisplayMode::CaptainsList)[i]); };
    EXPECT_EQ(item(0)->m_pTeam, (std::array<CTeam*, 3>{doc.m_Teams[0], doc.m_Teams[1], doc.m_Teams[2]}));
    EXPECT_EQ(item(1)->m_pTeam, (std::array<CTeam*, 3>{doc.m_Teams[3], doc.m_Teams[4], doc.m_Teams[5]}));
    // The places left over in the last item are null, so code that reads an item must expect fewer
    // than three teams.
    EXPECT_EQ(item(2)->m_pTeam, (std::array<CTeam*, 3>{doc.m_Teams[6], nullptr, nullptr}));
    EXPECT_EQ(item(2)->m_HeaderFont.m_FaceName, QStringLiteral("Captains Heading"));
    EXPECT_EQ(item(2)->m_DetailFont.m_FaceName, QStringLiteral("Captains Details"));

    // Run again, the list is made afresh.
    ASSERT_TRUE(router.Dispatch(ID_TEAM_CAPTAINS_LIST));
    // Three again and not six: the command clears the earlier items before it adds new ones.
    EXPECT_EQ(doc.DisplayItems(DisplayMode::CaptainsList).GetCount(), 3);
}

// A BYE team has no captain and nobody to call: the list leaves it out, and the teams after it close up.
TEST_F(SheetCommands, CaptainsListLeavesOutTheByeTeam) {
    // Four teams less one leaves exactly three, which fill a single item without a gap where the
    // BYE team stood.
    doc.m_Teams[1]->m_Bye = TRUE;
    ASSERT_TRUE(router.Dispatch(ID_TEAM_CAPTAINS_LIST));
    ASSERT_EQ(doc.DisplayItems(DisplayMode::CaptainsList).GetCount(), 1);
    EXPECT_EQ(static_cast<CRepItem_Captains*>(doc.DisplayItems(DisplayMode::CaptainsList)[0])->m_pTeam,
              (std::array<CTeam*, 3>{doc.m_Teams[0], doc.m_Teams[2], doc.m_Teams[3]}));
}

}  // namespace
