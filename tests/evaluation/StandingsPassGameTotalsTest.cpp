#include <gtest/gtest.h>

#include "evaluation/StandingsPass.h"
#include "league/CFixture.h"

namespace {

CFixture::SideTotals TotalsOf(int first) {
    CFixture::SideTotals totals;
    for (int g = 0; g < CFixture::kMaxGames; ++g) {
        totals.game[g] = first + g;
        totals.gameHcp[g] = first + g + 100;
    }
    return totals;
}

// The match points of a pass take the game totals its side steps found, only when both sides were found,
// and never a side kept for another fixture or for an earlier take of the same one.
TEST(StandingsPassGameTotals, AMatchTakesBothSidesItsStepsFoundAndNothingElse) {
    CFixture match;
    CFixture other;
    StandingsPass pass;

    pass.KeepGameTotals(match, CFixture::kSideB, TotalsOf(10));
    pass.KeepGameTotals(other, CFixture::kSideA, TotalsOf(50));
    pass.KeepGameTotals(match, CFixture::kSideA, TotalsOf(20));
    const auto found = pass.TakeGameTotals(match);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->scratch[CFixture::kSideA][0], 20);
    EXPECT_EQ(found->withHcp[CFixture::kSideA][1], 121);
    EXPECT_EQ(found->scratch[CFixture::kSideB][3], 13);
    EXPECT_EQ(found->withHcp[CFixture::kSideB][0], 110);

    // Taken once: the same match's next take sums its cells again.
    EXPECT_FALSE(pass.TakeGameTotals(match));
    // One side found is not enough, and that side is let go with the take.
    EXPECT_FALSE(pass.TakeGameTotals(other));
    pass.KeepGameTotals(other, CFixture::kSideB, TotalsOf(60));
    EXPECT_FALSE(pass.TakeGameTotals(other));
}

}  // namespace
