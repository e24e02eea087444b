/*
 * Drives the commands that reshape a league's schedule through the router and checks what they
 * leave in the document. A test queues the dialogs and messages it expects in the host, in the
 * order the command raises them, and then dispatches the command; the queued lambdas act as the
 * user while a dialog is up. The schedule fixture builds a small league with some results and
 * clears its modified flag, so that a set flag afterwards is the command's doing. Refusals are
 * checked as closely as successes: counts, teams, fixtures and the flag must be as before. Some
 * tests also save the league and open it again, because a resize or a late date must still fit the
 * file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <vector>

#include "admin/CDlg_Add_Position_Week.h"
#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_Edit_Schedule.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "admin/CDlg_Lane_Allocation.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "admin/CDlg_Squad_Delay_Times.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayServices.h"
#include "app/ViewWindow.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/CRepItem_Title.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

using Expand = CDlg_Expand_League;
using Contract = CDlg_Contract_League;
// Seconds, the unit CTimeSpan is given throughout: 7 * 86400 = 604800.
constexpr std::int64_t kWeek = 7 * 86400;
// The tail of the question. The command puts the number of played matches in front, so tests
// prepend it, as in "3 " + kRemoved.
const QString kRemoved = QStringLiteral("matches already played will be removed!  Continue?");

// The league saved as `name` in `dir` and opened again into `back` as the program opens a file: it must open
// whole, its damage unsaid because there is none.
void SaveAndOpenAgain(CQuorvelDoc& doc, const QTemporaryDir& dir, const QString& name, CQuorvelDoc& back) {
    const QString path = dir.filePath(name);
    // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE; without that they would go on to read a league that never
    // opened.
    ASSERT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
    ASSERT_TRUE(back.OnOpenDocument(path)) << back.GetLastError().toStdString();
    EXPECT_FALSE(back.OpenedDamaged());
}

// Six teams of two over ten weekly rounds, rounds 1 to 3 bowled.
class ScheduleChanges : public ViewCommandTest {
protected:
    // NoLeague keeps the base from supplying a league, since this one is built here. The member
    // start has its initializer in the class, so it is set before this body runs even though it is
    // declared last.
    ScheduleChanges() : ViewCommandTest(NoLeague{}) {
        LeagueBuilder league(doc);
        league.Teams(6, 2);
        BuildSchedule(doc, {10, kWeekly, start, 1});
        for (BYTE round = 1; round <= 3; ++round)
            for (BYTE match = 1; match <= 3; ++match) league.Played(round, match);
        doc.CountFixturesPerRound();
        // Agrees with the rounds bowled above. The dialogs work from it: the start round first
        // shown is 4, and the smallest number of rounds offered depends on it.
        doc.m_CurrentRound = 3;
        // Must come last, after all the building, so that IsModified() in a test speaks for the
        // command alone.
        doc.SetModifiedFlag(FALSE);
    }
    // Asks the view's update handler how it would show the command; the command itself does not
    // run.
    bool Enabled(int id) {
        CmdUI ui(id);
        view.OnUpdateCommand(ui);
        return ui.enabled;
    }
    // Queues the answer to the rule dialog, which a resize raises ahead of its own. With sync the
    // other rule is clicked first; otherwise the dialog's own default is accepted.
    void ExpectRule(bool sync, bool ok = true) {
        host.ExpectDialog<CDlg_New_Schedule_Rule>([sync, ok](CDlg_New_Schedule_Rule& dlg) {
            DialogDriver user(dlg);
            if (sync) user.Click(CDlg_New_Schedule_Rule::kIdSync);
            ok ? user.Click(IDOK) : user.PressEscape();
        });
    }
    // Reads the counts from the item data of the combo's rows, not from their text, so the result
    // is in row order and independent of how a row is worded.
    static std::vector<int> Offered(Dialog& dlg) {
        std::vector<int> rounds;
        DlgItem combo = dlg.Item(LeagueResizeDialog::kIdRounds);
        for (int row = 0; row < combo.GetCount(); ++row) rounds.push_back(int(combo.GetItemData(row)));
        return rounds;
    }
    // Select takes a row while the tests think in rounds, so the count is looked up first. With 7,
    // 14, 21 offered, 14 is row 1. A count that is not offered fails the test and leaves the
    // selection alone.
    static void Choose(Dialog& dlg, DialogDriver& user, int rounds) {
        const std::vector<int> offered = Offered(dlg);
        for (std::size_t row = 0; row < offered.size(); ++row)
            if (offered[row] == rounds) {
                user.Select(LeagueResizeDialog::kIdRounds, int(row));
                return;
            }
        ADD_FAILURE() << rounds << " rounds not offered";
    }
    // The new teams' message, nobody added, and the user leaves the teams short at the first count.
    void ExpectNewTeamsLeftShort() {
        // The queue must match the command's order: the message, the player picker, then the
        // count. Answering IDCANCEL to the count ends the loop; IDOK would bring the picker up
        // again.
        ExpectNewTeamsMessage();
        host.ExpectDialog<CDlg_Select_From_Database>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
        host.ExpectMessage(QStringLiteral("Team 'Team_07' only has 0 of 2 players."), IDCANCEL);
    }
    void ExpectNewTeamsMessage() {
        host.ExpectMessage(
            QStringLiteral("Each new team, 'Team_07' and 'Team_08' MUST have a minimum number of players.\n"
                           "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!"));
    }
    // Matches per round, indexed by round number. There are two slots more than a plain count
    // needs: slot 0 and the slot after the last round must both come out 0, which shows that no
    // match was left in round 0 or just past the season. A round beyond that is not counted.
    std::vector<int> Rounds() const {
        std::vector<int> counts(doc.m_NumRounds + 2, 0);
        for (const CFixture* f : doc.m_Fixtures)
            if (f->m_Round < counts.size()) ++counts[f->m_Round];
        return counts;
    }

    // A Tuesday evening. With weekly rounds, round n falls on start plus n - 1 weeks, so round 10
    // is at start + 9 weeks.
    const CTime start{2025, 1, 7, 19, 30, 0};
};

TEST_F(ScheduleChanges, TheCommandsNeedAReadyLeagueAndExtendSeasonAPlaceInTheByte) {
    for (int id :
         {ID_FIXTURES_AMEND_DATES, ID_FIXTURES_EXTEND_SEASON, ID_FIXTURES_INCREASE_SIZE, ID_FIXTURES_DECREASE_SIZE})
        EXPECT_TRUE(Enabled(id)) << id;
    // Extend Season looks at the round of the last fixture, so changing the tail alone moves the
    // limit. One cycle of six teams is 5 rounds: 250 + 5 = 255 still fits a byte, 251 + 5 = 256
    // does not.
    doc.m_Fixtures.GetTail()->m_Round = 251;  // 251 + 5 passes 255
    EXPECT_FALSE(Enabled(ID_FIXTURES_EXTEND_SEASON));
    doc.m_Fixtures.GetTail()->m_Round = 250;
    EXPECT_TRUE(Enabled(ID_FIXTURES_EXTEND_SEASON));
    // With no fixtures there is no schedule to resize, so the command is disabled even though the
    // teams remain.
    doc.m_Fixtures.RemoveAll();
    EXPECT_FALSE(Enabled(ID_FIXTURES_INCREASE_SIZE));
}

TEST_F(ScheduleChanges, ExtendSeasonAddsACycleFromAWeekAfterTheLastFixture) {
    const QString question = QStringLiteral("Extend the season by 5 Rounds?");
    host.ExpectMessage(question, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EXTEND_SEASON));
    // Ten rounds of three matches. Answering No must leave all of them and the modified flag
    // untouched.
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 30);
    EXPECT_FALSE(doc.IsModified());

    host.ExpectMessage(question, IDYES);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EXTEND_SEASON));
    EXPECT_EQ(doc.m_NumRounds, 15);
    // Five more rounds of three matches: 30 + 15 = 45.
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 45);
    const CTime last = start + CTimeSpan(9 * kWeek);
    // Round 11 is one week after round 10, and round 15 five weeks after it, so the new cycle
    // carries on the weekly step without a gap or a shared night.
    EXPECT_EQ(doc.FindFixture(11, 1)->m_DateDue, last + CTimeSpan(kWeek));
    EXPECT_EQ(doc.FindFixture(15, 3)->m_DateDue, last + CTimeSpan(5 * kWeek));
    // The list of dates has to grow with the fixtures, or the new rounds would have no entry in
    // it.
    EXPECT_EQ(doc.m_RoundDates.GetTail()->m_LastRound, 15);
    EXPECT_TRUE(doc.IsModified());
    // Counted over both dispatches: the refused one repaints nothing and the accepted one repaints
    // once.
    EXPECT_EQ(window.invalidations, 1);
}

TEST_F(ScheduleChanges, ExtendSeasonAfterTheSecondRoundOfANightStartsFromTheNightsStart) {
    // Two rounds a night makes 9 and 10 a pair. Round 10 is moved by hand to 25 minutes after
    // round 9, since the schedule was built with one round a week.
    doc.m_RoundsPerDate = 2;
    const CTime night = doc.FindFixture(9, 1)->m_DateDue;
    for (CFixture* f : doc.m_Fixtures)
        if (f->m_Round == 10) f->m_DateDue = night + CTimeSpan(25 * 60);
    host.ExpectMessage(QStringLiteral("Extend the season by 5 Rounds?"), IDYES);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EXTEND_SEASON));
    // The week is counted from round 9, the start of the night. Counted from round 10, the last
    // fixture, round 11 would begin 25 minutes late, and the lateness would grow with each
    // extension.
    EXPECT_EQ(doc.FindFixture(11, 1)->m_DateDue, night + CTimeSpan(kWeek));
    EXPECT_EQ(doc.FindFixture(12, 1)->m_DateDue, night + CTimeSpan(kWeek + 25 * 60));
}

TEST_F(ScheduleChanges, IncreaseOffersCyclesAtTheNewSizeAndShowsTheSeason) {
    ExpectRule(false);
    host.ExpectDialog<Expand>([this](Expand& dlg) {
        DialogDriver user(dlg);
        EXPECT_EQ(dlg.ItemText(Expand::kIdSize), QStringLiteral("League will have 8 Teams"));
        // Current round 3 plus one: the first round not yet bowled.
        EXPECT_EQ(dlg.ItemText(Expand::kIdStartRound), QStringLiteral("4"));
        // Eight teams meet once each in 7 rounds, so the offers are multiples of 7. The list has
        // to stop at 77.
        EXPECT_EQ(Offered(dlg), (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77}));
        EXPECT_EQ(dlg.ItemText(Expand::kIdSeason), QString());  // blank until chosen with Restart
        Choose(dlg, user, 14);
        // Rounds before the start round are kept, so start round 4 keeps 3 of them, and 3 + 14 =
        // 17.
        EXPECT_EQ(dlg.ItemText(Expand::kIdRoundsBefore), QStringLiteral("New number of rounds : 3 + "));
        EXPECT_EQ(dlg.ItemText(Expand::kIdSeason), QStringLiteral("(17)"));
        // A start round below 1 is corrected as soon as the box loses the focus, not at OK. From
        // round 1 nothing is kept, so the season becomes 0 + 14 = 14.
        user.Type(Expand::kIdStartRound, QStringLiteral("0"));
        user.Focus(Expand::kIdRounds);
        EXPECT_EQ(dlg.ItemText(Expand::kIdStartRound), QStringLiteral("1"));
        EXPECT_EQ(dlg.ItemText(Expand::kIdSeason), QStringLiteral("(14)"));
        // One past the season is the last start round.
        user.Type(Expand::kIdStartRound, QStringLiteral("12"));
        // Queued from inside the dialog, because OK raises it while the dialog is still up. The
        // highest start round is 10 + 1 = 11; typing 12 is refused and the dialog stays open, so
        // Escape is still needed.
        host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 11."));
        user.Click(IDOK);
        user.PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    EXPECT_EQ(doc.m_NumTeams, 6);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ScheduleChanges, IncreaseWithSyncStartsItsOffersAtTheCurrentRound) {
    doc.m_CurrentRound = 9;
    ExpectRule(true);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        // With the current round at 9 a cycle of 7 is too short, so the first offer is the next
        // multiple, 14.
        EXPECT_EQ(Offered(dlg), (std::vector<int>{14, 21, 28, 35, 42, 49, 56, 63, 70, 77}));
        // 9 + 14 = 23. Under this rule the season is shown at once, with no choice made first.
        EXPECT_EQ(dlg.ItemText(Expand::kIdSeason), QStringLiteral("(23)"));
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
}

TEST_F(ScheduleChanges, IncreaseAsksBeforeRemovingResultsAndNoChangesNothing) {
    ExpectRule(false);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        // Round 3 is bowled, so starting there would rebuild its three played matches; this is
        // what makes the command ask.
        user.Type(Expand::kIdStartRound, QStringLiteral("3"));
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("3 ") + kRemoved, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    EXPECT_EQ(doc.m_NumTeams, 6);
    EXPECT_EQ(doc.m_Teams.GetCount(), 6);
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 30);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ScheduleChanges, IncreaseAddsTwoTeamsAndRebuildsFromTheStartRound) {
    doc.m_DisplayMode = DisplayMode::Fixtures;
    // An item left in the fixture display, so that its removal can be seen at the end.
    doc.DisplayItems(DisplayMode::Fixtures).AddTail(std::make_unique<CRepItem_Title>());
    ExpectRule(false);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        user.Type(Expand::kIdStartRound, QStringLiteral("3"));
        user.Click(IDOK);  // 7 rounds
    });
    host.ExpectMessage(QStringLiteral("3 ") + kRemoved, IDYES);
    ExpectNewTeamsMessage();
    // Nobody added: OK counts again, Cancel leaves the teams short for now.
    for (int answer : {IDOK, IDCANCEL}) {
        // Two passes of the loop: after the first count OK leads back to the picker, after the
        // second Cancel lets the command finish.
        host.ExpectDialog<CDlg_Select_From_Database>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
        host.ExpectMessage(QStringLiteral("Team 'Team_07' only has 0 of 2 players."), answer);
    }
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));

    ASSERT_EQ(doc.m_Teams.GetCount(), 8);
    EXPECT_EQ(doc.m_NumTeams, 8);
    // List positions count from 0, so places 6 and 7 hold Team_07 and Team_08. They join from the
    // start round, 3, and not from round 1.
    for (int i : {6, 7}) {
        const CTeam* team = doc.m_Teams[i];
        EXPECT_EQ(team->m_Name, QString::asprintf("Team_%02d", i + 1));
        EXPECT_EQ(team->m_Number, i + 1);
        EXPECT_EQ(team->m_StartRound, 3);
        EXPECT_EQ(team->m_OrderA, i + 1);
    }
    EXPECT_EQ(doc.m_NumRounds, 9);
    // Rounds 1 and 2 keep three matches each. Rounds 3 to 9 are the new cycle of 7, with eight
    // teams making four matches, so the season is 2 + 7 = 9 rounds.
    EXPECT_EQ(Rounds(), (std::vector<int>{0, 3, 3, 4, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_EQ(doc.FindFixture(3, 1)->m_DateDue, start + CTimeSpan(2 * kWeek));
    // Results before the start round survive; round 3 was bowled too, but its matches are new and
    // carry none.
    EXPECT_TRUE(doc.FindFixture(2, 1)->m_PlayedA);
    EXPECT_FALSE(doc.FindFixture(3, 1)->m_PlayedA);
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 9);
    // Drawing must be on again once the command has ended, or the view would stay blank.
    EXPECT_FALSE(view.m_SuspendDraw);
    // Items made for the old fixtures must not outlive them, so the display is emptied and the
    // view falls back to the current report.
    EXPECT_TRUE(doc.DisplayItems(DisplayMode::Fixtures).IsEmpty());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ScheduleChanges, IncreaseOnePastTheSeasonStartsAWeekAfterIt) {
    ExpectRule(false);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        // Starting at 11 keeps all ten rounds, so nothing played is lost and no question about
        // results is queued.
        DialogDriver user(dlg);
        user.Type(Expand::kIdStartRound, QStringLiteral("11"));
        user.Click(IDOK);
    });
    ExpectNewTeamsLeftShort();
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    // 10 kept rounds and one cycle of 7 for eight teams. Round 11 is 10 weeks after round 1, as if
    // the season had simply gone on.
    EXPECT_EQ(doc.m_NumRounds, 17);
    EXPECT_EQ(doc.FindFixture(11, 1)->m_DateDue, start + CTimeSpan(10 * kWeek));
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 30 + 7 * 4);
}

TEST_F(ScheduleChanges, IncreaseWithByeTeamsPutsTheNewTeamsBeforeThem) {
    CQuorvelDoc& d = doc;
    // The BYE team takes number 7, the number the first new team would otherwise get.
    auto bye = std::make_unique<CTeam>(QStringLiteral("BYE"), 7);
    bye->m_Bye = TRUE;
    d.m_Teams.AddTail(std::move(bye));
    d.m_NumByeTeams = 1;
    ExpectRule(false);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        // The size counts playing teams: 6 + 2 = 8, although the list will hold nine.
        EXPECT_EQ(dlg.ItemText(Expand::kIdSize), QStringLiteral("League will have 8 Teams"));
        user.Type(Expand::kIdStartRound, QStringLiteral("11"));
        user.Click(IDOK);
    });
    ExpectNewTeamsLeftShort();
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    ASSERT_EQ(doc.m_Teams.GetCount(), 9);
    // Place and number part company here. The new teams take places 7 and 8 and are named after
    // them, Team_07 and Team_08, but their numbers are 8 and 9 because 7 is in use.
    EXPECT_EQ(doc.m_Teams[6]->m_Number, 8);
    EXPECT_EQ(doc.m_Teams[7]->m_Number, 9);
    EXPECT_EQ(doc.m_Teams[8]->m_Name, QStringLiteral("BYE"));
    // The new teams play: the slots of the table are the first eight places of the list.
    for (const CFixture* f : doc.m_Fixtures) {
        // Earlier rounds were made before the resize and are not under test. From round 11 on, a
        // match naming 7 would mean that the BYE team had been paired in place of a new team.
        if (f->m_Round < 11) continue;
        EXPECT_NE(f->m_TeamA, 7);
        EXPECT_NE(f->m_TeamB, 7);
    }
}

// Adds the contraction dialog's script and a check that a refusal has undone the counts.
class ContractLeague : public ScheduleChanges {
protected:
    // The drops are rows of the lists, counted from 0, not team numbers. Focus leaves the start
    // round box so that the typed round takes effect before the rounds are chosen. With rounds at
    // 0 the dialog's own choice stands. Everything is captured by value, since the lambda runs
    // after this function has returned.
    void ExpectContract(int drop1, int drop2, const QString& startRound, int rounds = 0) {
        host.ExpectDialog<Contract>([=](Contract& dlg) {
            DialogDriver user(dlg);
            user.Select(Contract::kIdDrop1, drop1);
            user.Select(Contract::kIdDrop2, drop2);
            user.Type(Contract::kIdStartRound, startRound);
            user.Focus(Contract::kIdRounds);
            if (rounds) Choose(dlg, user, rounds);
            user.Click(IDOK);
        });
    }
    // The command changes the counts before its dialog opens, so every way out without a
    // contraction has to put them back.
    void ExpectCountsRestored() {
        EXPECT_EQ(doc.m_NumTeams, 6);
        EXPECT_EQ(doc.m_NumByeTeams, 0);
        EXPECT_EQ(doc.m_Fixtures.GetCount(), 30);
        EXPECT_FALSE(doc.IsModified());
    }
};

TEST_F(ContractLeague, TheDialogListsThePlayingTeamsAndCyclesOfTheNewSize) {
    ExpectRule(false);
    host.ExpectDialog<Contract>([this](Contract& dlg) {
        EXPECT_EQ(dlg.ItemText(Contract::kIdSize), QStringLiteral("League will have 4 Teams"));
        EXPECT_EQ(dlg.Item(Contract::kIdDrop1).GetCount(), 6);
        // The two lists start on different teams, rows 0 and 1, so accepting them as they stand
        // does not name one team twice.
        EXPECT_EQ(dlg.Item(Contract::kIdDrop1).GetCurSel(), 0);
        EXPECT_EQ(dlg.Item(Contract::kIdDrop2).GetCurSel(), 1);
        // Four teams make a cycle of 3 rounds; the offers run in threes up to 78.
        EXPECT_EQ(Offered(dlg).front(), 3);
        EXPECT_EQ(Offered(dlg).back(), 78);
        // Already raised from 0 to 2 while the dialog is still open; Escape must take it back to
        // 0.
        EXPECT_EQ(doc.m_NumByeTeams, 2);
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    ExpectCountsRestored();
}

TEST_F(ContractLeague, RefusalsLeaveTheLeagueAsItWas) {
    ExpectRule(false);
    // Row 2 in both lists is the same team.
    ExpectContract(2, 2, QStringLiteral("4"));
    host.ExpectMessage(QStringLiteral("You cannot remove the same team twice!"));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    ExpectCountsRestored();

    CFixture* unplayed = doc.FindFixture(2, 2);
    // One match before the start round loses its result. Rounds before 4 are kept as they are, so
    // an unplayed match among them stops the contraction.
    unplayed->m_Played = unplayed->m_PlayedA = unplayed->m_PlayedB = FALSE;
    doc.SetModifiedFlag(FALSE);
    ExpectRule(false);
    ExpectContract(0, 1, QStringLiteral("4"));
    host.ExpectMessage(QStringLiteral(" 1 unplayed matches beford round 4.  NO ACTION CAN BE TAKEN."));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    ExpectCountsRestored();

    ExpectRule(false);
    ExpectContract(0, 1, QStringLiteral("2"));
    // Round 1 is complete, so starting at 2 passes the check for unplayed matches. Rounds 2 and 3
    // hold six matches, one of them cleared above, which leaves 5 results to remove.
    host.ExpectMessage(QStringLiteral("5 ") + kRemoved, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    ExpectCountsRestored();
}

TEST_F(ContractLeague, TheDroppedPairGoesLastMarkedAndCountedAsByeTeams) {
    ExpectRule(false);
    // Rows 3 and 1 are teams 4 and 2. No results question is queued, because rounds 1 to 3 are
    // kept.
    ExpectContract(3, 1, QStringLiteral("4"), 6);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    EXPECT_EQ(doc.m_NumTeams, 4);
    EXPECT_EQ(doc.m_NumByeTeams, 2);
    std::vector<int> order;
    for (const CTeam* team : doc.m_Teams) order.push_back(team->m_Number);
    // The four that stay close up in their old order, and the dropped teams move to the end of the
    // list, where the pairing table for four teams does not reach them.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 6, 2, 4}));
    EXPECT_TRUE(doc.FindTeam(2)->m_OptionFlag3);
    EXPECT_TRUE(doc.FindTeam(4)->m_OptionFlag3);
    EXPECT_EQ(doc.m_NumRounds, 9);
    // Three rounds of three matches are kept, then 6 rounds of two for four teams: 3 + 6 = 9.
    EXPECT_EQ(Rounds(), (std::vector<int>{0, 3, 3, 3, 2, 2, 2, 2, 2, 2, 0}));
    for (const CFixture* f : doc.m_Fixtures)
        if (f->m_Round >= 4) {
            EXPECT_NE(f->m_TeamA, 2);
            EXPECT_NE(f->m_TeamB, 4);
        }
    EXPECT_TRUE(doc.IsModified());

    // The dropped pair is not offered again.
    host.ExpectDialog<Contract>([](Contract& dlg) {
        EXPECT_EQ(dlg.Item(Contract::kIdDrop1).GetCount(), 4);
        DialogDriver(dlg).PressEscape();
    });
    // Run directly and not through the command, which refuses a league of four before it gets as
    // far as this dialog.
    Contract again;
    again.m_League = &doc;
    again.DoModal();
    // Four teams cannot become two: the command says so before it asks anything.
    host.ExpectMessage(QStringLiteral("The league cannot have 2 teams.  Fixtures can be made for 3 to 50 teams."));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    EXPECT_EQ(doc.m_NumTeams, 4);
    EXPECT_EQ(doc.m_NumByeTeams, 2);
}

// A league of 50 teams with a round bowled shrinks by two, which stay in its list as BYE teams, and grows
// by two again: it lists 52 teams. It saves, opens again whole and ready, and prints. The reader used to
// refuse more than 50 teams, and cut the BYE teams to fit 50 when it took them.
TEST_F(ContractLeague, FiftyTeamsShrunkAndGrownAgainListFiftyTwoThatSaveOpenAndPrint) {
    // The fixture's league of six is cleared and the document set up by hand again before the
    // builder fills it with fifty.
    doc.DeleteContents();
    doc.m_Loading = FALSE;
    doc.m_NumTeams = 0;
    LeagueBuilder league(doc);
    league.Teams(50, 1);
    BuildSchedule(doc, {6, kWeekly, start, 1});
    for (BYTE match = 1; match <= 25; ++match) league.Played(1, match);
    doc.CountFixturesPerRound();
    // Must match the one round bowled, as the offers are worked out from the current round.
    doc.m_CurrentRound = 1;

    ExpectRule(false);
    // Start round 2 keeps the bowled round and removes no result, so no question comes up in
    // either resize.
    ExpectContract(0, 1, QStringLiteral("2"));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    ASSERT_EQ(doc.m_NumTeams, 48);
    ExpectRule(false);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        user.Type(Expand::kIdStartRound, QStringLiteral("2"));
        user.Click(IDOK);
    });
    // Named by place among the playing teams: 48 play after the contraction, so the new ones are
    // 49 and 50, whatever the two dropped teams are called.
    host.ExpectMessage(
        QStringLiteral("Each new team, 'Team_49' and 'Team_50' MUST have a minimum number of players.\n"
                       "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!"));
    host.ExpectDialog<CDlg_Select_From_Database>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
    host.ExpectMessage(QStringLiteral("Team 'Team_49' only has 0 of 1 players."), IDCANCEL);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    // 48 that stayed, 2 dropped and 2 new. The dropped teams keep their places in the list because
    // the bowled round still names teams.
    ASSERT_EQ(doc.m_Teams.GetCount(), 52);
    ExpectHostScriptDone(host);

    QTemporaryDir dir;
    CQuorvelDoc back;
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(doc, dir, QStringLiteral("grown.tpb"), back));
    EXPECT_EQ(back.m_Teams.GetCount(), 52);
    // The two counts must come back separately: 50 playing and 2 BYE add up to the 52 in the list.
    EXPECT_EQ(back.m_NumTeams, 50);
    EXPECT_EQ(back.m_NumByeTeams, 2);
    EXPECT_EQ(back.m_Fixtures.GetCount(), doc.m_Fixtures.GetCount());
    EXPECT_TRUE(back.IsLeagueReady());

    // Printed through the real displays: the current report and the fixture list, every page.
    CommandRouter backRouter;
    // A second view on the reopened document, with its own router and the real display services in
    // place of the fakes.
    CQuorvelView backView(back, backRouter);
    backRouter.SetTarget(CommandRouter::Stop::View, &backView);
    DisplayServices real;
    CountingWindow backWindow;
    backView.SetServices(&real);
    backView.SetWindow(&backWindow);
    // Command 0 stands for no command: the first pass prints what the document shows after
    // opening, the second switches to the fixture list first.
    for (const int command : {0, ID_FIXTURES_ONE_COLUMN}) {
        if (command) {
            ASSERT_TRUE(backRouter.Dispatch(command));
        }
        const DisplayMode mode = back.m_DisplayMode;
        RecordingDc measure(true);
        // Preparing comes first, since it lays out the pages and gives their number; the loop
        // prints that many before ending the job.
        const int pages = backView.OnPreparePrinting(measure);
        EXPECT_GT(pages, 0) << static_cast<int>(mode);
        for (int page = 1; page <= pages; ++page) {
            // A fresh recorder for each page, so that a page with nothing drawn cannot hide behind
            // the output of the one before.
            RecordingDc printer(true);
            backView.OnPrint(printer, page);
            EXPECT_FALSE(printer.Calls().empty()) << static_cast<int>(mode) << " page " << page;
        }
        backView.OnEndPrinting();
    }
}

// A contraction's dropped teams count among the BYE teams, which the league keeps in one byte: once it holds
// 254, no two more can be dropped. And a fixture names a team in one byte: no team is added whose number would
// pass 255. Either way the league stays as it was.
TEST_F(ContractLeague, ResizingPastWhatTheFileHoldsIsRefused) {
    // Numbers 7 to 260 make 254 teams. The counter is a WORD because 260 does not fit a byte.
    for (WORD number = 7; number <= 6 + 254; ++number) {
        auto bye = std::make_unique<CTeam>(QStringLiteral("BYE"), number);
        bye->m_Bye = bye->m_OptionFlag3 = TRUE;
        doc.m_Teams.AddTail(std::move(bye));
    }
    doc.m_NumByeTeams = 254;
    doc.SetModifiedFlag(FALSE);
    // 254 + 2 = 256, one more than a byte holds. The refusal comes before the rule dialog, so no
    // dialog is queued.
    host.ExpectMessage(QStringLiteral(
        "The league cannot drop two more teams: it keeps 254 dropped and BYE teams, and can keep at most "
        "255."));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    // The highest number in use is 260, so new teams would be 261 and 262.
    host.ExpectMessage(QStringLiteral(
        "The league cannot add two more teams: their numbers would pass 255, the highest a fixture can name."));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    EXPECT_EQ(doc.m_NumTeams, 6);
    EXPECT_EQ(doc.m_NumByeTeams, 254);
    EXPECT_EQ(doc.m_Teams.GetCount(), 260);
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 30);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ScheduleChanges, AmendFixtureDatesMarksTheLeagueAndLeavesTheFixtureList) {
    doc.m_DisplayMode = DisplayMode::Fixtures;
    // A page past the first, so the reset to page 1 is visible.
    view.m_CurrentPage = 2;
    host.ExpectDialog<CDlg_Adjust_Dates>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_AMEND_DATES));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
}

// The results display may hold matches of the round deleted: it is emptied, and the current report shown.
TEST_F(ScheduleChanges, AmendFixtureDatesThatDeletesARoundForgetsTheDisplays) {
    // The item points straight at a fixture of the round about to be deleted. Left in the display,
    // it would refer to an object that no longer exists.
    doc.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = doc.FindFixture(10, 1);
    doc.m_DisplayMode = DisplayMode::Results;
    host.ExpectDialog<CDlg_Adjust_Dates>([](Dialog& dlg) {
        DialogDriver user(dlg);
        user.Click(CDlg_Adjust_Dates::kIdDeleteFinal);
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Delete Final Round 10.  Click Yes To Confirm"), IDYES);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_AMEND_DATES));
    EXPECT_EQ(doc.FindFixture(10, 1), nullptr);
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Results).GetCount(), 0);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    // Dates alone changed: the results shown stay.
    doc.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = doc.FindFixture(9, 1);
    doc.m_DisplayMode = DisplayMode::Results;
    host.ExpectDialog<CDlg_Adjust_Dates>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_AMEND_DATES));
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Results).GetCount(), 1);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Results);
}

// The last night moved to 31 December 9999 with the date picker, as far as it goes: every command that
// would date a round after it says so and changes nothing (a free date that moves the nights after it, a
// position round, Extend Season, Increase Size from a round past the season), and the league saves and
// opens again whole. Those rounds used to be dated into 10000, and the league was refused at its next open.
TEST_F(ScheduleChanges, RoundsDatedPastTheLastDayALeagueKeepsAreRefusedAndItOpensAgain) {
    // Kept at the usual hour: the limit concerns the day, and 19:30 on it is still allowed.
    const CTime lastDay(9999, 12, 31, 19, 30, 0);
    const auto refusal = [](const char* date) {
        return QStringLiteral(
                   "A round would be dated %1, after 31 December 9999, the last date a league can keep.  "
                   "Nothing was changed.")
            .arg(QLatin1String(date));
    };
    host.ExpectDialog<CDlg_Adjust_Dates>([](Dialog& dlg) {
        DialogDriver user(dlg);
        // Rows count from 0: row 9 is round 10, the last night, and row 5 is round 6. A free date
        // there moves the rounds behind it on by a week, round 10 among them.
        user.Select(CDlg_Adjust_Dates::kIdList, 9);
        user.Click(CDlg_Adjust_Dates::kIdChangeDate);
        user.Select(CDlg_Adjust_Dates::kIdList, 5);
        user.Click(CDlg_Adjust_Dates::kIdAddFree);
        user.Click(CDlg_Adjust_Dates::kIdAddPosition);
        user.Click(IDOK);
    });
    host.ExpectDialog<CDlg_Change_Date_Played>([&](Dialog& dlg) {
        DialogDriver user(dlg);
        user.PickDate(CDlg_Change_Date_Played::kIdPicker, lastDay);
        user.Click(IDOK);
    });
    host.ExpectDialog<CDlg_Free_Week_Reason>([](Dialog& dlg) {
        DialogDriver user(dlg);
        user.Type(CDlg_Free_Week_Reason::kIdReason, QStringLiteral("Fair"));
        user.PressEnter();
    });
    // 31 December 9999 plus one week is 7 January 10000.
    host.ExpectMessage(refusal("Fri 07 Jan 10000"));
    host.ExpectDialog<CDlg_Add_Position_Week>([](Dialog& dlg) {
        DialogDriver user(dlg);
        user.Type(CDlg_Add_Position_Week::kIdRound, QStringLiteral("10"));
        user.PressEnter();
    });
    // The position round is confirmed first and refused after that. It would take round 10's place
    // and push the last night on by one week, to the same date as the free date did.
    host.ExpectMessage(QStringLiteral("Add Position Round 10.  Click Yes To Confirm."), IDYES);
    host.ExpectMessage(refusal("Fri 07 Jan 10000"));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_AMEND_DATES));
    ExpectHostScriptDone(host);
    ASSERT_EQ(doc.FindFixture(10, 3)->m_DateDue, lastDay);

    // Extending by 5 rounds would end 5 weeks after 31 December. The refusal names that last date,
    // and it comes in place of the usual question.
    host.ExpectMessage(refusal("Fri 04 Feb 10000"));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EXTEND_SEASON));
    ExpectRule(false);
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        user.Type(Expand::kIdStartRound, QStringLiteral("11"));
        user.Click(IDOK);
    });
    // Eight teams add 7 rounds, so the last would be 7 weeks on, 18 February. It is refused before
    // the new teams are added, so their message is not queued.
    host.ExpectMessage(refusal("Fri 18 Feb 10000"));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    ExpectHostScriptDone(host);
    // Four refusals later the league has its old size; the one lasting change is the new date of
    // round 10.
    EXPECT_EQ(doc.m_NumRounds, 10);
    EXPECT_EQ(doc.m_NumTeams, 6);
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 30);
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 10);

    QTemporaryDir dir;
    CQuorvelDoc back;
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(doc, dir, QStringLiteral("last-day.tpb"), back));
    EXPECT_EQ(back.FindFixture(10, 3)->m_DateDue, lastDay);
    // Fixtures and the list of dates are stored apart, so both have to bring the last day back.
    EXPECT_EQ(back.m_RoundDates.GetTail()->m_Date, lastDay);
}

TEST_F(ScheduleChanges, EditScheduleWarnsThreeTimesWhenResultsExist) {
    const QString warnings[] = {
        QStringLiteral("This is a VERY DANGEROUS operation.\n\nPlease back up the league data first (SAVE AS).\n\n"
                       "If you really know what you are doing click YES"),
        QStringLiteral("If you rearrange a match that has been played,\n\nthe results will be erased!.\n\nIf you "
                       "accept this click YES"),
        QStringLiteral("If you fully accept responsibility for what\n\nyou are about to do, then click YES")};
    EXPECT_TRUE(Enabled(ID_FIXTURES_EDIT_SCHEDULE));
    // Refuses at the first, second and third warning in turn, saying Yes to those before it. No at
    // any of them must end the command before anything is touched or evaluated.
    for (int refused = 0; refused < 3; ++refused) {
        for (int w = 0; w < refused; ++w) host.ExpectMessage(warnings[w], IDYES);
        host.ExpectMessage(warnings[refused], IDNO);
        ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EDIT_SCHEDULE));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(services.evaluations, 0);
    }
    for (const QString& warning : warnings) host.ExpectMessage(warning, IDYES);
    host.ExpectDialog<CDlg_Edit_Schedule>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EDIT_SCHEDULE));
    // The league counts as changed although the editor was left with Escape: opening it is enough
    // to mark the document, evaluate once and repaint once.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(window.invalidations, 1);

    // Without results the editor opens at once.
    for (CFixture* f : doc.m_Fixtures) f->Reset();
    host.ExpectDialog<CDlg_Edit_Schedule>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EDIT_SCHEDULE));
}

// Sixteen teams, eight matches a night on lanes 1 to 8 in two squads.
// Sixteen teams of one, a schedule of each test's own.
class LaneAllocationCommand : public HeadlessUiTest {
protected:
    // The view is built from the document and the router, so both have to be declared before it.
    // Each test builds its own schedule, as their dates differ.
    LaneAllocationCommand() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        view.SetServices(&services);
        LeagueBuilder(doc).Teams(16, 1);
    }
    // Lane Allocation with lanes 1 to 8 in split sessions, the second squad delayed as typed.
    void ExpectSplitSessions(const char* days, const char* hours, const char* minutes) {
        // The lambda runs after this function has returned, so it copies the pointers it was
        // given; the callers pass string literals, which live on.
        host.ExpectDialog<CDlg_Lane_Allocation>([=, this](CDlg_Lane_Allocation& dlg) {
            DialogDriver user(dlg);
            EXPECT_EQ(dlg.ItemText(CDlg_Lane_Allocation::kIdStartLane), QStringLiteral("1"));
            user.Type(CDlg_Lane_Allocation::kIdLastLane, QStringLiteral("8"));
            user.Click(CDlg_Lane_Allocation::kIdSplitSessions);
            // Queued while the first dialog is already open, just before the button that raises
            // it. The squad times have to be set before OK, which applies them to the fixtures.
            host.ExpectDialog<CDlg_Squad_Delay_Times>([=](CDlg_Squad_Delay_Times& squads) {
                DialogDriver squad(squads);
                // An empty string leaves the days box as the dialog filled it.
                if (*days) squad.Type(CDlg_Squad_Delay_Times::kIdDays, QString::fromLatin1(days));
                squad.Type(CDlg_Squad_Delay_Times::kIdHours, QString::fromLatin1(hours));
                squad.Type(CDlg_Squad_Delay_Times::kIdMinutes, QString::fromLatin1(minutes));
                squad.Click(IDOK);
            });
            user.Click(CDlg_Lane_Allocation::kIdSquadTimes);
            user.Click(IDOK);
        });
    }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    FakeDisplayServices services;
};

TEST_F(LaneAllocationCommand, SplitSessionsDelayTheSecondSquad) {
    const CTime night(2025, 1, 7, 19, 0, 0);
    BuildSchedule(doc, {3, kWeekly, night, 1});
    doc.SetModifiedFlag(FALSE);

    CmdUI ui(ID_FIXTURES_LANE_ALLOCATION);
    view.OnUpdateCommand(ui);
    EXPECT_EQ(ui.text.value_or(QString()), QStringLiteral("Lane Allocation Setup"));
    EXPECT_TRUE(ui.enabled);

    ExpectSplitSessions("", "1", "30");
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_LANE_ALLOCATION));
    EXPECT_EQ(doc.m_LastLane, 8);
    EXPECT_TRUE(doc.m_SplitSessions);
    EXPECT_TRUE(doc.IsModified());
    // Eight lanes take four matches at a time, so match 5 opens the second squad. In round 2 match
    // 1 is at 19:00 and match 5 at 20:30, 1 hour 30 later, while match 4 still starts with match
    // 1.
    EXPECT_EQ(doc.FindFixture(2, 5)->m_DateDue, doc.FindFixture(2, 1)->m_DateDue + CTimeSpan(90 * 60));
    EXPECT_EQ(doc.FindFixture(2, 4)->m_DateDue, doc.FindFixture(2, 1)->m_DateDue);

    // Cancel leaves the settings as they were.
    host.ExpectDialog<CDlg_Lane_Allocation>([](CDlg_Lane_Allocation& dlg) {
        DialogDriver user(dlg);
        user.Type(CDlg_Lane_Allocation::kIdStartLane, QStringLiteral("3"));
        user.PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_LANE_ALLOCATION));
    EXPECT_EQ(doc.m_StartLane, 1);

    // All but the lanes written when "Last Lane" was left, which the lane table then follows.
    host.ExpectDialog<CDlg_Lane_Allocation>([](CDlg_Lane_Allocation& dlg) {
        DialogDriver user(dlg);
        user.Type(CDlg_Lane_Allocation::kIdStartLane, QStringLiteral("5"));
        user.Type(CDlg_Lane_Allocation::kIdLastLane, QStringLiteral("12"));
        // This click takes the focus from Last Lane, and at that moment lanes 5 and 12 are
        // written. The click itself comes after that and is lost with Escape, so m_SplitLanesOn
        // stays off.
        user.Click(CDlg_Lane_Allocation::kIdSplitLanes);
        user.PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_LANE_ALLOCATION));
    EXPECT_EQ(doc.m_StartLane, 5);
    EXPECT_EQ(doc.m_LastLane, 12);
    EXPECT_FALSE(doc.m_SplitLanesOn);
    EXPECT_EQ(doc.m_LaneTable[0], 5);
    // Lanes 5 to 12 fill entries 0 to 7, and entry 8 begins again at 5.
    EXPECT_EQ(doc.m_LaneTable[8], 5) << "eight lanes, then the numbering wraps";
    ExpectHostScriptDone(host);
}

// The dates a command keeps a round to end on 31 December 9999, but the matches of that night are timed
// past it by their squad's delay, which the dialog takes up to 65,535 minutes: such a league saves and
// opens again whole, the last squad bowling in February 10000. It used to be refused at its next open.
TEST_F(LaneAllocationCommand, TheLongestSquadDelayOnTheLastNightALeagueKeepsSavesAndOpensAgain) {
    const CTime lastNight(9999, 12, 31, 23, 30, 0);
    // Starting two weeks earlier puts round 3 exactly on the last night, so building the schedule
    // stays within the limit.
    BuildSchedule(doc, {3, kWeekly, lastNight - CTimeSpan(2 * kWeek), 1});
    ASSERT_EQ(doc.FindFixture(3, 1)->m_DateDue, lastNight);
    // 45 days, 12 hours and 15 minutes are 64800 + 720 + 15 = 65535 minutes, the longest delay.
    ExpectSplitSessions("45", "12", "15");
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_LANE_ALLOCATION));
    ExpectHostScriptDone(host);
    const CTime lastSquad = lastNight + CTimeSpan(std::int64_t{65535} * 60);
    ASSERT_EQ(doc.FindFixture(3, 5)->m_DateDue, lastSquad);

    QTemporaryDir dir;
    CQuorvelDoc back;
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(doc, dir, QStringLiteral("squads.tpb"), back));
    EXPECT_EQ(back.FindFixture(3, 5)->m_DateDue, lastSquad);
    // 45 days after 31 December is 14 February, and 12 hours 15 minutes from 23:30 runs into the
    // 15th. The year must come out with five digits.
    EXPECT_EQ(back.FindFixture(3, 5)->m_DateDue.Format(QStringLiteral("%d %b %Y")), QStringLiteral("15 Feb 10000"));
}

}  // namespace

// A size no pairing table covers is refused before any dialog, and the league stays exactly as it was.
TEST_F(ScheduleChanges, ResizingPastThePairingTablesIsRefusedAndChangesNothing) {
    struct Case {
        int teams;
        int command;
        int refusedSize;
    };
    // Both sides of the limits, from an even and an odd size: 50 + 2 and 49 + 2 are above 50, 4 -
    // 2 and 3 - 2 are below 3.
    for (const Case& c : {Case{50, ID_FIXTURES_INCREASE_SIZE, 52}, Case{49, ID_FIXTURES_INCREASE_SIZE, 51},
                          Case{4, ID_FIXTURES_DECREASE_SIZE, 2}, Case{3, ID_FIXTURES_DECREASE_SIZE, 1}}) {
        SCOPED_TRACE(c.teams);
        // The document is reused, so each case clears the last league and builds its own before
        // anything is compared.
        doc.DeleteContents();
        doc.m_Loading = FALSE;
        doc.m_NumTeams = 0;
        LeagueBuilder(doc).Teams(c.teams, 1);
        BuildSchedule(doc, {6, kWeekly, start, 1});
        doc.SetModifiedFlag(FALSE);
        // A snapshot of round, match and both teams for each fixture, in list order. It would show
        // a match that was paired anew or moved even where the number of fixtures stayed the same.
        auto fixtures = [this] {
            std::vector<std::array<int, 4>> all;
            for (const CFixture* f : doc.m_Fixtures)
                all.push_back({f->m_Round, f->m_MatchNumber, f->m_TeamA, f->m_TeamB});
            return all;
        };
        const auto before = fixtures();
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(before.empty());
        const int roundDates = doc.m_RoundDates.GetCount();

        host.ExpectMessage(QStringLiteral("The league cannot have %1 teams.  Fixtures can be made for 3 to 50 teams.")
                               .arg(c.refusedSize));
        ASSERT_TRUE(router.Dispatch(c.command));
        EXPECT_EQ(fixtures(), before);
        EXPECT_EQ(doc.m_Teams.GetCount(), c.teams);
        EXPECT_EQ(doc.m_NumTeams, c.teams);
        EXPECT_EQ(doc.m_NumByeTeams, 0);
        EXPECT_EQ(doc.m_NumRounds, 6);
        EXPECT_EQ(doc.m_RoundDates.GetCount(), roundDates);
        EXPECT_FALSE(doc.IsModified());
    }
}

// Sync with a season that would end before the start round would make no rounds at all: refused before
// the rounds from the start round on are removed.
TEST_F(ContractLeague, ASeasonEndingBeforeTheStartRoundIsRefused) {
    ExpectRule(true);
    // Four teams make a cycle of 3 rounds, and with the current round at 3 that count is still on
    // offer. A season of 3 rounds ends just before start round 4, leaving nothing to make.
    ExpectContract(0, 1, QStringLiteral("4"), 3);
    host.ExpectMessage(
        QStringLiteral("No rounds would be made from round 4.  Choose more rounds or an earlier start round."));
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    ExpectCountsRestored();
    // The ten rounds are all there, including 4 to 10, which a contraction from round 4 would have
    // replaced.
    EXPECT_EQ(doc.m_NumRounds, 10);
    EXPECT_EQ(doc.m_Teams.GetCount(), 6);
}
