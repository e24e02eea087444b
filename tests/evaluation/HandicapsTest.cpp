/*
 * Checks the handicap arithmetic first, then its use for bowlers whose first match has to supply
 * their average. HcpSettings::HandicapFromAverage takes a finished average and ComputeHandicap
 * takes pins and games; both choose a category row, drop fractions and apply the limits.
 * CalcNewBowlerHandicapsA and CalcNewBowlerHandicapsB, one for each side, work out the average
 * from the scores of the match and write it with its handicap to the bowler and to the match's
 * cells for the games he bowled.
 */
#include <gtest/gtest.h>

#include "evaluation/Handicaps.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/PlayerStatus.h"
#include "support/LeagueBuilder.h"

namespace {

TEST(ComputeHandicapFromAverage, FormulaRowsAndLimits) {
    League league;
    // Rows in each array's own order: basis C M F J, percent C F J M, min/max C F M J.
    league.m_HcpBasis = {200, 210, 220, 230};
    // The arrays do not share one order, so a category has a different index in each: male is
    // entry 1 of the basis, entry 3 of the percentages and entry 2 of the limits.
    league.m_HcpPercent = {75, 80, 90, 70};
    league.m_HcpMin = {0, 5, 6, 7};
    league.m_HcpMax = {100, 20, 30, 40};
    league.m_HcpMinEnabled = {FALSE, FALSE, FALSE, FALSE};
    league.m_HcpMaxEnabled = {FALSE, FALSE, FALSE, FALSE};

    league.m_HcpCombined = TRUE;
    // The average loses its fraction before the formula: 50 x 75% = 37.5 gives 37, while 200 -
    // 150.9 = 49.1 would give 36.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150.9, PlayerStatus::Female, 999), 37) << "(200 - 150) x 75%";
    // Fractions are cut towards zero, also below it: -10 x 75% = -7.5 gives -7. With the minimum
    // off, a negative handicap stands.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 210.0, 0, 999), -7);
    // An average of 0 means no average yet and gives no handicap, not the full 150 of the formula.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 0.0, 0, 999), 0);

    league.m_HcpCombined = FALSE;
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, PlayerStatus::Male, 9), 42) << "(210 - 150) x 70%";
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, PlayerStatus::Female, 9), 56) << "(220 - 150) x 80%";
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, PlayerStatus::Female | PlayerStatus::Junior, 9), 72)
        << "junior wins over female: (230 - 150) x 90%";
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, 0, 9), 42) << "no category bits: the male row";

    // The switches follow the order of the basis, C M F J, and not that of the limits they switch.
    // Switch 1 therefore goes with maximum 2, which cuts 42 to 30.
    league.m_HcpMaxEnabled[1] = TRUE;  // male maximum, entry 2 of the maximums
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, 0, 9), 30);
    // (220 - 219) x 80% is 0 after the fraction is dropped, and the minimum lifts it to 5.
    league.m_HcpMinEnabled[2] = TRUE;  // female minimum, entry 1 of the minimums
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 219, PlayerStatus::Female, 9), 5);

    league.m_ScratchGamesBeforeHandicap = 3;
    // The female minimum of 5 is still on, yet the result is 0: too few games goes before the
    // minimum. Three games are enough for this form.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, PlayerStatus::Female, 2), 0);
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150, PlayerStatus::Female, 3), 56);
}

// One row of the table below; the expected value is signed because an average above the basis
// gives a negative handicap.
struct FormulaCase {
    const char* name;
    WORD pins;
    WORD games;
    WORD percent;
    BOOL minimumOn;
    BYTE scratchGames;
    int expected;
};

// Both forms of the formula on the combined row: the whole-pin average of pins over games, and the
// same average handed over as a double.
TEST(ComputeHandicap, FormulaAndGamesGate) {
    // The basis is the league's default of 200. Note the games gate: with three scratch games, a
    // bowler with 3 games still gets 0 here and his first handicap with 4, whereas
    // HandicapFromAverage above already gives one at 3.
    const FormulaCase cases[] = {
        {"450 over 3 at 75%", 450, 3, 75, FALSE, 0, 37},
        {"remainder dropped: 599 / 4 is 149", 599, 4, 100, FALSE, 0, 51},
        {"above the basis", 660, 3, 100, FALSE, 0, -20},
        {"above the basis, minimum 0 on", 660, 3, 100, TRUE, 0, 0},
        {"no pins", 0, 3, 75, FALSE, 0, 0},
        {"no games", 450, 0, 75, FALSE, 0, 0},
        {"the third of three scratch games", 450, 3, 75, FALSE, 3, 0},
        {"the first game after them", 600, 4, 75, FALSE, 3, 37},
    };
    for (const FormulaCase& c : cases) {
        // A new league for each row, so no setting carries over to the next.
        League league;
        league.m_HcpCombined = TRUE;
        league.m_HcpPercent[0] = c.percent;
        league.m_HcpMinEnabled[0] = c.minimumOn;
        league.m_ScratchGamesBeforeHandicap = c.scratchGames;
        EXPECT_EQ(ComputeHandicap(league, c.pins, c.games, PlayerStatus::Male), c.expected) << c.name;
    }

    // The same pair as the two rows above the basis, through the other function: 200 - 220 = -20
    // at 100%, lifted to 0 once the minimum is on.
    League league;
    league.m_HcpPercent[0] = 100;
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 220.0, PlayerStatus::Male, 9), -20);
    league.m_HcpMinEnabled[0] = TRUE;
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 220.0, PlayerStatus::Male, 9), 0);
}

TEST(ComputeHandicap, CategoryRowsAsTheAverageForm) {
    League league;
    league.m_HcpCombined = FALSE;
    league.m_HcpBasis = {200, 210, 220, 230};
    league.m_HcpPercent = {75, 80, 90, 70};
    EXPECT_EQ(ComputeHandicap(league, 450, 3, PlayerStatus::Female | PlayerStatus::Junior), 72) << "the junior row";
    EXPECT_EQ(ComputeHandicap(league, 450, 3, PlayerStatus::Female), 56);
    EXPECT_EQ(ComputeHandicap(league, 450, 3, PlayerStatus::Male), 42);
}

// ---- New bowlers ----

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
// Marks a cell nobody has written. It works because no handicap or average expected in these tests
// is -1; 0 would not do, being a valid handicap.
constexpr int kUntouched = -1;

// Team 1 (players 1-3) against team 2 (players 4-6) in a three-game match of round 1; player 7 is a
// spare of team 3. Nobody has an entering average or a game yet.
class NewBowlers : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        LeagueBuilder(league)
            .Teams(3, 3)
            .Fixture(1, 1, 2)
            .Played(1, 1)
            .Lineup(1, 1, kA, {1, 2, 3})
            .Lineup(1, 1, kB, {4, 5, 6});
        // Points into the league, which keeps the match; the test must not delete it.
        f = league.FindFixture(1, 1);
        for (auto& game : f->m_Handicap)
            for (auto& side : game) side.fill(kUntouched);
        for (auto& game : f->m_Average)
            for (auto& side : game) side.fill(kUntouched);
    }
    CPlayer* Player(int number) { return league.FindPlayer(static_cast<WORD>(number)); }

    League league;
    CFixture* f = nullptr;
};

// The position is counted from 0, so position 1 of side B is player 5. 510 / 3 = 170, and (200 -
// 170) x 75% = 22.5 gives 22.
TEST_F(NewBowlers, FirstMatchGivesTheMatchAverageAndItsHandicap) {
    LeagueBuilder(league).Scores(1, 1, kB, 1, {160, 170, 180});
    CalcNewBowlerHandicapsB(league, f);

    EXPECT_EQ(Player(5)->m_Handicap, 22);
    EXPECT_EQ(Player(5)->m_Average, 170);
    EXPECT_DOUBLE_EQ(Player(5)->m_StartAverage, 170.0);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(f->m_Average[g][kB][1], 170) << g;
        EXPECT_EQ(f->m_Handicap[g][kB][1], 22) << g;
    }
    EXPECT_EQ(f->m_Handicap[0][kA][1], kUntouched) << "side A is left to its own call";

    league.m_ScratchGamesBeforeHandicap = 3;
    // Called again on the same match, he is still a new bowler although he now has an average, so
    // 22 is replaced. His three games are all scratch games, which gives 0 in the cells as well.
    CalcNewBowlerHandicapsB(league, f);
    EXPECT_EQ(Player(5)->m_Handicap, 0);
    EXPECT_EQ(f->m_Handicap[2][kB][1], 0);
}

TEST_F(NewBowlers, EstablishedBowlersAreLeftAlone) {
    LeagueBuilder(league).Scores(1, 1, kA, 0, {160, 170, 180}).Scores(1, 1, kA, 1, {160, 170, 180});
    LeagueBuilder(league).Scores(1, 1, kA, 2, {160, 170, 180});
    // Each of the three has a different reason not to be new: an entering average, handicap games
    // already counted, or being a robot.
    Player(1)->m_EnteringAverage = 1500;
    Player(2)->m_GamesH = 3;
    Player(2)->m_PinsH = 450;
    Player(3)->m_RobotNumber = 1;
    CalcNewBowlerHandicapsA(league, f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->m_Handicap[0][kA][i], kUntouched) << i;

    // An entering average that may not be used leaves him a new bowler.
    Player(1)->m_Status |= PlayerStatus::IgnoreEnteringAverage;
    CalcNewBowlerHandicapsA(league, f);
    EXPECT_EQ(f->m_Handicap[0][kA][0], 22);
    Player(1)->m_Status &= ~PlayerStatus::IgnoreEnteringAverage;
    league.m_EnteringAverageCutoffReached = TRUE;
    // Puts the marker back, otherwise the 22 of the call before would pass the check without a new
    // write.
    f->m_Handicap[0][kA][0] = kUntouched;
    CalcNewBowlerHandicapsA(league, f);
    EXPECT_EQ(f->m_Handicap[0][kA][0], 22);
}

TEST_F(NewBowlers, EachBowlerOfAChangedPositionGetsHisOwnGames) {
    // Player 7 takes over position 1 for game 3.
    LeagueBuilder(league).Scores(1, 1, kA, 0, {160, 170, 200});
    // The bowler pointers are indexed by side, game, position, unlike the scores and the cells,
    // which go by game, side, position. Pointer and number are both changed so that they name the
    // same bowler.
    f->m_pPlayer[kA][2][0] = Player(7);
    f->PlayerId(2, kA, 0) = 7;
    CalcNewBowlerHandicapsA(league, f);

    // 330 / 2 = 165 gives 35 x 75% = 26.25, so 26. Player 7 has the single game of 200, equal to
    // the basis, and gets 0.
    EXPECT_EQ(Player(1)->m_Average, 165);
    EXPECT_EQ(Player(1)->m_Handicap, 26);
    EXPECT_EQ(Player(7)->m_Average, 200);
    EXPECT_EQ(Player(7)->m_Handicap, 0);
    EXPECT_EQ(f->m_Handicap[1][kA][0], 26);
    EXPECT_EQ(f->m_Handicap[2][kA][0], 0);
    EXPECT_EQ(f->m_Average[2][kA][0], 200);
}

TEST_F(NewBowlers, BlindNonQualifyingAndDefaultedGamesAreNotHisAverage) {
    LeagueBuilder(league).Scores(1, 1, kA, 0, {160, 300, 300}).Scores(1, 1, kA, 1, {160, 170, 300});
    using namespace FixtureSlotFlags;
    // One value holds the flags of all games for a position, and games count from 0: game 2 is
    // blind and game 3 does not qualify, which leaves only the 160.
    f->m_SlotFlagsA[0] = ForGame(Blind, 1) | ForGame(NonQualifying, 2);
    CalcNewBowlerHandicapsA(league, f);
    EXPECT_EQ(Player(1)->m_Average, 160);
    EXPECT_EQ(f->m_Handicap[0][kA][0], 30);
    EXPECT_EQ(f->m_Handicap[1][kA][0], kUntouched) << "the blind game gets no cell";
    EXPECT_EQ(f->m_Average[2][kA][0], kUntouched);
    // 630 / 3 = 210, above the basis, so his cells get -7. Without game 3 the next call makes it
    // 330 / 2 = 165.
    EXPECT_EQ(Player(2)->m_Average, 210);

    f->m_DefaultedA = DefaultedGames::Game3;
    CalcNewBowlerHandicapsA(league, f);
    EXPECT_EQ(Player(2)->m_Average, 165) << "the defaulted game 3 is left out";
    EXPECT_EQ(f->m_Handicap[2][kA][1], -7) << "its cell keeps what the first call gave";

    // A fourth game the league does not play is not looked at.
    f->m_Score[3][kA][2] = 300;
    LeagueBuilder(league).Scores(1, 1, kA, 2, {150, 150, 150});
    CalcNewBowlerHandicapsA(league, f);
    // Game 3 is still defaulted, so this is 300 / 2. With the 300 of the fourth game it would be
    // 600 / 3 = 200.
    EXPECT_EQ(Player(3)->m_Average, 150);
}

}  // namespace
