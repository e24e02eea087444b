#include <gtest/gtest.h>

#include "league/CQuorvelDoc.h"
#include "league/PlayerStatus.h"

namespace {

TEST(ComputeHandicapFromAverage, FormulaRowsAndLimits) {
    CQuorvelDoc doc;
    // Rows in each array's own order: basis C M F J, percent C F J M, min/max C F M J.
    doc.m_HcpBasis = {200, 210, 220, 230};
    doc.m_HcpPercent = {75, 80, 90, 70};
    doc.m_HcpMin = {0, 5, 6, 7};
    doc.m_HcpMax = {100, 20, 30, 40};
    doc.m_HcpMinEnabled = {FALSE, FALSE, FALSE, FALSE};
    doc.m_HcpMaxEnabled = {FALSE, FALSE, FALSE, FALSE};

    doc.m_HcpCombined = TRUE;
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150.9, PlayerStatus::Female, 999), 37) << "(200 - 150) x 75%";
    EXPECT_EQ(doc.ComputeHandicapFromAverage(210.0, 0, 999), -7);
    EXPECT_EQ(doc.ComputeHandicapFromAverage(0.0, 0, 999), 0);

    doc.m_HcpCombined = FALSE;
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, PlayerStatus::Male, 9), 42) << "(210 - 150) x 70%";
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, PlayerStatus::Female, 9), 56) << "(220 - 150) x 80%";
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, PlayerStatus::Female | PlayerStatus::Junior, 9), 72)
        << "junior wins over female: (230 - 150) x 90%";
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, 0, 9), 42) << "no category bits: the male row";

    doc.m_HcpMaxEnabled[1] = TRUE;  // male maximum, entry 2 of the maximums
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, 0, 9), 30);
    doc.m_HcpMinEnabled[2] = TRUE;  // female minimum, entry 1 of the minimums
    EXPECT_EQ(doc.ComputeHandicapFromAverage(219, PlayerStatus::Female, 9), 5);

    doc.m_ScratchGamesBeforeHandicap = 3;
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, PlayerStatus::Female, 2), 0);
    EXPECT_EQ(doc.ComputeHandicapFromAverage(150, PlayerStatus::Female, 3), 56);
}

}  // namespace
