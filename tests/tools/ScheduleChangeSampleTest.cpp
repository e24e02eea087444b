/*
 * Runs the commands that increase, decrease and extend a half-bowled season, and the setting of a
 * position round, on the sample league read back from a file. Each test first tells the host which
 * dialogs and messages to expect and how to answer them, then dispatches the command through the
 * router, since those windows open while the command runs. SampleSchedule holds the document,
 * router and view, and RoundState takes snapshots that show whether bowled rounds were left alone.
 * SamplePositionWeek builds on it, emptying round 13 and calling SetPositionWeek on the document
 * directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "admin/CDlg_Player_Edit.h"
#include "admin/CDlg_Player_Edit_PP1.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "displays/Displays.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "platform/QtReportDc.h"
#include "reports/PrintInfo.h"
#include "sample/SampleLeague.h"
#include "support/CountingWindow.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"
#include "support/Showing.h"

namespace {

using Expand = CDlg_Expand_League;
using P1 = CDlg_Player_Edit_PP1;
// The end of the question about played matches; the tests put the number of matches in front of
// it.
const QString kRemoved = QStringLiteral("matches already played will be removed!  Continue?");

// The sample league (ten teams of four, 18 rounds, 12 bowled) read back from its file, in a view.
class SampleSchedule : public HeadlessUiTest {
protected:
    // Members are built in the order they are declared, so doc and router exist before the view
    // that takes them. The window comes after the view and is handed over in the body.
    SampleSchedule() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        view.SetWindow(&window);
        path = dir.filePath(QStringLiteral("SampleLeague.tpb"));
        {
            // A separate document writes the file and is gone before the reading starts, so the
            // tests work on what the file gives back and not on the league as built.
            CQuorvelDoc writer;
            writer.OnNewDocument();
            BuildSampleLeague(writer, SampleShape());
            EXPECT_TRUE(writer.OnSaveDocument(path));
        }
        EXPECT_TRUE(doc.OnOpenDocument(path));
        // Adding a bowler goes through the database selection dialog, so a database is supplied
        // where opening the file left none.
        if (!doc.m_pPlayerDatabase) doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    }
    // A file that cannot be opened fails the test without stopping it and gives empty bytes.
    QByteArray FileBytes(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void ExpectRestartRule() {
        // Accepts the schedule rule dialog with its settings as they stand.
        host.ExpectDialog<CDlg_New_Schedule_Rule>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
    }
    // The scores, line-ups and dates of a round, to compare before and after.
    QList<QList<qint64>> RoundState(int round) {
        // Gives one row a match, in the order of the fixture list, so the size of the result is
        // the number of matches in the round. Everything is turned into plain numbers so that two
        // snapshots compare with ==; a change in the order of the matches counts as a difference
        // too.
        QList<QList<qint64>> state;
        for (const CFixture* f : doc.m_Fixtures) {
            if (f->m_Round != round) continue;
            QList<qint64> row{f->m_TeamA, f->m_TeamB, f->m_PlayedA, f->m_PlayedB, f->m_DateDue.GetTime()};
            for (const auto& game : f->m_Score)
                for (const auto& side : game)
                    for (WORD score : side) row.append(score);
            for (const auto& game : f->m_PlayerId)
                for (const auto& side : game)
                    for (WORD player : side) row.append(player);
            state.append(row);
        }
        return state;
    }
    // The player editor adding a new bowler to the team.
    void ExpectNewBowler(const QString& team, int n, bool repeat) {
        // Queues two dialogs for one bowler: the database selection, left by its add-new button,
        // then the editor that follows.
        host.ExpectDialog<CDlg_Select_From_Database>(
            [](CDlg_Select_From_Database& dlg) { DialogDriver(dlg).Click(CDlg_Select_From_Database::kIdAddNew); });
        // Captured by copy because the editor opens only when the command is dispatched, after
        // this function has returned.
        host.ExpectDialog<CDlg_Player_Edit>([=](CDlg_Player_Edit& dlg) {
            DialogDriver page(dlg.m_Page1);
            page.Type(P1::kIdForename, QStringLiteral("New"));
            page.Type(P1::kIdSurname, QStringLiteral("Bowler%1").arg(n));
            page.Type(P1::kIdPin, QString::number(9000 + n));
            DlgItem teams = dlg.m_Page1.Item(P1::kIdTeam);
            // The team is found by its text, so the test does not depend on the order of the rows.
            for (int row = 0; row < teams.GetCount(); ++row)
                if (teams.GetRowText(row) == team) page.Select(P1::kIdTeam, row);
            DialogDriver user(dlg);
            // The repeat box is clicked only for the last bowler, to end the run of new ones.
            if (!repeat) user.Click(CDlg_Player_Edit::kIdRepeat);
            user.Click(IDOK);
        });
    }

    QTemporaryDir dir;
    QString path;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    CountingWindow window;
};

TEST_F(SampleSchedule, IncreaseFromRoundThirteenAddsTwelveTeamsWorthOfRounds) {
    // Snapshots of the bowled rounds, round r at index r - 1, to compare after the change.
    std::vector<QList<QList<qint64>>> before;
    for (int r = 1; r <= 12; ++r) before.push_back(RoundState(r));
    ExpectRestartRule();
    host.ExpectDialog<Expand>([](Expand& dlg) {
        DialogDriver user(dlg);
        EXPECT_EQ(dlg.ItemText(Expand::kIdStartRound), QStringLiteral("13"));
        DlgItem combo = dlg.Item(Expand::kIdRounds);
        QStringList offered;
        for (int row = 0; row < combo.GetCount(); ++row) offered << combo.GetRowText(row);
        // Twelve teams need 11 rounds to meet once, so the choices are multiples of 11. The first
        // gives 12 bowled rounds + 11 = 23 in all, replacing the unplayed rounds 13 to 18.
        EXPECT_EQ(offered, QStringList({"11 Rounds", "22 Rounds", "33 Rounds", "44 Rounds", "55 Rounds", "66 Rounds",
                                        "77 Rounds"}));
        user.Select(Expand::kIdRounds, 0);
        EXPECT_EQ(dlg.ItemText(Expand::kIdRoundsBefore), QStringLiteral("New number of rounds : 12 + "));
        EXPECT_EQ(dlg.ItemText(Expand::kIdSeason), QStringLiteral("(23)"));
        user.Click(IDOK);
    });
    host.ExpectMessage(
        QStringLiteral("Each new team, 'Team_11' and 'Team_12' MUST have a minimum number of players.\n"
                       "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!"));
    // Four bowlers bring Team_11 to its minimum; bowlers 1 to 3 leave the repeat on and the fourth
    // turns it off.
    for (int n = 1; n <= 4; ++n) ExpectNewBowler(QStringLiteral("Team_11"), n, n < 4);
    // Cancelling here ends the assigning of players but does not undo the increase: both new teams
    // and the new rounds are expected below.
    host.ExpectMessage(QStringLiteral("Team 'Team_12' only has 0 of 4 players."), IDCANCEL);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));

    ASSERT_EQ(doc.m_Teams.GetCount(), 12);
    EXPECT_EQ(doc.m_Teams[10]->m_Name, QStringLiteral("Team_11"));
    EXPECT_EQ(doc.m_Teams[10]->m_Number, 11);
    EXPECT_EQ(doc.m_Teams[11]->m_Number, 12);
    EXPECT_EQ(doc.m_Teams[11]->m_StartRound, 13);
    EXPECT_EQ(doc.m_Teams[10]->m_Members.size(), 4);
    EXPECT_EQ(doc.m_NumRounds, 23);
    // Twelve teams make six matches a round, where the ten teams had five.
    for (int r = 13; r <= 23; ++r) EXPECT_EQ(RoundState(r).size(), 6) << r;
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(RoundState(r), before[r - 1]) << r;

    // Page 1 of the report with twelve teams, for a person to look at.
    QImage image = BlankReportPage(96);
    doc.m_Printing = TRUE;
    {
        // The inner scope ends the drawing context before the image is kept.
        QtReportDc dc(image, true);
        const int pages = LayoutReport(doc, dc);
        DrawReportPage(doc, dc, PrintInfo{1, pages});
    }
    doc.m_Printing = FALSE;
    KeepPage(image, QStringLiteral("increase-size-page1.png"));

    const QString saved = dir.filePath(QStringLiteral("Twelve.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    // The enlarged league must also survive being saved and read into a fresh document.
    CQuorvelDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(saved)) << reread.GetLastError().toStdString();
    EXPECT_EQ(reread.m_Teams.GetCount(), 12);
    EXPECT_EQ(reread.m_Fixtures.GetCount(), doc.m_Fixtures.GetCount());
}

TEST_F(SampleSchedule, IncreaseFromRoundTenAsksAboutTheFifteenPlayedMatches) {
    const QString first = dir.filePath(QStringLiteral("First.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(first));
    // The comparison is with a save of the opened document, not the file the fixture wrote, so
    // both sides come from the same document.
    const QByteArray bytes = FileBytes(first);
    // Queued again before each dispatch, because the command is run twice: refused first, then
    // accepted.
    auto expand = [this] {
        ExpectRestartRule();
        host.ExpectDialog<Expand>([](Expand& dlg) {
            DialogDriver user(dlg);
            user.Type(Expand::kIdStartRound, QStringLiteral("10"));
            user.Click(IDOK);
        });
    };
    expand();
    // Starting at round 10 gives up the bowled rounds 10, 11 and 12, of five matches each: 15
    // matches.
    host.ExpectMessage(QStringLiteral("15 ") + kRemoved, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    const QString again = dir.filePath(QStringLiteral("Again.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(again));
    // Answering No must leave nothing changed, down to the last byte of the saved file.
    EXPECT_EQ(FileBytes(again), bytes);

    std::vector<QList<QList<qint64>>> before;
    for (int r = 1; r <= 9; ++r) before.push_back(RoundState(r));
    expand();
    host.ExpectMessage(QStringLiteral("15 ") + kRemoved, IDYES);
    host.ExpectMessage(
        QStringLiteral("Each new team, 'Team_11' and 'Team_12' MUST have a minimum number of players.\n"
                       "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!"));
    // Escaping from the selection adds nobody, so the count in the next message stays at 0 of 4.
    host.ExpectDialog<CDlg_Select_From_Database>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
    host.ExpectMessage(QStringLiteral("Team 'Team_11' only has 0 of 4 players."), IDCANCEL);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(RoundState(r), before[r - 1]) << r;
    for (int r = 10; r <= 12; ++r) {
        // The rounds given up are drawn anew for twelve teams and stand unplayed, though the
        // players were never assigned.
        EXPECT_EQ(RoundState(r).size(), 6) << r;
        EXPECT_FALSE(doc.FindFixture(static_cast<BYTE>(r), 1)->m_PlayedA) << r;
    }
}

TEST_F(SampleSchedule, DecreaseFromRoundThirteenDropsAPair) {
    host.ExpectDialog<CDlg_New_Schedule_Rule>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
    host.ExpectDialog<CDlg_Contract_League>([](CDlg_Contract_League& dlg) {
        DialogDriver user(dlg);
        EXPECT_EQ(dlg.Item(CDlg_Contract_League::kIdDrop1).GetCount(), 10);
        DlgItem combo = dlg.Item(CDlg_Contract_League::kIdRounds);
        // Eight teams are left after the drop and need 7 rounds to meet once, so the season
        // becomes 12 + 7 = 19 rounds.
        EXPECT_EQ(combo.GetRowText(0), QStringLiteral("7 Rounds"));
        EXPECT_EQ(combo.GetRowText(combo.GetCount() - 1), QStringLiteral("77 Rounds"));
        user.Select(CDlg_Contract_League::kIdDrop1, 4);
        user.Select(CDlg_Contract_League::kIdDrop2, 7);
        user.Select(CDlg_Contract_League::kIdRounds, 0);
        EXPECT_EQ(dlg.ItemText(CDlg_Contract_League::kIdSeason), QStringLiteral("(19)"));
        user.Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
    EXPECT_EQ(doc.m_NumRounds, 19);
    EXPECT_EQ(doc.m_NumTeams, 8);
    EXPECT_EQ(doc.m_NumByeTeams, 2);
    // The two dropped teams stay in the list, flagged and behind the eight that play on, and are
    // counted as bye teams.
    EXPECT_TRUE(doc.m_Teams[8]->m_OptionFlag3);
    EXPECT_TRUE(doc.m_Teams[9]->m_OptionFlag3);
    for (int r = 13; r <= 19; ++r) EXPECT_EQ(RoundState(r).size(), 4) << r;
}

TEST_F(SampleSchedule, ExtendSeasonAddsNineRoundsAWeekApart) {
    // The due date of the last match in the list, from which the new rounds are counted.
    const CTime last = doc.m_Fixtures.GetTail()->m_DateDue;
    host.ExpectMessage(QStringLiteral("Extend the season by 9 Rounds?"), IDYES);
    ASSERT_TRUE(router.Dispatch(ID_FIXTURES_EXTEND_SEASON));
    EXPECT_EQ(doc.m_NumRounds, 27);
    EXPECT_EQ(doc.FindFixture(19, 1)->m_DateDue, last + CTimeSpan(7, 0, 0, 0));
    // Round 27 is the ninth new one, so it falls 9 x 7 = 63 days after the old last date; its
    // match 5 is the last of the round.
    EXPECT_EQ(doc.FindFixture(27, 5)->m_DateDue, last + CTimeSpan(63, 0, 0, 0));
}

// Position rounds set from the standings after the round before.
class SamplePositionWeek : public SampleSchedule {
protected:
    void SetUp() override {
        for (CFixture* f : doc.m_Fixtures) {
            if (f->m_Round != 13) continue;
            f->m_PositionRound = TRUE;
            // Zero stands for a team not yet set. The numbers and the pointers are cleared
            // together so that they agree.
            f->m_TeamA = f->m_TeamB = 0;
            f->m_pTeamA = f->m_pTeamB = nullptr;
        }
    }
    // Team numbers in handicap standings order after round 12.
    std::vector<int> Order() {
        // Changes the document as well as reading it: the current round is set to 12 and the
        // standings are evaluated again, so a call after editing scores gives the new order.
        doc.m_CurrentRound = 12;
        Show(doc, TRUE);
        Evaluate(doc);
        std::vector<int> order(doc.m_NumTeams);
        // m_OrderA counts from 1, so the leader goes to index 0. A team with a place outside 1 to
        // m_NumTeams is left out, and a place nobody holds stays 0.
        for (const CTeam* team : doc.m_Teams)
            if (team->m_OrderA >= 1 && team->m_OrderA <= doc.m_NumTeams) order[team->m_OrderA - 1] = team->m_Number;
        return order;
    }
    std::vector<int> Pairs() {
        // Lists both teams of each match in turn, so the result equals the standings order exactly
        // when first meets second, third meets fourth and so on.
        std::vector<int> teams;
        for (const CFixture* f : doc.m_Fixtures)
            if (f->m_Round == 13) teams.insert(teams.end(), {f->m_TeamA, f->m_TeamB});
        return teams;
    }
};

TEST_F(SamplePositionWeek, TheTeamsMeetInStandingsOrder) {
    const std::vector<int> order = Order();
    doc.SetPositionWeek(13);
    EXPECT_EQ(Pairs(), order);
    EXPECT_EQ(doc.m_CurrentRound, 12);
    EXPECT_TRUE(doc.IsModified());
    // Set once: asked before being set again.
    host.ExpectMessage(QStringLiteral("Positions already set. Reset them?"), IDNO);
    // A team is wiped first so that the answer No can be seen to work: had the round been set
    // again, the 0 would be gone.
    doc.FindFixture(13, 1)->m_TeamA = 0;
    doc.SetPositionWeek(13);
    EXPECT_EQ(doc.FindFixture(13, 1)->m_TeamA, 0);
}

TEST_F(SamplePositionWeek, OutstandingMatchesAreCountedFirst) {
    for (BYTE match : {2, 4}) {
        CFixture* f = doc.FindFixture(8, match);
        // Only the two sides' flags are cleared, in two matches of round 8, and that is enough for
        // them to count as outstanding.
        f->m_PlayedA = f->m_PlayedB = FALSE;
    }
    host.ExpectMessage(QStringLiteral("There are 2 outstanding matches. Click YES to set position week matches anyway"),
                       IDNO);
    doc.SetPositionWeek(13);
    // No leaves all ten places of the round empty.
    EXPECT_EQ(Pairs(), std::vector<int>(10, 0));
    // With one match of round 13 marked as played, even Yes to the outstanding matches gets no
    // further than the second message, and the places stay empty.
    doc.FindFixture(13, 3)->m_Played = TRUE;
    host.ExpectMessage(QStringLiteral("There are 2 outstanding matches. Click YES to set position week matches anyway"),
                       IDYES);
    host.ExpectMessage(QStringLiteral("Position week already played."));
    doc.SetPositionWeek(13);
    EXPECT_EQ(Pairs(), std::vector<int>(10, 0));
}

// A leader further ahead than one match's points can close is offered the bottom place: Yes puts him
// last, so the second meets the third.
TEST_F(SamplePositionWeek, ALeaderWhoCannotBeCaughtMayGoToTheBottom) {
    const int leader = Order()[0];
    // The leader's bowlers gain 100 pins a game in every match: he wins them all.
    for (CFixture* f : doc.m_Fixtures) {
        if (f->m_Round > 12) continue;
        // Gives the side the leader bowls on in this match, or -1 where he is not in it.
        const int side = f->m_TeamA == leader ? CFixture::kSideA : f->m_TeamB == leader ? CFixture::kSideB : -1;
        if (side < 0) continue;
        // The raised score stops at 300, the most a game can hold: 150 becomes 250, and 230
        // becomes 300.
        for (auto& game : f->m_Score)
            for (WORD& score : game[side]) score = static_cast<WORD>(std::min(300, score + 100));
    }
    // The standings are worked out again from the raised scores.
    std::vector<int> order = Order();
    ASSERT_EQ(order[0], leader);
    // The question is asked only when the lead is larger than this, so the test makes sure of it
    // before expecting the message.
    ASSERT_GT(doc.FindTeam(order[0])->m_WonH - doc.FindTeam(order[1])->m_WonH, doc.m_PositionRoundWork[0]);
    host.ExpectMessage(QStringLiteral("Top team cannot be caught.  Place them at the bottom?"), IDYES);
    doc.SetPositionWeek(13);
    // Moves the leader from the front to the end: places 1, 2, 3 ... 10 become 2, 3 ... 10, 1, so
    // second meets third and the leader meets the tenth.
    std::rotate(order.begin(), order.begin() + 1, order.end());
    EXPECT_EQ(Pairs(), order);
}

}  // namespace
