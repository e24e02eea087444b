#include <gtest/gtest.h>

#include <vector>

#include "evaluation/MatchPoints.h"
#include "evaluation/PointsLeague.h"
#include "league/League.h"

namespace {

using namespace FixtureSlotFlags;
using Row = MatchPointRow;

constexpr BYTE kSoloGame = 0;
constexpr BYTE kSoloSeries = BonusRule::Series;
constexpr BYTE kTeamGame = BonusRule::Team;
constexpr BYTE kTeamSeries = BonusRule::Team | BonusRule::Series;

class BonusPoints : public PointsLeague {
protected:
    void Bonus() {
        bonusA = bonusB = -1;
        CalcBonusPoints(*league, f, bonusA, bonusB, competition);
    }
    int bonusA = 0, bonusB = 0;
};

// A solo "Over Av by" 20 game rule worth one point, on an average of 150.
TEST_F(BonusPoints, SoloOverAverage) {
    struct Case {
        int score;
        BYTE robot;
        BOOL equalGains;
        int bonus;
    };
    const Case cases[] = {
        {171, 0, FALSE, 2},
        {170, 0, FALSE, 0},
        {171, 1, FALSE, 0},  // robots never
        {170, 0, TRUE, 2},   // equalling the average gains over-average points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << ", robot " << int(c.robot) << ", equal gains " << c.equalGains);
        Build(2, 3);
        AddRule(BonusRule::OverAverageBy | kSoloGame, 0, 20, 2);
        league->m_EqualAverageGainsOverPoints = c.equalGains;
        Player(2).m_RobotNumber = c.robot;
        for (int side : {kA, kB})
            for (int i = 0; i < 2; ++i)
                for (int g = 0; g < 3; ++g) f->m_Average[g][side][i] = 150;
        f->m_Score[1][kA][1] = static_cast<WORD>(c.score);
        Bonus();
        EXPECT_EQ(bonusA, c.bonus);
        EXPECT_EQ(bonusB, 0);
        EXPECT_EQ(f->m_SoloBonusA[1][1], c.bonus);
        EXPECT_EQ(f->m_SoloBonusCopy[kA][1 * 5 + 1], c.bonus);
        EXPECT_EQ(f->m_BonusA[5 + 1], c.bonus) << "running total of game 2";
        EXPECT_EQ(f->m_SoloBonusCopy[kA][30 + 1], c.bonus);
        EXPECT_EQ(league->m_BonusRules.GetHead()->m_League, league);
    }
}

// Solo game ranges look at every score, blind and substitute games included; solo series ranges skip a
// position with any slot flag.
TEST_F(BonusPoints, RangeRulesOnBlindAndSubstituteGames) {
    struct Case {
        BYTE rules;
        int bonusA, bonusB;
    };
    const Case cases[] = {
        {kSoloGame, 2 * 2, 1 * 2},
        {kSoloSeries, 0, 2},
        {kTeamGame, 2 * 2, 1 * 2},  // game totals A 260 and 320, B 260 and 110
        {kTeamSeries, 0, 2},        // match totals A 580, B 370
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule bits " << int(c.rules));
        Build(2, 2);
        AddRule(c.rules, 200, 400, 2);
        // A: a blind 210 and a substitute's 220; B: one 250 in an unflagged slot.
        ScoresA({{210, 100}, {50, 220}});
        ScoresB({{250, 100}, {10, 10}});
        f->m_SlotFlagsA[0] = ForGame(Blind, 0);
        f->m_SlotFlagsA[1] = ForGame(Substitute, 1);
        Bonus();
        EXPECT_EQ(bonusA, c.bonusA);
        EXPECT_EQ(bonusB, c.bonusB);
        EXPECT_EQ(f->m_SoloBonusA[0][0] + f->m_BonusA[5], 0) << "range rules write no cells";
    }
}

TEST_F(BonusPoints, DefaultedGame) {
    Build(1, 3);
    AddRule(BonusRule::OverAverageBy | kSoloGame, 0, 0, 2);
    AddRule(kTeamGame, 0, 100, 1);
    ScoresA({{180, 50, 180}});  // the defaulted game's 50 would be over average if it were looked at
    ScoresB({{100, 100, 100}});
    for (int side : {kA, kB})
        for (int g = 0; g < 3; ++g) f->m_Average[g][side][0] = 150;
    f->m_DefaultedA = DefaultedGames::Game2;
    Bonus();
    EXPECT_EQ(f->m_SoloBonusA[0][0], 2);
    EXPECT_EQ(f->m_SoloBonusA[0][1], 0);
    EXPECT_EQ(bonusA, 2 + 2 + 1) << "games 1 and 3 over average, the defaulted game 2 in the team range";
    EXPECT_EQ(bonusB, 3);
}

TEST_F(BonusPoints, SoloSeriesAndTeamAverageRules) {
    Build(2, 2);
    AddRule(BonusRule::OverAverageBy | kSoloSeries, 0, 10, 4);
    AddRule(BonusRule::EqualsAverage | kSoloGame, 0, 0, 1);
    AddRule(BonusRule::OverAverageBy | kTeamGame, 0, 0, 6);
    AddRule(BonusRule::OverAverageBy | BonusRule::Handicap | kSoloGame, 0, 0, 8);  // never applied
    for (int side : {kA, kB})
        for (int i = 0; i < 2; ++i)
            for (int g = 0; g < 2; ++g) f->m_Average[g][side][i] = 150;
    f->m_TeamAverageA = {300, 300};
    f->m_TeamAverageB = {300, 300};
    ScoresA({{160, 151}, {150, 150}});  // a series of 311 over 300 + 10; game totals 310 and 301
    ScoresB({{150, 150}, {140, 140}});
    f->m_SlotFlagsB[0] = ForGame(ExcludeFromHighs, 0);
    Bonus();
    // A: series 4 (position 1), equals 1 + 1 (position 2), team games 6 + 6.
    EXPECT_EQ(bonusA, 4 + 2 + 12);
    EXPECT_EQ(f->m_SoloBonusA[0][4], 4);
    EXPECT_EQ(f->m_BonusA[9], 4);
    EXPECT_EQ(f->m_SoloBonusCopy[kA][34], 4);
    EXPECT_EQ(f->m_BonusA[0], 6) << "team bonus cell of game 1";
    EXPECT_EQ(f->m_BonusA[5], 6 + 1) << "running total of game 1: the team and the solo cells";
    // B: equals 1 + 1 at position 1; no team bonus.
    EXPECT_EQ(bonusB, 2);
}

// "winning all points": team rules compare the match sums, solo rules each game.
TEST_F(BonusPoints, WinningAllPoints) {
    struct Case {
        BYTE rules;
        Row a, b;
        int bonusA, bonusB;
    };
    const Case cases[] = {
        {BonusRule::Team, {2, 0, 0, 0, 4}, {}, 6, 0}, {BonusRule::Team, {}, {0, 1}, 0, 6},
        {BonusRule::Team, {2}, {0, 2}, 0, 0},         {BonusRule::Team, {}, {}, 0, 0},
        {0, {2, 0, 2, 0, 4}, {0, 2, 0, 0}, 6 + 6, 6},  // games 1 and 3 to A, game 2 to B
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule bits " << int(c.rules));
        Build(1, 3);
        AddRule(BonusRule::WinningAllPoints | c.rules, 0, 0, 6);
        CalcAllPointsBonus(*league, f, c.a, c.b, competition);
        EXPECT_EQ(f->m_ScratchBonusA, c.bonusA);
        EXPECT_EQ(f->m_ScratchBonusB, c.bonusB);
        EXPECT_EQ(f->m_HandicapBonusA + f->m_HandicapBonusB, 0) << "the handicap figures are left alone";
        Bonus();
        EXPECT_EQ(bonusA + bonusB, 0) << "not a rule of the match itself";
    }
}

TEST_F(BonusPoints, WinningAllPointsJoinsTheEvaluatedCompetition) {
    Build(1, 1);
    AddRule(BonusRule::WinningAllPoints | BonusRule::Team, 0, 0, 2);
    league->m_GamePoints[0] = league->m_GamePoints[8] = 2;
    ScoresA({{150}});
    ScoresB({{100}});
    for (BOOL hcp : {FALSE, TRUE}) {
        competition = CompetitionOf(hcp);
        Compute();
    }
    EXPECT_EQ(f->m_ScratchPointsA, 2 + 2);
    EXPECT_EQ(f->m_HandicapPointsA, 2 + 2);
    EXPECT_EQ(f->m_HandicapBonusA, 2);
}

// Where Petersen points apply, every bonus a rule pays is in hundredths, as every other point value of the
// competition: fifty times its half points, in the side's bonus, its cells, their copies and running totals,
// and in the winning-all-points bonus. A half-point rule pays 0.50.
TEST_F(BonusPoints, UnderPetersenPointsEveryBonusIsInHundredths) {
    struct Case {
        const char* what;
        BOOL scratchSwitch, handicapSwitch, handicapLeague;
        int unit;
    };
    const Case cases[] = {
        {"no Petersen points", FALSE, FALSE, FALSE, 1},
        {"Petersen scratch", TRUE, FALSE, FALSE, 50},
        {"Petersen handicap in a league of both", FALSE, TRUE, TRUE, 50},
        {"a stale handicap switch in a scratch league", FALSE, TRUE, FALSE, 1},
    };
    // Every bonus figure of the match: the sides' bonus, then every cell the rules write.
    auto figures = [&] {
        std::vector<int> all{bonusA, bonusB, f->m_ScratchBonusA, f->m_ScratchBonusB};
        for (int side : {kA, kB}) {
            for (const auto& position : side == kA ? f->m_SoloBonusA : f->m_SoloBonusB)
                all.insert(all.end(), position.begin(), position.end());
            const auto& team = side == kA ? f->m_BonusA : f->m_BonusB;
            all.insert(all.end(), team.begin(), team.end());
            all.insert(all.end(), f->m_SoloBonusCopy[side].begin(), f->m_SoloBonusCopy[side].end());
        }
        return all;
    };
    std::vector<int> halfPoints;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(2, 2);
        league->m_PetersenPoints.m_ScratchOn = c.scratchSwitch;
        league->m_PetersenPoints.m_HandicapOn = c.handicapSwitch;
        league->m_HandicapLeague = c.handicapLeague;
        AddRule(BonusRule::OverAverageBy | kSoloSeries, 0, 10, 4);
        AddRule(BonusRule::EqualsAverage | kSoloGame, 0, 0, 1);
        AddRule(BonusRule::OverAverageBy | kTeamGame, 0, 0, 6);
        AddRule(BonusRule::OverAverageBy | kTeamSeries, 0, 0, 2);
        AddRule(kSoloGame, 155, 170, 2);
        AddRule(kTeamSeries, 500, 700, 1);
        AddRule(BonusRule::WinningAllPoints, 0, 0, 3);
        for (int side : {kA, kB})
            for (int i = 0; i < 2; ++i)
                for (int g = 0; g < 2; ++g) f->m_Average[g][side][i] = 150;
        f->m_TeamAverageA = {300, 300};
        f->m_TeamAverageB = {300, 300};
        ScoresA({{160, 151}, {150, 150}});
        ScoresB({{150, 150}, {140, 140}});
        Bonus();
        CalcAllPointsBonus(*league, f, {2, 0}, {0, 2}, competition);
        const std::vector<int> paid = figures();
        if (c.unit == 1) {
            if (halfPoints.empty()) halfPoints = paid;
            EXPECT_EQ(paid, halfPoints);
            continue;
        }
        ASSERT_EQ(paid.size(), halfPoints.size());
        for (std::size_t i = 0; i < paid.size(); ++i) EXPECT_EQ(paid[i], halfPoints[i] * c.unit) << "figure " << i;
    }
    // The rules paid something everywhere worth looking at, a half point among it.
    EXPECT_EQ(halfPoints[0], 4 + 1 + 1 + 6 + 6 + 2 + 2 + 1);
    EXPECT_EQ(halfPoints[2], 3) << "the winning-all-points bonus of game 1";
    EXPECT_EQ(halfPoints[3], 3) << "and of game 2";
}

TEST_F(BonusPoints, MaximumCounts) {
    Build(4, 3);
    EXPECT_EQ(GetMaxBonusPoints(*league, Competition::Handicap), 0);
    AddRule(BonusRule::OverAverageBy | kSoloGame, 0, 20, 2);
    AddRule(BonusRule::EqualsAverage | kSoloGame, 0, 0, 2);
    EXPECT_EQ(GetMaxBonusPoints(*league, Competition::Handicap), 2 * 3 * 4);
    EXPECT_EQ(GetMaxBonusPoints(*league, Competition::Scratch), 2 * (2 * 3 * 4));

    AddRule(BonusRule::OverAverageBy | kTeamSeries, 0, 0, 1);
    AddRule(BonusRule::OverAverageBy | kTeamGame, 0, 0, 4);
    AddRule(BonusRule::OverAverageBy | kSoloSeries | BonusRule::Handicap, 0, 0, 6);
    AddRule(kSoloGame, 200, 300, 10);                                           // a range: never counted
    AddRule(BonusRule::WinningAllPoints | BonusRule::OverAverageBy, 0, 0, 10);  // nor this
    const int overAverage = 2 * 3 * 4 + 1 + 4 * 3 + 6 * 4;
    EXPECT_EQ(GetMaxBonusPoints(*league, Competition::Handicap), overAverage);
    EXPECT_EQ(GetMaxBonusPoints(*league, Competition::Scratch), overAverage + 2 * 3 * 4);

    league->m_GamePoints = {2, 2, 2, 8, 1, 1, 1, 8, 4, 4, 4, 8, 3, 3, 3, 8};  // entries of game 4 are not played
    league->m_ScrTeamSeriesPoints = 4;
    league->m_HcpTeamSeriesPoints = 6;
    league->m_ScrIndividualSeriesPoints = 1;
    league->m_HcpIndividualSeriesPoints = 2;
    league->m_ScrIndividualPoints = TRUE;
    league->m_HcpTeamPoints = FALSE;
    league->m_HcpIndividualPoints = TRUE;
    EXPECT_EQ(MaxMatchPoints(*league, Competition::Scratch), (6 + 4) + 4 * (3 + 1) + overAverage + 2 * 3 * 4);
    EXPECT_EQ(MaxMatchPoints(*league, Competition::Handicap), 4 * (9 + 2) + overAverage);
}

}  // namespace
