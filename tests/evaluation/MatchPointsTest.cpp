#include <gtest/gtest.h>

#include "evaluation/MatchPoints.h"
#include "evaluation/PointsLeague.h"
#include "evaluation/Standings.h"
#include "league/League.h"

namespace {

constexpr int kTeamCell = 25;    // game 1 of the team's cells
constexpr int kSeriesCell = 29;  // the team's series cell

class MatchPoints : public PointsLeague {};

struct TieCase {
    BYTE gamePoints;
    int scoreA, scoreB;
    int pointsA, pointsB;
    int gamesWonA, gamesLostA, gamesWonB, gamesLostB;
    WORD drawn;
};

TEST_F(MatchPoints, GamesAndTiesInHalfPoints) {
    const TieCase cases[] = {
        {2, 150, 150, 1, 1, 1, 1, 1, 1, 1},  // a tie shares the game's points
        {1, 150, 150, 0, 0, 1, 1, 1, 1, 0},  // half a point halves to nothing; no points, no draw
        {3, 150, 150, 1, 1, 1, 1, 1, 1, 1},
        {2, 0, 0, 1, 1, 0, 2, 0, 2, 1},  // two blank games: both teams lose the game
        {4, 160, 150, 4, 0, 2, 0, 0, 2, 0},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gamePoints << " half points, " << c.scoreA << " v " << c.scoreB);
        Build(1, 1);
        league->m_GamePoints[0] = c.gamePoints;
        ScoresA({{c.scoreA}});
        ScoresB({{c.scoreB}});
        Compute();
        EXPECT_EQ(f->m_ScratchPointsA, c.pointsA);
        EXPECT_EQ(f->m_ScratchPointsB, c.pointsB);
        EXPECT_EQ(f->m_ScratchGamePointsA[0], c.pointsA);
        EXPECT_EQ(f->m_ScratchPointCells[kA][kTeamCell], c.pointsA);
        EXPECT_EQ(f->m_ScratchPointCells[kB][kTeamCell], c.pointsB);
        EXPECT_TRUE(f->m_ScratchPointsDone);
        EXPECT_EQ(f->m_HandicapPointsA, 0) << "the other competition is untouched";
        for (int team : {1, 2}) {
            const int points = team == 1 ? c.pointsA : c.pointsB;
            EXPECT_EQ(Team(team).m_WonS, points);
            EXPECT_EQ(Team(team).m_LostS, c.gamePoints - points) << "the maximum less the points won";
            EXPECT_EQ(Team(team).m_GamesWonS, team == 1 ? c.gamesWonA : c.gamesWonB);
            EXPECT_EQ(Team(team).m_GamesLostS, team == 1 ? c.gamesLostA : c.gamesLostB);
            EXPECT_EQ(Team(team).m_DrawnS, c.drawn);
            EXPECT_EQ(Team(team).m_WonH, 0);
        }
        ComputeMatchPoints(*league, f, competition);
        EXPECT_EQ(Team(1).m_WonS, c.pointsA) << "a match is taken once per pass";
        EXPECT_EQ(Team(1).m_GamesLostS, c.gamesLostA);
    }
}

// On its own a match is summed from its cells as they stand, whatever a pass found before them.
TEST_F(MatchPoints, OnItsOwnAMatchIsSummedFromItsCells) {
    Build(1, 1);
    league->m_GamePoints[0] = 2;
    ScoresA({{160}});
    ScoresB({{150}});
    ComputeStandings(*league, 1, competition);
    ASSERT_TRUE(f->m_ScratchPointsDone);
    EXPECT_EQ(f->m_ScratchPointsA, 2);
    EXPECT_EQ(f->m_ScratchPointsB, 0);

    ScoresA({{140}});
    Compute();
    EXPECT_EQ(f->m_ScratchPointsA, 0);
    EXPECT_EQ(f->m_ScratchPointsB, 2);
}

// The most points a match can give are worked out by a pass's first match and taken by its others; a
// match on its own works them out from the settings as they stand, whatever a pass worked out before.
TEST_F(MatchPoints, MatchMaximaComeFromThePassOrFromTheSettings) {
    Build(1, 1);
    league->m_GamePoints[0] = 2;
    ScoresA({{160}});
    ScoresB({{150}});
    ComputeStandings(*league, 1, competition);
    EXPECT_EQ(league->m_PositionRoundWork[1], 2);
    EXPECT_EQ(Team(2).m_LostS, 2);

    league->m_ScrTeamSeriesPoints = 4;
    Compute();
    EXPECT_EQ(league->m_PositionRoundWork[1], 2 + 4);

    StandingsPass pass;
    Compute(&pass);
    ASSERT_TRUE(pass.matchMaxima.has_value()) << "the first match of a pass keeps them for the others";
    EXPECT_EQ((*pass.matchMaxima)[1], 2 + 4);
    pass.matchMaxima = std::array<int, 2>{10, 20};
    Compute(&pass);
    EXPECT_EQ(league->m_PositionRoundWork[1], 20) << "the pass's figures, not the settings'";
}

struct DefaultCase {
    BOOL defaultingTeamCanGain;
    BYTE penalty;
    BYTE defaultedA;
    int pointsA, pointsB;
    int seriesPointsB;
    int bonusB;
};

// Side B defaulted every game of three; its scores stand in the fixture all the same.
TEST_F(MatchPoints, DefaultedMatchesAndThePenalty) {
    constexpr int kMaximum = 3 * 2 + 4;
    const DefaultCase cases[] = {
        // A takes games 1 and 3 and the series; B's winning game 2 and its high game are worth nothing.
        {FALSE, 4, 0, 8, -4, -4, 0},
        {FALSE, 0, 0, 8, 0, 0, 0},
        // B keeps game 2 and the high team game, and still pays the penalty.
        {TRUE, 4, 0, 8, 2 - 4 + 2, -4, 2},
        // Both sides defaulted everything: nobody gains and nobody pays.
        {FALSE, 4, DefaultedGames::All, 0, 0, 0, 0},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "can gain " << c.defaultingTeamCanGain << ", penalty " << int(c.penalty)
                                        << ", A defaulted " << int(c.defaultedA));
        Build(1, 3);
        league->m_GamePoints = {2, 2, 2};
        league->m_ScrTeamSeriesPoints = 4;
        league->m_HiTeamGamePointsOn[1] = TRUE;
        league->m_HiTeamGamePoints[1] = 2;
        league->m_DefaultingTeamCanGainPoints = c.defaultingTeamCanGain;
        league->m_DefaultPenalty = c.penalty;
        ScoresA({{150, 0, 160}});
        ScoresB({{0, 200, 0}});
        f->m_DefaultedA = c.defaultedA;
        f->m_DefaultedB = DefaultedGames::Game1 | DefaultedGames::Game2 | DefaultedGames::Game3;
        Compute();
        EXPECT_EQ(f->m_ScratchPointsA, c.pointsA);
        EXPECT_EQ(f->m_ScratchPointsB, c.pointsB);
        EXPECT_EQ(f->m_ScratchGamePointsB[4], c.seriesPointsB);
        EXPECT_EQ(f->m_ScratchBonusB, c.bonusB);
        EXPECT_EQ(Team(2).m_LostS, kMaximum - c.pointsB);
        // Games are won and lost on the totals whatever the defaults.
        EXPECT_EQ(Team(1).m_GamesWonS, 4);
        EXPECT_EQ(Team(1).m_GamesLostS, 2);
        EXPECT_EQ(Team(2).m_GamesWonS, 2);
        EXPECT_EQ(Team(2).m_GamesLostS, 4);
    }
}

struct FoldedCase {
    BYTE scoreToRound;
    BOOL deduct;
    bool counted;
};

TEST_F(MatchPoints, FoldedTeamBeyondItsLastRound) {
    const FoldedCase cases[] = {
        {0, TRUE, false},  // withdrawn, opponents lose the match's points
        {0, FALSE, true},
        {1, TRUE, true},  // still scoring in round 1
    };
    for (const FoldedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "score to " << int(c.scoreToRound) << ", deduct " << c.deduct);
        Build(1, 1);
        league->m_GamePoints[0] = 2;
        AddRule(0, 100, 200, 2);  // a solo range rule both sides hit
        ScoresA({{150}});
        ScoresB({{100}});
        Team(2).m_Folded = TRUE;
        Team(2).m_ScoreToRound = c.scoreToRound;
        Team(2).m_DeductPointsFromOpponents = c.deduct;
        Compute();
        EXPECT_TRUE(f->m_ScratchPointsDone);
        EXPECT_EQ(f->m_ScratchBonusA, 2) << "the rules' bonus is stored either way";
        EXPECT_EQ(f->m_ScratchBonusB, 2);
        EXPECT_EQ(f->m_ScratchPointsA, c.counted ? 2 + 2 : 0);
        EXPECT_EQ(Team(1).m_WonS, c.counted ? 4 : 0);
        EXPECT_EQ(Team(2).m_WonS, c.counted ? 2 : 0) << "its bonus";
        EXPECT_EQ(Team(1).m_GamesWonS + Team(2).m_GamesLostS, c.counted ? 4 : 0);
    }
}

// Handicap has Petersen points; the league runs both competitions, so scratch points are in hundredths too.
TEST_F(MatchPoints, BothCompetitionsWithPetersenForOne) {
    Build(1, 1);
    league->m_HandicapLeague = TRUE;
    league->m_PetersenPoints.m_HandicapOn = TRUE;
    league->m_GamePoints[0] = league->m_GamePoints[8] = 3;
    league->m_ScrTeamSeriesPoints = league->m_HcpTeamSeriesPoints = 4;
    ScoresA({{150}});
    ScoresB({{120}});
    f->m_Handicap[0][kB][0] = 40;
    f->m_PointsAdjust = {10, 0, -50, 0};  // already in hundredths, as the totals they join

    constexpr int kMaximum = (3 + 4) * 50;  // an odd number of half points is 3.50 points
    competition = Competition::Scratch;
    Compute();
    EXPECT_EQ(f->m_ScratchPointCells[kA][kTeamCell], 150);
    EXPECT_EQ(f->m_ScratchPointCells[kA][kSeriesCell], 200) << "no pinfall points without the scratch switch";
    EXPECT_EQ(f->m_ScratchPointsA, 150 + 200 - 50);
    EXPECT_EQ(f->m_ScratchPointsB, 0);
    EXPECT_EQ(league->m_PositionRoundWork[0], kMaximum);
    EXPECT_EQ(league->m_PositionRoundWork[1], kMaximum);
    EXPECT_EQ(Team(1).m_LostS, kMaximum - 300);
    EXPECT_EQ(Team(2).m_LostS, kMaximum);

    competition = Competition::Handicap;
    Compute();
    // 160 pins with handicap at 50 a point: 3.10 points; 150 pins: 3.00.
    EXPECT_EQ(f->m_HandicapPointCells[kB][kTeamCell], 150);
    EXPECT_EQ(f->m_HandicapPointCells[kB][kSeriesCell], 310) << "the series cell shows the pinfall points alone";
    EXPECT_EQ(f->m_HandicapPointCells[kA][kSeriesCell], 300);
    EXPECT_EQ(f->m_HandicapGamePointsB[4], 200 + 310);
    EXPECT_EQ(f->m_HandicapPointsB, 150 + 200 + 310);
    EXPECT_EQ(f->m_HandicapPointsA, 300 + 10);
    EXPECT_EQ(Team(2).m_WonH, 660);
    EXPECT_EQ(Team(1).m_LostH, kMaximum - 310);
    EXPECT_EQ(Team(1).m_WonS, 300) << "the scratch figures stay";
}

// A Petersen league with a half-point over-average bonus rule: nine half points a match at most, so a
// side's points won and lost add up to 4.50 points, not to 4 points and half the pins per point.
TEST_F(MatchPoints, PetersenMaximumOfAnOddHalfPointIsFiftyHundredthsOver) {
    constexpr int kPercentageWins = 2;  // the standings rule's ranking key
    Build(1, 1);
    league->m_ScrTeamPoints = TRUE;
    league->m_PetersenPoints.m_ScratchOn = TRUE;
    league->m_PetersenPoints.m_FractionalRemainder = TRUE;
    league->m_PetersenPoints.m_TableC[CPetersenPoints::kPinsPerPointEntry] = 30;
    league->m_GamePoints[0] = 2;
    league->m_ScrTeamSeriesPoints = 6;
    // ½ point for a series 300 over average, which no one bowls here.
    AddRule(BonusRule::OverAverageBy | BonusRule::Series, 0, 300, 1);
    ScoresA({{9}});
    ScoresB({{6}});
    Compute();

    constexpr int kMaximum = 450;
    EXPECT_EQ(league->m_PositionRoundWork[1], kMaximum);
    EXPECT_EQ(MaxMatchPoints(*league, Competition::Scratch), 9) << "the same maximum in half points";
    // Side A: game 1.00 and series 3.00, and 9 pins at 30 a point, 0.30.
    EXPECT_EQ(f->m_ScratchPointCells[kA][kSeriesCell], 30);
    EXPECT_EQ(f->m_ScratchPointCells[kB][kSeriesCell], 20);
    ASSERT_EQ(f->m_ScratchPointsA, 100 + 300 + 30);
    ASSERT_EQ(f->m_ScratchPointsB, 20);
    EXPECT_EQ(Team(1).m_LostS, 20);
    EXPECT_EQ(Team(2).m_LostS, kMaximum - 20);
    Team(1).m_League = Team(2).m_League = league;
    EXPECT_EQ(Team(1).GetRankingKey(kPercentageWins, Competition::Scratch), 430 * 10000 / 450);  // 95.55 %
    EXPECT_EQ(Team(2).GetRankingKey(kPercentageWins, Competition::Scratch), 20 * 10000 / 450);   // 0.44 %
}

TEST_F(MatchPoints, PositionRoundCountsInTheCompetitionThatSetIt) {
    struct Case {
        BOOL setFromScratch, hcp, bothCompetitions;
        bool taken;
    };
    const Case cases[] = {
        {TRUE, TRUE, FALSE, false},   {TRUE, TRUE, TRUE, true},   {TRUE, FALSE, FALSE, true},
        {FALSE, FALSE, FALSE, false}, {FALSE, TRUE, FALSE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from scratch " << c.setFromScratch << ", handicap " << c.hcp << ", both "
                                        << c.bothCompetitions);
        Build(1, 1);
        league->m_GamePoints[0] = league->m_GamePoints[8] = 2;
        ScoresA({{150}});
        ScoresB({{100}});
        f->m_PositionRound = TRUE;
        f->m_PositionRoundScratch = c.setFromScratch;
        league->m_PositionGamesBoth = c.bothCompetitions;
        competition = CompetitionOf(c.hcp);
        Compute();
        EXPECT_EQ(c.hcp ? f->m_HandicapPointsDone : f->m_ScratchPointsDone, c.taken);
        EXPECT_EQ(c.hcp ? Team(1).m_WonH : Team(1).m_WonS, c.taken ? 2 : 0);
    }
}

// Equal high games share the high-team-game points on top of the rules' bonus, which a league of both
// competitions counts in the scratch competition only.
TEST_F(MatchPoints, HighTeamGameAndRuleBonus) {
    struct Case {
        BOOL hcp, bothCompetitions;
        int bonus;
    };
    const Case cases[] = {{FALSE, FALSE, 2 + 2}, {TRUE, FALSE, 2 + 2}, {TRUE, TRUE, 2}, {FALSE, TRUE, 2 + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handicap " << c.hcp << ", both " << c.bothCompetitions);
        Build(1, 2);
        league->m_HandicapLeague = c.hcp || c.bothCompetitions;
        league->m_ScratchLeague = !c.hcp || c.bothCompetitions;
        league->m_HiTeamGamePointsOn = {TRUE, TRUE};
        league->m_HiTeamGamePoints = {4, 4};
        AddRule(0, 100, 120, 2);  // solo range: one game of each side
        ScoresA({{150, 110}});
        ScoresB({{150, 120}});
        competition = CompetitionOf(c.hcp);
        Compute();
        for (int side : {kA, kB}) {
            const int bonus = c.hcp ? (side == kA ? f->m_HandicapBonusA : f->m_HandicapBonusB)
                                    : (side == kA ? f->m_ScratchBonusA : f->m_ScratchBonusB);
            const int total = c.hcp ? (side == kA ? f->m_HandicapPointsA : f->m_HandicapPointsB)
                                    : (side == kA ? f->m_ScratchPointsA : f->m_ScratchPointsB);
            EXPECT_EQ(bonus, c.bonus);
            EXPECT_EQ(total, c.bonus) << "the bonus joins the match total";
        }
    }
}

TEST_F(MatchPoints, ATeamNumberThatNamesNoTeamIsSkipped) {
    NewLeague();
    league->m_GamesPerMatch = 1;
    league->m_GamePoints = {2};
    LeagueBuilder(*league).Teams(1, 1).Fixture(1, 1, 9).Played(1, 1).RosterLineup(1, 1).Scores(1, 1, kA, {{150}});
    f = league->FindFixture(1, 1);
    ASSERT_EQ(f->m_pTeamB, nullptr);
    f->m_CountedA = f->m_CountedB = TRUE;
    Compute();
    EXPECT_TRUE(f->m_ScratchPointsDone);
    EXPECT_EQ(Team(1).m_WonS, 2 + 4) << "the game and the series";
    EXPECT_EQ(Team(1).m_GamesWonS, 2);
}

TEST_F(MatchPoints, NothingUntilBothSidesAreCounted) {
    Build(1, 1);
    league->m_GamePoints[0] = 2;
    ScoresA({{150}});
    f->m_CountedB = FALSE;
    Compute();
    EXPECT_FALSE(f->m_ScratchPointsDone);
    EXPECT_EQ(Team(1).m_WonS, 0);
    f->m_CountedB = TRUE;
    f->m_PlayedB = 0;
    Compute();
    EXPECT_FALSE(f->m_ScratchPointsDone);
}

}  // namespace
