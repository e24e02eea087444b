/*
 * Checks the Team menu's commands and the menus that a right-click opens. The first group
 * dispatches commands through the router and watches the stored order settings, the modified flag
 * and the fake services' count of evaluations. The second group lets a fake drawing leave
 * overlapping rectangles for a team and a player, then clicks in the overlap, where the team's
 * menu comes first and the player's second. Answers for menus and dialogs are queued in the order
 * in which they will be asked for, before the command or click that needs them.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <QTemporaryDir>

#include "admin/CDlg_Edit_Team.h"
#include "admin/CDlg_Player_Edit.h"
#include "admin/CDlg_Team_Resequence.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Team.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "shown/DisplayMode.h"
#include "support/CountingWindow.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

using T = CDlg_Edit_Team;
using R = CDlg_Team_Resequence;
using E = CDlg_Player_Edit;

// Four teams of three, one round; an empty player database in a folder of its own.
class TeamCommands : public ViewCommandTest {
protected:
    // The modified flag is cleared last, so that nothing done while setting up counts as a change.
    TeamCommands() {
        doc.m_Loading = FALSE;
        UseEmptyPlayerDatabase();
        doc.SetModifiedFlag(FALSE);
    }
    // Rows count from zero while teams are numbered from one: row 1 picks team 2. The double-click
    // both chooses the team and closes the picker.
    void ExpectTeamPicked(int row) {
        host.ExpectDialog<CDlg_Select_Team>(
            [row](CDlg_Select_Team& dlg) { DialogDriver(dlg).DoubleClick(CDlg_Select_Team::kIdList, row); });
    }
    void ExpectPickerCancelled() {
        host.ExpectDialog<CDlg_Select_Team>([](CDlg_Select_Team& dlg) { DialogDriver(dlg).PressEscape(); });
    }
};

TEST_F(TeamCommands, EditTeamMarksTheLeagueOnlyWhenTheDialogChangedSomething) {
    view.ShowDisplay(DisplayMode::Results);
    // Set so that the test can see it survive; the edit must not drop Back.
    view.m_BackAvailable = TRUE;
    ExpectTeamPicked(1);
    host.ExpectDialog<T>([](T& dlg) {
        EXPECT_EQ(dlg.ItemText(T::kIdName), QStringLiteral("Team 2"));
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_TEAM_EDIT));
    EXPECT_FALSE(doc.IsModified());
    // Whatever the dialog did, the window stays on the display it showed.
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Results);
    EXPECT_TRUE(view.m_BackAvailable);
    // The league is evaluated once the edit dialog has closed, even though it was cancelled and
    // nothing changed.
    EXPECT_EQ(services.evaluations, 1);

    // A change kept by Cancel is marked; a bye made here is counted out of the round's matches.
    doc.FindTeam(4)->m_Bye = FALSE;
    ExpectTeamPicked(3);
    host.ExpectDialog<T>([](T& dlg) {
        DialogDriver user(dlg);
        // The bye takes effect at the click, so the Escape that follows does not undo it and the
        // league must be marked as modified.
        user.Click(T::kIdBye);
        user.PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_TEAM_EDIT));
    EXPECT_TRUE(doc.FindTeam(4)->m_Bye);
    EXPECT_TRUE(doc.IsModified());
    // Four teams make two matches in the round; with team 4 a bye, one is left. The array is
    // indexed by the round's number, so entry 1 is round 1.
    EXPECT_EQ(doc.m_MatchesPerRound[1], 1);

    // No team chosen: nothing happens.
    doc.SetModifiedFlag(FALSE);
    ExpectPickerCancelled();
    ASSERT_TRUE(router.Dispatch(ID_TEAM_EDIT));
    // Still two: cancelling the picker ends the command before the evaluation.
    EXPECT_EQ(services.evaluations, 2);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TeamCommands, SetManuallyMakesTheOrderManualWhateverTheUserDoes) {
    // The names sort differently from the player numbers, so that the order stored at the end can
    // be told from the one the team started with.
    doc.FindPlayer(1)->m_FullName = QStringLiteral("Carol");
    doc.FindPlayer(2)->m_FullName = QStringLiteral("Alan");
    doc.FindPlayer(3)->m_FullName = QStringLiteral("Bea");
    // Covers both ways through the command: first the picker is cancelled, then a team is chosen
    // and its dialog confirmed. The order becomes manual in both.
    for (const bool choose : {false, true}) {
        // Each pass starts from a non-manual order with the repeat switch on, so the checks cannot
        // pass on what the previous pass left.
        doc.m_TeamOrder = 3;
        doc.m_RepeatLastRoundOrder = TRUE;
        doc.SetModifiedFlag(FALSE);
        if (choose) {
            ExpectTeamPicked(0);
            host.ExpectDialog<R>([](R& dlg) { DialogDriver(dlg).PressEnter(); });
        } else {
            ExpectPickerCancelled();
        }
        ASSERT_TRUE(router.Dispatch(ID_TEAM_ORDER_MANUAL));
        EXPECT_EQ(doc.m_TeamOrder, 0);
        EXPECT_FALSE(doc.m_RepeatLastRoundOrder);
        EXPECT_TRUE(doc.IsModified());
    }
    // Enter without moving anybody stores the members as the dialog listed them, by name: Alan
    // (2), Bea (3), Carol (1).
    EXPECT_EQ(doc.FindTeam(1)->m_Members, (QVector<WORD>{2, 3, 1}));
    EXPECT_EQ(router.Update(ID_TEAM_ORDER_MANUAL).text.value_or(QString()), QStringLiteral("Set Manually"));
}

TEST_F(TeamCommands, EachOrderCommandSetsItsOrderAndCarriesTheCheckMark) {
    struct Case {
        int id;
        BYTE order;
        BOOL repeat;
    };
    // The repeat switch is stored apart from the order. Only repeating the last round turns it on;
    // the other four commands have to turn it off.
    const Case cases[] = {
        {ID_TEAM_ORDER_BY_AVERAGE, 2, FALSE},       {ID_TEAM_ORDER_BY_ENTERING_AVERAGE, 1, FALSE},
        {ID_TEAM_ORDER_BY_SURNAME, 4, FALSE},       {ID_TEAM_ORDER_BY_FORENAME, 5, FALSE},
        {ID_TEAM_ORDER_REPEAT_LAST_ROUND, 3, TRUE},
    };
    for (const Case& c : cases) {
        doc.SetModifiedFlag(FALSE);
        // Starts from the opposite value, so the command must write the switch itself for the
        // check to pass.
        doc.m_RepeatLastRoundOrder = !c.repeat;
        // The counter runs on through all cases, so each one compares with its own starting value
        // and expects exactly one evaluation more.
        const int evaluations = services.evaluations;
        ASSERT_TRUE(router.Dispatch(c.id)) << c.id;
        EXPECT_EQ(doc.m_TeamOrder, c.order) << c.id;
        EXPECT_EQ(doc.m_RepeatLastRoundOrder, c.repeat) << c.id;
        EXPECT_TRUE(doc.IsModified()) << c.id;
        EXPECT_EQ(services.evaluations, evaluations + 1) << c.id;
        // Exactly one of the five commands may carry the check mark, the one just dispatched.
        for (const Case& other : cases) EXPECT_EQ(router.Update(other.id).checked, other.id == c.id) << other.id;
    }
    // Showing the menu changes nothing stored: the switch is the commands' to write.
    doc.m_TeamOrder = 2;
    // Order 2 with the repeat switch on is a pair that none of the commands above leaves behind.
    // An update that tidied it up would change the switch or mark the league.
    doc.m_RepeatLastRoundOrder = TRUE;
    doc.SetModifiedFlag(FALSE);
    for (const Case& c : cases) router.Update(c.id);
    EXPECT_TRUE(doc.m_RepeatLastRoundOrder);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TeamCommands, RovingSubsAsATeamSwitchesAndIsStored) {
    // The rest of the test relies on the setting being on at the start; the command only flips it.
    ASSERT_TRUE(doc.m_FloatingSubsAsTeam);
    EXPECT_TRUE(router.Update(ID_TEAM_SUBS_AS_TEAM).checked);
    ASSERT_TRUE(router.Dispatch(ID_TEAM_SUBS_AS_TEAM));
    EXPECT_FALSE(doc.m_FloatingSubsAsTeam);
    EXPECT_FALSE(router.Update(ID_TEAM_SUBS_AS_TEAM).checked);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(services.evaluations, 1);
}

TEST_F(TeamCommands, TheCommandsWaitForAReadyLeagueAndTheOthersStayGreyed) {
    const int ours[] = {ID_TEAM_EDIT,
                        ID_TEAM_ORDER_MANUAL,
                        ID_TEAM_ORDER_BY_AVERAGE,
                        ID_TEAM_ORDER_BY_ENTERING_AVERAGE,
                        ID_TEAM_ORDER_BY_SURNAME,
                        ID_TEAM_ORDER_BY_FORENAME,
                        ID_TEAM_ORDER_REPEAT_LAST_ROUND,
                        ID_TEAM_SUBS_AS_TEAM};
    for (const int id : ours) EXPECT_TRUE(router.Update(id).enabled) << id;
    // Roving subs order and Team Report have no handler.
    for (const int id : {32813, 32814, 32815, 32816, ID_TEAM_REPORT}) EXPECT_FALSE(router.Update(id).owned) << id;
    doc.m_Fixtures.RemoveAll();
    for (const int id : ours) {
        const CmdUI ui = router.Update(id);
        // A command that is not ready keeps its handler and is merely greyed, unlike the ids
        // above, which nobody owns.
        EXPECT_TRUE(ui.owned) << id;
        EXPECT_FALSE(ui.enabled) << id;
    }
}

// A page where team 2's name and bowler 5's name were drawn over each other.
class RightClick : public TeamCommands {
protected:
    // The drawing function must be in place before Paint runs, since that first paint is what
    // gives the team and the player their rectangles. They overlap from 750 to 1500 twips across
    // and down, so one click there hits both.
    RightClick() {
        services.pages[DisplayMode::CurrentReport] = 1;
        services.onDraw = [this](CQuorvelDoc&, ReportDc&, const PrintInfo&) {
            doc.FindTeam(2)->m_Rects.append(QRect(QPoint(0, 0), QPoint(1500, -1500)));
            doc.FindPlayer(5)->m_Rects.append(QRect(QPoint(750, -750), QPoint(3000, -3000)));
        };
        view.SetClientArea(QSize(400, 300), QPointF(96, 96));
        view.ShowDisplay(DisplayMode::CurrentReport);
        Paint();
    }
    void Paint() {
        RecordingDc screen;
        view.OnDraw(screen);
    }
    // 15 twips to a pixel and the screen at its 150 %: (100, 100) shows the page's (1000, -1000), which lies
    // in both rectangles.
    const QPoint kOverlap{100, 100};
};

TEST_F(RightClick, EditOnBothMenusEditsTheClickedTeamThenTheClickedPlayerWithoutPickers) {
    // The queue follows the course of one click: the team's menu, the team dialog its choice
    // opens, then the player's menu and the player dialog. No picker is queued, since each edit
    // takes the clicked record.
    host.ExpectContextMenu(ID_TEAM_EDIT);
    host.ExpectDialog<T>([this](T& dlg) {
        EXPECT_EQ(dlg.m_pTeam, doc.FindTeam(2));
        DialogDriver user(dlg);
        user.Type(T::kIdName, QStringLiteral("Renamed"));
        user.PressEnter();
    });
    host.ExpectContextMenu(ID_PLAYER_EDIT);
    host.ExpectDialog<E>([this](E& dlg) {
        EXPECT_EQ(dlg.m_pPlayer, doc.FindPlayer(5));
        DialogDriver(dlg).PressEnter();
    });
    view.OnRButtonDown(kOverlap, QPoint(500, 500));

    ASSERT_EQ(host.MenusShown().size(), 2u);
    // The ids are compared in order, so moving, adding or removing a menu item has to be matched
    // here.
    std::vector<int> teamIds;
    for (const MenuItem& item : host.MenusShown()[0]) teamIds.push_back(item.id);
    EXPECT_EQ(teamIds, (std::vector<int>{ID_TEAM_SHORT_DETAILS, ID_TEAM_FULL_DETAILS, ID_TEAM_EDIT, ID_TEAM_ARREARS,
                                         ID_RESULTS_BY_TEAM}));
    std::vector<int> playerIds;
    for (const MenuItem& item : host.MenusShown()[1]) playerIds.push_back(item.id);
    EXPECT_EQ(playerIds, (std::vector<int>{ID_PLAYER_DISPLAY, ID_PLAYER_EDIT, ID_PLAYER_ARREARS}));
    EXPECT_EQ(doc.FindTeam(2)->m_Name, QStringLiteral("Renamed"));
    EXPECT_EQ(doc.m_pSelectedTeam, doc.FindTeam(2));
    EXPECT_EQ(doc.m_pSelectedPlayer, doc.FindPlayer(5));
    // The flag is down again after both commands, so a later command from the menu bar is not
    // taken for a right-click.
    EXPECT_FALSE(view.m_ContextCommand);
}

TEST_F(RightClick, MenuItemsFollowTheMenuBar) {
    // A 0 closes the menu without choosing a command. The second menu is still offered after the
    // first is dismissed.
    host.ExpectContextMenu(0);
    host.ExpectContextMenu(0);
    view.OnRButtonDown(kOverlap, QPoint());
    ASSERT_EQ(host.MenusShown().size(), 2u);
    for (const auto& menu : host.MenusShown()) {
        // The popup's state is compared with the router's answer for the same id, so the two menus
        // cannot disagree about what is enabled.
        for (const MenuItem& item : menu) EXPECT_EQ(item.enabled, router.Update(item.id).enabled) << item.id;
    }
    // Edit is this program's own here; the results of a team have their handler too.
    EXPECT_TRUE(host.MenusShown()[0][2].enabled);
    EXPECT_TRUE(host.MenusShown()[0][4].enabled);
}

TEST_F(RightClick, DismissingBothMenusLeavesNothingPending) {
    host.ExpectContextMenu(0);
    host.ExpectContextMenu(0);
    view.OnRButtonDown(kOverlap, QPoint());
    EXPECT_FALSE(view.m_ContextCommand);
    // The next command from the menu bar asks for its record.
    host.ExpectDialog<CDlg_Select_Player>([](CDlg_Select_Player& dlg) { DialogDriver(dlg).PressEscape(); });
    // A context flag left behind would make this command edit the clicked player; the queued
    // picker shows that it asks instead. The team's command is tried the same way below.
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_EDIT));
    ExpectPickerCancelled();
    ASSERT_TRUE(router.Dispatch(ID_TEAM_EDIT));
}

TEST_F(RightClick, ARecordRemovedByTheFirstMenusCommandGetsNoMenu) {
    // The team's edit runs first; by the time the player's menu would open, the bowler is gone.
    host.ExpectContextMenu(ID_TEAM_EDIT);
    host.ExpectDialog<T>([this](T& dlg) {
        // The player is removed while the first menu's command is still running, so a record found
        // at the click has to be checked again before its own menu opens.
        CPlayer* gone = doc.FindPlayer(5);
        doc.m_Players.Remove(gone);
        DialogDriver(dlg).PressEscape();
    });
    view.OnRButtonDown(kOverlap, QPoint());
    // Only the team's menu was shown; no answer is queued for a second one.
    EXPECT_EQ(host.MenusShown().size(), 1u);
}

TEST_F(RightClick, ARepaintBetweenMenusChangesNothing) {
    // The team's menu runs a command that repaints with no rectangles at all; the player's menu still
    // follows, on the bowler clicked.
    host.ExpectContextMenu(ID_TEAM_EDIT);
    host.ExpectDialog<T>([this](T& dlg) {
        // With no drawing function the paint adds no rectangles. The player's menu can still
        // follow only if the hits were gathered at the click, before the first menu's command ran.
        services.onDraw = nullptr;
        Paint();
        DialogDriver(dlg).PressEscape();
    });
    host.ExpectContextMenu(0);
    view.OnRButtonDown(kOverlap, QPoint());
    ASSERT_EQ(host.MenusShown().size(), 2u);
    EXPECT_EQ(doc.m_pSelectedPlayer, doc.FindPlayer(5));
}

}  // namespace
