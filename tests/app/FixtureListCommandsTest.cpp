/*
 * Checks the fixture, results and recap sheet commands by sending their ids through the router and
 * then reading the document and view. The fixture class builds a small league in code, and each
 * test first queues, in the order the command will open them, the dialogs and message boxes it
 * expects, with a handler that plays the user. Dispatch then runs the command, which fills the
 * item list of one display mode. The tests read that list, the titles, the current page and the
 * modified flag. Most expected counts follow from the league the constructor builds, so a change
 * there moves them.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "admin/CDlg_Lane_Override.h"
#include "admin/CDlg_Lane_Print_Dets.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/ViewWindow.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "platform/DialogDriver.h"
#include "reports/CRepItem_Title.h"
#include "reports/RepItemKind.h"
#include "reports/lists/CRepItem_FixTeam.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

// Six teams of two and a BYE team over four rounds a week apart, three matches and the BYE match a
// round (the BYE match first); rounds 1 and 2 bowled. A free date sits between rounds 2 and 3.
class FixtureLists : public ViewCommandTest {
protected:
    FixtureLists() : ViewCommandTest(NoLeague{}) {
        LeagueBuilder league(doc);
        league.Teams(6, 2).ByeTeam();
        // The BYE team is number 7, so match 1 of each round is the BYE match and matches 2 to 4
        // are real. Team 1 is in matches 2 and 4, which gives it two matches a round.
        for (BYTE round = 1; round <= 4; ++round) league.Round(round, {{7, 6}, {1, 2}, {3, 4}, {5, 1}});
        // Match 1 is left unplayed, so the BYE matches of rounds 1 and 2 still count as
        // outstanding.
        for (BYTE round = 1; round <= 2; ++round) league.Played(round, 2).Played(round, 3).Played(round, 4);
        // Round 1 falls on 4 March 2025, round 2 on the 11th, round 3 on the 18th. This must come
        // before the round dates below, which copy the due date of match 1.
        for (CFixture* f : doc.m_Fixtures)
            f->m_DateDue = CTime(2025, 3, 4, 19, 30, 0) + CTimeSpan(7 * (f->m_Round - 1), 0, 0, 0);
        for (BYTE round = 1; round <= 4; ++round) {
            auto* block = doc.m_RoundDates.Emplace<CFreeWeek>();
            block->m_FirstRound = block->m_LastRound = round;
            block->m_Date = doc.FindFixture(round, 1)->m_DateDue;
            // The free date is added straight after round 2's own entry, which keeps the list in
            // date order: 11 March plus three days is the 14th, before round 3 on the 18th.
            if (round == 2) {
                auto* free = doc.m_RoundDates.Emplace<CFreeWeek>();
                free->m_FreeDate = TRUE;
                free->m_Date = block->m_Date + CTimeSpan(3, 0, 0, 0);
                free->m_Reason = QStringLiteral("Cup night");
            }
        }
        doc.m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(&doc);
        doc.CountFixturesPerRound();
        doc.m_CurrentRound = 2;
        // An even start lane, so that the first pair proposed for an override, 5 / 6, shows the
        // move up to an odd lane.
        doc.m_StartLane = 4;
        // Starting away from page 1 lets a test see whether a command goes back to the first page.
        view.m_CurrentPage = 2;
    }
    // Queues the round picker's answer: finds the row whose item data is the round and
    // double-clicks it. A preselected value of 0 or more also checks which round the list opens
    // on; the default of -1 skips that check. The values are captured by copy because the handler
    // runs during the later Dispatch, after this call has returned.
    void ExpectRound(int round, int preselected = -1) {
        host.ExpectDialog<CDlg_SelectRound>([round, preselected](CDlg_SelectRound& dlg) {
            DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
            if (preselected >= 0) {
                EXPECT_EQ(int(list.GetItemData(list.GetCurSel())), preselected);
            }
            for (int row = 0; row < list.GetCount(); ++row)
                if (int(list.GetItemData(row)) == round) {
                    DialogDriver(dlg).DoubleClick(CDlg_SelectRound::kIdList, row);
                    return;
                }
            // Reached when no row carried the round, since a match returns from inside the loop.
            ADD_FAILURE() << "round " << round << " not listed";
        });
    }
    void ExpectStyleClosed() {
        host.ExpectDialog<CDlg_ScoresheetStyle>([](CDlg_ScoresheetStyle& d) { DialogDriver(d).Click(IDOK); });
    }
    // Queues the list details dialog and accepts it. The optional step runs before OK, so what it
    // types is in place when the dialog closes; without one the dialog's own defaults stand.
    void ExpectListDetails(std::function<void(CDlg_Lane_Print_Dets&, DialogDriver&)> act = {}) {
        host.ExpectDialog<CDlg_Lane_Print_Dets>([act](CDlg_Lane_Print_Dets& d) {
            DialogDriver user(d);
            if (act) act(d, user);
            user.Click(IDOK);
        });
    }
    // Counts the items that are a T or derive from it; the cast gives null for the others.
    template <typename T>
    int Count(const ObjectList<CRepItem>& list) {
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [](CRepItem* i) { return dynamic_cast<T*>(i); }));
    }
};

TEST_F(FixtureLists, ResultsByRoundShowsOneSheetPerMatchFromPageOne) {
    ExpectRound(2);
    EXPECT_TRUE(router.Dispatch(ID_RESULTS_BY_ROUND));
    // Round 2 has four matches, but the BYE match gets no sheet.
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Results).GetCount(), 3);
    EXPECT_EQ(doc.m_ReportTitle, QStringLiteral("Results for Round 2"));
    EXPECT_EQ(doc.m_ResultsTitle, doc.m_ReportTitle);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Results);
    EXPECT_EQ(view.m_CurrentPage, 1);
}

TEST_F(FixtureLists, RightClickResultsShowsEveryRoundOfTheTeamAndOffersBack) {
    // No picker is queued here: the team comes from the selection, and the flag marks the command
    // as coming from the context menu. The command clears that flag again, as checked at the end.
    doc.m_pSelectedTeam = doc.FindTeam(1);
    view.m_ContextCommand = TRUE;
    EXPECT_TRUE(router.Dispatch(ID_RESULTS_BY_TEAM));
    // Team 1 bowled twice a round in rounds 1 and 2.
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Results).GetCount(), 4);
    EXPECT_EQ(doc.m_ReportTitle, QStringLiteral("Results for Team 1"));
    EXPECT_TRUE(view.m_BackAvailable);
    EXPECT_FALSE(view.m_ContextCommand);
}

TEST_F(FixtureLists, RecapSheetsWithLaneOverrideProposeOddLanesAndDropACancelledMatch) {
    // The picker opens on round 3, the one after the current round.
    ExpectRound(3, 3);
    ExpectStyleClosed();
    host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDYES);
    // Answering Yes brings one lane dialog for each real match, in match order, and none for the
    // BYE match.
    host.ExpectDialog<CDlg_Lane_Override>([](CDlg_Lane_Override& d) {
        DialogDriver user(d);
        EXPECT_EQ(d.ItemText(CDlg_Lane_Override::kIdLanes), QStringLiteral("5 / 6"));
        user.Click(CDlg_Lane_Override::kIdUp);
        EXPECT_EQ(d.ItemText(CDlg_Lane_Override::kIdLanes), QStringLiteral("7 / 8"));
        user.Click(IDOK);
    });
    // The proposal follows on from the lanes accepted before it: after 7 / 8 comes 9 / 10.
    host.ExpectDialog<CDlg_Lane_Override>([](CDlg_Lane_Override& d) {
        DialogDriver user(d);
        EXPECT_EQ(d.ItemText(CDlg_Lane_Override::kIdLanes), QStringLiteral("9 / 10"));
        user.Click(CDlg_Lane_Override::kIdCancelled);
        user.Click(IDOK);
    });
    // A cancelled match uses up no lanes, so 9 / 10 is offered again.
    host.ExpectDialog<CDlg_Lane_Override>([](CDlg_Lane_Override& d) {
        EXPECT_EQ(d.ItemText(CDlg_Lane_Override::kIdLanes), QStringLiteral("9 / 10"));
        DialogDriver(d).Click(IDOK);
    });
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_RECAP_SHEETS));
    // Three matches less the cancelled one. The assertion stops the test before the list is
    // indexed.
    ASSERT_EQ(doc.DisplayItems(DisplayMode::RecapSheets).GetCount(), 2);
    auto* first = static_cast<CRepItem_ScoreSheet*>(doc.DisplayItems(DisplayMode::RecapSheets)[0]);
    EXPECT_EQ(first->m_OverrideLane, 7);
    EXPECT_EQ(first->m_ByeMatchesBefore, 1);
    EXPECT_EQ(doc.FindFixture(3, 2)->m_LaneOffset, -1);
    EXPECT_EQ(doc.m_RecapSheetRound, 3);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::RecapSheets);
    // The sheets print the figures in force before their round, which stays current.
    EXPECT_EQ(services.asOfRounds, std::vector<int>{2});
    EXPECT_EQ(doc.m_CurrentRound, 2);
}

// Sheets are made for half-entered matches of different rounds, without asking for a round. Each
// has one BYE match before it in its own round; a count carried on from round to round would give
// 2 for the match of round 2.
TEST_F(FixtureLists, MakeupRecapSheetsGiveEachUnplayedMatchItsOwnByes) {
    doc.FindFixture(2, 3)->m_PlayedB = 0;
    doc.FindFixture(1, 4)->m_PlayedA = 0;
    ExpectStyleClosed();
    host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_MAKEUP_RECAP_SHEETS));
    ASSERT_EQ(doc.DisplayItems(DisplayMode::RecapSheets).GetCount(), 2);
    for (CRepItem* item : doc.DisplayItems(DisplayMode::RecapSheets))
        EXPECT_EQ(static_cast<CRepItem_ScoreSheet*>(item)->m_ByeMatchesBefore, 1);
    // The sheets come in round order, although the match of round 2 was altered first.
    EXPECT_EQ(static_cast<CRepItem_ScoreSheet*>(doc.DisplayItems(DisplayMode::RecapSheets)[0])->m_pFixture,
              doc.FindFixture(1, 4));
    EXPECT_EQ(services.asOfRounds, std::vector<int>{2});  // today's figures
}

TEST_F(FixtureLists, DisplayByRoundListsRoundsAndTheFreeDateBetween) {
    // Accepted as it opens, the dialog starts the list at the current round, so round 1 is left
    // out.
    ExpectListDetails();
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_BY_ROUND));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
    ASSERT_EQ(doc.DisplayItems(DisplayMode::Fixtures).GetCount(), 4);  // rounds 2, 3, 4 and the free date after round 2
    EXPECT_EQ(static_cast<CRepItem_FreeWeek*>(doc.DisplayItems(DisplayMode::Fixtures)[1])->m_Reason,
              QStringLiteral("Cup night"));
    EXPECT_EQ(static_cast<CRepItem_FixWeek*>(doc.DisplayItems(DisplayMode::Fixtures)[3])->m_Round, 4);
}

TEST_F(FixtureLists, ColumnsAreCheckedAndTheyAndReevaluateKeepThePage) {
    view.ShowDisplay(DisplayMode::CurrentReport);
    // Set after ShowDisplay, so that the page checked below does not depend on where that call
    // leaves the view.
    view.m_CurrentPage = 2;
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_THREE_COLUMNS));
    EXPECT_EQ(doc.m_FixtureColumns, 3);
    EXPECT_EQ(view.m_CurrentPage, 2);
    CmdUI ui(ID_FIXTURES_THREE_COLUMNS);
    EXPECT_TRUE(view.OnUpdateCommand(ui));
    EXPECT_TRUE(ui.checked);
    CmdUI two(ID_FIXTURES_TWO_COLUMNS);
    view.OnUpdateCommand(two);
    EXPECT_FALSE(two.checked);
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_REEVALUATE));
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    // From another display, the report it returns to is shown anew.
    view.ShowDisplay(DisplayMode::Fixtures);
    view.m_CurrentPage = 2;
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_REEVALUATE));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    // Here the page goes back to 1, whereas reevaluating the report already on show kept page 2.
    EXPECT_EQ(view.m_CurrentPage, 1);
}

// The columns and the recap sheets' style are stored with the league: choosing them is a change to save
// (choosing what is already there is none), and a save keeps them.
TEST_F(FixtureLists, ColumnsAndTheRecapSheetStyleAreChangesToSave) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("league.tpb"));
    // Saves the league and reads it into a second document, so the checks see what was stored and
    // not what is in memory. A failed ASSERT leaves the lambda only; the test itself goes on.
    const auto savedAndRead = [&](CQuorvelDoc& back) {
        ASSERT_TRUE(doc.OnSaveDocument(saved));
        ASSERT_TRUE(back.OnOpenDocument(saved)) << back.GetLastError().toStdString();
    };
    doc.m_FixtureColumns = 3;
    // Cleared after the column count is set directly, so that the flag checked next can come only
    // from the command.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_THREE_COLUMNS));
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_ONE_COLUMN));
    EXPECT_TRUE(doc.IsModified());
    {
        CQuorvelDoc back;
        savedAndRead(back);
        EXPECT_EQ(back.m_FixtureColumns, 1);
    }

    // The style is left as it was, but the sheets take a line for each of the team's two bowlers.
    doc.m_pScoreSheetStyle->m_PlayerLines = 1;
    doc.SetModifiedFlag(FALSE);
    ExpectRound(3);
    ExpectStyleClosed();
    host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_RECAP_SHEETS));
    // The style dialog was closed untouched, so the change to save is the line count going from 1
    // to 2.
    EXPECT_TRUE(doc.IsModified());
    {
        CQuorvelDoc back;
        savedAndRead(back);
        EXPECT_EQ(back.m_pScoreSheetStyle->m_PlayerLines, 2);
    }

    // A style changed in its dialog; and one closed as it was is no change.
    doc.FindFixture(2, 3)->m_PlayedB = 0;
    // The change comes first: its one click turns the team average on, and the second pass leaves
    // it on for the final read. The line count is already 2 from the sheets above, so it cannot
    // set the flag in the second pass.
    for (const bool change : {true, false}) {
        doc.SetModifiedFlag(FALSE);
        host.ExpectDialog<CDlg_ScoresheetStyle>([change](CDlg_ScoresheetStyle& d) {
            DialogDriver user(d);
            if (change) user.Click(CDlg_ScoresheetStyle::kIdTeamAverage);
            user.Click(IDOK);
        });
        host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
        ASSERT_TRUE(router.Dispatch(ID_FIXTURES_MAKEUP_RECAP_SHEETS));
        EXPECT_EQ(doc.IsModified(), change);
    }
    CQuorvelDoc back;
    savedAndRead(back);
    EXPECT_TRUE(back.m_pScoreSheetStyle->m_PrintTeamAverage);
}

TEST_F(FixtureLists, DisplayByTeamTitlesEachTeamWithABreakBeforeTheNext) {
    // Typing 1 takes the list back to the first round instead of the current one, which gives Team
    // 1 all eight of its matches.
    ExpectListDetails(
        [](CDlg_Lane_Print_Dets&, DialogDriver& user) { user.Type(CDlg_Lane_Print_Dets::kIdFirstRound, "1"); });
    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) {
        DialogDriver user(d);
        user.Select(CDlg_Select_Teams::kIdList, 0);
        user.SelectAlso(CDlg_Select_Teams::kIdList, 1);
        user.Click(IDOK);
    });
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_BY_TEAM));
    // The picker lists the teams by name: the BYE team first, then Team 1. A BYE team has its title alone.
    ASSERT_GE(doc.DisplayItems(DisplayMode::Fixtures).GetCount(), 3);
    EXPECT_EQ(static_cast<CRepItem_Title*>(doc.DisplayItems(DisplayMode::Fixtures)[0])->m_Text,
              QStringLiteral("Fixtures for 'BYE'"));
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Fixtures)[1]->m_Kind, static_cast<BYTE>(RepItemKind::NewPage));
    EXPECT_EQ(static_cast<CRepItem_Title*>(doc.DisplayItems(DisplayMode::Fixtures)[2])->m_Text,
              QStringLiteral("Fixtures for 'Team 1'"));
    // Team 1 plays twice in each of the four rounds; the free date comes once, after round 2's lines.
    EXPECT_EQ(Count<CRepItem_FixTeam>(doc.DisplayItems(DisplayMode::Fixtures)), 8);
    EXPECT_EQ(Count<CRepItem_FreeWeek>(doc.DisplayItems(DisplayMode::Fixtures)), 1);
    // Item 2 is Team 1's title, items 3 to 6 are its two matches in each of rounds 1 and 2, and so
    // the free date is item 7.
    EXPECT_NE(dynamic_cast<CRepItem_FreeWeek*>(doc.DisplayItems(DisplayMode::Fixtures)[3 + 4]), nullptr);
}

TEST_F(FixtureLists, OutstandingListsEveryMatchNotFullyEnteredUpToTheCurrentRound) {
    // Clearing one side's entry is enough to make the match outstanding. Rounds 3 and 4 are
    // unplayed too, but lie after the current round and are not listed.
    doc.FindFixture(2, 3)->m_PlayedB = 0;
    CmdUI ui(ID_FIXTURES_OUTSTANDING);
    view.OnUpdateCommand(ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_OUTSTANDING));
    EXPECT_EQ(doc.m_ReportTitle, QStringLiteral("Outstanding Fixtures as at Round 2"));
    // The BYE matches of rounds 1 and 2 and the half-played match.
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Fixtures).GetCount(), 3);
    // The list uses the same item class as a team's own fixtures, with a marker in place of the
    // team number because it is not drawn up for one team.
    EXPECT_EQ(static_cast<CRepItem_FixTeam*>(doc.DisplayItems(DisplayMode::Fixtures)[0])->m_TeamNumber,
              CRepItem_FixTeam::kNoParticularTeam);
}

}  // namespace
