/*
 * Checks what a fixture works out from its slots: totals by game, position and side, line-up
 * comparisons, substitutes, who bowled, and the handicaps derived from averages. One small played
 * match has scores that follow a simple formula, so expected values can be worked out from the
 * game and position numbers. Tests change flags, defaults and league settings between calls, and
 * later checks in a test rest on the settings made earlier in it. The combined walks, Totals and
 * GameTotalsOfBothSides, are held against the single-figure calls. A second match checks which
 * bowlers the blind-game limit offers to a callback, and how the callback's answer ends or
 * continues the walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "entry/BlindGameQuestion.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "league/Competition.h"
#include "league/League.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

// A played match of three-player teams over three games: team 1 (players 1-3) against team 2 (4-6),
// each bowler with handicap 10 x his number and average 100 + 10 x his number, every game scored.
class FixtureOps : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        LeagueBuilder(league).Teams(2, 3).Fixture(2, 1, 2).Played(2, 1);
        f = league.FindFixture(2, 1);
        for (int n = 1; n <= 6; ++n) {
            CPlayer* p = league.FindPlayer(static_cast<WORD>(n));
            // Handicap and average are set before the slots are filled, because SetPlayerA and
            // SetPlayerB copy both into all four games of the slot.
            p->m_Handicap = 10 * n;
            p->m_Average = static_cast<WORD>(100 + 10 * n);
        }
        for (int i = 0; i < 3; ++i) {
            f->SetPlayerA(i, Player(1 + i));
            f->SetPlayerB(i, Player(4 + i));
            // Game 4 gets scores too, although the league plays three games, so a total that
            // wrongly included it would show.
            for (int g = 0; g < 4; ++g) {
                f->m_Score[g][kA][i] = static_cast<WORD>(150 + 10 * g + i);
                f->m_Score[g][kB][i] = static_cast<WORD>(160 + 10 * g + i);
            }
        }
    }
    CPlayer* Player(int number) { return league.FindPlayer(static_cast<WORD>(number)); }
    // Changes the roster entry alone. A slot filled earlier gets its Blind marks when SetPlayerA
    // is called again, which some tests do and others leave out on purpose to have a robot without
    // those marks.
    void MakeRobot(int number, BYTE rule) { Player(number)->m_RobotNumber = rule; }
    // Side A's scores of one game (positions 0-2): 150 + 10g, 151 + 10g, 152 + 10g.
    static int ScratchA(int g) { return 3 * (150 + 10 * g) + 3; }
    // Side A's pins in `totals`: its positions' counted totals, summed.
    void ExpectSidePins(const CFixture::SideTotals& totals) const {
        // The sum runs over every slot a side can have, not just the three in use, so pins
        // credited to an empty position would show up as a difference.
        int pins = 0;
        int pinsHcp = 0;
        for (int i = 0; i < CFixture::kMaxPlayersPerTeam; ++i) {
            pins += f->GetPositionCountedTotalA(i, FALSE);
            pinsHcp += f->GetPositionCountedTotalA(i, TRUE);
        }
        EXPECT_EQ(totals.pins, pins);
        EXPECT_EQ(totals.pinsHcp, pinsHcp);
    }

    League league;
    CFixture* f = nullptr;
};

TEST_F(FixtureOps, GameTotalsWithSlotOrTeamHandicap) {
    // Game 1 is 150 + 151 + 152 = 453, and the three slot handicaps of 10, 20 and 30 raise it to
    // 513.
    EXPECT_EQ(f->GetGame1TotalA(FALSE), ScratchA(0));
    EXPECT_EQ(f->GetGame1TotalA(TRUE), ScratchA(0) + 10 + 20 + 30);
    EXPECT_EQ(f->GetGame3TotalA(TRUE), ScratchA(2) + 60);
    EXPECT_EQ(f->GetGame4TotalA(FALSE), 0) << "the league plays three games";
    EXPECT_EQ(f->GetMatchTotalA(FALSE), ScratchA(0) + ScratchA(1) + ScratchA(2));
    EXPECT_EQ(f->GetPositionTotalA(1, TRUE), 151 + 161 + 171 + 3 * 20);

    // The handicap now comes from the side's array, one value for each game: 25, 26 and 27 enter
    // the match total, and the 28 for the unplayed fourth game does not. A position's total
    // carries no handicap any more, so it falls from 543 to 483.
    league.m_TeamHandicap = TRUE;
    f->m_TeamHandicapA = {25, 26, 27, 28, 0};
    EXPECT_EQ(f->GetGame1TotalA(TRUE), ScratchA(0) + 25) << "team handicap once, no slot handicap";
    EXPECT_EQ(f->GetGame2CountedTotalA(TRUE), ScratchA(1) + 26);
    EXPECT_EQ(f->GetMatchTotalA(TRUE), ScratchA(0) + ScratchA(1) + ScratchA(2) + 25 + 26 + 27);
    EXPECT_EQ(f->GetPositionTotalA(1, TRUE), 151 + 161 + 171);

    // The number of games and the played mark are both consulted when a total is asked for. A game
    // past the limit gives 0, and so does a side that has not bowled, even with handicap. Each
    // side has its own mark, so side B still gives 170 + 171 + 172 = 513.
    league.m_GamesPerMatch = 1;
    EXPECT_EQ(f->GetGame2TotalA(FALSE), 0);
    league.m_GamesPerMatch = 3;
    f->m_PlayedA = 0;
    EXPECT_EQ(f->GetGame2TotalA(TRUE), 0) << "side A has not bowled";
    EXPECT_EQ(f->GetGame2TotalB(FALSE), 3 * 170 + 3);
}

TEST_F(FixtureOps, RobotRulesDecideWhichSlotsTheTeamGameTotalCounts) {
    // Player 2 is robot 2; SetPlayerA marks its games blind.
    MakeRobot(2, 2);
    f->SetPlayerA(1, Player(2));
    // The comparison is exact: the robot's mark covers games 1 to 3, and game 4 gets no Blind bit
    // although the slot has four games.
    EXPECT_EQ(f->m_SlotFlagsA[1], ForGame(Blind, 0) | ForGame(Blind, 1) | ForGame(Blind, 2));

    // A Blind mark alone takes the 151 out of the counted total, 453 - 151 = 302, and leaves the
    // team total as it is.
    EXPECT_EQ(f->GetGame1TotalA(FALSE), ScratchA(0)) << "a counted robot's game is in the team total";
    EXPECT_EQ(f->GetGame1CountedTotalA(FALSE), ScratchA(0) - 151) << "but not in the counted total";

    // m_NotCounted on the robot's rule removes his game from the team total as well. His handicap
    // goes with it: 302 + 10 + 30 = 342.
    league.GetRobot(2)->m_NotCounted = 1;
    EXPECT_EQ(f->GetGame1TotalA(FALSE), ScratchA(0) - 151);
    EXPECT_EQ(f->GetGame1TotalA(TRUE), ScratchA(0) - 151 + 10 + 30);

    // A defaulted game is bowled by the league's default robot when robots play for defaulters.
    f->m_DefaultedA = DefaultedGames::Game2;
    league.m_DefaultRobotMode = 2;  // robot 3
    EXPECT_EQ(f->GetGame2TotalA(FALSE), ScratchA(1) - 161) << "without the switch the bowlers' rules apply";
    // From here one robot stands in for the whole side in game 2, so its rule decides for all
    // three positions together: 483 when it counts and 0 when it does not.
    league.m_PlayRobotIfOpponentsDefault = TRUE;
    EXPECT_EQ(f->GetGame2TotalA(FALSE), ScratchA(1)) << "robot 3 counts, robot 2's rule is not consulted";
    league.GetRobot(3)->m_NotCounted = 1;
    EXPECT_EQ(f->GetGame2TotalA(FALSE), 0);
    EXPECT_EQ(f->GetGame2CountedTotalA(FALSE), 0);
    EXPECT_EQ(f->GetGame1TotalA(FALSE), ScratchA(0) - 151) << "other games keep the bowlers' rules";
}

TEST_F(FixtureOps, PositionCountedTotalSkipsDefaultedAndUncountedGames) {
    // The first position now has one game of each sort: 150 plain, 160 blind and 170 defaulted.
    f->m_SlotFlagsA[0] = ForGame(Blind, 1);
    f->m_DefaultedA = DefaultedGames::Game3;
    const int all = 150 + 160 + 170;
    struct Case {
        BOOL includeBlind;
        BOOL flag2Bit0;
        int expected;
    };
    // With m_IncludeBlindPinfall off, only the plain 150 remains. With it on, the blind 160 comes
    // back, and the defaulted 170 comes back as well unless m_OptionFlag2Bit0 is set, which leaves
    // 150 + 160 = 310.
    const Case cases[] = {
        {FALSE, FALSE, 150},
        {FALSE, TRUE, 150},
        {TRUE, FALSE, all},
        {TRUE, TRUE, 150 + 160},
    };
    for (const Case& c : cases) {
        league.m_IncludeBlindPinfall = c.includeBlind;
        league.m_OptionFlag2Bit0 = c.flag2Bit0;
        EXPECT_EQ(f->GetPositionCountedTotalA(0, FALSE), c.expected) << c.includeBlind << c.flag2Bit0;
    }
    // The plain total takes all three games, 480, although the blind mark, the default and the
    // last case's settings are still in place.
    EXPECT_EQ(f->GetPositionTotalA(0, FALSE), all);
}

// Totals gives every figure of a side in one walk: each must match the single-figure call it replaces,
// whatever the settings that steer those calls.
TEST_F(FixtureOps, SideTotalsMatchTheSingleFigures) {
    // Each reason to leave pins out is present at once: an uncounted robot in the second position,
    // a NonQualifying game in the first, and a defaulted game for the side. The loops then run
    // through all 32 combinations of the settings.
    MakeRobot(2, 2);
    f->SetPlayerA(1, Player(2));
    league.GetRobot(2)->m_NotCounted = 1;
    f->m_SlotFlagsA[0] |= ForGame(NonQualifying, 2);
    f->m_DefaultedA = DefaultedGames::Game2;
    f->m_TeamHandicapA = {25, 26, 27, 28, 0};
    league.m_DefaultRobotMode = 2;
    for (BOOL teamHcp : {FALSE, TRUE})
        for (BOOL includeBlind : {FALSE, TRUE})
            for (BOOL flag2Bit0 : {FALSE, TRUE})
                for (BOOL robotForDefaulter : {FALSE, TRUE})
                    for (BYTE played : {BYTE{0}, BYTE{1}}) {
                        league.m_TeamHandicap = teamHcp;
                        league.m_IncludeBlindPinfall = includeBlind;
                        league.m_OptionFlag2Bit0 = flag2Bit0;
                        league.m_PlayRobotIfOpponentsDefault = robotForDefaulter;
                        f->m_PlayedA = played;
                        const CFixture::SideTotals totals = f->Totals(kA);
                        // The comparison goes up to kMaxGames, so games beyond the match have to
                        // agree as well.
                        for (int g = 0; g < CFixture::kMaxGames; ++g) {
                            EXPECT_EQ(totals.game[g], f->GameTotal(kA, g, FALSE)) << g;
                            EXPECT_EQ(totals.gameHcp[g], f->GameTotal(kA, g, TRUE)) << g;
                        }
                        ExpectSidePins(totals);
                    }
}

// A side that leaves nothing out: its pins are taken from the game totals' walk.
TEST_F(FixtureOps, SideTotalsOfAPlainSideMatchTheSingleFigures) {
    for (BOOL teamHcp : {FALSE, TRUE})
        for (BYTE fixtureGames : {BYTE{3}, BYTE{2}}) {
            league.m_TeamHandicap = teamHcp;
            // Only the fixture's own number of games changes, while the league stays at three. The
            // combined walk and the single calls have to agree on which games belong to the match.
            f->m_GamesPerMatch = fixtureGames;
            f->m_TeamHandicapA = {25, 26, 27, 28, 0};
            const CFixture::SideTotals totals = f->Totals(kA);
            for (int g = 0; g < CFixture::kMaxGames; ++g) {
                EXPECT_EQ(totals.game[g], f->GameTotal(kA, g, FALSE)) << g;
                EXPECT_EQ(totals.gameHcp[g], f->GameTotal(kA, g, TRUE)) << g;
            }
            ExpectSidePins(totals);
        }
}

// The match's game totals of both sides at once, under the settings that leave pins out of a team game.
TEST_F(FixtureOps, GameTotalsOfBothSidesLeaveOutWhatTheTeamGameLeavesOut) {
    // Side B's counterpart of ScratchA, giving 483, 513 and 543 for the three games.
    auto scratchB = [](int g) { return 3 * (160 + 10 * g) + 3; };
    const int handicapA = 10 + 20 + 30;
    const int handicapB = 40 + 50 + 60;
    CFixture::MatchGameTotals totals = f->GameTotalsOfBothSides();
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(totals.scratch[kA][g], ScratchA(g)) << g;
        EXPECT_EQ(totals.withHcp[kA][g], ScratchA(g) + handicapA) << g;
        EXPECT_EQ(totals.scratch[kB][g], scratchB(g)) << g;
        EXPECT_EQ(totals.withHcp[kB][g], scratchB(g) + handicapB) << g;
    }
    EXPECT_EQ(totals.scratch[kA][3], 0) << "the league plays three games";

    // A robot whose games are not counted bowls side B's second position.
    MakeRobot(5, 2);
    // The slot was not refilled after MakeRobot, so it has no Blind marks. The robot's games must
    // be left out because of his rule alone.
    league.GetRobot(2)->m_NotCounted = 1;
    // Side A defaulted game 2, bowled by a stand-in robot that is not counted either.
    f->m_DefaultedA = DefaultedGames::Game2;
    league.m_PlayRobotIfOpponentsDefault = TRUE;
    league.m_DefaultRobotMode = 2;
    league.GetRobot(3)->m_NotCounted = 1;
    totals = f->GameTotalsOfBothSides();
    EXPECT_EQ(totals.scratch[kA][0], ScratchA(0));
    EXPECT_EQ(totals.scratch[kA][1], 0);
    EXPECT_EQ(totals.withHcp[kA][1], 0);
    // The robot's 181 in game 3 goes out together with his handicap of 50: 543 - 181 + 150 - 50 =
    // 462.
    EXPECT_EQ(totals.scratch[kB][2], scratchB(2) - 181);
    EXPECT_EQ(totals.withHcp[kB][2], scratchB(2) - 181 + handicapB - 50);

    league.GetRobot(3)->m_NotCounted = 0;
    league.m_TeamHandicap = TRUE;
    f->m_TeamHandicapA = {25, 26, 27, 28, 0};
    f->m_PlayedB = 0;
    totals = f->GameTotalsOfBothSides();
    EXPECT_EQ(totals.scratch[kA][1], ScratchA(1)) << "a counted stand-in bowls every position";
    EXPECT_EQ(totals.withHcp[kA][1], ScratchA(1) + 26);
    for (int g = 0; g < CFixture::kMaxGames; ++g) {
        EXPECT_EQ(totals.scratch[kB][g], 0) << "side B has not bowled";
        EXPECT_EQ(totals.withHcp[kB][g], 0);
        EXPECT_EQ(totals.scratch[kA][g], f->GameTotal(kA, g, FALSE)) << g;
        EXPECT_EQ(totals.withHcp[kA][g], f->GameTotal(kA, g, TRUE)) << g;
    }
}

// Both ends of the range belong to it: 151, 152, 160 and 161 make four.
TEST_F(FixtureOps, CountScoresInRangeSkipsUncountedGamesOnly) {
    // Side A scores 150-152, 160-162, 170-172.
    EXPECT_EQ(f->CountScoresInRangeA(151, 161), 4);
    // The 151 is marked NonQualifying and drops out. The 160 and 161 still count although their
    // game is defaulted, so three remain.
    f->m_SlotFlagsA[1] = ForGame(NonQualifying, 0);
    f->m_DefaultedA = DefaultedGames::Game2;
    EXPECT_EQ(f->CountScoresInRangeA(151, 161), 3);
    // The range of 0 to 300 would take in every score, so the 0 comes from the side not having
    // bowled.
    f->m_PlayedA = 0;
    EXPECT_EQ(f->CountScoresInRangeA(0, 300), 0);
}

TEST_F(FixtureOps, SetPlayerFillsAllFourGamesAndKeepsTheLockingBits) {
    // These are the marks of an earlier occupant. Blind and Substitute have to go when a new
    // bowler takes the slot, while NonQualifying and ExcludeFromHighs stay, and so does the
    // substitute's number set below.
    f->m_SlotFlagsA[2] = AllGames(Blind) | AllGames(Substitute) | ForGame(NonQualifying, 1) | ExcludeFromHighs;
    f->SubstituteId(0, kA, 2) = 9;
    f->SetPlayerA(2, Player(5));
    for (int g = 0; g < 4; ++g) {
        // Mind the index order: m_pPlayer goes by side, game, position, and the other arrays by
        // game, side, position. In m_PlayerId the sides are also swapped, so side A's numbers lie
        // under kB. PlayerId takes the real side and hides this.
        EXPECT_EQ(f->m_pPlayer[kA][g][2], Player(5));
        EXPECT_EQ(f->m_PlayerId[g][kB][2], 5) << "side A's numbers are the second half of a game";
        EXPECT_EQ(f->m_Handicap[g][kA][2], 50);
        EXPECT_EQ(f->m_Average[g][kA][2], 150);
    }
    EXPECT_EQ(f->m_SlotFlagsA[2], ForGame(NonQualifying, 1) | ExcludeFromHighs);
    EXPECT_EQ(f->SubstituteId(0, kA, 2), 9);

    // No player (a roster id that names nobody) leaves the slot empty.
    f->SetPlayerB(0, league.FindPlayer(999));
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(f->m_pPlayer[kB][g][0], nullptr);
        EXPECT_EQ(f->PlayerId(g, kB, 0), 0);
        EXPECT_EQ(f->m_Handicap[g][kB][0], 0);
    }
    f->SetPlayerA(7, Player(1));  // beyond the slots: nothing happens
    f->SetPlayerA(-1, Player(1));
    EXPECT_EQ(f->PlayerId(0, kA, 0), 1);
}

TEST_F(FixtureOps, LineupComparisons) {
    EXPECT_FALSE(f->HasDuplicatePlayer());
    // PlayerId returns a reference, so a line-up can be written straight into the stored numbers.
    // The player pointers keep their old values, which means the comparisons below work on
    // numbers.
    f->PlayerId(0, kA, 2) = f->PlayerId(0, kA, 0);
    EXPECT_TRUE(f->HasDuplicatePlayer()) << "positions 1 and 3 of side A";
    // Position 3 now carries number 5, who also bowls for side B in the same game.
    f->PlayerId(0, kA, 2) = f->PlayerId(0, kB, 1);
    EXPECT_FALSE(f->HasDuplicatePlayer()) << "the two sides are not compared";
    f->PlayerId(1, kA, 1) = f->PlayerId(1, kA, 0);
    EXPECT_FALSE(f->HasDuplicatePlayer()) << "only game 1 is compared";
    f->m_PlayersPerTeam = 1;
    EXPECT_FALSE(f->HasDuplicatePlayer());

    // The bowler changes at game 3. The slot therefore fails over the whole match and passes once
    // the fixture has two games, since numbers beyond the last game are not compared.
    const WORD ids[4] = {1, 1, 7, 7};
    for (int g = 0; g < 4; ++g) f->PlayerId(g, kB, 0) = ids[g];
    EXPECT_FALSE(f->SamePlayerAllGamesB(0));
    f->m_GamesPerMatch = 2;
    EXPECT_TRUE(f->SamePlayerAllGamesB(0));
    f->m_GamesPerMatch = 1;
    EXPECT_TRUE(f->SamePlayerAllGamesB(0));
}

TEST_F(FixtureOps, CountLineupChangesNumbersBowlersByFirstAppearance) {
    struct Case {
        BYTE games;
        WORD ids[4];
        int markers[4];
        int result;
    };
    // A new bowler gets the next number, and one who returns gets his old number back, so 1, 2, 3,
    // 1 is marked 0, 1, 2, 0. The result is the number of different bowlers less one, not the
    // number of switches: 1, 2, 1, 2 gives 1. In the last two rows game 4 is outside the match, so
    // its 9 is ignored.
    const Case cases[] = {
        {4, {1, 2, 1, 2}, {0, 1, 0, 1}, 1},
        {4, {1, 2, 3, 1}, {0, 1, 2, 0}, 2},
        {3, {4, 4, 4, 9}, {0, 0, 0, 0}, 0},
        {3, {4, 5, 6, 9}, {0, 1, 2, 0}, 2},
    };
    for (const Case& c : cases) {
        f->m_GamesPerMatch = c.games;
        // The old markers are set to 7 so that any left standing would be noticed. Games past the
        // end of the match have to be reset to 0 too.
        f->m_LineupChangeA = {7, 7, 7, 7};
        for (int g = 0; g < 4; ++g) f->PlayerId(g, kA, 1) = c.ids[g];
        EXPECT_EQ(f->CountLineupChangesA(1), c.result);
        for (int g = 0; g < 4; ++g) EXPECT_EQ(f->GetLineupChangeA(g), c.markers[g]) << g;
    }
}

TEST_F(FixtureOps, CountSubstitutes) {
    f->m_GamesPerMatch = 4;
    struct Case {
        DWORD flags;
        WORD subs[4];
        int expected;
    };
    // In a partly flagged slot a number counts only where its own game has the Substitute bit: 5
    // and 7 under games 1 and 3 make 2, and the 6 between them is ignored. The same substitute in
    // three flagged games counts once.
    const Case cases[] = {
        {AllGames(Substitute), {5, 6, 6, 6}, 4},
        {0, {5, 6, 7, 8}, 0},
        {ForGame(Substitute, 0) | ForGame(Substitute, 1) | ForGame(Substitute, 2), {5, 5, 5, 0}, 1},
        {ForGame(Substitute, 0) | ForGame(Substitute, 2), {5, 6, 7, 0}, 2},
        {ForGame(Substitute, 1), {0, 6, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        f->m_SlotFlagsB[0] = c.flags;
        for (int g = 0; g < 4; ++g) f->SubstituteId(g, kB, 0) = c.subs[g];
        EXPECT_EQ(f->CountSubstitutesB(0), c.expected) << std::hex << c.flags;
    }
}

TEST_F(FixtureOps, SubstituteSeriesNeedsOneSubstituteInEveryGame) {
    // The same substitute bowls 180, 181 and 182, which is 543, and three handicaps of 12 make it
    // 579.
    for (int g = 0; g < 3; ++g) {
        f->SubstituteId(g, kA, 0) = 40;
        f->m_SubstituteScore[g][kA][0] = static_cast<WORD>(180 + g);
        f->m_SubstituteHandicap[g][kA][0] = 12;
    }
    f->m_SlotFlagsA[0] = AllGames(Substitute);
    EXPECT_EQ(f->GetSubstituteSeriesA(0, FALSE), 543);
    EXPECT_EQ(f->GetSubstituteSeriesA(0, TRUE), 579);
    // Another number in the last game breaks the series, and the result is 0 rather than the sum
    // of the games that do match.
    f->SubstituteId(2, kA, 0) = 41;
    EXPECT_EQ(f->GetSubstituteSeriesA(0, FALSE), 0);
    // The number is put right again, so the next 0 can only come from the missing Substitute bit
    // of game 3.
    f->SubstituteId(2, kA, 0) = 40;
    f->m_SlotFlagsA[0] = ForGame(Substitute, 0) | ForGame(Substitute, 1);
    EXPECT_EQ(f->GetSubstituteSeriesA(0, FALSE), 0);
}

TEST_F(FixtureOps, DefaultsAndCountedGames) {
    f->m_DefaultedA = DefaultedGames::Game1 | DefaultedGames::Game2 | DefaultedGames::Game3;
    EXPECT_TRUE(f->HasDefaultedAllGamesA());
    // Three bits are set here as well, but the match consists of games 1 to 3. A default in game 4
    // does not make up for game 3, which was bowled.
    f->m_DefaultedA = DefaultedGames::Game1 | DefaultedGames::Game2 | DefaultedGames::Game4;
    EXPECT_FALSE(f->HasDefaultedAllGamesA());
    EXPECT_FALSE(f->HasDefaultedAllGamesB());

    f->m_SlotFlagsA[0] = ForGame(NonQualifying, 1);
    struct Case {
        const char* what;
        int game;
        Competition competition;
        BOOL blindCannotWin;
        BOOL scratchBlindCannotWin;
        BOOL expected;
    };
    constexpr Competition kS = Competition::Scratch;
    constexpr Competition kH = Competition::Handicap;
    // Each competition has its own switch: m_BlindScoresCannotWinPoints for handicap and
    // m_OptionFlagBit19 for scratch. The four uncounted rows set the other switch to the opposite
    // value, so reading the wrong one would fail. The first row shows that a game without a mark
    // counts even with both on.
    const Case cases[] = {
        {"counted game", 0, kH, TRUE, TRUE, TRUE},
        {"uncounted, handicap rule off", 1, kH, FALSE, TRUE, TRUE},
        {"uncounted, handicap rule on", 1, kH, TRUE, FALSE, FALSE},
        {"uncounted, scratch rule on", 1, kS, FALSE, TRUE, FALSE},
        {"uncounted, scratch rule off", 1, kS, TRUE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        league.m_BlindScoresCannotWinPoints = c.blindCannotWin;
        league.m_OptionFlagBit19 = c.scratchBlindCannotWin;
        EXPECT_EQ(f->IsGameCountedA(c.game, 0, c.competition), c.expected) << c.what;
    }
    // Player 4 has side B's first position. Being a robot shuts out that position alone, so the
    // human in the second still counts.
    MakeRobot(4, 1);
    league.m_RobotsCannotGainPoints = TRUE;
    EXPECT_FALSE(f->IsGameCountedB(0, 0, Competition::Handicap));
    EXPECT_TRUE(f->IsGameCountedB(0, 1, Competition::Handicap));
}

TEST_F(FixtureOps, WhetherAPlayerBowledInTheMatch) {
    f->m_DefaultedA = DefaultedGames::Game2 | DefaultedGames::Game3;
    f->PlayerId(1, kA, 0) = 20;  // only in a defaulted game
    f->PlayerId(0, kA, 1) = 21;  // only in a blind game
    f->m_SlotFlagsA[1] = ForGame(Blind, 0);
    f->PlayerId(3, kA, 2) = 22;      // only in game 4, which the league does not play
    f->SubstituteId(0, kA, 2) = 23;  // substitute of a flagged game
    f->m_SlotFlagsA[2] = ForGame(Substitute, 0);
    f->SubstituteId(0, kA, 1) = 24;  // substitute number without its flag
    struct Case {
        WORD player;
        BOOL inSideA;
        BOOL inFixture;
    };
    // IsPlayerInFixture accepts more than IsPlayerInSideA: a blind game (21) and a game past the
    // end of the match (22) are enough for it. Both refuse a number found only in a defaulted game
    // (20) or a substitute without his flag (24), and both accept a flagged substitute (23).
    const Case cases[] = {{1, TRUE, TRUE},   {20, FALSE, FALSE}, {21, FALSE, TRUE},
                          {22, FALSE, TRUE}, {23, TRUE, TRUE},   {24, FALSE, FALSE}};
    for (const Case& c : cases) {
        EXPECT_EQ(f->IsPlayerInSideA(c.player, TRUE), c.inSideA) << c.player;
        EXPECT_EQ(f->IsPlayerInFixture(c.player, TRUE), c.inFixture) << c.player;
    }
    EXPECT_TRUE(f->IsPlayerInSideB(4, FALSE));

    // For side A the second argument says whether the side must have bowled. For the whole fixture
    // it is enough that either side has, so player 1 is still found through side B's mark until
    // that is cleared too.
    f->m_PlayedA = 0;
    EXPECT_FALSE(f->IsPlayerInSideA(1, TRUE));
    EXPECT_TRUE(f->IsPlayerInSideA(1, FALSE));
    EXPECT_TRUE(f->IsPlayerInFixture(1, TRUE)) << "side B has bowled";
    f->m_PlayedB = 0;
    EXPECT_FALSE(f->IsPlayerInSideB(4, FALSE)) << "side B must always have bowled";
    EXPECT_FALSE(f->IsPlayerInFixture(1, TRUE));
    EXPECT_TRUE(f->IsPlayerInFixture(1, FALSE));
}

TEST_F(FixtureOps, AllScoresEnteredExceptInDefaultedOrBlindGames) {
    EXPECT_TRUE(f->AllScoresEntered(TRUE));
    // Two gaps, each excused later for its own reason: the one in game 2 by the default, the one
    // in game 3 by the Blind mark. Neither excuse alone would cover both.
    f->m_Score[1][kA][0] = 0;
    f->m_Score[2][kA][2] = 0;
    EXPECT_FALSE(f->AllScoresEntered(TRUE));
    f->m_DefaultedA = DefaultedGames::Game2;
    f->m_SlotFlagsA[2] = ForGame(Blind, 2);
    EXPECT_TRUE(f->AllScoresEntered(TRUE));
    f->m_Score[3][kB][0] = 0;
    EXPECT_TRUE(f->AllScoresEntered(FALSE)) << "game 4 is not played";
}

// ---- AssignHandicaps ----

TEST_F(FixtureOps, AssignHandicapsAveragesHumansAndRobots) {
    // Robot 1 has a flat score of 130, robot 2 scores from its opponent.
    league.GetRobot(1)->m_Average = 130;
    // Robot 2 is also given an average of 140, which must not appear in the result: in this mode
    // he bowls his opponent's 160.
    league.GetRobot(2)->m_Mode = CRobot::OpposingAvgPercent;
    league.GetRobot(2)->m_Average = 140;
    // The team handicap is the percentage of what the side's average lacks to the basis. Side B
    // averages 450, so it gets (600 - 450) x 80% = 120.
    league.m_HcpBasis[0] = 600;
    league.m_HcpPercent[0] = 80;
    MakeRobot(2, 1);  // side A position 1 against player 5 (150)
    MakeRobot(3, 2);  // side A position 2 against player 6 (160)
    // The slots were not refilled after MakeRobot, so AssignHandicaps has to recognise the robots
    // itself and overwrite the averages that SetPlayerA copied, for example 120 with 130.
    f->AssignHandicaps();
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(f->m_Average[g][kA][0], 110);
        EXPECT_EQ(f->m_Average[g][kA][1], 130) << "flat robot";
        EXPECT_EQ(f->m_Average[g][kA][2], 160) << "robot on the opponent's average";
        EXPECT_EQ(f->m_TeamAverageA[g], 400);
        EXPECT_EQ(f->m_TeamAverageB[g], 140 + 150 + 160);
        EXPECT_EQ(f->m_TeamHandicapA[g], 160);  // (600 - 400) x 80%
        EXPECT_EQ(f->m_TeamHandicapB[g], 120);
    }

    // Two robots face each other: the first flat score wins, else both bowl 120.
    f->SetPlayerB(1, Player(3));
    // Player 2 with the flat 130 now meets player 3, whose rule looks to an opponent. With no
    // human in the pair, both take the 130.
    f->AssignHandicaps();
    EXPECT_EQ(f->m_Average[0][kA][1], 130);
    EXPECT_EQ(f->m_Average[0][kB][1], 130);
    // Player 3 is now on both sides, so neither rule has a flat score and the fixed 120 applies.
    f->SetPlayerA(1, Player(3));
    f->AssignHandicaps();
    EXPECT_EQ(f->m_Average[1][kA][1], 120);
    EXPECT_EQ(f->m_Average[1][kB][1], 120);
    f->SetPlayerA(1, Player(3));
    f->SetPlayerB(1, Player(2));
    f->AssignHandicaps();
    EXPECT_EQ(f->m_Average[2][kA][1], 130) << "side B's flat rule when side A's is not";
}

TEST_F(FixtureOps, AssignHandicapsGivesADefaultingSideTheOpponentsAverage) {
    league.m_PlayRobotIfOpponentsDefault = TRUE;
    // Each side defaults a different game, so in every game at least one side still has its own
    // average for the other to borrow.
    f->m_DefaultedA = DefaultedGames::Game2;
    f->m_DefaultedB = DefaultedGames::Game3;
    league.m_HcpBasis[0] = 600;
    f->AssignHandicaps();
    const int a = 110 + 120 + 130;
    const int b = 140 + 150 + 160;
    EXPECT_EQ(f->m_TeamAverageA[0], a);
    EXPECT_EQ(f->m_TeamAverageA[1], b);
    EXPECT_EQ(f->m_TeamAverageB[2], a);
    EXPECT_EQ(f->m_TeamHandicapA[1], 0) << "no team handicap for a defaulted game";
    // Side B bowled game 2 and keeps its own handicap: 150 x 75 / 100 = 112 in whole pins. The 75
    // is what the league holds without being set in this test.
    EXPECT_EQ(f->m_TeamHandicapB[1], (600 - b) * 75 / 100);

    f->m_DefaultedA = f->m_DefaultedB = DefaultedGames::Game1;
    f->AssignHandicaps();
    EXPECT_EQ(f->m_TeamAverageA[0], b) << "when both default, both carry side B's";
    EXPECT_EQ(f->m_TeamAverageB[0], b);
}

TEST_F(FixtureOps, AssignHandicapsZeroBasedGivesTheWeakerSideTheDifference) {
    // No basis is set, since this mode works from the gap between the two team averages. The
    // percentage of that gap goes to the lower side with the fraction dropped, and the higher side
    // gets 0.
    league.m_ZeroBasedTeamHcp = TRUE;
    league.m_HcpPercent[0] = 75;
    Player(1)->m_Average = 117;  // side A 117 + 120 + 130 = 367 against 450
    // The slot has its own copy of the average, so the player is set again after the roster entry
    // changes.
    f->SetPlayerA(0, Player(1));
    f->AssignHandicaps();
    EXPECT_EQ(f->m_TeamHandicapA[0], 62);  // 83 x 75% = 62.25
    EXPECT_EQ(f->m_TeamHandicapB[0], 0);

    // 200 + 120 + 130 = 450 matches side B, so there is no gap, and the earlier 62 must be
    // replaced by 0.
    Player(1)->m_Average = 200;  // 450 each
    f->SetPlayerA(0, Player(1));
    f->AssignHandicaps();
    EXPECT_EQ(f->m_TeamHandicapA[0], 0);
    EXPECT_EQ(f->m_TeamHandicapB[0], 0);
}

TEST_F(FixtureOps, AssignHandicapsStopsAfterClearingWhenItCannotRate) {
    league.m_HcpBasis[0] = 600;
    // A normal run first fills the team figures. Without these values above zero, the zeros
    // checked later could not show that anything was cleared.
    f->AssignHandicaps();
    ASSERT_NE(f->m_TeamHandicapA[0], 0);

    // One empty position is enough to stop the rating of the whole match, and side A's figures are
    // cleared as well although its line-up is complete.
    f->SetPlayerB(2, nullptr);
    f->AssignHandicaps();
    EXPECT_EQ(f->m_TeamAverageA[0], 0) << "a position without a game-1 player";
    EXPECT_EQ(f->m_TeamHandicapA[0], 0);

    f->SetPlayerB(2, Player(6));
    f->m_Round = 1;
    league.m_FirstRoundScratch = TRUE;
    // A marker value. A completed run overwrites slot averages, so 999 surviving shows that the
    // run ended after clearing the team figures.
    f->m_Average[0][kA][0] = 999;
    f->AssignHandicaps();
    EXPECT_EQ(f->m_TeamAverageB[1], 0);
    EXPECT_EQ(f->m_Average[0][kA][0], 999) << "slot averages are left alone";
}

}  // namespace

namespace {

// The blind-game limit: each bowler past it on a blind game is asked about (the score sheet's question),
// in side, position, game order; Yes stops at once, No goes on; a robot, a game that is not blind or a bowler below the
// limit is never asked about.
class BlindLimits : public HeadlessUiTest {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        LeagueBuilder(league).Teams(2, 3).Fixture(2, 1, 2).Played(2, 1);
        f = league.FindFixture(2, 1);
        for (int i = 0; i < 3; ++i) {
            f->SetPlayerA(i, league.FindPlayer(static_cast<WORD>(1 + i)));
            f->SetPlayerB(i, league.FindPlayer(static_cast<WORD>(4 + i)));
        }
        f->m_PlayedA = f->m_PlayedB = 1;
        // The limit is compared with the counts kept on the bowler, while the Blind marks of this
        // match decide which of his games are asked about.
        league.m_MaxBlindGames = 3;
    }
    CPlayer& Player(int number) { return *league.FindPlayer(static_cast<WORD>(number)); }
    // Rebuilds the expected question, including its leading space.
    static QString Question(const CPlayer& p) {
        return QStringLiteral(" %1 %2 has exceeded the blind game limit. Click 'Yes' to change player.")
            .arg(p.m_Forename, p.m_Surname);
    }

    League league;
    CFixture* f = nullptr;
};

TEST_F(BlindLimits, NoLimitAsksNothing) {
    // Zero means no limit. Ten blind games and a slot that is blind throughout would otherwise
    // raise a question, and none is announced to the host.
    league.m_MaxBlindGames = 0;
    Player(2).m_BlindGamesS = 10;
    f->m_SlotFlagsA[1] = AllGames(Blind);
    EXPECT_FALSE(f->CheckBlindLimits(AskToChangeBlindBowler));
}

TEST_F(BlindLimits, OnlyBlindGamesOfBowlersAtTheLimitAreAskedAbout) {
    // A count equal to the limit already leads to a question. Here m_BlindGamesH alone is enough,
    // and in the next test m_BlindGamesS alone.
    Player(2).m_BlindGamesH = 3;  // at the limit, blind in game 2 only
    f->m_SlotFlagsA[1] = ForGame(Blind, 1);
    Player(1).m_BlindGamesS = 2;  // below the limit: never asked
    f->m_SlotFlagsA[0] = AllGames(Blind);
    Player(5).m_BlindGamesS = 7;  // past the limit but no blind game
    Player(6).m_BlindGamesS = 4;  // a robot is never asked about
    Player(6).m_RobotNumber = 1;
    f->m_SlotFlagsB[2] = AllGames(Blind);
    // One question is announced, for the single blind game of player 2. After No the walk goes on,
    // finds nobody else and returns FALSE.
    host.ExpectMessage(Question(Player(2)), IDNO);
    EXPECT_FALSE(f->CheckBlindLimits(AskToChangeBlindBowler));
}

TEST_F(BlindLimits, YesStopsAtTheFirstBowlerAndASideNotBowledIsSkipped) {
    Player(1).m_BlindGamesS = 3;
    f->m_SlotFlagsA[0] = ForGame(Blind, 0) | ForGame(Blind, 2);
    Player(4).m_BlindGamesS = 3;
    f->m_SlotFlagsB[0] = AllGames(Blind);
    // Player 1 is asked about twice, once for each of games 1 and 3, before side B is reached. Yes
    // to player 4's first blind game ends the walk, so his other games raise no question.
    host.ExpectMessage(Question(Player(1)), IDNO);
    host.ExpectMessage(Question(Player(1)), IDNO);
    host.ExpectMessage(Question(Player(4)), IDYES);
    EXPECT_TRUE(f->CheckBlindLimits(AskToChangeBlindBowler));

    // With side B not bowled, player 4 is passed over. Both remaining questions get No, so the
    // result turns to FALSE.
    f->m_PlayedB = 0;
    host.ExpectMessage(Question(Player(1)), IDNO);
    host.ExpectMessage(Question(Player(1)), IDNO);
    EXPECT_FALSE(f->CheckBlindLimits(AskToChangeBlindBowler));
}

// The check itself shows nothing: it offers each bowler to the flow that runs it, which asks.
TEST_F(BlindLimits, TheCheckOffersEachBowlerToItsCallerAndShowsNothing) {
    Player(1).m_BlindGamesS = 3;
    f->m_SlotFlagsA[0] = ForGame(Blind, 0) | ForGame(Blind, 2);
    Player(4).m_BlindGamesH = 5;
    f->m_SlotFlagsB[0] = AllGames(Blind);
    std::vector<WORD> offered;
    // The callback's return value steers the walk: true would stop it, and false here lets it run
    // to the end so that every offer is recorded.
    const auto keep = [&](const CPlayer& bowler) {
        offered.push_back(bowler.m_Number);
        return false;
    };
    EXPECT_FALSE(f->CheckBlindLimits(keep));
    // Player 1 comes twice for his two blind games, then player 4 once for each of the three games
    // of the match. A bowler is not offered just once for the whole match.
    EXPECT_EQ(offered, (std::vector<WORD>{1, 1, 4, 4, 4}));
}

}  // namespace
