/*
 * Builds the sample league and the largest league in memory and checks that they are complete,
 * repeatable and plausible. ExpectLeague checks the structure against the SampleLeagueShape the
 * league was built from, so both shapes go through the same rules. AllScores flattens the score
 * arrays into one list, so that two builds can be compared whole and their mean and spread worked
 * out. Each test builds its own ShownLeague, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <vector>

#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "sample/SampleLeague.h"
#include "shown/ShownLeague.h"

namespace {

// Every score of the league, fixture by fixture, side by side, game by game.
std::vector<int> AllScores(const ShownLeague& shown) {
    // Empty slots are kept as zeros, so two lists are equal only when the same slots are filled
    // with the same scores.
    std::vector<int> scores;
    for (const CFixture* f : shown.m_Fixtures)
        for (const auto& game : f->m_Score)
            for (const auto& side : game)
                for (WORD score : side) scores.push_back(score);
    return scores;
}

// Checks the league is whole: unique names, full rosters, the season, and a score in every slot of
// every game of every played match and none elsewhere.
void ExpectLeague(const ShownLeague& shown, const SampleLeagueShape& shape) {
    // A failed ASSERT returns from this helper alone; the calling test carries on after it.
    ASSERT_EQ(shown.m_Teams.GetCount(), shape.teams);
    ASSERT_EQ(shown.m_Players.GetCount(), shape.teams * shape.playersPerTeam);
    QSet<QString> teamNames;
    QSet<QString> playerNames;
    for (const CTeam* team : shown.m_Teams) {
        teamNames.insert(team->m_Name);
        EXPECT_EQ(team->m_Members.size(), shape.playersPerTeam);
    }
    for (const CPlayer* player : shown.m_Players) playerNames.insert(player->m_FullName);
    // A set drops repeats, so a name used twice leaves it short: 10 teams of 4 must give 40
    // different player names.
    EXPECT_EQ(teamNames.size(), shape.teams);
    EXPECT_EQ(playerNames.size(), shape.teams * shape.playersPerTeam);
    EXPECT_EQ(shown.m_Venues.GetCount(), 2);
    EXPECT_EQ(shown.m_NumRounds, shape.rounds);
    EXPECT_EQ(shown.m_RoundDates.GetCount(), shape.rounds);
    // Each round has half as many matches as there are teams: 18 rounds of 10 teams make 90
    // fixtures.
    ASSERT_EQ(shown.m_Fixtures.GetCount(), shape.rounds * shape.teams / 2);

    for (const CFixture* f : shown.m_Fixtures) {
        const bool played = f->m_Round <= shape.playedRounds;
        EXPECT_EQ(f->m_Played, played ? TRUE : FALSE) << "round " << int(f->m_Round);
        EXPECT_EQ(f->m_VenueId, f->m_Round % 2 == 1 ? 1 : 2);
        for (int g = 0; g < CFixture::kMaxGames; ++g) {
            for (int side = 0; side < CFixture::kSides; ++side) {
                for (int p = 0; p < CFixture::kMaxPlayersPerTeam; ++p) {
                    // The arrays have room for more than the small shape uses: with 3 games and 4
                    // players, game index 3 or player index 4 must hold zero even in a played
                    // round.
                    const bool slot = played && g < shape.games && p < shape.playersPerTeam;
                    const int score = f->m_Score[g][side][p];
                    if (slot) {
                        EXPECT_GE(score, 40);
                        EXPECT_LE(score, 300);
                        // Scores are indexed by game and then side, but players by side and then
                        // game. The null check is fatal because the pointer is followed just
                        // below.
                        ASSERT_NE(f->m_pPlayer[side][g][p], nullptr);
                        const CTeam* team = side == CFixture::kSideA ? f->m_pTeamA : f->m_pTeamB;
                        EXPECT_EQ(f->m_pPlayer[side][g][p]->m_TeamNumber, team->m_Number);
                    } else {
                        EXPECT_EQ(score, 0);
                    }
                }
            }
        }
    }
}

TEST(SampleLeague, TenTeamsOfFourTwelveOfEighteenRoundsBowled) {
    ShownLeague shown;
    BuildSampleLeague(shown, SampleShape());
    const SampleLeagueShape shape = SampleShape();
    EXPECT_EQ(shape.teams, 10);
    EXPECT_EQ(shape.playersPerTeam, 4);
    EXPECT_EQ(shape.games, 3);
    EXPECT_EQ(shape.rounds, 18);
    EXPECT_EQ(shape.playedRounds, 12);
    ExpectLeague(shown, shape);
    EXPECT_EQ(shown.m_CurrentRound, 12);
    EXPECT_EQ(shown.m_RoundDates[0]->m_Date, CTime(2024, 9, 3, 19, 30, 0));
}

TEST(SampleLeague, TheSameShapeGivesTheSameLeague) {
    ShownLeague first;
    ShownLeague second;
    BuildSampleLeague(first, SampleShape());
    BuildSampleLeague(second, SampleShape());
    EXPECT_EQ(AllScores(first), AllScores(second));
    for (int i = 0; i < first.m_Players.GetCount(); ++i) {
        EXPECT_EQ(first.m_Players[i]->m_FullName, second.m_Players[i]->m_FullName);
        EXPECT_EQ(first.m_Players[i]->m_EnteringAverage, second.m_Players[i]->m_EnteringAverage);
    }
}

TEST(SampleLeague, ScoresLookLikeBowling) {
    ShownLeague shown;
    BuildSampleLeague(shown, SampleShape());
    std::vector<int> games;
    for (int score : AllScores(shown))
        if (score != 0) games.push_back(score);
    // 12 rounds of 5 matches, 2 sides, 4 bowlers and 3 games make 1440 scores. A wrong count stops
    // the test, so the divisions below never meet an empty list.
    ASSERT_EQ(games.size(), 12u * 5 * 2 * 4 * 3);
    double sum = 0;
    for (int s : games) sum += s;
    const double mean = sum / games.size();
    double squares = 0;
    for (int s : games) squares += (s - mean) * (s - mean);
    const double deviation = std::sqrt(squares / games.size());
    EXPECT_GT(mean, 140);
    EXPECT_LT(mean, 180);
    EXPECT_GT(deviation, 20);
    EXPECT_LT(deviation, 50);
}

TEST(LargestLeague, FiftyTeamsOfFiveEveryScoreOfNinetyEightRounds) {
    ShownLeague shown;
    const SampleLeagueShape shape = LargestShape();
    EXPECT_EQ(shape.teams, 50);
    EXPECT_EQ(shape.playersPerTeam, 5);
    EXPECT_EQ(shape.games, 4);
    EXPECT_EQ(shape.rounds, 98);
    EXPECT_EQ(shape.playedRounds, 98);
    BuildSampleLeague(shown, shape);
    // 98 rounds of 25 matches make 2450 fixtures, all of them played.
    ExpectLeague(shown, shape);
}

}  // namespace
