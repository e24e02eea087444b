/*
 * Ranks small leagues whose team figures are typed in by hand, so that an expected order can be
 * worked out from a few numbers. A test makes teams through the fixture, writes points, pinfall or
 * flags to them, calls one of the ordering functions and compares the places left on the teams.
 * Figures set earlier in a test stay in force for its later calls, so a new assertion has to allow
 * for them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "evaluation/Standings.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/StandingsRule.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

// The custom standings item's basis bits for combined standings, which the order does not read.
constexpr WORD kCombinedBasis = 2;

// A league of `teams` teams in the handicap competition, every figure 0.
class StandingsOrder : public ::testing::Test {
protected:
    void MakeTeams(int teams) {
        Show(league, TRUE);
        league.m_PlayersPerTeam = 1;
        LeagueBuilder(league).Teams(teams, 1);
    }
    CTeam& Team(int number) { return *league.FindTeam(static_cast<WORD>(number)); }
    // The result runs in list order: element 0 is the place of the first team, not the team in
    // first place. A 0 means the team got no place.
    std::vector<int> OrderA() const {
        std::vector<int> order;
        for (const CTeam* t : league.m_Teams) order.push_back(t->m_OrderA);
        return order;
    }
    std::vector<int> Report() const {
        std::vector<int> order;
        for (const CTeam* t : league.m_Teams) order.push_back(t->m_ReportPosition);
        return order;
    }

    League league;
};

TEST_F(StandingsOrder, FullTiesKeepListOrderAndLaterRulesBreakTies) {
    MakeTeams(5);
    for (CTeam* t : league.m_Teams) t->m_WonH = 10;
    OrderStandings(league, Competition::Handicap);
    EXPECT_EQ(OrderA(), (std::vector<int>{1, 2, 3, 4, 5}));

    // Equal points and percentage: the handicap pinfall decides; team 2 stays ahead of team 3 on a tie.
    Team(2).m_PinsH = 900;
    Team(3).m_PinsH = 900;
    Team(5).m_PinsH = 1000;
    Team(4).m_WonH = 12;
    OrderStandings(league, Competition::Handicap);
    // Team 4 leads on 12 points; the 10-point teams follow by pinfall: team 5 with 1000, teams 2
    // and 3 with 900, team 1 with 0.
    EXPECT_EQ(OrderA(), (std::vector<int>{5, 3, 4, 1, 2}));
}

TEST_F(StandingsOrder, OmittedTeamsTakeTheLastPlacesInTheOrderMet) {
    MakeTeams(10);
    for (CTeam* t : league.m_Teams) t->m_WonS = 2 * t->m_Number;  // team 10 leads
    Team(3).m_OmitFromStandings = TRUE;
    Team(7).m_OmitFromStandings = TRUE;
    Show(league, FALSE);
    OrderStandings(league, Competition::Scratch);
    std::vector<int> order;
    for (const CTeam* t : league.m_Teams) order.push_back(t->m_OrderB);
    // Team 7 with 14 points is met before team 3 with 6, so they take places 9 and 10 and the
    // other eight close up.
    EXPECT_EQ(order, (std::vector<int>{8, 7, 10, 6, 5, 4, 9, 3, 2, 1}));
}

TEST_F(StandingsOrder, ByeTeamsAreLeftOutOfTheCountButNotPassedOver) {
    MakeTeams(3);
    LeagueBuilder(league).ByeTeam();
    Team(1).m_WonH = 4;
    Team(4).m_WonH = 6;  // the BYE team, ranked like any other
    OrderStandings(league, Competition::Handicap);
    // Three places are shared out, as the BYE team adds none to the count, yet it takes the first
    // with 6 points. Team 3 comes last and is left with 0.
    EXPECT_EQ(OrderA(), (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(StandingsOrder, DivisionsOrderTeamsDivisionByDivision) {
    MakeTeams(4);
    league.m_Divisions = TRUE;
    league.m_DivisionBase = 2;
    const int divisions[] = {2, 1, 2, 1};
    const int won[] = {40, 2, 30, 0};
    for (int i = 0; i < 4; ++i) {
        Team(i + 1).m_Division = static_cast<BYTE>(divisions[i]);
        Team(i + 1).m_WonH = won[i];
    }
    OrderStandings(league, Competition::Handicap);
    // Division 1 fills places 1 and 2 with teams 2 and 4, so team 1's 40 points bring it no higher
    // than 3.
    EXPECT_EQ(OrderA(), (std::vector<int>{3, 1, 4, 2}));
}

TEST_F(StandingsOrder, ContractedTeamKeepsNoPlaceUnlessItIsLastAndAPlaceIsLeft) {
    MakeTeams(4);
    Team(2).m_OptionFlag3 = TRUE;
    Team(2).m_WonH = 100;
    OrderStandings(league, Competition::Handicap);
    // Team 2's 100 points bring it nothing here: the others close up to 1, 2 and 3. Team 4, the
    // last of the list, already holds a place, so the spare one is not given.
    EXPECT_EQ(OrderA(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(Team(2).m_ReportPosition, 4);

    // The place nobody could take goes to the last team of the list when it holds none.
    Team(2).m_OptionFlag3 = FALSE;
    Team(4).m_OptionFlag3 = TRUE;
    OrderStandings(league, Competition::Handicap);
    EXPECT_EQ(OrderA(), (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(StandingsOrder, RulesComeFromTheirBitsWithDefaults) {
    MakeTeams(3);
    Team(1).m_WonS = 10;
    Team(2).m_PinsS = 500;
    Team(3).m_WonS = 10;
    Team(3).m_LostS = 10;
    Show(league, FALSE);

    // Scratch rule 1 Scratch Pinfall, the others unset.
    league.m_StandingsRules = StandingsRule::ScratchPinfall << StandingsRule::kScratchShift[0];
    OrderStandings(league, Competition::Scratch);
    EXPECT_EQ(Team(2).m_OrderB, 1);
    EXPECT_EQ(Team(1).m_OrderB, 2) << "equal pinfall: rule 2 default, Percentage Wins";
    EXPECT_EQ(Team(3).m_OrderB, 3);

    // Handicap bits do not touch the scratch order.
    league.m_StandingsRules = StandingsRule::GamesPlayed << StandingsRule::kHcapShift[0];
    // The assignment above replaced the scratch bits as well, so the scratch order is back on its
    // defaults and team 2's 500 pins no longer lead.
    OrderStandings(league, Competition::Scratch);
    EXPECT_EQ(Team(1).m_OrderB, 1);
}

TEST_F(StandingsOrder, UnsetThirdHandicapRuleIsHandicapPinfall) {
    MakeTeams(2);
    Team(1).m_HandicapPinsH = 900;  // the scratch pinfall of the handicap competition
    Team(2).m_PinsH = 1000;
    OrderStandings(league, Competition::Handicap);
    EXPECT_EQ(OrderA(), (std::vector<int>{2, 1}));
}

TEST_F(StandingsOrder, CombinedOrderAddsTheChosenPoints) {
    MakeTeams(3);
    Team(1).m_WonS = 10;
    Team(1).m_WonH = 1;
    Team(2).m_WonH = 12;
    Team(3).m_PyramidWonH = 30;
    Team(3).m_PyramidLostH = 5;
    Team(3).m_LostH = 2;

    // With no source chosen, scratch and handicap points are added, 10 + 1 = 11 for team 1, and
    // team 3's pyramid points stay out.
    OrderStandingsCombined(league, std::nullopt, ShownCompetition(league));
    EXPECT_EQ(Team(1).m_Points, 11);
    EXPECT_EQ(Team(2).m_Points, 12);
    EXPECT_EQ(Report(), (std::vector<int>{2, 1, 3}));

    OrderStandingsCombined(league, CombinedSource::Handicap | CombinedSource::PyramidHandicap,
                           ShownCompetition(league));
    EXPECT_EQ(Team(3).m_Points, 30);
    EXPECT_EQ(Team(3).m_PointsLost, 7);
    EXPECT_EQ(Team(1).m_Points, 1);
    EXPECT_EQ(Report(), (std::vector<int>{3, 2, 1}));

    // Equal points: the combined percentage of wins decides.
    Team(1).m_WonH = 12;
    Team(1).m_LostS = 4;
    // Both teams have 12 handicap points. Team 1's 4 scratch losses still enter the percentage and
    // put it behind team 2, although it comes first in the list.
    OrderStandingsCombined(league, kCombinedBasis | CombinedSource::Handicap, ShownCompetition(league));
    EXPECT_EQ(Team(2).m_ReportPosition, 1);
    EXPECT_EQ(Team(1).m_ReportPosition, 2);
}

TEST_F(StandingsOrder, PyramidOrders) {
    MakeTeams(4);
    LeagueBuilder(league).ByeTeam();
    Team(1).m_PyramidWonS = 10;
    Team(2).m_PyramidWonS = 20;
    Team(3).m_PyramidWonS = 10;
    Team(3).m_WonS = 4;  // rule 2 of the scratch competition: percentage of wins
    Team(3).m_LostS = 0;
    Team(4).m_PyramidWonS = -2;  // never a candidate
    Show(league, FALSE);
    OrderPyramidStandings(league, Competition::Scratch, ShownCompetition(league));
    // Teams 1 and 3 tie on 10 and rule 2 puts team 3 ahead; the BYE team's 0 takes place 4 and
    // team 4's -2 takes none.
    EXPECT_EQ(Report(), (std::vector<int>{3, 1, 2, 0, 4})) << "the BYE team counts in the scratch order";

    for (CTeam* t : league.m_Teams) t->m_PyramidWonH = 5 - t->m_Number;
    Team(4).m_PyramidWonH = 0;
    OrderPyramidStandings(league, Competition::Handicap, ShownCompetition(league));
    EXPECT_EQ(Report(), (std::vector<int>{1, 2, 3, 4, 0})) << "four places: BYE teams are not counted";
}

}  // namespace
