/*
 * Checks the lists of best recent scores for players and teams, and the game averages of a round
 * and of the league to date. SetUp marks every match of rounds 2 to 4 as bowled but leaves the
 * scores out; each test adds a few and then spoils some with flags, so an expected list shows both
 * what counts and what is passed over. The collectors take a query and fill the shared ids and
 * values, which run in parallel, one entry per line asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "evaluation/RecentScores.h"
#include "evaluation/RecentScoresQuery.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
// Group numbers as the query takes them; players themselves carry PlayerStatus flags.
constexpr BYTE kMaleGroup = 0;
constexpr BYTE kFemaleGroup = 1;
constexpr BYTE kAllGroups = 3;

// Two rounds a night, current round 4: rounds 3 and 4 are the last playing date. Four teams of two in
// a two-game league; every match of rounds 2 to 4 bowled.
class RecentScores : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 2;
        league.m_RoundsPerDate = 2;
        league.m_CurrentRound = 4;
        LeagueBuilder(league).Teams(4, 2);
        for (BYTE round = 2; round <= 4; ++round) {
            LeagueBuilder(league).Round(round, {{1, 2}, {3, 4}});
            for (BYTE match = 1; match <= 2; ++match) {
                LeagueBuilder(league).Played(round, match);
                // Two teams of two meet in each match, so match 1 has players 1 to 4 and match 2
                // has players 5 to 8, side A first.
                const auto first = static_cast<WORD>(4 * (match - 1) + 1);
                LeagueBuilder(league).Lineup(round, match, kA, {first, WORD(first + 1)});
                LeagueBuilder(league).Lineup(round, match, kB, {WORD(first + 2), WORD(first + 3)});
            }
        }
    }
    CFixture& F(BYTE round, BYTE match) { return *league.FindFixture(round, match); }
    void Score(BYTE round, BYTE match, int side, int position, std::initializer_list<WORD> scores) {
        LeagueBuilder(league).Scores(round, match, side, position, scores);
    }
    RecentScoresQuery Query(int lines, BOOL series, BYTE basis, BYTE group) {
        RecentScoresQuery query;
        query.m_Lines = lines;
        query.m_Series = series;
        query.m_Basis = basis;
        query.m_Group = group;
        return query;
    }

    League league;
    // Reused from call to call without being cleared, so a collector must replace the old
    // contents, also when fewer lines are asked for.
    std::vector<WORD> ids;
    std::vector<int> values;
};

TEST_F(RecentScores, PlayerGamesOfTheLastDateOncePerPlayer) {
    Score(2, 1, kA, 0, {299, 0});  // an earlier date
    Score(3, 1, kA, 0, {210, 250});
    Score(4, 1, kB, 1, {250, 180});  // player 4
    Score(4, 2, kA, 0, {270, 0});    // player 5, blind in game 1
    F(4, 2).SlotFlags(kA, 0) = ForGame(Blind, 0);
    Score(4, 2, kA, 1, {240, 0});  // player 6, a defaulted game
    F(4, 2).m_DefaultedA = DefaultedGames::Game1;
    league.FindPlayer(2)->m_Status = PlayerStatus::Female;
    Score(3, 2, kB, 0, {0, 100});  // player 7: no team game in round 3's match 2 counts when side A has not bowled
    F(3, 2).m_PlayedA = 0;

    CollectRecentPlayerScores(league, Query(4, FALSE, 0, kMaleGroup), ids, values, 0);
    // Player 1's 299 belongs to round 2, and the 270, 240 and 100 are all ruled out. Players
    // without a counting score can still fill the lines, with a value of 0.
    EXPECT_EQ(ids, (std::vector<WORD>{1, 4, 3, 5})) << "equal 250s in the order collected";
    EXPECT_EQ(values, (std::vector<int>{250, 250, 0, 0}));

    CollectRecentPlayerScores(league, Query(2, FALSE, 0, kFemaleGroup), ids, values, 0);
    // Player 2 is the only woman. Her line keeps her number although her value is 0; the line left
    // over has number 0.
    EXPECT_EQ(ids, (std::vector<WORD>{2, 0}));
    EXPECT_EQ(values, (std::vector<int>{0, 0}));

    // Handicap adds the slot's handicap; over average takes the slot's average away.
    F(4, 1).m_Handicap[1][kB][1] = 90;
    F(3, 1).m_Average[1][kA][0] = 200;
    CollectRecentPlayerScores(league, Query(1, FALSE, RecentScoresQuery::kWithHcp, kAllGroups), ids, values, 0);
    EXPECT_EQ(ids, (std::vector<WORD>{4}));
    // This is player 4's second game, 180 + 90, which overtakes his 250 without handicap.
    EXPECT_EQ(values, (std::vector<int>{270}));
    CollectRecentPlayerScores(league, Query(1, FALSE, RecentScoresQuery::kOverAverage, kAllGroups), ids, values, 0);
    // Player 4 has no average in the slot, so 5 is used: 250 - 5 = 245. Player 1's 250 is worth
    // only 50 against his 200, and his 210 comes to 205.
    EXPECT_EQ(ids, (std::vector<WORD>{4})) << "250 over an average of 5";

    league.FindPlayer(4)->m_AverageCategory = 2;
    CollectRecentPlayerScores(league, Query(1, FALSE, 0, kAllGroups), ids, values, 2);
    EXPECT_EQ(ids, (std::vector<WORD>{4}));
    CollectRecentPlayerScores(league, Query(1, FALSE, 0, kAllGroups), ids, values, 3);
    EXPECT_EQ(ids, (std::vector<WORD>{0}));
}

TEST_F(RecentScores, PlayerSeriesNeedAWholeCleanMatch) {
    Score(3, 1, kA, 0, {210, 250});  // 460
    Score(4, 1, kA, 0, {200, 200});  // 400 again for player 1
    Score(4, 1, kB, 0, {230, 240});  // player 3: 470, but a substitute came in
    F(4, 1).SlotFlags(kB, 0) = ForGame(FixtureSlotFlags::Substitute, 1);
    Score(4, 2, kA, 1, {220, 220});  // player 6: 440
    // Only the first game's average is set, and a series takes it once for each game: 440 - 2 *
    // 180 = 80.
    F(4, 2).m_Average[0][kA][1] = 180;
    F(3, 1).m_Average[0][kA][0] = 250;

    CollectRecentPlayerScores(league, Query(3, TRUE, 0, kAllGroups), ids, values, 0);
    // Player 1 appears once, with the better of his two series. Player 3's 470 is out because of
    // the substitute in one game.
    EXPECT_EQ(ids, (std::vector<WORD>{1, 6, 2}));
    EXPECT_EQ(values, (std::vector<int>{460, 440, 0}));

    CollectRecentPlayerScores(league, Query(2, TRUE, RecentScoresQuery::kOverAverage, kAllGroups), ids, values, 0);
    EXPECT_EQ(ids, (std::vector<WORD>{1, 6})) << "a new bowler's average is 5: 400 - 10 beats 460 - 500";
    EXPECT_EQ(values, (std::vector<int>{390, 80}));
}

TEST_F(RecentScores, TeamGamesAndSeries) {
    Score(3, 1, kA, 0, {200, 150});
    Score(3, 1, kA, 1, {100, 100});  // team 1: 300, 250
    Score(4, 2, kB, 0, {280, 220});  // team 4: 280, 220
    // Team 4 on side B still counts here, whereas the player list above passes over side B when
    // side A has not bowled.
    F(4, 2).m_PlayedA = 0;           // team 3 has not bowled: nothing of it
    F(4, 2).m_TeamAverageB = {200, 200, 0, 0, 0};

    CollectRecentTeamScores(league, Query(3, FALSE, 0, 0), ids, values);
    EXPECT_EQ(ids, (std::vector<WORD>{1, 4, 2}));
    // Team 1's second game of 250 would beat the 0, but a team takes one line only.
    EXPECT_EQ(values, (std::vector<int>{300, 280, 0}));

    CollectRecentTeamScores(league, Query(2, TRUE, 0, 0), ids, values);
    EXPECT_EQ(ids, (std::vector<WORD>{1, 4}));
    EXPECT_EQ(values, (std::vector<int>{550, 500}));

    CollectRecentTeamScores(league, Query(1, TRUE, RecentScoresQuery::kOverAverage, 0), ids, values);
    EXPECT_EQ(ids, (std::vector<WORD>{1}));
    // Team 1 has no team average and keeps its full 550; team 4 falls to 500 - 400 = 100.
    EXPECT_EQ(values, (std::vector<int>{550}));

    league.FindTeam(4)->m_OmitFromHiStats = TRUE;
    CollectRecentTeamScores(league, Query(2, TRUE, 0, 0), ids, values);
    EXPECT_EQ(values, (std::vector<int>{550, 0})) << "a side-B team omitted from the highs counts 0";
}

TEST_F(RecentScores, GameAverages) {
    // The round is marked as bowled but has no scores, so the average must come out as 0 instead
    // of dividing by zero.
    EXPECT_DOUBLE_EQ(GetRoundGameAverage(league, 3), 0.0);
    for (CFixture* f : league.m_Fixtures) f->m_PlayedA = f->m_PlayedB = 0;
    EXPECT_DOUBLE_EQ(GetLeagueGameAverageToDate(league, CTime(2000000000)), 0.0) << "nothing bowled";

    Score(3, 1, kA, 0, {200, 150});
    Score(3, 1, kA, 1, {100, 0});    // 0 is no score
    Score(3, 1, kB, 0, {301, 250});  // 301 is no score either, but its pins count
    F(3, 1).m_PlayedA = F(3, 1).m_PlayedB = 1;
    F(3, 1).m_DatePlayed = CTime(1000);
    // Side A has 450 pins in three scores. Side B has 551 pins but only the 250 counts as a score,
    // which makes four in the divisor. The date limit includes the day itself.
    EXPECT_DOUBLE_EQ(GetLeagueGameAverageToDate(league, CTime(1000)), (450.0 + 551.0) / 4);
    EXPECT_DOUBLE_EQ(GetLeagueGameAverageToDate(league, CTime(999)), 0.0) << "played after the date";
    EXPECT_DOUBLE_EQ(GetRoundGameAverage(league, 3), (450.0 + 551.0) / 4);

    league.FindTeam(2)->m_Bye = TRUE;
    EXPECT_DOUBLE_EQ(GetLeagueGameAverageToDate(league, CTime(1000)), 0.0) << "matches against a BYE are left out";
    // The round average, unlike the league average, keeps the match against the BYE.
    EXPECT_DOUBLE_EQ(GetRoundGameAverage(league, 3), (450.0 + 551.0) / 4);
}

}  // namespace
