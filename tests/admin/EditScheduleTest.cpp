/*
 * Rearranges the pairs of a bowled round in the schedule dialog and checks what becomes of the
 * pairs and of the played matches on each way out: another round, OK, Reset or Escape. The dialog
 * works directly on the fixture's league, so the tests read the league while the dialog is still
 * open and compare it with the pairs saved at construction. An edit empties the round into a pool,
 * and picks from the pool then fill the matches in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "admin/CDlg_Edit_Schedule.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using D = CDlg_Edit_Schedule;
using Pairs = std::vector<std::pair<int, int>>;

// Eight teams over seven rounds, round 3 bowled; round 5 a position round.
class EditSchedule : public HeadlessUiTest {
protected:
    EditSchedule() {
        LeagueBuilder builder(league);
        builder.Teams(8, 2);
        BuildSchedule(league, {7, kWeekly, CTime(2025, 1, 7, 19, 30, 0), 1});
        for (BYTE match = 1; match <= 4; ++match) builder.Played(3, match);
        // Marked only after the schedule is built, because the fixtures don't exist before that.
        for (CFixture* f : league.m_Fixtures)
            if (f->m_Round == 5) f->m_PositionRound = TRUE;
        original = RoundPairs(3);
    }
    // Pairs come in fixture order with team A first, so comparing two results also catches swapped
    // sides or matches in another order.
    Pairs RoundPairs(int round) const {
        Pairs pairs;
        for (const CFixture* f : league.m_Fixtures)
            if (f->m_Round == round) pairs.emplace_back(f->m_TeamA, f->m_TeamB);
        return pairs;
    }
    // Finds a row by its item data and gives -1 if there is none. Row numbers can't be worked out
    // from round numbers: with round 5 left out, round 6 is in row 4.
    static int RowOf(Dialog& dlg, int id, int data) {
        DlgItem list = dlg.Item(id);
        for (int row = 0; row < list.GetCount(); ++row)
            if (int(list.GetItemData(row)) == data) return row;
        return -1;
    }
    // Picks teams from the pool in turn, right lane then left lane.
    static void Pick(D& dlg, DialogDriver& user, std::initializer_list<int> teams) {
        for (int team : teams) {
            // Looked up again for every pick, because the pool shrinks as teams are placed.
            const int row = RowOf(dlg, D::kIdPool, team);
            // A failure here leaves only this helper; the calling test goes on.
            ASSERT_GE(row, 0) << team;
            user.Select(D::kIdPool, row);
            user.Click(dlg.IsItemEnabled(D::kIdRightLane) ? D::kIdRightLane : D::kIdLeftLane);
        }
    }
    int Run(std::function<void(D&, DialogDriver&)> act) {
        host.ExpectDialog<D>([&](D& dlg) {
            DialogDriver user(dlg);
            act(dlg, user);
        });
        D dlg;
        dlg.m_League = &league;
        return dlg.DoModal();
    }
    void ShowRound3(D& dlg, DialogDriver& user) { user.Select(D::kIdRounds, RowOf(dlg, D::kIdRounds, 3)); }
    // Match 1 as it was, the other pairs shuffled: after seven picks the eighth places itself.
    void Rearrange(D& dlg, DialogDriver& user) {
        ShowRound3(dlg, user);
        user.Click(D::kIdEdit);
        // While matches are incomplete neither OK nor another round can be chosen, which leaves
        // Reset and Escape as the ways out.
        EXPECT_FALSE(dlg.IsItemEnabled(IDOK));
        EXPECT_FALSE(dlg.IsItemEnabled(D::kIdRounds));
        const auto [a1, b1] = original[0];
        // With original pairs 1-2, 3-4, 5-6 and 7-8 the picks are 1, 2, 3, 5, 4, 7, 6. Team 8 is
        // then the only one left and joins 6, giving 1-2, 3-5, 4-7 and 6-8.
        Pick(dlg, user,
             {a1, b1, original[1].first, original[2].first, original[1].second, original[3].first, original[2].second});
        EXPECT_EQ(dlg.Item(D::kIdPool).GetCount(), 0);
        EXPECT_TRUE(dlg.IsItemEnabled(IDOK));
        EXPECT_TRUE(dlg.IsItemEnabled(D::kIdRounds));
        EXPECT_FALSE(dlg.IsItemEnabled(D::kIdRightLane));
        EXPECT_FALSE(dlg.IsItemEnabled(D::kIdLeftLane));
    }
    Pairs Rearranged() const {
        return {original[0],
                {original[1].first, original[2].first},
                {original[1].second, original[3].first},
                {original[2].second, original[3].second}};
    }

    League league;
    Pairs original;
};

TEST_F(EditSchedule, PositionRoundsAreNotOfferedAndRoundOneIsShown) {
    Run([this](D& dlg, DialogDriver& user) {
        DlgItem rounds = dlg.Item(D::kIdRounds);
        std::vector<int> listed;
        for (int row = 0; row < rounds.GetCount(); ++row) listed.push_back(int(rounds.GetItemData(row)));
        EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 6, 7}));
        EXPECT_EQ(rounds.GetRowText(2), QStringLiteral("Round 3"));
        // Team A of round 1, match 1 in the first row shows that the dialog opens on round 1.
        EXPECT_EQ(dlg.Item(D::kIdSideA).GetRowText(0), league.FindTeam(league.FindFixture(1, 1)->m_TeamA)->m_Name);
        EXPECT_EQ(dlg.Item(D::kIdSideB).GetCount(), 4);
        EXPECT_FALSE(dlg.IsItemEnabled(D::kIdReset));
        user.Click(IDOK);
    });
    EXPECT_EQ(RoundPairs(3), original);
}

TEST_F(EditSchedule, LeavingARearrangedRoundAsksAndNoPutsThePairsBack) {
    Run([this](D& dlg, DialogDriver& user) {
        Rearrange(dlg, user);
        // The picks are already in the league before the question is asked, so answering No has to
        // restore them.
        EXPECT_EQ(RoundPairs(3), Rearranged());
        // Three and not four, because match 1 was put together again with the same teams on the
        // same sides.
        host.ExpectMessage(QStringLiteral("3 matches already played will be removed!  Continue?"), IDNO);
        user.Select(D::kIdRounds, RowOf(dlg, D::kIdRounds, 4));
        EXPECT_EQ(RoundPairs(3), original);
        // No second message is expected: after the restore nothing differs.
        user.Click(IDOK);
    });
    for (BYTE match = 1; match <= 4; ++match) EXPECT_TRUE(league.FindFixture(3, match)->m_Played);
}

TEST_F(EditSchedule, YesErasesTheChangedMatchesAndKeepsARebuiltOne) {
    Run([this](D& dlg, DialogDriver& user) {
        Rearrange(dlg, user);
        host.ExpectMessage(QStringLiteral("3 matches already played will be removed!  Continue?"), IDYES);
        user.Click(IDOK);
    });
    EXPECT_EQ(RoundPairs(3), Rearranged());
    EXPECT_TRUE(league.FindFixture(3, 1)->m_PlayedA);
    for (BYTE match = 2; match <= 4; ++match) {
        EXPECT_FALSE(league.FindFixture(3, match)->m_Played) << int(match);
        EXPECT_FALSE(league.FindFixture(3, match)->m_PlayedA) << int(match);
    }
}

TEST_F(EditSchedule, ResetAndEscapePutEveryPairBack) {
    // Both passes use the same league, so the second also relies on the first leaving round 3 as
    // it was.
    for (bool escape : {false, true}) {
        const int result = Run([&](D& dlg, DialogDriver& user) {
            ShowRound3(dlg, user);
            user.Click(D::kIdEdit);
            // Stops after three picks, with the first match complete and the second half filled.
            Pick(dlg, user, {original[1].first, original[0].first, original[2].second});
            EXPECT_NE(RoundPairs(3), original);
            if (escape) {
                user.PressEscape();
                return;
            }
            user.Click(D::kIdReset);
            EXPECT_EQ(RoundPairs(3), original);
            EXPECT_EQ(dlg.Item(D::kIdSideA).GetCount(), 4);
            EXPECT_TRUE(dlg.IsItemEnabled(IDOK));
            user.Select(D::kIdRounds, 0);  // nothing to ask: the round is as it was
            user.Click(IDOK);
        });
        EXPECT_EQ(result, escape ? IDCANCEL : IDOK);
        EXPECT_EQ(RoundPairs(3), original) << escape;
        for (BYTE match = 1; match <= 4; ++match) EXPECT_TRUE(league.FindFixture(3, match)->m_Played);
    }
}

TEST_F(EditSchedule, DamagedRoundsAreSkippedAndAMissingTeamStaysOutOfThePool) {
    // Gives round 9 26 matches, all between teams 1 and 2. The round must not be listed.
    for (int i = 0; i < 26; ++i) LeagueBuilder(league).Fixture(9, 1, 2);
    league.FindFixture(4, 2)->m_TeamB = 200;
    Run([](D& dlg, DialogDriver& user) {
        DlgItem rounds = dlg.Item(D::kIdRounds);
        EXPECT_EQ(RowOf(dlg, D::kIdRounds, 9), -1);
        EXPECT_EQ(rounds.GetCount(), 6);
        user.Select(D::kIdRounds, RowOf(dlg, D::kIdRounds, 4));
        user.Click(D::kIdEdit);
        // Round 4 has eight places, but 200 is no team of this league, so seven teams reach the
        // pool.
        EXPECT_EQ(dlg.Item(D::kIdPool).GetCount(), 7);
        user.PressEscape();
    });
    // Escape brings back even the number that has no team, leaving the stored fixture unchanged.
    EXPECT_EQ(league.FindFixture(4, 2)->m_TeamB, 200);
}

}  // namespace
