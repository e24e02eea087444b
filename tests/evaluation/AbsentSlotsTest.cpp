/*
 * Checks the score, handicap and average worked out for the slot of a bowler who did not bowl,
 * whether a blind rule or a robot stands in for him. The fixture sets up one such slot with
 * figures chosen so that the opponent's stored and current averages and the team's average can be
 * told apart in a result. A test changes a few fields and then asks the evaluation functions
 * again. Changes last until the test ends, so later checks build on earlier ones and their order
 * matters. The percentage helper is tested on its own.
 */
#include <gtest/gtest.h>

#include "evaluation/AbsentSlots.h"
#include "league/CBlindScore.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/PlayerStatus.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
// Games count from 0 in the arrays, so 1 is the second game.
constexpr int kGame = 1;

// The absent slot is side A's first position in game 2 of a three-game match of round 1 in a handicap
// league, evaluated for the handicap competition. Its bowler (player 1) averages 180 over 10 games with
// handicap 25; his opponent (player 4) has the stored average 170 and handicap 31, while his pins would
// give 190. Team 1 averages 160 a bowler over 6 games.
class AbsentSlots : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        league.m_HandicapLeague = TRUE;
        LeagueBuilder(league)
            .Teams(2, 3)
            .Fixture(1, 1, 2)
            .Played(1, 1)
            .Lineup(1, 1, kA, {1, 2, 3})
            .Lineup(1, 1, kB, {4, 5, 6});
        f = league.FindFixture(1, 1);
        own = league.FindPlayer(1);
        opponent = league.FindPlayer(4);
        own->m_PinsH = 1800;
        own->m_GamesH = 10;
        own->m_Average = 180;
        own->m_Handicap = 25;
        // 1900 pins over 10 games make 190 against the stored 170, so a result shows which of the
        // two averages was read.
        opponent->m_PinsH = 1900;
        opponent->m_GamesH = 10;
        opponent->m_Average = 170;
        opponent->m_Handicap = 31;
        CTeam* team = league.FindTeam(1);
        // Team pins are summed over three bowlers and six games: 3 x 6 x 160 = 2880 has to be
        // divided by 18 to give 160. The scratch totals give 150, so mixing up the competitions
        // would show.
        team->m_HandicapPinsH = 3 * 6 * 160;
        team->m_GamesH = 6;
        team->m_PinsS = 3 * 6 * 150;
        team->m_GamesS = 6;
    }
    CBlindScore& Rule(int entry) { return *league.m_pBlindScore[entry]; }
    // The members are read at the time of the call, so setting the competition or a rule field
    // beforehand is enough to steer all three helpers.
    int Score(BYTE asDefaultRobot = 0) { return AbsentSlotScore(league, f, kA, 0, kGame, asDefaultRobot, competition); }
    int Handicap(BYTE asDefaultRobot = 0) {
        return AbsentSlotHandicap(league, f, kA, 0, kGame, asDefaultRobot, competition);
    }
    int Average(BYTE asDefaultRobot = 0) {
        return AbsentSlotAverage(league, f, kA, 0, kGame, asDefaultRobot, competition);
    }

    // The competition the slot is worked out in.
    Competition competition = Competition::Handicap;

    League league;
    CFixture* f = nullptr;
    CPlayer* own = nullptr;
    CPlayer* opponent = nullptr;
};

TEST_F(AbsentSlots, BlindMethods) {
    // Under the flat method the handicap is the gross 150 less 120. Methods 1 and 4 both score
    // 162, but only 4 cuts the handicap too, from 25 to 23. Method 7 takes a tenth, 17, off the
    // opponent's 170. Number 9 scores 0 yet keeps the bowler's own handicap and average.
    struct Case {
        BYTE method;
        int score;
        int handicap;
        int average;
    };
    // Rule defaults: flat 120, gross 150, 90 %, 10 pins, handicap less 11.
    const Case cases[] = {
        {0, 120, 30, 120},      {1, 162, 25, 180},  // 180 less a tenth
        {2, 170, 25, 180},                          // 180 less 10 pins
        {3, 144, 30, 144},                          // 90 % of the team's 160; the handicap of 160
        {4, 162, 25 - 2, 180},                      // the handicap too loses a tenth, truncated
        {5, 170, 25 - 11, 180},                     // the handicap less 11
        {6, 160, 31, 170},                          // the opponent's stored average, not his pins, and his handicap
        {7, 170 - 17, 31, 170}, {9, 0, 25, 180},    // no such method
    };
    for (const Case& c : cases) {
        Rule(0).m_Method = c.method;
        EXPECT_EQ(Score(), c.score) << "method " << int(c.method);
        EXPECT_EQ(Handicap(), c.handicap) << "method " << int(c.method);
        EXPECT_EQ(Average(), c.average) << "method " << int(c.method);
    }
}

TEST_F(AbsentSlots, ScoresBelowOneFallBackToTheFlatScoreAndTheCapIsForBlindsOnly) {
    Rule(0).m_Method = 6;
    opponent->m_Average = 10;
    EXPECT_EQ(Score(), 120) << "opponent's average less its 10 pins is 0";
    Rule(0).m_Method = 1;
    // With no pins, no games and no start average, 90 % of the average is 0, which is below one,
    // so the flat 120 replaces it.
    own->m_PinsH = 0;
    own->m_GamesH = 0;
    own->m_StartAverage = 0.0;
    EXPECT_EQ(Score(), 120);

    league.m_MaxBlindScore = 200;
    Rule(0).m_Method = 0;
    Rule(0).m_FlatScore = 215;
    EXPECT_EQ(Score(), 200);
    // The robot number turns the blind into a robot, whose own 215 is then used in place of the
    // rule's flat score.
    own->m_RobotNumber = 1;
    league.GetRobot(1)->m_Average = 215;
    EXPECT_EQ(Score(), 215) << "robots are never capped";
}

TEST_F(AbsentSlots, TeamAverageBeforeTheTeamHasBowled) {
    Rule(0).m_Method = 3;
    league.m_MaxBlindScore = 100;  // the fallbacks stand uncapped
    CTeam* team = league.FindTeam(1);
    // Both counts go to 0, so neither competition has a team average to work from. The handicap
    // fallback is a gross score, which already contains the handicap; hence the 0 expected beside
    // it.
    team->m_GamesH = 0;
    team->m_GamesS = 0;
    EXPECT_EQ(Score(), 150) << "handicap competition: the flat gross score";
    EXPECT_EQ(Handicap(), 0);
    EXPECT_EQ(Average(), 150);
    competition = Competition::Scratch;
    EXPECT_EQ(Score(), 120) << "scratch competition: the flat score";
    EXPECT_EQ(Average(), 120);

    // A side whose team number names no team is scored as a team without games.
    team->m_GamesS = 6;
    // Team 1 has scratch games again, so the 120 can come only from number 9 matching neither of
    // the two teams.
    f->m_TeamA = 9;
    EXPECT_EQ(Score(), 120);
    EXPECT_EQ(Handicap(), 0);
    f->m_TeamA = 1;
    EXPECT_EQ(Score(), 100) << "135 capped";
}

TEST_F(AbsentSlots, TheRuleOfTheBowlersCategory) {
    // Distinct figures identify the entry used: entry 2 scores 102 and has a gross of 144, so its
    // handicap is 42.
    for (int entry = 0; entry < 4; ++entry) {
        Rule(entry).m_FlatScore = static_cast<WORD>(100 + entry);
        Rule(entry).m_FlatGross = static_cast<WORD>(140 + 2 * entry);
    }
    struct Case {
        WORD status;
        int entry;
    };
    const Case cases[] = {{PlayerStatus::Male, 1},
                          {PlayerStatus::Female, 2},
                          {PlayerStatus::Female | PlayerStatus::Junior, 3},
                          {PlayerStatus::Male | PlayerStatus::Junior, 3},
                          {0, 1}};
    // Entry 0 serves everybody while it applies to all, so it must be off for the other entries to
    // be reached. Junior takes precedence over male and female, and a bowler without a status gets
    // entry 1.
    Rule(0).m_AppliesToAll = FALSE;
    for (const Case& c : cases) {
        own->m_Status = c.status;
        EXPECT_EQ(Score(), 100 + c.entry) << "status " << c.status;
        EXPECT_EQ(Handicap(), 40 + c.entry) << "status " << c.status;
    }
    Rule(0).m_AppliesToAll = TRUE;
    own->m_Status = PlayerStatus::Female;
    EXPECT_EQ(Score(), 100);
    EXPECT_EQ(Handicap(), 40);
}

TEST_F(AbsentSlots, IncrementalBlindDeductions) {
    // A flat robot of 120 loses the deduction; so does a blind of 180 less 10 pins.
    league.m_IncrementalBlindMode = 1;
    own->m_RobotNumber = 1;
    struct Case {
        WORD blindGamesBefore;
        int deduction;
    };
    // The first 5 pins go at 18 blind games and 5 more at every third game after that, up to 30.
    // After 24 games that is (24 - 18) / 3 + 1 = 3 steps, or 15 pins.
    const Case schedule[] = {{0, 0},   {17, 0},  {18, 5},  {20, 5},  {21, 10},
                             {23, 10}, {24, 15}, {32, 25}, {33, 30}, {500, 30}};
    for (const Case& c : schedule) {
        own->m_BlindGamesH = c.blindGamesBefore;
        // The end of the previous pass left the robot number at 0, so it is set again here, as the
        // method is further down.
        own->m_RobotNumber = 1;
        EXPECT_EQ(Score(), 120 - c.deduction) << "robot after " << c.blindGamesBefore;
        own->m_RobotNumber = 0;
        Rule(0).m_Method = 2;
        EXPECT_EQ(Score(), 170 - c.deduction) << "blind after " << c.blindGamesBefore;
        Rule(0).m_Method = 5;
        EXPECT_EQ(Score(), 170) << "method 5 takes no deduction";
    }

    // Counted per team, in the competition being evaluated.
    own->m_BlindGamesH = 0;
    Rule(0).m_Method = 2;
    league.m_IncrementalBlindMode = 2;
    league.FindTeam(1)->m_BlindGamesH = 21;
    EXPECT_EQ(Score(), 160);
    competition = Competition::Scratch;
    // The scratch average comes from the scratch totals, 1800 / 10 = 180, so the 170 below is
    // again 180 less 10 pins.
    own->m_PinsS = 1800;
    own->m_GamesS = 10;
    EXPECT_EQ(Score(), 170) << "the team has no scratch blind games";
    league.FindTeam(1)->m_BlindGamesS = 24;
    EXPECT_EQ(Score(), 155);

    // This element is the number of games per step. Zero has to be caught before it is used as a
    // divisor.
    league.m_IncrementalBlind[1] = 0;
    EXPECT_EQ(Score(), 170) << "no games per step, no deduction";
    // Put back to 3 so that only the mode can explain the missing deduction in the last check.
    league.m_IncrementalBlind[1] = 3;
    league.m_IncrementalBlindMode = 0;
    EXPECT_EQ(Score(), 170);
}

TEST_F(AbsentSlots, VacancyRules) {
    own->m_RobotNumber = 2;
    CRobot& robot = *league.GetRobot(2);
    robot.m_FlatGross = 150;

    struct Case {
        BYTE mode;
        int score;
        int average;
    };
    // The opponent's current average is 190 (his pins), his stored one 170 until the first mode reads it.
    const Case cases[] = {
        {0, 120, 120}, {1, 171, 190},  // nine tenths of 190
        {2, 180, 190}, {3, 187, 190}, {8, 120, 190},
    };
    f->m_Score[kGame][kB][0] = 187;
    for (const Case& c : cases) {
        // Mode 2 takes 190 less 10 pins, mode 3 copies the opponent's 187, and the unknown mode 8
        // drops to the flat 120. The handicap is the opponent's 31 except in mode 0, where it is
        // 150 less 120.
        robot.m_Mode = c.mode;
        EXPECT_EQ(Score(), c.score) << "mode " << int(c.mode);
        EXPECT_EQ(Average(), c.mode == 1 ? c.average : 120) << "mode " << int(c.mode);
        EXPECT_EQ(Handicap(), c.mode == 0 ? 30 : 31) << "mode " << int(c.mode);
    }

    robot.m_Mode = 1;
    opponent->m_PinsH = 1800;
    EXPECT_EQ(Score(), 162) << "90 % of 180";
    robot.m_Mode = 2;
    opponent->m_PinsH = 50;
    EXPECT_EQ(Score(), 120) << "5 less 10 pins falls back to the flat score";
    robot.m_Mode = 3;
    // A copied 0 stays 0: the flat score replaces a computed result below one, not a score taken
    // over from the opponent.
    f->m_Score[kGame][kB][0] = 0;
    EXPECT_EQ(Score(), 0);

    // Against another robot the handicap is the one in its cell.
    opponent->m_RobotNumber = 3;
    f->m_Handicap[kGame][kB][0] = 17;
    EXPECT_EQ(Handicap(), 17);

    robot.m_Mode = 0;
    league.m_TeamHandicap = TRUE;
    EXPECT_EQ(Average(), 150) << "a team-handicap league rates the flat robot gross";
}

TEST_F(AbsentSlots, DefaultRobotAndNumbersThatNameNoRule) {
    // Setting 2 leads to robot 3. The bowler has no robot number of his own, so this counts only
    // when the caller passes the flag.
    league.m_DefaultRobotMode = 2;
    CRobot& robot = *league.GetRobot(3);
    robot.m_Mode = 3;
    f->m_Score[kGame][kB][0] = 187;
    EXPECT_EQ(Score(), 120) << "without the flag the human's blind rule";
    EXPECT_EQ(Score(1), 187) << "robot 3 bowls for him";
    EXPECT_EQ(Handicap(1), 31);

    // 7 leads to no robot. All three results are then 0 instead of falling back to the blind rule.
    league.m_DefaultRobotMode = 7;
    EXPECT_EQ(Score(1), 0);
    EXPECT_EQ(Handicap(1), 0);
    EXPECT_EQ(Average(1), 0);

    // One argument at a time is out of range: no fixture, a third side, then the first position
    // and the first game past the end. They have to be rejected before they index an array.
    EXPECT_EQ(AbsentSlotScore(league, nullptr, kA, 0, 0, 0, competition), 0);
    EXPECT_EQ(AbsentSlotScore(league, f, 2, 0, 0, 0, competition), 0);
    EXPECT_EQ(AbsentSlotHandicap(league, f, kA, CFixture::kMaxPlayersPerTeam, 0, 0, competition), 0);
    EXPECT_EQ(AbsentSlotAverage(league, f, kA, 0, CFixture::kMaxGames, 0, competition), 0);
    // A slot nobody fills is scored from nothing, without a crash.
    f->SetPlayerA(0, nullptr);
    EXPECT_EQ(Score(), 120);
    EXPECT_EQ(Handicap(), 30);
}

TEST_F(AbsentSlots, HandicapGates) {
    Rule(0).m_Method = 1;
    EXPECT_EQ(Handicap(), 25);
    f->m_PositionRound = TRUE;
    EXPECT_EQ(Handicap(), 25) << "set from the handicap standings";
    // The gates add up from here: the scratch standings remove the handicap, the setting for both
    // brings it back, and a league without handicap overrides that.
    f->m_PositionRoundScratch = TRUE;
    EXPECT_EQ(Handicap(), 0) << "set from the scratch standings";
    league.m_PositionGamesBoth = TRUE;
    EXPECT_EQ(Handicap(), 25);
    league.m_HandicapLeague = FALSE;
    EXPECT_EQ(Handicap(), 0);
    EXPECT_EQ(Score(), 162) << "the score does not depend on the gates";
}

TEST(PercentOfAverage, KeepsThePercentage) {
    EXPECT_EQ(LeagueSettings::PercentOfAverage(180, 90), 162);
    // The part taken off is truncated, not the part kept: a tenth of 25 is 2, which leaves 23.
    // Negative values mirror this, so -25 gives -23.
    EXPECT_EQ(LeagueSettings::PercentOfAverage(25, 90), 23);
    EXPECT_EQ(LeagueSettings::PercentOfAverage(-25, 90), -23);
    EXPECT_EQ(LeagueSettings::PercentOfAverage(180, 100), 180);
    EXPECT_EQ(LeagueSettings::PercentOfAverage(180, 0), 0);
}

}  // namespace
