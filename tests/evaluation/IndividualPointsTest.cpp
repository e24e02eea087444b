#include <gtest/gtest.h>

#include <vector>

#include "evaluation/MatchPoints.h"
#include "evaluation/PointsLeague.h"
#include "league/CFixture.h"
#include "league/League.h"

namespace {

using namespace FixtureSlotFlags;
using Row = MatchPointRow;

constexpr int kColumns = 5;
constexpr int kSeries = 4;

class IndividualPoints : public PointsLeague {
protected:
    // Individual points of the evaluated competition, straight from the duels.
    void Duels() {
        scrA = scrB = hcpA = hcpB = Row{};
        CalcIndividualPoints(*league, f, scrA, scrB, hcpA, hcpB, competition);
    }
    WORD Cell(int side, int position, int column) const {
        const CFixture::PointCells& cells = IsHandicap(competition) ? f->m_HandicapPointCells : f->m_ScratchPointCells;
        return cells[side][position * kColumns + column];
    }
    WORD Wins(int player) { return IsHandicap(competition) ? Player(player).m_WinsH : Player(player).m_WinsS; }

    Row scrA{}, scrB{}, hcpA{}, hcpB{};
};

struct CycleCase {
    int players, games;
    std::vector<std::vector<int>> opponent;  // [game][A's position] = B's position met
};

// Side A's bowler at position i in game g scores 100 + the position of the B bowler he should meet, and
// B's bowler at position k scores 100 + k: every duel is a tie exactly when the pairing is right.
TEST_F(IndividualPoints, CycledOpponents) {
    const CycleCase cases[] = {
        {3, 3, {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}},
        {2, 4, {{0, 1}, {1, 0}, {0, 1}, {1, 0}}},
        {2, 3, {{0, 1}, {1, 0}, {0, 1}}},
        {3, 4, {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 1, 2}}},  // games past the team size are straight
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.games << " games");
        Build(c.players, c.games);
        league->m_CycleOpponents = TRUE;
        league->m_ScrIndividualPoints = TRUE;
        league->m_GamePoints = {0, 0, 0, 0, 2, 2, 2, 2};
        for (int g = 0; g < c.games; ++g)
            for (int i = 0; i < c.players; ++i) {
                f->m_Score[g][kA][i] = static_cast<WORD>(100 + c.opponent[g][i]);
                f->m_Score[g][kB][i] = static_cast<WORD>(100 + i);
            }
        Duels();
        for (int g = 0; g < c.games; ++g)
            for (int i = 0; i < c.players; ++i) {
                EXPECT_EQ(Cell(kA, i, g), 1) << "game " << g + 1 << ", position " << i + 1;
                EXPECT_EQ(Cell(kB, i, g), 1) << "B's award stays in the cell of the pairing";
            }
        EXPECT_EQ(scrA[1], c.players);
        // Every bowler tied every game: one half win each.
        for (int n = 1; n <= 2 * c.players; ++n) EXPECT_EQ(Wins(n), c.games) << "player " << n;
    }
}

// In the scratch (handicap) competition "Individual blind scores cannot win points." is the scratch
// (handicap) switch. B's bowler 1 is blind in game 1 and beats A; B's bowler 2 is blind and loses.
TEST_F(IndividualPoints, BlindScoresThatCannotWin) {
    struct Case {
        BOOL hcp;
        BOOL scratchSwitch, hcpSwitch;
        bool blindMayWin;
    };
    const Case cases[] = {
        {FALSE, TRUE, FALSE, false},
        {FALSE, FALSE, TRUE, true},
        {TRUE, FALSE, TRUE, false},
        {TRUE, TRUE, FALSE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handicap " << c.hcp << ", switches " << c.scratchSwitch << c.hcpSwitch);
        Build(2, 1);
        competition = CompetitionOf(c.hcp);
        league->m_ScrIndividualPoints = league->m_HcpIndividualPoints = TRUE;
        league->m_GamePoints = {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2};
        league->m_OptionFlagBit19 = c.scratchSwitch;
        league->m_BlindScoresCannotWinPoints = c.hcpSwitch;
        ScoresA({{150}, {150}});
        ScoresB({{200}, {140}});
        f->m_SlotFlagsB[0] = ForGame(Blind, 0);
        f->m_SlotFlagsB[1] = ForGame(Blind, 0);
        Duels();
        const Row& a = c.hcp ? hcpA : scrA;
        const Row& b = c.hcp ? hcpB : scrB;
        EXPECT_EQ(Cell(kB, 0, 0), c.blindMayWin ? 2 : 0);
        EXPECT_EQ(b[0], c.blindMayWin ? 2 : 0);
        EXPECT_EQ(Cell(kA, 0, 0), 0) << "the lower score takes nothing either way";
        EXPECT_EQ(Cell(kA, 1, 0), 2) << "a real score above a blind one still wins";
        EXPECT_EQ(a[0], 2);
        EXPECT_EQ(Wins(3), 0) << "a blind game never counts as a win";
        EXPECT_EQ(Wins(2), 2);
        EXPECT_EQ((c.hcp ? scrA : hcpA)[0], 0) << "the other competition's accumulators are left alone";
    }
}

// With cycled opponents a blind score is judged as the score of its own slot, whichever pairing it meets.
TEST_F(IndividualPoints, CycledBlindScoreCannotWin) {
    Build(3, 2);
    league->m_CycleOpponents = TRUE;
    league->m_ScrIndividualPoints = TRUE;
    league->m_OptionFlagBit19 = TRUE;
    league->m_GamePoints = {0, 0, 0, 0, 2, 2};
    ScoresA({{150, 150}, {150, 150}, {150, 150}});
    ScoresB({{100, 100}, {100, 100}, {200, 200}});
    f->m_SlotFlagsB[2] = ForGame(Blind, 1);  // B's third bowler is blind in game 2
    Duels();
    // Game 2: A1 meets B2, A2 meets B3 (blind, 200), A3 meets B1.
    EXPECT_EQ(Cell(kA, 0, 1), 2);
    EXPECT_EQ(Cell(kB, 1, 1), 0) << "the blind 200 takes nothing";
    EXPECT_EQ(Cell(kA, 1, 1), 0);
    EXPECT_EQ(Cell(kB, 2, 1), 0) << "B1's 100 loses";
    EXPECT_EQ(Cell(kA, 2, 1), 2) << "against B1, who is not blind";
    EXPECT_EQ(Wins(6), 2) << "B's third bowler is credited for game 1 only";
}

// A's bowler loses games 1 and 2 and bowls a blind 300 in game 3, which cannot win: his series is higher.
TEST_F(IndividualPoints, SeriesEligibility) {
    struct Case {
        BOOL hcp;
        int seriesA;
    };
    // Scratch: no game won or tied, no series. Handicap: a counted game is enough.
    const Case cases[] = {{FALSE, 0}, {TRUE, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handicap " << c.hcp);
        Build(1, 3);
        competition = CompetitionOf(c.hcp);
        league->m_ScrIndividualPoints = league->m_HcpIndividualPoints = TRUE;
        league->m_OptionFlagBit19 = league->m_BlindScoresCannotWinPoints = TRUE;
        league->m_GamePoints = {0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2};
        league->m_ScrIndividualSeriesPoints = league->m_HcpIndividualSeriesPoints = 4;
        ScoresA({{150, 150, 300}});
        ScoresB({{160, 160, 160}});
        f->m_SlotFlagsA[0] = ForGame(Blind, 2);
        Duels();
        const Row& a = c.hcp ? hcpA : scrA;
        const Row& b = c.hcp ? hcpB : scrB;
        EXPECT_EQ(Cell(kA, 0, kSeries), c.seriesA);
        EXPECT_EQ(a[kSeries], c.seriesA);
        EXPECT_EQ(b[kSeries], 0) << "B's lower series takes nothing";
        EXPECT_EQ(b[0] + b[1] + b[2], 4);
    }
}

// Win counters: half wins, or the points won when "'Most Wins' counts points won." is set; the scratch
// series credits only a bowler who bowled every game, the handicap series only when counting points.
TEST_F(IndividualPoints, WinCounters) {
    struct Case {
        BOOL hcp, countsPoints, lineupChange;
        int winsA, winsB;
    };
    // A wins game 1 and the series, game 2 is tied; game points 2, series points 6.
    const Case cases[] = {
        {FALSE, FALSE, FALSE, 2 + 1 + 6, 1}, {FALSE, TRUE, FALSE, 2 + 1 + 6, 1}, {FALSE, FALSE, TRUE, 2 + 1, 1},
        {TRUE, FALSE, FALSE, 2 + 1, 1},      {TRUE, TRUE, FALSE, 2 + 1 + 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handicap " << c.hcp << ", counts points " << c.countsPoints
                                        << ", lineup change " << c.lineupChange);
        Build(1, 2);
        competition = CompetitionOf(c.hcp);
        league->m_ScrIndividualPoints = league->m_HcpIndividualPoints = TRUE;
        league->m_GamePoints = {0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 2, 2};
        league->m_ScrIndividualSeriesPoints = league->m_HcpIndividualSeriesPoints = 6;
        league->m_MostWinsCountsPoints = league->m_MostWinsCountsPointsScratch = c.countsPoints;
        ScoresA({{170, 150}});
        ScoresB({{160, 150}});
        // The series credit goes to the bowler listed in game 1; a change makes his series not his own.
        if (c.lineupChange) f->PlayerId(1, kA, 0) = 99;
        Duels();
        EXPECT_EQ(Wins(1), c.winsA);
        EXPECT_EQ(Wins(2), c.winsB);
    }
}

TEST_F(IndividualPoints, TeamHandicapDuelsAreBowledScratch) {
    for (BOOL teamHandicap : {FALSE, TRUE}) {
        Build(1, 1);
        competition = Competition::Handicap;
        league->m_HcpIndividualPoints = TRUE;
        league->m_TeamHandicap = teamHandicap;
        league->m_GamePoints[12] = 2;
        ScoresA({{150}});
        ScoresB({{170}});
        f->m_Handicap[0][kA][0] = 30;
        Duels();
        EXPECT_EQ(hcpA[0], teamHandicap ? 0 : 2) << "team handicap " << teamHandicap;
        EXPECT_EQ(hcpB[0], teamHandicap ? 2 : 0);
    }
}

// Through the match: individual and team points of a game join in one accumulator and one total.
TEST_F(IndividualPoints, JoinTheMatchTotals) {
    Build(2, 1);
    league->m_ScrIndividualPoints = TRUE;
    league->m_GamePoints = {2, 0, 0, 0, 2};
    league->m_ScrIndividualSeriesPoints = 2;
    ScoresA({{150}, {150}});
    ScoresB({{140}, {160}});
    Compute();
    // Each side wins one game duel and its series; team game and series are tied on 300.
    EXPECT_EQ(f->m_ScratchGamePointsA[0], 2 + 1);
    EXPECT_EQ(f->m_ScratchGamePointsB[kSeries], 2);
    EXPECT_EQ(f->m_ScratchPointsA, 2 + 1 + 2);
    EXPECT_EQ(f->m_ScratchPointCells[kA][25], 1) << "the team cell after the individual cells";
    EXPECT_EQ(league->m_PositionRoundWork[1], 2 + 2 * (2 + 2));
}

}  // namespace
