#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "evaluation/Awards.h"
#include "evaluation/Rankings.h"
#include "league/AwardIndex.h"
#include "league/CAwardRestrictions.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

constexpr int kMale = PlayerStatus::Male;
constexpr int kFemale = PlayerStatus::Female;
constexpr int kJunior = PlayerStatus::Junior;
constexpr int kAllThree = AwardGroup::kAllThreeMask;
constexpr int kEveryone = AwardGroup::kEveryoneMask;

// A prize list as the report items look it up.
struct List {
    CPlayer* (*find)(const League&, Competition, int, int, int);
    Competition competition;
};

// Round 4 of a three-game handicap league; players 1 to `count` of one team, all male, each with 12
// games of both competitions and no highs yet.
class AwardPositions : public ::testing::Test {
protected:
    void MakePlayers(int count) {
        league.m_GamesPerMatch = 3;
        league.m_CurrentRound = 4;
        league.m_HandicapLeague = TRUE;
        league.m_pAwardRestrictions = std::make_unique<CAwardRestrictions>();
        LeagueBuilder(league).Teams(1, count);
        for (CPlayer* p : league.m_Players) p->m_GamesH = p->m_GamesS = 12;
    }
    CPlayer& P(int number) { return *league.FindPlayer(static_cast<WORD>(number)); }
    // Stored highs: game scratch, game handicap, series scratch, series handicap.
    void Highs(int number, std::array<WORD, 4> highs) {
        P(number).m_HighGameScratch = highs[0];
        P(number).m_HighGameHcap = highs[1];
        P(number).m_HighSeriesScratch = highs[2];
        P(number).m_HighSeriesHcap = highs[3];
    }
    void PlayerRule(BYTE rule, BYTE hcpFirst, BYTE seriesFirst) {
        league.m_pAwardRestrictions->m_RulesOn = 1;
        league.m_pAwardRestrictions->m_Options[3] = rule;
        league.m_pAwardRestrictions->m_Options[4] = hcpFirst;
        league.m_pAwardRestrictions->m_Options[5] = seriesFirst;
    }
    int Number(const CPlayer* p) { return p ? p->m_Number : 0; }
    // Who holds places 1 to n of a list, by the lookup the report items use.
    std::vector<int> Holders(List list, int group, int n, int category = 0) {
        std::vector<int> holders;
        for (int place = 1; place <= n; ++place)
            holders.push_back(Number(list.find(league, list.competition, place, group, category)));
        return holders;
    }

    League league;
};

constexpr List kGS{&FindPlayerAtGamePosition, Competition::Scratch};
constexpr List kGH{&FindPlayerAtGamePosition, Competition::Handicap};
constexpr List kSS{&FindPlayerAtSeriesPosition, Competition::Scratch};
constexpr List kSH{&FindPlayerAtSeriesPosition, Competition::Handicap};

TEST_F(AwardPositions, GroupsAreNumberedFromTheEveryoneListAndTiesKeepListOrder) {
    MakePlayers(6);
    const WORD status[] = {kMale, kFemale, kFemale | kJunior, kMale, kJunior, kMale};
    const WORD high[] = {150, 250, 200, 200, 200, 100};
    for (int i = 0; i < 6; ++i) {
        P(i + 1).m_Status = status[i];
        P(i + 1).m_HighGameScratch = high[i];
    }
    P(6).m_CalcHighGameScratch = 260;  // a substitute's game counts when higher than the stored one
    ComputeAwardPositions(league);
    EXPECT_EQ(Holders(kGS, kEveryone, 6), (std::vector<int>{6, 2, 3, 4, 5, 1}));
    EXPECT_EQ(Holders(kGS, kAllThree, 6), (std::vector<int>{6, 2, 3, 4, 5, 1}));
    EXPECT_EQ(Holders(kGS, kMale, 4), (std::vector<int>{6, 4, 1, 0}));
    EXPECT_EQ(Holders(kGS, kFemale, 3), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(Holders(kGS, kJunior, 3), (std::vector<int>{3, 5, 0}));
    // The handicap game list also sets the rank; nobody has a handicap game there yet.
    EXPECT_EQ(P(1).m_RankPosition, 1);
    EXPECT_EQ(P(6).m_RankPosition, 6);

    league.m_OptionFlag2Bit9 = TRUE;  // the stored highs only
    ComputeAwardPositions(league);
    EXPECT_EQ(Holders(kGS, kEveryone, 2), (std::vector<int>{2, 3}));

    // A resigned player is never returned, whatever place he last held; a kind that names no group
    // looks at the plain positions.
    P(2).m_Status |= PlayerStatus::Resigned;
    EXPECT_EQ(FindPlayerAtGamePosition(league, Competition::Scratch, 1, kEveryone, 0), nullptr);
    P(4).m_PlainPositions[AwardList::GameScratch] = 1;
    EXPECT_EQ(FindPlayerAtGamePosition(league, Competition::Scratch, 1, 3, 0), &P(4));
    EXPECT_EQ(FindPlayerAtGamePosition(league, Competition::Scratch, 0, kEveryone, 0), nullptr);
    EXPECT_EQ(FindPlayerAtGamePosition(league, Competition::Scratch, 1, kEveryone, 9), nullptr);
}

// Each list counts the games of its own competition, whichever is shown; a league that runs one
// competition has no games of the other, and its lists of the other kind count those it runs.
TEST_F(AwardPositions, TooFewGamesTakeTheLastPlaces) {
    struct Case {
        const char* what;
        BOOL handicapLeague;
        BOOL scratchLeague;
        std::vector<int> gameScratch;  // the everyone places 1 to 6 of each game list
        std::vector<int> gameHcap;
    };
    const Case cases[] = {
        {"both competitions", TRUE, TRUE, {2, 3, 5, 6, 4, 1}, {1, 2, 3, 5, 6, 4}},
        {"handicap only", TRUE, FALSE, {1, 2, 3, 5, 6, 4}, {1, 2, 3, 5, 6, 4}},
        // Bowler 1's handicap games would be enough; a scratch-only league's handicap lists count scratch games.
        {"scratch only", FALSE, TRUE, {2, 3, 5, 6, 4, 1}, {2, 3, 5, 6, 4, 1}},
    };
    MakePlayers(6);
    league.m_AwardMinFraction[1] = 0.5;  // High Individual Game: half of 4 rounds x 3 games
    for (int n = 1; n <= 6; ++n) Highs(n, {WORD(300 - n), WORD(300 - n), 0, 0});
    P(1).m_GamesS = 5;  // enough handicap games, too few scratch ones
    P(4).m_GamesS = 5;  // too few of either
    P(4).m_GamesH = 5;
    for (const Case& c : cases)
        for (BOOL shown : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << c.what << ", handicap shown " << shown);
            league.m_HandicapLeague = c.handicapLeague;
            league.m_ScratchLeague = c.scratchLeague;
            Show(league, shown);
            ComputeAwardPositions(league);
            EXPECT_EQ(Holders(kGS, kEveryone, 6), c.gameScratch);
            EXPECT_EQ(Holders(kGH, kEveryone, 6), c.gameHcap);
            EXPECT_EQ(Holders(kSS, kEveryone, 1), (std::vector<int>{1})) << "no minimum for the series";
        }
}

TEST_F(AwardPositions, CategoriesRankTheirOwnPlayers) {
    MakePlayers(4);
    const BYTE category[] = {1, 2, 1, 0};
    for (int n = 1; n <= 4; ++n) {
        P(n).m_AverageCategory = category[n - 1];
        P(n).m_HighSeriesHcap = static_cast<WORD>(600 + n);
    }
    ComputeAwardPositions(league);
    EXPECT_EQ(league.m_CategoryInUse, (std::array<WORD, 3>{2, 1, 0}));
    EXPECT_EQ(Holders(kSH, kEveryone, 3, 1), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(Holders(kSH, kMale, 2, 2), (std::vector<int>{2, 0}));
    EXPECT_EQ(Holders(kSH, kEveryone, 1, 3), (std::vector<int>{0}));
}

TEST_F(AwardPositions, GameAndSeriesRuleWithHandicapFirst) {
    MakePlayers(4);
    PlayerRule(PrizeRule::GameAndSeries, 1, 0);
    Highs(1, {250, 270, 500, 540});
    Highs(2, {240, 260, 600, 640});
    Highs(3, {230, 250, 480, 520});
    Highs(4, {220, 240, 470, 510});
    ComputeAwardPositions(league);
    EXPECT_EQ(Holders(kGH, kMale, 1), (std::vector<int>{1})) << "he keeps the handicap game";
    // He gave up the scratch game for the last place; the final order of stored highs lifts him to 2.
    EXPECT_EQ(Holders(kGS, kMale, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(Holders(kGS, kAllThree, 2), (std::vector<int>{2, 1}));
    EXPECT_EQ(Holders(kGS, kEveryone, 1), (std::vector<int>{1})) << "the everyone list is not settled";
    EXPECT_EQ(Holders(kSS, kMale, 1), (std::vector<int>{1})) << "the series leader gave the scratch series up";
    EXPECT_EQ(Holders(kSH, kMale, 1), (std::vector<int>{2}));

    // Scratch first: he keeps the scratch game and gives up the handicap one.
    PlayerRule(PrizeRule::GameAndSeries, 0, 0);
    ComputeAwardPositions(league);
    EXPECT_EQ(Holders(kGS, kMale, 1), (std::vector<int>{1}));
    EXPECT_EQ(Holders(kGH, kMale, 2), (std::vector<int>{2, 1}));
}

TEST_F(AwardPositions, OnlyOneWithBothPrioritiesZeroKeepsTheScratchGame) {
    MakePlayers(4);
    PlayerRule(PrizeRule::OnlyOne, 0, 0);
    Highs(1, {290, 300, 800, 850});
    Highs(2, {250, 270, 700, 760});
    Highs(3, {240, 260, 690, 750});
    Highs(4, {230, 250, 680, 740});
    ComputeAwardPositions(league);
    // Settled in the order S-H, S-S, G-H, G-S: each leader already first elsewhere steps down.
    EXPECT_EQ(Holders(kSH, kMale, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(Holders(kSS, kMale, 1), (std::vector<int>{3}));
    EXPECT_EQ(Holders(kGH, kMale, 1), (std::vector<int>{4}));
    EXPECT_EQ(Holders(kGS, kMale, 1), (std::vector<int>{1}));
}

TEST_F(AwardPositions, HcpAndScratchRuleWithSeriesFirst) {
    MakePlayers(3);
    PlayerRule(PrizeRule::HcpAndScratch, 0, 1);
    Highs(1, {250, 200, 700, 500});
    Highs(2, {240, 260, 600, 510});
    Highs(3, {230, 250, 650, 520});
    ComputeAwardPositions(league);
    EXPECT_EQ(Holders(kSS, kMale, 1), (std::vector<int>{1})) << "first in G-S and S-S: he keeps the series";
    EXPECT_EQ(Holders(kGS, kMale, 1), (std::vector<int>{2}));
    EXPECT_EQ(Holders(kGH, kMale, 1), (std::vector<int>{2})) << "first in G-S and G-H: both kept";

    // Rules on but no handicap game bowled yet in a handicap league: nothing is settled.
    for (CPlayer* p : league.m_Players) p->m_GamesH = 0;
    ComputeAwardPositions(league);
    EXPECT_EQ(Holders(kGS, kMale, 1), (std::vector<int>{1}));
}

TEST_F(AwardPositions, TeamListsUnderTheTeamRule) {
    MakePlayers(1);
    LeagueBuilder(league).Teams(3, 1);
    const std::array<WORD, 4> highs[] = {
        {900, 1000, 2600, 2900}, {800, 950, 2500, 2800}, {850, 990, 2550, 2850}, {700, 900, 2400, 2700}};
    for (int t = 0; t < 4; ++t) league.FindTeam(static_cast<WORD>(t + 1))->m_TeamHighs = highs[t];
    league.FindTeam(3)->m_OmitFromHiStats = TRUE;
    const auto places = [&](int list) {
        std::vector<int> out;
        for (const CTeam* t : league.m_Teams) out.push_back(t->m_AwardPositions[static_cast<std::size_t>(list)]);
        return out;
    };

    ComputeAwardPositions(league);  // rules off: no exclusions
    EXPECT_EQ(places(AwardList::GameScratch), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(places(AwardList::SeriesHcap), (std::vector<int>{1, 2, 4, 3}));

    // Rule 1, scratch and game first: G-S, G-H, S-S, S-H; team 1 leads every list.
    league.m_pAwardRestrictions->m_RulesOn = 1;
    league.m_pAwardRestrictions->m_Options[0] = PrizeRule::GameAndSeries;
    ComputeAwardPositions(league);
    EXPECT_EQ(places(AwardList::GameScratch), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(places(AwardList::GameHcap), (std::vector<int>{4, 1, 3, 2})) << "first in G-S, so last here";
    EXPECT_EQ(places(AwardList::SeriesScratch), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(places(AwardList::SeriesHcap), (std::vector<int>{4, 1, 3, 2}));

    // Rule 3 with handicap first settles as rule 2 does: G-H, S-H, G-S, S-S.
    league.m_pAwardRestrictions->m_Options[0] = PrizeRule::OnlyOne;
    league.m_pAwardRestrictions->m_Options[1] = 1;
    ComputeAwardPositions(league);
    EXPECT_EQ(places(AwardList::GameHcap), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(places(AwardList::SeriesHcap), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(places(AwardList::GameScratch), (std::vector<int>{4, 3, 2, 1}));
    // Every other team leads a list already: the omitted team is left with place 1.
    EXPECT_EQ(places(AwardList::SeriesScratch), (std::vector<int>{4, 3, 1, 2}));
}

// ---- Average buster ----

TEST(AverageBuster, PointsPerGameAndByUnits) {
    League league;
    league.m_GamesPerMatch = 3;
    league.m_CurrentRound = 2;
    LeagueBuilder(league).Teams(2, 2).Fixture(2, 1, 2).Played(2, 1);
    LeagueBuilder(league).Lineup(2, 1, CFixture::kSideA, {1, 2}).Lineup(2, 1, CFixture::kSideB, {3, 4});
    LeagueBuilder(league).Scores(2, 1, CFixture::kSideA, 0, {215, 200, 185});
    LeagueBuilder(league).Scores(2, 1, CFixture::kSideA, 1, {250, 250, 250});
    CFixture& f = *league.FindFixture(2, 1);
    for (int g = 0; g < 3; ++g) f.m_Average[g][CFixture::kSideA][0] = f.m_Average[g][CFixture::kSideA][1] = 200;
    f.m_CountedA = TRUE;
    f.SlotFlags(CFixture::kSideA, 1) = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 0);
    f.m_DefaultedA = DefaultedGames::Game2;
    league.FindPlayer(2)->m_AvgBusterPosition = 9;

    ComputeAverageBusterPoints(league);
    EXPECT_EQ(league.FindPlayer(1)->m_AverageBusterPoints, 0) << "switched off";
    EXPECT_EQ(league.FindPlayer(2)->m_AvgBusterPosition, 9);

    league.m_AvgBusterPoints = {1, 1, 3, 2};  // per game: equal 1, over 3, under 2
    ComputeAverageBusterPoints(league);
    EXPECT_EQ(league.FindPlayer(1)->m_AverageBusterPoints, 3 - 2) << "game 2 was defaulted";
    EXPECT_EQ(league.FindPlayer(1)->m_RoundAverageBusterPoints, 1);
    EXPECT_EQ(league.FindPlayer(2)->m_AverageBusterPoints, 3) << "the blind game counts for nothing";
    EXPECT_EQ(league.FindPlayer(2)->m_AvgBusterPosition, 0);
    EXPECT_EQ(league.FindPlayer(3)->m_AverageBusterPoints, 0) << "side B was not counted in the pass";

    league.FindPlayer(1)->m_AverageBusterPoints = 0;
    league.FindPlayer(1)->m_RobotNumber = 1;
    league.m_AvgBusterPoints = {0, 0, 0, 0};
    league.m_AvgBusterUnits = 10;
    ComputeAverageBusterPoints(league);
    EXPECT_EQ(league.FindPlayer(1)->m_AverageBusterPoints, 0) << "robots score nothing";
    league.FindPlayer(1)->m_RobotNumber = 0;
    ComputeAverageBusterPoints(league);
    EXPECT_EQ(league.FindPlayer(1)->m_AverageBusterPoints, 1 - 1) << "15 / 10 and -15 / 10, truncated";
}

TEST(AverageBuster, RankingStopsAfter101Places) {
    League league;
    LeagueBuilder(league).Teams(24, 5);  // 120 bowlers
    int i = 0;
    for (CPlayer* p : league.m_Players) {
        p->m_AverageBusterPoints = 500 - i;
        p->m_RoundAverageBusterPoints = i < 37 ? i : -400;
        ++i;
    }
    league.FindPlayer(1)->m_Status |= PlayerStatus::Resigned;
    league.FindPlayer(2)->m_RobotNumber = 2;
    league.FindPlayer(3)->m_Status = 0;  // no group
    league.FindPlayer(4)->m_AverageBusterPoints = -400;
    league.FindPlayer(120)->m_AvgBusterPosition = 7;  // from an earlier ranking
    EXPECT_EQ(RankAverageBuster(league), 34) << "37 above -400, less the three left out";
    EXPECT_EQ(league.FindPlayer(5)->m_AvgBusterPosition, 1);
    EXPECT_EQ(league.FindPlayer(105)->m_AvgBusterPosition, 101);
    EXPECT_EQ(league.FindPlayer(106)->m_AvgBusterPosition, 0);
    EXPECT_EQ(league.FindPlayer(120)->m_AvgBusterPosition, 0);
    EXPECT_EQ(league.FindPlayer(4)->m_AvgBusterPosition, 0);
    EXPECT_EQ(league.FindPlayer(37)->m_RoundAvgBusterPosition, 1);

    for (CPlayer* p : league.m_Players) p->m_RoundAverageBusterPoints = 0;
    EXPECT_EQ(RankAverageBuster(league), 100) << "101 places handed out";
}

}  // namespace
