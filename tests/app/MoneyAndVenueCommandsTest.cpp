/*
 * Runs the accounts, treasurer, arrears and venue commands through the router and checks what they
 * leave in the document and the view. Dialogs, message boxes and context menus are answered by
 * replies queued on the host, and these must be queued before the Dispatch() or click that opens
 * them. The tests then read the shared state: the display mode, the item list of that mode, the
 * modified flag and the window's invalidation count. Venue tests share the money tests' fixture
 * and its small league.
 */
#include <gtest/gtest.h>

#include "admin/ArrearsDialog.h"
#include "admin/CDlg_Accounts_Admin.h"
#include "admin/CDlg_Assign_Venues.h"
#include "admin/CDlg_Venue_Details.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "displays/Displays.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Venue.h"
#include "document/CQuorvelDoc.h"
#include "league/CAccountItemType.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/PlayerStatus.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_AccTotHead1.h"
#include "reports/lists/CRepItem_Treas1.h"
#include "reports/lists/CRepItem_Treas2.h"
#include "reports/lists/CRepItem_Venue.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/CRepItem_Venue_Stats.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

// Reduces a display list to its item kinds in order, so a test can compare the whole layout with a
// literal and a failure prints both sequences.
std::vector<int> Kinds(const ObjectList<CRepItem>& items) {
    std::vector<int> kinds;
    for (const CRepItem* item : items) kinds.push_back(item->m_Kind);
    return kinds;
}

// Four teams of two, two rounds of two matches.
class MoneyCommands : public ViewCommandTest {
protected:
    // The NoLeague tag selects the base constructor that suits a test building its own league,
    // which is done in the body.
    MoneyCommands() : ViewCommandTest(NoLeague{}) {
        doc.m_Zoom = FALSE;
        LeagueBuilder(doc).Teams(4, 2).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
        // A display that none of these commands selects as its own, so a later change of mode can
        // be credited to the command under test.
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        // Comes last, so that the set-up does not count as a modification and IsModified() reports
        // on the commands alone.
        doc.SetModifiedFlag(FALSE);
    }
    // Queues the answer to the round picker. The round is captured by value because the lambda
    // runs later, when this function has returned. Rows are matched by their item data, so the
    // list's order does not matter; if no row matches, OK is clicked on whatever selection the
    // dialog has.
    void ExpectRound(int round) {
        host.ExpectDialog<CDlg_SelectRound>([round](CDlg_SelectRound& dlg) {
            DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
            DialogDriver user(dlg);
            for (int row = 0; row < list.GetCount(); ++row)
                if (static_cast<int>(list.GetItemData(row)) == round) user.Select(CDlg_SelectRound::kIdList, row);
            user.Click(IDOK);
        });
    }
    // Puts a venue straight into the document, bypassing the Add command, so no dialog has to be
    // queued and the modified flag stays clear for the test's own checks.
    CVenue* AddVenue(BYTE id, const char* name) {
        auto* venue = doc.m_Venues.Emplace<CVenue>();
        venue->m_Id = id;
        venue->m_Texts[0] = QString::fromLatin1(name);
        return venue;
    }
};

TEST_F(MoneyCommands, LeagueAccountsRebuildsTheStatementOnlyWhileItIsShown) {
    // Set beforehand so the dialog can be seen to start from the document's value, and OK to keep
    // it.
    doc.m_TreasurerListsPlayers = TRUE;
    EXPECT_TRUE(router.Update(ID_LEAGUE_ACCOUNTS).enabled);
    host.ExpectDialog<CDlg_Accounts_Admin>([](CDlg_Accounts_Admin& dlg) {
        EXPECT_TRUE(dlg.m_TreasurerListsPlayers);
        DialogDriver(dlg).Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_ACCOUNTS));
    EXPECT_TRUE(doc.m_TreasurerListsPlayers);
    // Another display is on screen, so the command neither repaints nor builds the statement's
    // items.
    EXPECT_EQ(window.invalidations, 0);
    EXPECT_TRUE(doc.DisplayItems(DisplayMode::Accounts).IsEmpty());

    ASSERT_TRUE(router.Dispatch(ID_VIEW_ACCOUNTS));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Accounts);
    EXPECT_TRUE(router.Update(ID_VIEW_ACCOUNTS).checked);
    EXPECT_EQ(router.Update(ID_VIEW_ACCOUNTS).text.value_or(QString()), "Accounts");
    // The counter runs on through the test, so what matters is its rise from here.
    const int before = window.invalidations;
    // A value other than the first page, so that a rebuild which jumped back to the start would be
    // noticed.
    view.m_CurrentPage = 2;
    host.ExpectDialog<CDlg_Accounts_Admin>([this](CDlg_Accounts_Admin& dlg) {
        // Stands in for an edit made in the dialog: the type is added while the dialog is open, so
        // a statement built before it closed would lack it.
        auto* type = doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
        type->m_Income = TRUE;
        DialogDriver(dlg).Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_ACCOUNTS));
    EXPECT_GT(window.invalidations, before);
    // The statement is drawn again where it was shown.
    EXPECT_EQ(view.m_CurrentPage, 2);
    // The statement now lists the new type's total.
    EXPECT_EQ(Kinds(doc.DisplayItems(DisplayMode::Accounts)), (std::vector<int>{35, 33, 9, 9, 36, 34, 9, 33}));
}

TEST_F(MoneyCommands, TreasurerBuildsTheSheetOfTheRoundChosen) {
    ExpectRound(2);
    ASSERT_TRUE(router.Dispatch(ID_VIEW_TREASURER));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Treasurer);
    // The cast relies on the first item being the heading, kind 37, which the next check confirms.
    EXPECT_EQ(static_cast<CRepItem_Treas1*>(doc.DisplayItems(DisplayMode::Treasurer)[0])->m_Round, 2);
    // A heading, one item of kind 38 for each match and a closing 39. Round 2 has two matches,
    // hence two 38s, the first of which points to match 1 of that round.
    EXPECT_EQ(Kinds(doc.DisplayItems(DisplayMode::Treasurer)), (std::vector<int>{37, 38, 38, 39}));
    EXPECT_EQ(static_cast<CRepItem_Treas2*>(doc.DisplayItems(DisplayMode::Treasurer)[1])->m_pFixture,
              doc.FindFixture(2, 1));
    EXPECT_TRUE(router.Update(ID_VIEW_TREASURER).checked);

    // An unset position round leaves the sheet shown as it was.
    LeagueBuilder(doc).Round(3, {{0, 0}});
    // With team numbers 0 and 0, this position round has no teams to list, which leads to the
    // message below in place of a sheet.
    doc.FindFixture(3, 1)->m_PositionRound = TRUE;
    // Moves away from the treasurer display, so the test can tell that the refused command does
    // not switch back to it.
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    ExpectRound(3);
    host.ExpectMessage(QStringLiteral("Position week has not been set. No teams available for Treasurer report"));
    ASSERT_TRUE(router.Dispatch(ID_VIEW_TREASURER));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(static_cast<CRepItem_Treas1*>(doc.DisplayItems(DisplayMode::Treasurer)[0])->m_Round, 2);
    EXPECT_EQ(Kinds(doc.DisplayItems(DisplayMode::Treasurer)), (std::vector<int>{37, 38, 38, 39}));
}

TEST_F(MoneyCommands, ArrearsOfATeamRightClickedOnTheTreasurerSheetNeedNoPicker) {
    ExpectRound(1);
    ASSERT_TRUE(router.Dispatch(ID_VIEW_TREASURER));
    RecordingDc dc;
    // Old rectangles are cleared, the sheet is laid out and then a page is drawn; the team's
    // m_Rects are read after that. Rectangles left from an earlier drawing would upset the count.
    doc.ClearScreenRects();
    LayoutTreasurer(doc, dc);
    PrintInfo info;
    info.m_CurPage = 1;
    DrawTreasurerPage(doc, dc, info);
    CTeam* third = doc.FindTeam(3);
    // Round 1 pairs team 3 with team 4 once, so the team has one rectangle on the sheet. Fatal, as
    // the next line uses the first element.
    ASSERT_EQ(third->m_Rects.size(), 1);
    // The rectangle is in logical units while the mouse handler is given a device point, so its
    // centre is mapped first.
    const QPoint point = view.LogicalToDevice().map(third->m_Rects[0].center());

    // Makes the context menu answer with the arrears command. No team picker is queued: the team
    // must come from the spot clicked.
    host.ExpectContextMenu(ID_TEAM_ARREARS);
    CTeam* shown = nullptr;
    host.ExpectDialog<CDlg_Team_Arrears>([&](CDlg_Team_Arrears& dlg) {
        shown = dlg.m_pTeam;
        DialogDriver user(dlg);
        user.Type(ArrearsDialog::kIdOwed, QStringLiteral("4"));
        user.Click(IDOK);
    });
    const int before = window.invalidations;
    view.OnRButtonDown(point, point);
    EXPECT_EQ(shown, third);
    // The "4" typed into the dialog is stored as 400, so m_Arrears counts hundredths of the unit
    // entered.
    EXPECT_EQ(third->m_Arrears, 400);
    EXPECT_FALSE(view.m_ContextCommand);
    EXPECT_GT(window.invalidations, before);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MoneyCommands, PlayerArrearsFromTheMenuAskForThePlayer) {
    EXPECT_EQ(router.Update(ID_PLAYER_ARREARS).text.value_or(QString()), "Arrears");
    // Cancelling the picker must end the command, so no arrears dialog is queued for this first
    // dispatch.
    host.ExpectDialog<CDlg_Select_Player>([](CDlg_Select_Player& dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_ARREARS));
    host.ExpectDialog<CDlg_Select_Player>(
        [](CDlg_Select_Player& dlg) { DialogDriver(dlg).DoubleClick(CDlg_Select_Player::kIdList, 0); });
    CPlayer* shown = nullptr;
    host.ExpectDialog<CDlg_Player_Arrears>([&](CDlg_Player_Arrears& dlg) {
        shown = dlg.m_pPlayer;
        DialogDriver(dlg).Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_ARREARS));
    EXPECT_NE(shown, nullptr);
    // OK without typing anything leaves the league unmodified, unlike the team test above, where
    // an amount was entered.
    EXPECT_FALSE(doc.IsModified());
}

// ---- Venues ----

using MoneyVenueCommands = MoneyCommands;

// The alias keeps the same fixture class but gives these tests a suite name of their own, which
// can be used to filter them.
TEST_F(MoneyVenueCommands, WithoutVenuesOnlyAddIsOffered) {
    EXPECT_TRUE(router.Update(ID_VENUES_ADD).enabled);
    for (int id :
         {ID_VENUES_DELETE, ID_VENUES_EDIT, ID_VENUES_DISPLAY_DETAILS, ID_VENUES_STATS, ID_VENUES_ASSIGN_ROUNDS,
          ID_VENUES_DISPLAY_REPORT, ID_VENUES_DESIGN_REPORT, ID_VENUES_AVERAGES, ID_VENUES_SHOW_IN_REPORTS})
        EXPECT_FALSE(router.Update(id).enabled) << id;
    AddVenue(1, "North");
    for (int id : {ID_VENUES_DELETE, ID_VENUES_ASSIGN_ROUNDS, ID_VENUES_DESIGN_REPORT, ID_VENUES_SHOW_IN_REPORTS})
        EXPECT_TRUE(router.Update(id).enabled) << id;
    EXPECT_TRUE(router.Dispatch(ID_VENUES_DESIGN_REPORT));
    // Neither AddVenue nor the design command sets the modified flag.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MoneyVenueCommands, AddShowsTheVenueDetailsAndIdsFollowTheLargest) {
    // Three passes through the dialog, with no ids given, so the ids 1, 2 and 3 come from the
    // command.
    for (const char* name : {"North", "South", "East"}) {
        host.ExpectDialog<CDlg_Venue_Details>([name](CDlg_Venue_Details& dlg) {
            DialogDriver user(dlg);
            user.Type(CDlg_Venue_Details::kIdName, QString::fromLatin1(name));
            user.Click(IDOK);
        });
        ASSERT_TRUE(router.Dispatch(ID_VENUES_ADD));
    }
    EXPECT_EQ(doc.m_Venues[2]->m_Id, 3);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::GeneralItems);
    EXPECT_EQ(doc.m_ReportTitle, "Venue Reports");
    // One item of kind 32 per venue: the display lists the venues added earlier as well as the
    // newest.
    EXPECT_EQ(Kinds(doc.DisplayItems(DisplayMode::GeneralItems)), (std::vector<int>{32, 32, 32}));

    // Deleting venue 2, allocated to three fixtures, clears them once the user agrees.
    for (CFixture* fixture : doc.m_Fixtures) fixture->m_VenueId = 2;
    // All four fixtures were just given venue 2; moving the first to venue 1 leaves the three that
    // the question below must count.
    doc.m_Fixtures[0]->m_VenueId = 1;
    doc.SetModifiedFlag(FALSE);
    // With more than one venue the command has to ask which. The row is found by its text, so the
    // order of the list is not assumed.
    host.ExpectDialog<CDlg_Select_Venue>([](CDlg_Select_Venue& dlg) {
        DialogDriver user(dlg);
        DlgItem list = dlg.Item(CDlg_Select_Venue::kIdVenues);
        for (int row = 0; row < list.GetCount(); ++row)
            if (list.GetRowText(row) == "South") user.Select(CDlg_Select_Venue::kIdVenues, row);
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("3 fixtures allocated to this Venue.  Remove them?"), IDYES);
    const int evaluations = services.evaluations;
    ASSERT_TRUE(router.Dispatch(ID_VENUES_DELETE));
    ASSERT_EQ(doc.m_Venues.GetCount(), 2);
    EXPECT_EQ(doc.FindVenue(2), nullptr);
    // The other venue's fixture keeps its allocation, while those of the deleted venue go to 0,
    // which means no venue.
    EXPECT_EQ(doc.m_Fixtures[0]->m_VenueId, 1);
    EXPECT_EQ(doc.m_Fixtures[1]->m_VenueId, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(services.evaluations, evaluations);
    // The general items may refer to the venue just deleted, so the list is emptied and the
    // display returns to the current report.
    EXPECT_TRUE(doc.DisplayItems(DisplayMode::GeneralItems).IsEmpty());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    host.ExpectDialog<CDlg_Venue_Details>([](CDlg_Venue_Details& dlg) { DialogDriver(dlg).Click(IDOK); });
    ASSERT_TRUE(router.Dispatch(ID_VENUES_ADD));
    // Ids 1 and 3 remain, so the new venue gets 3 + 1 = 4. The freed id 2 is not used again.
    EXPECT_EQ(doc.m_Venues[2]->m_Id, 4);
}

TEST_F(MoneyVenueCommands, DeletingTheOneVenueAsksAboutItsFixturesAndNoKeepsIt) {
    // The id differs from the venue's position in the list, so code that confused the two would
    // count no fixtures. Being the single venue, it is taken without a picker.
    AddVenue(5, "Only");
    doc.m_Fixtures[2]->m_VenueId = 5;
    host.ExpectMessage(QStringLiteral("1 fixtures allocated to this Venue.  Remove them?"), IDNO);
    ASSERT_TRUE(router.Dispatch(ID_VENUES_DELETE));
    EXPECT_EQ(doc.m_Venues.GetCount(), 1);
    EXPECT_EQ(doc.m_Fixtures[2]->m_VenueId, 5);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MoneyVenueCommands, AssignToRoundsMarksTheLeagueWhateverClosesOnlyOnceAButtonWroteTheMatches) {
    AddVenue(1, "North");
    doc.m_Fixtures[0]->m_VenueId = 1;
    // Closed with no button pressed, the dialog has written nothing and the league stays
    // unmodified.
    host.ExpectDialog<CDlg_Assign_Venues>([](CDlg_Assign_Venues& dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    ASSERT_TRUE(router.Dispatch(ID_VENUES_ASSIGN_ROUNDS));
    EXPECT_FALSE(doc.IsModified());

    host.ExpectDialog<CDlg_Assign_Venues>([](CDlg_Assign_Venues& dlg) {
        DialogDriver user(dlg);
        // Clear All writes to the fixtures at once and Cancel does not take it back, so the
        // command must mark the league and repaint even though the dialog was cancelled.
        user.Click(CDlg_Assign_Venues::kIdClearAll);
        user.Click(IDCANCEL);
    });
    const int before = window.invalidations;
    ASSERT_TRUE(router.Dispatch(ID_VENUES_ASSIGN_ROUNDS));
    EXPECT_EQ(doc.m_Fixtures[0]->m_VenueId, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(window.invalidations, before);
}

TEST_F(MoneyVenueCommands, TheReportsFillTheGeneralItems) {
    AddVenue(1, "North");
    AddVenue(2, "South");
    ASSERT_TRUE(router.Dispatch(ID_VENUES_STATS));
    EXPECT_EQ(Kinds(doc.DisplayItems(DisplayMode::GeneralItems)), (std::vector<int>{45, 45}));
    EXPECT_EQ(static_cast<CRepItem_Venue_Stats*>(doc.DisplayItems(DisplayMode::GeneralItems)[1])->m_pVenue,
              doc.m_Venues[1]);

    // A distinctive name, to show that the report's blocks take their heading font from the
    // document.
    doc.m_VenueHeaderFont.m_FaceName = QStringLiteral("Heading face");
    ASSERT_TRUE(router.Dispatch(ID_VENUES_DISPLAY_REPORT));
    EXPECT_EQ(doc.m_ReportTitle, "Venue Hi Stats");
    ASSERT_EQ(Kinds(doc.DisplayItems(DisplayMode::GeneralItems)), (std::vector<int>{46, 46}));
    const auto* block = static_cast<CRepItem_Venue_Hi_Stats*>(doc.DisplayItems(DisplayMode::GeneralItems)[0]);
    EXPECT_FALSE(block->m_LineMode);
    EXPECT_EQ(block->m_HeadingFont.m_FaceName, "Heading face");

    // Four teams of two make eight players. One resigned and one robot are left out, so six lines
    // remain; indexes 3 and 5 are the players named with 4 and 6.
    doc.m_Players[3]->m_Status |= PlayerStatus::Resigned;
    doc.m_Players[5]->m_RobotNumber = 1;
    ASSERT_TRUE(router.Dispatch(ID_VENUES_AVERAGES));
    EXPECT_EQ(doc.m_ReportTitle, "Individual Averages by Venue.");
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::GeneralItems);
    ASSERT_EQ(doc.DisplayItems(DisplayMode::GeneralItems).GetCount(), 6);
    QStringList names;
    for (const CRepItem* item : doc.DisplayItems(DisplayMode::GeneralItems)) {
        const auto* line = static_cast<const CRepItem_Venue_Hi_Stats*>(item);
        // The same item class serves both reports: line mode for a player's averages, and not for
        // the venue blocks above.
        EXPECT_TRUE(line->m_LineMode);
        names << line->m_pPlayer->m_FullName;
    }
    EXPECT_EQ(names.first(), "Forename1 Surname1");
    EXPECT_FALSE(names.contains("Forename4 Surname4"));
    EXPECT_FALSE(names.contains("Forename6 Surname6"));

    // Every page of the averages starts with the venue names under its heading.
    RecordingDc dc;
    EXPECT_EQ(LayoutGeneralItems(doc, dc), 1);
    // The six player lines plus at least two items that the layout inserts, the heading and the
    // row of venue names.
    ASSERT_GE(doc.DisplayItems(DisplayMode::GeneralItems).GetCount(), 8);
    // A dynamic_cast, because the layout may have put an item of another class at this index. The
    // caption row is told from a player's line by m_Generated and its null player.
    const auto* captions = dynamic_cast<const CRepItem_Venue_Hi_Stats*>(doc.DisplayItems(DisplayMode::GeneralItems)[1]);
    ASSERT_NE(captions, nullptr);
    EXPECT_TRUE(captions->m_Generated);
    EXPECT_EQ(captions->m_pPlayer, nullptr);
}

TEST_F(MoneyVenueCommands, ShowVenueInReportsSwitches) {
    AddVenue(1, "North");
    EXPECT_FALSE(router.Update(ID_VENUES_SHOW_IN_REPORTS).checked);
    // Dispatched twice, here and below, to show that the command toggles the flag and the check
    // mark follows it.
    ASSERT_TRUE(router.Dispatch(ID_VENUES_SHOW_IN_REPORTS));
    EXPECT_TRUE(doc.m_ShowVenueInReports);
    EXPECT_TRUE(router.Update(ID_VENUES_SHOW_IN_REPORTS).checked);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(router.Dispatch(ID_VENUES_SHOW_IN_REPORTS));
    EXPECT_FALSE(doc.m_ShowVenueInReports);
}

}  // namespace
