#include <gtest/gtest.h>

#include <QString>

#include "app/EveryPageFixture.h"

// The results summaries of leagues of other shapes at every size the font chooser offers a table.
namespace {

using namespace every_page;

using EveryPageSummariesTest = EveryPageFitsTest;

// A Petersen league's results summaries, points in hundredths beside four-figure totals, of 42 teams.
TEST_F(EveryPageSummariesTest, APetersenResultsSummaryKeepsTotalsAndPointsApartAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{42, 4, 3, 6});
    doc.m_PetersenPoints.m_HandicapOn = TRUE;
    doc.m_PetersenPoints.m_ScratchOn = TRUE;
    Evaluate(doc);
    EXPECT_TRUE(NoFaults(SummariesAtEveryFont(QStringLiteral("petersen"))));
}

// A league of four games with whole-number points: two more figure columns, narrower points columns.
TEST_F(EveryPageSummariesTest, APlainFourGameResultsSummaryKeepsItsNamesAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{42, 4, 4, 6});
    EXPECT_TRUE(NoFaults(SummariesAtEveryFont(QStringLiteral("plain"))));
}

}  // namespace
