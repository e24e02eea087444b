/*
 * Checks how the team totals of a whole round are ranked against each other and turned into
 * pyramid points. The fixture builds a league of six teams, PlayRound bowls a round into it, and
 * ComputePyramidPoints then leaves its results in the teams and in the fixtures, where the tests
 * read them. Tables hold whole points while results are in half points, so a first place worth 10
 * is expected as 20. Settings that differ from SetUp must be in place before the points are
 * computed.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "evaluation/Standings.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

// Packs the table as the league stores it, one character per position, the character's code being
// the points: entry 0 is for the highest total.
QString Table(std::initializer_list<int> points) {
    QString table;
    for (int p : points) table.append(QChar(p));
    return table;
}

// Six teams of one bowler, one game a match, the scratch competition; three matches a round.
class PyramidPoints : public ::testing::Test {
protected:
    // Entry 0 of the score switches stands for game 1 and entry 4 for the series, so by default
    // only the first game is ranked.
    void SetUp() override {
        league.m_GamesPerMatch = 1;
        league.m_PyramidScoring = TRUE;
        league.m_PyramidScoreGame = {TRUE, FALSE, FALSE, FALSE, FALSE};
        league.m_PyramidPoints = Table({10, 8, 6, 4, 2, 1});
        LeagueBuilder(league).Teams(6, 1);
    }
    // A round of three matches, 1 v 2, 3 v 4, 5 v 6, all bowled, with the teams' game scores.
    void PlayRound(BYTE round, std::initializer_list<WORD> scores) {
        // Scores are given in team order and must number six, as the iterator is advanced twice a
        // match without an end check. With one bowler a team, the bowler's number equals the
        // team's: match 2 lines up 3 and 4.
        LeagueBuilder(league).Round(round, {{1, 2}, {3, 4}, {5, 6}});
        auto score = scores.begin();
        for (BYTE match = 1; match <= 3; ++match) {
            LeagueBuilder(league).Played(round, match);
            LeagueBuilder(league)
                .Lineup(round, match, kA, {WORD(2 * match - 1)})
                .Lineup(round, match, kB, {WORD(2 * match)});
            LeagueBuilder(league).Scores(round, match, kA, 0, {*score++}).Scores(round, match, kB, 0, {*score++});
        }
    }
    CTeam& Team(int number) { return *league.FindTeam(static_cast<WORD>(number)); }
    // Follows the order of the league's team list, so the expected vectors read from team 1
    // upwards.
    std::vector<int> Won() {
        std::vector<int> won;
        for (const CTeam* t : league.m_Teams) won.push_back(t->m_PyramidWonS);
        return won;
    }
    std::vector<int> Lost() {
        std::vector<int> lost;
        for (const CTeam* t : league.m_Teams) lost.push_back(t->m_PyramidLostS);
        return lost;
    }

    League league;
};

TEST_F(PyramidPoints, EqualTotalsShareTheirPositions) {
    // Teams 1, 3 and 5 tie for the highest game: positions 1 to 3 shared, (10 + 8 + 6) x 2 / 3 = 16 each,
    // 20 - 16 = 4 lost; team 2 takes position 4 alone, teams 4 and 6 share 5 and 6: (2 + 1) x 2 / 2 = 3.
    PlayRound(1, {200, 150, 200, 100, 200, 100});
    ComputePyramidPoints(league, 1, Competition::Scratch);
    EXPECT_EQ(Won(), (std::vector<int>{16, 8, 16, 3, 16, 3}));
    // Points lost are twice the table's top value less the points won: team 2 has 20 - 8 = 12,
    // team 4 has 20 - 3 = 17.
    EXPECT_EQ(Lost(), (std::vector<int>{4, 12, 4, 17, 4, 17}));

    const CFixture& match1 = *league.FindFixture(1, 1);
    EXPECT_EQ(match1.m_ScratchPyramidA, 16);
    EXPECT_EQ(match1.m_ScratchPyramidB, 8);
    EXPECT_EQ(match1.m_ScratchGamePointsA[0], 16) << "added at the game's entry";
    EXPECT_EQ(match1.m_ScratchGamePointsA[4], 0);
    EXPECT_EQ(match1.m_HandicapPyramidA, 0) << "the other competition is untouched";
    EXPECT_EQ(Team(1).m_pPyramidFixture, &match1);
}

TEST_F(PyramidPoints, SeriesAndHandicapCompetition) {
    league.m_PyramidScoreGame = {FALSE, FALSE, FALSE, FALSE, TRUE};
    PlayRound(1, {200, 150, 100, 120, 90, 80});
    league.FindFixture(1, 3)->m_Handicap[0][kB][0] = 200;  // team 6 bowls 80 + 200
    ComputePyramidPoints(league, 1, Competition::Handicap);
    // On scratch pins team 6 would come last; its 280 takes first place, 10 x 2 = 20, and moves
    // team 1's 200 to second, 8 x 2 = 16.
    EXPECT_EQ(Team(6).m_PyramidWonH, 20);
    EXPECT_EQ(Team(1).m_PyramidWonH, 16);
    EXPECT_EQ(league.FindFixture(1, 3)->m_HandicapGamePointsB[4], 20) << "the series entry";
    EXPECT_EQ(Team(6).m_PyramidWonS, 0);
}

TEST_F(PyramidPoints, TeamWithoutAFixtureSharesTheLastPlaces) {
    LeagueBuilder(league).Teams(1, 1);  // team 7 has no match in the round
    // A seventh entry is needed because the team without a match still occupies a position.
    league.m_PyramidPoints = Table({10, 8, 6, 4, 2, 1, 1});
    PlayRound(1, {200, 190, 180, 170, 160, 0});
    ComputePyramidPoints(league, 1, Competition::Scratch);
    // Team 6 (0 pins) and team 7 (no match) share positions 6 and 7: (1 + 1) x 2 / 2 = 2.
    EXPECT_EQ(Team(6).m_PyramidWonS, 2);
    EXPECT_EQ(Team(7).m_PyramidWonS, 2);
    EXPECT_EQ(Team(7).m_pPyramidFixture, nullptr);
}

TEST_F(PyramidPoints, AnUnfinishedRoundStopsThePointsForTheRestOfTheCall) {
    PlayRound(1, {200, 150, 100, 120, 90, 80});
    PlayRound(2, {200, 150, 100, 120, 90, 80});
    PlayRound(3, {200, 150, 100, 120, 90, 80});
    // One side not played is enough to hold back the whole round, including matches 1 and 2, which
    // are complete.
    league.FindFixture(2, 3)->m_PlayedB = 0;
    league.FindFixture(3, 1)->m_ScratchPyramidA = 99;  // left from an earlier evaluation
    ComputePyramidPoints(league, 3, Competition::Scratch);
    EXPECT_EQ(Team(1).m_PyramidWonS, 20) << "round 1 only";
    EXPECT_EQ(league.FindFixture(2, 1)->m_ScratchPyramidA, 0);
    EXPECT_EQ(league.FindFixture(3, 1)->m_ScratchPyramidA, 0) << "cleared all the same";

    // With no round to visit, the call neither adds to the team's total nor resets it, so the 20
    // from the call before stands.
    ComputePyramidPoints(league, 0, Competition::Scratch);
    EXPECT_EQ(Team(1).m_PyramidWonS, 20) << "nothing below round 1";
}

TEST_F(PyramidPoints, DefaultedSidesAdjustmentsAndShortTables) {
    PlayRound(1, {200, 150, 100, 120, 90, 80});
    CFixture& match1 = *league.FindFixture(1, 1);
    match1.m_DefaultedB = DefaultedGames::All;
    match1.m_PointsAdjust[3] = 5;  // scratch side B
    match1.m_PointsAdjust[0] = 7;  // handicap side A: another competition
    // Positions 5 and 6 are worth nothing: a stored zero and the end of a short table.
    league.m_PyramidPoints = Table({10, 8, 6, 4, 255});
    ComputePyramidPoints(league, 1, Competition::Scratch);
    // The adjustment is taken as it stands, not doubled, and joins the team's total only: the
    // fixture's own pyramid figure stays 0. The defaulting side is not charged the 20 as lost
    // either, unlike team 5, which bowled and earned nothing.
    EXPECT_EQ(Team(2).m_PyramidWonS, 5) << "a defaulted side earns nothing but keeps its adjustment";
    EXPECT_EQ(Team(2).m_PyramidLostS, 0);
    EXPECT_EQ(match1.m_ScratchPyramidB, 0);
    EXPECT_EQ(Team(1).m_PyramidWonS, 20);
    EXPECT_EQ(Team(5).m_PyramidWonS, 0);
    EXPECT_EQ(Team(5).m_PyramidLostS, 20);
    EXPECT_EQ(Team(6).m_PyramidWonS, 0);
}

TEST_F(PyramidPoints, NothingWithoutPyramidScoring) {
    PlayRound(1, {200, 150, 100, 120, 90, 80});
    league.m_PyramidScoring = FALSE;
    ComputePyramidPoints(league, 1, Competition::Scratch);
    // The parentheses matter: they make six zeros, where braces would make the two elements 6 and
    // 0.
    EXPECT_EQ(Won(), (std::vector<int>(6, 0)));
}

}  // namespace
