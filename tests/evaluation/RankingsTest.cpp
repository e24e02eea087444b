/*
 * Checks how players and teams are put in order for highs, names, wins, awards and averages, how
 * floating substitutes are gathered into teams, and how a round is counted within a split. The
 * player tests share one path: MakePlayers fills the league, the test sets the figures that
 * matter, a ranking call writes positions into the players, and Ranked reads them back as player
 * numbers. Return values and places are checked separately because the two can differ. Tests often
 * rank the same league again after a small change, so the later expectations depend on the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "evaluation/Rankings.h"
#include "league/AwardIndex.h"
#include "league/CAwardData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

// Players 1 to `count` of one team, male, with no figures; a three-game league in round 5.
class Rankings : public ::testing::Test {
protected:
    void MakePlayers(int count) {
        league.m_GamesPerMatch = 3;
        league.m_CurrentRound = 5;
        LeagueBuilder(league).Teams(1, count);
    }
    // Dereferences the lookup at once, so the number must belong to a player who has already been
    // made.
    CPlayer& P(int number) { return *league.FindPlayer(static_cast<WORD>(number)); }
    // Player numbers in the order of their rank positions; players without one are left out.
    std::vector<int> Ranked() {
        // Slot 0 stays unused so that a position can serve directly as the index; positions must
        // therefore not exceed the number of players. A skipped position shows up as a 0 in the
        // result, and with nobody ranked the result is empty.
        std::vector<int> ranked(static_cast<std::size_t>(league.m_Players.GetCount()) + 1, 0);
        int highest = 0;
        for (const CPlayer* p : league.m_Players)
            if (p->m_RankPosition > 0) {
                ranked[static_cast<std::size_t>(p->m_RankPosition)] = p->m_Number;
                highest = std::max(highest, p->m_RankPosition);
            }
        return std::vector<int>(ranked.begin() + 1, ranked.begin() + highest + 1);
    }

    League league;
};

TEST_F(Rankings, CountThreeOfFiveHandsOutFourPlaces) {
    MakePlayers(7);
    const WORD series[] = {600, 650, 650, 700, 500, 800, 550};
    for (int n = 1; n <= 7; ++n) P(n).m_HighSeriesScratch = series[n - 1];
    P(6).m_Status |= PlayerStatus::Resigned;
    P(7).m_Status = 0;                   // in no group
    P(1).m_CalcHighSeriesScratch = 690;  // bowled as a substitute
    // A leftover position. Player 5's 500 falls outside the places handed out, so the ranking has
    // to reset this to 0.
    P(5).m_PlainPositions[AwardList::SeriesScratch] = 9;

    // With the substitute's 690 the order is 700, 690, 650, 650, 500. Asking for three returns 3,
    // yet player 3 also gets a place, one beyond the count.
    EXPECT_EQ(RankPlayersByHighSeries(league, Competition::Scratch, 3), 3);
    EXPECT_EQ(Ranked(), (std::vector<int>{4, 1, 2, 3})) << "equal 650s keep list order";
    EXPECT_EQ(P(3).m_PlainPositions[AwardList::SeriesScratch], 4);
    EXPECT_EQ(P(5).m_PlainPositions[AwardList::SeriesScratch], 0);
    EXPECT_EQ(RankPlayersByHighSeries(league, Competition::Scratch, 10), 5) << "never more than the eligible players";

    league.m_OptionFlag2Bit9 = TRUE;  // stored highs only
    // Player 1 drops from 690 back to his stored 600, so player 2's 650 comes second. The extra
    // place is there again: a count of 1 places two players, and a count of 0 returns 0 but still
    // places the leader.
    EXPECT_EQ(RankPlayersByHighSeries(league, Competition::Scratch, 1), 1);
    EXPECT_EQ(Ranked(), (std::vector<int>{4, 2}));
    EXPECT_EQ(RankPlayersByHighSeries(league, Competition::Scratch, 0), 0);
    EXPECT_EQ(Ranked(), (std::vector<int>{4}));
}

TEST_F(Rankings, NamesRankWhateverLetterTheyStartWith) {
    MakePlayers(6);
    // Raw character order would put "adams" behind "Zeta", and a walk over the letters A to Z
    // alone would miss the two accented names.
    const char16_t* surnames[] = {u"Zeta", u"\u00d6berg", u"adams", u"Aaron", u"\u00c9clair", u"Robot"};
    for (int n = 1; n <= 6; ++n) {
        P(n).m_Surname = QString::fromUtf16(surnames[n - 1]);
        P(n).m_Forename = QStringLiteral("Jo");
    }
    P(4).m_Status |= PlayerStatus::Resigned;
    P(6).m_RobotNumber = 1;
    EXPECT_EQ(RankPlayersByName(league), 4);
    EXPECT_EQ(Ranked(), (std::vector<int>{3, 1, 5, 2})) << "adams, zeta, \u00e9clair, \u00f6berg";
    EXPECT_EQ(CountActivePlayers(league), 4);
}

TEST_F(Rankings, WinsByCountOrByPercentage) {
    MakePlayers(4);
    const WORD wins[] = {5, 6, 9, 14};
    const WORD games[] = {3, 3, 5, 1};
    for (int n = 1; n <= 4; ++n) {
        P(n).m_WinsS = wins[n - 1];
        P(n).m_GamesS = games[n - 1];
        P(n).m_WinsH = wins[n - 1];
        P(n).m_GamesH = games[n - 1];
    }
    // The last argument chooses between count and percentage. By count the order is simply 14, 9,
    // 6, 5, however many games were bowled.
    EXPECT_EQ(RankPlayersByWins(league, Competition::Scratch, 9, PlayerStatus::Male, 0, 0, FALSE), 4);
    EXPECT_EQ(Ranked(), (std::vector<int>{4, 3, 2, 1}));
    // 6 half wins in 3 games is 10000 (100.00%); 9 in 5 is 9000. A figure past 16 bits is held at the top
    // rather than wrapped to a small one.
    EXPECT_EQ(RankPlayersByWins(league, Competition::Handicap, 9, PlayerStatus::Male, 2, 0, TRUE), 3);
    // Player 4's single game misses the minimum of two. Player 1's 5 half wins in 3 games come to
    // about 8333, behind 10000 and 9000.
    EXPECT_EQ(Ranked(), (std::vector<int>{2, 3, 1}));
    P(4).m_GamesH = 1;
    // Without a minimum player 4 takes part. His 14 half wins in one game make 70000, past 65535;
    // wrapped, that would be 4464 and last place.
    EXPECT_EQ(RankPlayersByWins(league, Competition::Handicap, 9, PlayerStatus::Male, 0, 0, TRUE), 4);
    EXPECT_EQ(Ranked(), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(RankPlayersByWins(league, Competition::Handicap, 9, PlayerStatus::Female, 0, 0, TRUE), 0);
}

TEST_F(Rankings, AwardCountsCountOnlyListedAwardsOfLivePlayers) {
    MakePlayers(3);
    P(3).m_Status = PlayerStatus::Female;
    // For award 5, player 1 is left with one award and player 2 with two. Player 9 is not in the
    // league, so his three must not take a place.
    const struct {
        WORD award, round, player;
    } issued[] = {{5, 1, 1}, {5, 2, 2}, {5, 3, 2}, {5, 1, 9}, {5, 1, 9},
                  {5, 1, 9}, {5, 0, 1}, {5, 0, 1}, {6, 1, 1}, {5, 4, 3}};
    for (const auto& i : issued) {
        auto* award = league.m_AwardResults.Emplace<CAwardData>();
        award->m_AwardId = i.award;
        award->m_Round = i.round;
        award->m_PlayerNumber = i.player;
    }
    EXPECT_EQ(RankPlayersByAwardCount(league, 5, PlayerStatus::Male, 10), 2);
    EXPECT_EQ(Ranked(), (std::vector<int>{2, 1}));
    EXPECT_EQ(P(1).m_AwardCount, 1) << "awards of round 0 are not counted";
    // Player 3 is outside the male list but still has her count filled in: counting is not limited
    // to the group being ranked.
    EXPECT_EQ(P(3).m_AwardCount, 1);
    EXPECT_EQ(RankPlayersByAwardCount(league, 5, PlayerStatus::Male, 1), 1);
}

TEST_F(Rankings, AveragesAndGains) {
    MakePlayers(4);
    Show(league, TRUE);
    const WORD pins[] = {1800, 2000, 0, 1500};
    const WORD games[] = {10, 10, 0, 10};
    for (int n = 1; n <= 4; ++n) {
        P(n).m_PinsH = pins[n - 1];
        P(n).m_GamesH = games[n - 1];
        // Entering averages are held in tenths of a pin, so 1700 is 170.0, whereas m_StartAverage
        // below is in pins.
        P(n).m_EnteringAverage = 1700;
        P(n).m_EnteringAverageStored = 1700;
    }
    P(3).m_StartAverage = 190.0;  // no games: ranks by 1.9 behind every bowler with games
    EXPECT_EQ(
        RankPlayersByAverage(league, Competition::Handicap, ShownCompetition(league), 9, PlayerStatus::Male, 0, 0), 4);
    EXPECT_EQ(Ranked(), (std::vector<int>{2, 1, 4, 3}));
    // The ranking leaves the average it worked out, 2000 pins over 10 games, in m_StartAverage.
    EXPECT_DOUBLE_EQ(P(2).m_StartAverage, 200.0);
    EXPECT_EQ(
        RankPlayersByAverage(league, Competition::Handicap, ShownCompetition(league), 9, PlayerStatus::Male, 10, 0), 3)
        << "minimum games";

    // Gains in tenths against the entering average of 170.0; no entering average counts as -300.
    P(1).m_EnteringAverage = 0;
    P(4).m_EnteringAverage = 1900;  // 150 - 190 = -40 pins: -400 tenths is not above the floor
    EXPECT_EQ(RankPlayersByAverageGain(league, Competition::Handicap, 9), 3);
    // Player 2 leads with 200 - 170 = 30 pins, or 300 tenths. Player 1 comes last on the -300 that
    // stands for a missing entering average, and player 4 gets no place.
    EXPECT_EQ(Ranked(), (std::vector<int>{2, 3, 1}));
}

TEST_F(Rankings, MostImprovedNeedsABaseAndEnoughGames) {
    MakePlayers(4);
    league.m_HandicapLeague = TRUE;
    Show(league, TRUE);
    // Over ten games these are averages of 180, 150, 200 and 190; the bases are in tenths, so the
    // first three are 170.0, 160.0 and 180.0.
    const WORD pins[] = {1800, 1500, 2000, 1900};
    const WORD base[] = {1700, 1600, 1800, 0};
    for (int n = 1; n <= 4; ++n) {
        P(n).m_PinsH = pins[n - 1];
        P(n).m_GamesH = 10;
        P(n).m_ImprovedBase = base[n - 1];
    }
    EXPECT_EQ(RankPlayersByMostImproved(league, ShownCompetition(league), 9, PlayerStatus::Male, 6, 0), 2);
    EXPECT_EQ(Ranked(), (std::vector<int>{3, 1})) << "+20 and +10; -10 is not shown; no base, no place";

    league.m_ShowNegativeImprovements = TRUE;
    // 1800 pins over five games would be an average of 360 and first place, so his absence comes
    // from the minimum of six games. Player 2's -10 now earns a place.
    P(1).m_GamesH = 5;
    EXPECT_EQ(RankPlayersByMostImproved(league, ShownCompetition(league), 9, PlayerStatus::Male, 6, 0), 2);
    EXPECT_EQ(Ranked(), (std::vector<int>{3, 2}));
}

TEST_F(Rankings, GameNumberAndGamesOverAverage) {
    MakePlayers(3);
    // The first index counts games from 0, so 2 is the third game. The pair holds the scratch
    // high, then the handicap high.
    P(1).m_HighByGame[2] = {200, 240};
    P(2).m_HighByGame[2] = {220, 230};
    P(3).m_HighByGame[2] = {210, 250};
    P(3).m_AverageCategory = 2;
    EXPECT_EQ(RankPlayersByHighGameNumber(league, 2, Competition::Scratch, ShownCompetition(league), 9,
                                          PlayerStatus::Male, 0, 0),
              3);
    EXPECT_EQ(Ranked(), (std::vector<int>{2, 3, 1}));
    // The last argument limits the list to one average category; the 0 in the call above lets all
    // three players in.
    EXPECT_EQ(RankPlayersByHighGameNumber(league, 2, Competition::Handicap, ShownCompetition(league), 9,
                                          PlayerStatus::Male, 0, 2),
              1);
    EXPECT_EQ(Ranked(), (std::vector<int>{3}));

    P(1).m_GamesOverAverageS = 4;
    P(1).m_EnteringAverage = 1500;
    P(1).m_GamesS = 9;
    P(2).m_GamesOverAverageS = 7;  // no entering average
    P(2).m_GamesS = 9;
    // Both players meet the minimum of nine games exactly, so only the missing entering average
    // keeps player 2 and his higher count out.
    EXPECT_EQ(RankPlayersByGamesOverAverage(league, Competition::Scratch, 9, PlayerStatus::Male, 9, 0), 1);
    EXPECT_EQ(Ranked(), (std::vector<int>{1}));
}

TEST_F(Rankings, TeamRankingsPutOmittedTeamsLast) {
    league.m_CurrentRound = 8;
    league.m_HandicapLeague = TRUE;
    LeagueBuilder(league).Teams(5, 1);
    const DWORD pins[] = {9000, 8000, 9900, 7000, 9500};
    for (int t = 1; t <= 5; ++t) {
        CTeam& team = *league.FindTeam(static_cast<WORD>(t));
        team.m_PinsH = pins[t - 1];
        team.m_GamesH = 50;
        team.m_HandicapPinsH = static_cast<int>(pins[t - 1]) - 1000;
    }
    league.FindTeam(3)->m_Folded = TRUE;
    league.FindTeam(3)->m_ScoreToRound = 6;  // folded before the current round: no average
    league.FindTeam(2)->m_OmitFromHiStats = TRUE;
    // Lists a position for each team in list order, the reverse of Ranked, which lists numbers in
    // position order.
    const auto report = [&] {
        std::vector<int> out;
        for (const CTeam* t : league.m_Teams) out.push_back(t->m_ReportPosition);
        return out;
    };

    RankTeamsByAverage(league, Competition::Handicap);
    // The averages are 180, 160, 0, 140 and 190. Team 2's 160 would beat team 4's 140, but an
    // omitted team goes last, behind even the folded team's 0.
    EXPECT_EQ(report(), (std::vector<int>{2, 5, 4, 3, 1}));
    EXPECT_DOUBLE_EQ(league.FindTeam(1)->m_AverageH, 180.0);
    EXPECT_DOUBLE_EQ(league.FindTeam(3)->m_AverageH, 0.0);

    RankTeamsByAverage(league, Competition::Scratch);
    EXPECT_DOUBLE_EQ(league.FindTeam(1)->m_AverageS, 160.0) << "handicap league: scratch pins of the handicap games";
    EXPECT_EQ(report(), (std::vector<int>{2, 5, 4, 3, 1}));

    RankTeamsByPinfall(league, Competition::Handicap);
    // Folding does not matter for pinfall, so team 3 leads with 9900. Team 2 is last again
    // although its 8000 beats team 4's 7000.
    EXPECT_EQ(report(), (std::vector<int>{3, 5, 1, 4, 2}));
    RankTeamsByPinfall(league, Competition::Scratch);
    EXPECT_EQ(report(), (std::vector<int>{3, 5, 1, 4, 2}));
}

TEST_F(Rankings, FloatingSubstitutes) {
    MakePlayers(2);
    for (int i = 0; i < 4; ++i) {
        auto* p = league.m_Players.Emplace<CPlayer>(QStringLiteral("Sub"), static_cast<WORD>(10 + i));
        p->m_League = &league;
    }
    league.FindPlayer(11)->m_Status |= PlayerStatus::Resigned;
    league.m_FloatingSubsAsTeam = FALSE;

    league.BuildFloatingSubsTeams(1);
    EXPECT_EQ(league.m_NumFloatingSubs, 3);
    // A null pointer must end the test here, because the third team is dereferenced below.
    ASSERT_TRUE(league.m_pFloatingTeams[2]);
    // Players 10, 12 and 13 go alternately to the first two teams; the third team is built but
    // stays empty.
    EXPECT_EQ(league.m_pFloatingTeams[0]->m_Members, (QVector<WORD>{10, 13}));
    EXPECT_EQ(league.m_pFloatingTeams[1]->m_Members, (QVector<WORD>{12}));
    EXPECT_TRUE(league.m_pFloatingTeams[2]->m_Members.isEmpty());
    EXPECT_EQ(league.m_pFloatingTeams[1]->m_Number, 101);
    EXPECT_EQ(league.m_pFloatingTeams[1]->m_Name, QStringLiteral("Floating Subs"));

    league.m_FloatingSubsAsTeam = TRUE;
    EXPECT_EQ(league.BuildFloatingSubsTeam(), 3);
    EXPECT_EQ(league.m_pFloatingSubsTeam->m_Number, 999);
    // Once nobody qualifies, the call returns 0 and drops the team built before instead of leaving
    // an empty one.
    for (int n : {10, 12, 13}) league.FindPlayer(static_cast<WORD>(n))->m_Status |= PlayerStatus::NotFloatingSub;
    EXPECT_EQ(league.BuildFloatingSubsTeam(), 0);
    EXPECT_FALSE(league.m_pFloatingSubsTeam);
}

// Ordered by average, the floating substitutes go by the averages of the league's own competition, the
// handicap one here, whichever competition is shown while the roster is built.
TEST_F(Rankings, FloatingSubstitutesOrderedInTheLeaguesOwnCompetition) {
    MakePlayers(1);
    league.m_HandicapLeague = league.m_ScratchLeague = TRUE;
    league.m_FloatingSubsAsTeam = TRUE;
    league.m_TeamOrder = 2;  // by average
    // Sub 10 has the better scratch average, sub 11 the better handicap one.
    const std::array<std::array<WORD, 2>, 2> pins = {{{1800, 1500}, {1500, 1800}}};  // scratch, handicap
    for (int i = 0; i < 2; ++i) {
        auto* p = league.m_Players.Emplace<CPlayer>(QStringLiteral("Sub"), static_cast<WORD>(10 + i));
        p->m_League = &league;
        p->m_GamesS = p->m_GamesH = 10;
        p->m_PinsS = pins[static_cast<std::size_t>(i)][0];
        p->m_PinsH = pins[static_cast<std::size_t>(i)][1];
    }
    for (BOOL shown : {FALSE, TRUE}) {
        Show(league, shown);
        EXPECT_EQ(league.BuildFloatingSubsTeam(), 2);
        // The substitutes were added as 10, 11, so this order can't come from the list. It follows
        // the handicap averages, 180 against 150; scratch averages would turn it round.
        EXPECT_EQ(league.m_pFloatingSubsTeam->m_Members, (QVector<WORD>{11, 10})) << "handicap shown " << shown;
    }
}

TEST(RoundInSplit, CountsFromTheStartOfTheSplit) {
    struct Case {
        BOOL table;
        BOOL legacy;
        BYTE length;
        BYTE current;
        int expected;
    };
    const Case cases[] = {
        {FALSE, FALSE, 0, 7, 7}, {TRUE, FALSE, 0, 9, 9},   {TRUE, FALSE, 0, 10, 1},   {TRUE, FALSE, 0, 12, 3},
        {TRUE, FALSE, 0, 20, 2}, {FALSE, TRUE, 10, 12, 2}, {FALSE, TRUE, 10, 20, 10},
    };
    for (const Case& c : cases) {
        League league;
        league.m_SplitsEnabled = c.table;
        // The 0 entry is not taken as a start: round 9 still counts from round 1 and gives 9.
        // Round 20 counts from 19 and gives 2.
        league.m_SplitStartRounds = {1, 0, 10, 19};
        league.m_LegacySplits = c.legacy;
        // With a fixed length of 10, round 20 is the tenth of its split, where a bare remainder
        // would give 0. The table is filled in here too and would give 2, so it must be ignored
        // while its switch is off.
        league.m_LegacySplitLength = c.length;
        league.m_CurrentRound = c.current;
        EXPECT_EQ(GetRoundInSplit(league), c.expected) << int(c.current);
    }
}

}  // namespace
