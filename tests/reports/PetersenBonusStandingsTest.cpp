#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "DrawnTexts.h"
#include "evaluation/Evaluate.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_Standings.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

// A scratch league scoring Petersen points at 50 pins a point, left-over pins a hundredth each, with team
// points on but worth nothing per game or series: a side's points are its pinfall's and its bonus. Team 1
// (one bowler, entering on 180.0) bowls 230, team 2 (likewise) 180, in the one game of round 1. A solo
// "Range" 200 to 300 game rule is worth 1 point.
//
// Worked by hand:
//   team 1: 230 pins = 4 points and 30 pins = 4.30; the range pays 230: 1.00.  Points 5.30.
//   team 2: 180 pins = 3 points and 30 pins = 3.30; 180 is out of the range.  Points 3.30.
// A range rule counts in no maximum: the match maximum is 0, and points lost are 0 less the points won.
class PetersenBonusStandingsTest : public HeadlessUiTest {
protected:
    PetersenBonusStandingsTest() {
        DiscardReportNotices();
        shown.m_GamesPerMatch = 1;
        shown.m_ScratchLeague = TRUE;
        shown.m_HandicapLeague = FALSE;
        shown.m_ScrTeamPoints = TRUE;
        shown.m_GamePoints = {};
        shown.m_ScrTeamSeriesPoints = 0;
        shown.m_PetersenPoints.m_ScratchOn = TRUE;
        shown.m_PetersenPoints.m_FractionalRemainder = FALSE;
        shown.m_PetersenPoints.m_TableC[CPetersenPoints::kPinsPerPointEntry] = 50;
        LeagueBuilder(shown).Teams(2, 1).Fixture(1, 1, 2).Played(1, 1).RosterLineup(1, 1);
        for (CPlayer* p : shown.m_Players) p->m_EnteringAverageStored = 1800;
        CFixture& f = *shown.FindFixture(1, 1);
        f.m_DateDue = f.m_DatePlayed = f.m_DatePlayedA = f.m_DatePlayedB = CTime(2024, 1, 9, 19, 0, 0);
        f.m_Score[0][kA][0] = 230;
        f.m_Score[0][kB][0] = 180;
        shown.m_CurrentRound = 1;
        shown.m_NumRounds = 10;
        AddRule(0, 200, 300, 2);
    }

    void AddRule(BYTE rules, WORD from, WORD to, BYTE points) {
        auto* rule = shown.m_BonusRules.Emplace<CBonusPts>();
        rule->m_Rules = rules;
        rule->m_From = from;
        rule->m_To = to;
        rule->m_Points = points;
    }

    // The points column of the printed standings: each team's name and points, in standings order.
    QStringList PrintedPoints() {
        CRepItem_Standings item;
        item.m_Shown = &shown;
        item.m_StandingsKind = CRepItem_Standings::kPointsTable;
        item.m_Basis = 0;
        item.m_X = 720;
        item.m_Y = -1000;
        RecordingDc dc(true);
        item.Draw(dc, PrintInfo{1, 1});
        QStringList printed;
        for (const DrawnText& d : DrawnTexts(dc))
            if (d.text.startsWith(QStringLiteral("Team ")) || d.text.contains(QLatin1Char('.'))) printed << d.text;
        return printed;
    }
    const CTeam& Team(int number) { return *shown.FindTeam(static_cast<WORD>(number)); }

    ShownLeague shown;
};

TEST_F(PetersenBonusStandingsTest, TheRangeBonusAddsAWholePoint) {
    Evaluate(shown);
    EXPECT_EQ(Team(1).m_WonS, 530);
    EXPECT_EQ(Team(2).m_WonS, 330);
    EXPECT_EQ(shown.m_PositionRoundWork[1], 0);
    EXPECT_EQ(Team(1).m_LostS, -530);
    EXPECT_EQ(PrintedPoints(), (QStringList{"Team 1", "5.30", "Team 2", "3.30"}));
}

// A solo "Over Av by" 20 game rule worth ½ point joins: team 1's 230 is over 180 by more than 20, team
// 2's 180 is not. The maximum counts that rule once (one bowler, one game), in hundredths as the points:
//   team 1: 5.30 + 0.50 = 5.80 won; maximum 0.50; lost 0.50 - 5.80 = -5.30.
//   team 2: 3.30 won; lost 0.50 - 3.30 = -2.80.
TEST_F(PetersenBonusStandingsTest, TheMaximumCountsAnOverAverageBonusInHundredthsToo) {
    AddRule(BonusRule::OverAverageBy, 0, 20, 1);
    Evaluate(shown);
    EXPECT_EQ(shown.m_PositionRoundWork[1], 50);
    EXPECT_EQ(Team(1).m_WonS, 580);
    EXPECT_EQ(Team(1).m_LostS, 50 - 580);
    EXPECT_EQ(Team(2).m_WonS, 330);
    EXPECT_EQ(Team(2).m_LostS, 50 - 330);
    EXPECT_EQ(PrintedPoints(), (QStringList{"Team 1", "5.80", "Team 2", "3.30"}));
}

}  // namespace
