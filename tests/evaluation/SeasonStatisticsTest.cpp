#include <gtest/gtest.h>

#include "evaluation/SeasonStatistics.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
constexpr BYTE kVenue = 7;
constexpr BYTE kRound = 4;
// m_HighVenue and m_HighByGame entries.
constexpr int kGameScratch = 0;
constexpr int kGameHcap = 1;
constexpr int kSeriesHcap = 3;

// Round 4 of a three-game league at venue 7, both sides counted: team 1 (players 1-3) against team 2
// (players 4-6); players 7 to 9 are team 3's, free to stand in. Player 1 bowls 190, 210 and 180 with a
// handicap of 20 in each game; everybody starts the season with nothing.
class SeasonStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        league.m_HandicapLeague = TRUE;
        Show(league, TRUE);
        LeagueBuilder(league).Teams(3, 3).Fixture(kRound, 1, 2).Played(kRound, 1);
        LeagueBuilder(league).Lineup(kRound, 1, kA, {1, 2, 3}).Lineup(kRound, 1, kB, {4, 5, 6});
        LeagueBuilder(league).Scores(kRound, 1, kA, 0, {190, 210, 180});
        f = league.FindFixture(kRound, 1);
        f->m_VenueId = kVenue;
        f->m_CountedA = TRUE;
        f->m_CountedB = TRUE;
        for (int g = 0; g < 3; ++g) f->m_Handicap[g][kA][0] = 20;
    }
    CPlayer* Player(int number) { return league.FindPlayer(static_cast<WORD>(number)); }
    // Puts player `number` in one game of side A's first position.
    void Replace(int game, int number) {
        f->m_pPlayer[kA][game][0] = Player(number);
        f->PlayerId(game, kA, 0) = static_cast<WORD>(number);
    }
    void Substitute(int side, int game, int number, WORD score) {
        f->SlotFlags(side, 0) |= ForGame(FixtureSlotFlags::Substitute, game);
        f->m_pSubstitute[side][game][0] = Player(number);
        f->SubstituteId(game, side, 0) = static_cast<WORD>(number);
        f->m_SubstituteScore[game][side][0] = score;
    }

    League league;
    CFixture* f = nullptr;
};

// The same match taken two ways: with the league's improvement rule off nothing can latch, and a position
// one bowler bowled through is added in one walk; with it on, his first average may latch the rule's base,
// and his games are added one at a time. Both must give the same figures.
class SeasonStatisticsEitherWalk : public SeasonStatistics, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SeasonStatistics::SetUp();
        league.m_ImprovementGamesFlag = GetParam() ? 1 : 0;
    }
};

INSTANTIATE_TEST_SUITE_P(GameByGameOrTogether, SeasonStatisticsEitherWalk, ::testing::Bool());

TEST_P(SeasonStatisticsEitherWalk, HandicapCompetitionFiguresAndHighs) {
    AccumulatePlayerStats(league, f, Competition::Handicap);
    const CPlayer& p = *Player(1);
    EXPECT_EQ(p.m_PinsH, 580);
    EXPECT_EQ(p.m_HandicapPins, 640);
    EXPECT_EQ(p.m_GamesH, 3);
    EXPECT_EQ(p.m_Average, 193);
    EXPECT_EQ(p.m_HighGameScratch, 210);
    EXPECT_EQ(p.m_HighGameHcap, 230);
    EXPECT_EQ(p.m_HighSeriesScratch, 580);
    EXPECT_EQ(p.m_HighSeriesHcap, 640);
    for (int high = 0; high < 4; ++high) EXPECT_EQ(p.m_HighVenue[high], kVenue) << high;
    EXPECT_EQ(p.m_HighByGame[0][kGameHcap], 210);
    EXPECT_EQ(p.m_HighByGame[1][kGameHcap], 230);
    EXPECT_EQ(p.m_HighByGame[2][kGameHcap], 200);
    EXPECT_EQ(p.m_HighByGame[1][kGameScratch], 0) << "the scratch pass keeps those";
    EXPECT_EQ(p.m_PinsS, 0);
    // Due every round: his handicap from 193.
    EXPECT_EQ(p.m_Handicap, 5);
    EXPECT_EQ(p.m_HandicapRound, kRound);
    EXPECT_EQ(Player(4)->m_GamesH, 3) << "side B is added too";

    // A team-handicap league leaves the slot handicaps out of the series.
    league.m_TeamHandicap = TRUE;
    f->m_StatsAddedA = FALSE;
    Player(1)->m_HighSeriesHcap = 0;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(Player(1)->m_HighSeriesHcap, 580);
}

TEST_P(SeasonStatisticsEitherWalk, HighsAreRaisedOnlyByALargerValue) {
    CPlayer& p = *Player(1);
    p.m_HighGameScratch = 210;
    p.m_HighVenue[kGameScratch] = 3;
    p.m_HighSeriesHcap = 700;
    p.m_HighVenue[kSeriesHcap] = 3;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(p.m_HighVenue[kGameScratch], 3) << "an equal game keeps the earlier venue";
    EXPECT_EQ(p.m_HighSeriesHcap, 700);
    EXPECT_EQ(p.m_HighVenue[kSeriesHcap], 3);
    EXPECT_EQ(p.m_HighGameHcap, 230);
}

TEST_F(SeasonStatistics, ExcludedGameCountsButSetsNoHigh) {
    f->m_SlotFlagsA[0] = ForGame(ExcludeFromHighs, 1);
    AccumulatePlayerStats(league, f, Competition::Handicap);
    const CPlayer& p = *Player(1);
    EXPECT_EQ(p.m_PinsH, 580);
    EXPECT_EQ(p.m_GamesH, 3);
    EXPECT_EQ(p.m_HighGameScratch, 190);
    EXPECT_EQ(p.m_HighGameHcap, 210);
    EXPECT_EQ(p.m_HighByGame[1][kGameHcap], 0);
    EXPECT_EQ(p.m_HighSeriesScratch, 0);
    EXPECT_EQ(p.m_HighSeriesHcap, 0);
}

TEST_F(SeasonStatistics, NonQualifyingGameAddsNothingAndStopsTheSeries) {
    f->m_SlotFlagsA[0] = ForGame(NonQualifying, 1);
    AccumulatePlayerStats(league, f, Competition::Handicap);
    const CPlayer& p = *Player(1);
    EXPECT_EQ(p.m_PinsH, 370);
    EXPECT_EQ(p.m_HandicapPins, 410);
    EXPECT_EQ(p.m_GamesH, 2);
    EXPECT_EQ(p.m_HighGameScratch, 190);
    EXPECT_EQ(p.m_HighSeriesScratch, 0);

    // A defaulted game is not added either, but it does not stop the series.
    f->m_SlotFlagsA[0] = 0;
    f->m_StatsAddedA = FALSE;
    f->m_DefaultedA = DefaultedGames::Game3;
    Player(2)->m_GamesH = 0;
    f->m_Score[2][kA][1] = 150;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(Player(2)->m_GamesH, 2);
    EXPECT_EQ(Player(2)->m_HighSeriesScratch, 150);
}

TEST_F(SeasonStatistics, ABowlerReplacedAfterGameTwo) {
    Replace(2, 7);
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(Player(1)->m_GamesH, 2);
    EXPECT_EQ(Player(7)->m_GamesH, 1);
    EXPECT_EQ(Player(7)->m_PinsH, 180);
    EXPECT_EQ(Player(1)->m_HighSeriesScratch, 0);
    EXPECT_EQ(Player(7)->m_HighSeriesScratch, 0);
    // Both are brought up to date: 200 and 180.
    EXPECT_EQ(Player(1)->m_HandicapRound, kRound);
    EXPECT_EQ(Player(1)->m_Handicap, 0);
    EXPECT_EQ(Player(7)->m_HandicapRound, kRound);
    EXPECT_EQ(Player(7)->m_Handicap, 15);
}

TEST_F(SeasonStatistics, WhenHandicapsAreBroughtUpToDate) {
    struct Case {
        BYTE frequency;
        BYTE round;
        BOOL teamHandicap;
        bool due;
    };
    const Case cases[] = {
        {1, 3, FALSE, true}, {2, 3, FALSE, false}, {2, 4, FALSE, true}, {0, 4, FALSE, false}, {1, 4, TRUE, false},
    };
    for (const Case& c : cases) {
        league.m_RecalcFrequency = c.frequency;
        league.m_TeamHandicap = c.teamHandicap;
        f->m_Round = c.round;
        f->m_StatsAddedA = FALSE;
        f->m_StatsAddedB = FALSE;
        for (int n : {1, 4}) {
            Player(n)->m_HandicapRound = 0;
            Player(n)->m_Handicap = 99;
        }
        AccumulatePlayerStats(league, f, Competition::Handicap);
        EXPECT_EQ(Player(1)->m_HandicapRound, c.due ? c.round : 0) << int(c.frequency) << " " << int(c.round);
        EXPECT_EQ(Player(4)->m_Handicap != 99, c.due) << int(c.frequency) << " " << int(c.round);
    }
}

TEST_F(SeasonStatistics, EachSideIsAddedOncePerPass) {
    f->m_CountedB = FALSE;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(Player(1)->m_GamesH, 3);
    EXPECT_EQ(Player(4)->m_GamesH, 0) << "side B is not counted yet";
    EXPECT_FALSE(f->m_StatsAddedB);

    f->m_CountedB = TRUE;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(Player(1)->m_GamesH, 3);
    EXPECT_EQ(Player(4)->m_GamesH, 3);
}

TEST_P(SeasonStatisticsEitherWalk, ScratchCompetitionFiguresAndVenues) {
    Show(league, FALSE);
    Player(1)->m_Handicap = 44;
    AccumulatePlayerStats(league, f, Competition::Scratch);
    const CPlayer& p = *Player(1);
    EXPECT_EQ(p.m_PinsS, 580);
    EXPECT_EQ(p.m_GamesS, 3);
    EXPECT_EQ(p.m_PinsH, 0);
    EXPECT_EQ(p.m_VenuePinsS[kVenue], 580);
    EXPECT_EQ(p.m_VenueGamesS[kVenue], 3);
    EXPECT_EQ(p.m_HighGameScratch, 210);
    EXPECT_EQ(p.m_HighVenue[kGameScratch], kVenue);
    EXPECT_EQ(p.m_HighSeriesScratch, 580);
    EXPECT_EQ(p.m_HighGameHcap, 0);
    EXPECT_EQ(p.m_HighSeriesHcap, 0);
    EXPECT_EQ(p.m_HighByGame[1][kGameScratch], 210);
    EXPECT_EQ(p.m_HighByGame[1][kGameHcap], 0);
    EXPECT_EQ(p.m_Handicap, 44) << "no handicap is brought up to date";
    EXPECT_EQ(p.m_HandicapRound, 0);

    // Every venue id has its own figures; a match without a venue adds to none.
    for (BYTE venue : {BYTE(200), BYTE(0)}) {
        f->m_VenueId = venue;
        f->m_StatsAddedA = FALSE;
        AccumulatePlayerStats(league, f, Competition::Scratch);
    }
    EXPECT_EQ(p.m_VenuePinsS[200], 580);
    EXPECT_EQ(p.m_VenueGamesS[200], 3);
    EXPECT_EQ(p.m_VenuePinsS[0], 0);
    EXPECT_EQ(p.m_VenueGamesS[0], 0);
    EXPECT_EQ(p.m_GamesS, 9);
}

TEST_F(SeasonStatistics, RollingAverageIncludesTheGameJustAdded) {
    league.m_RecalcFrequency = 0;
    CPlayer& p = *Player(1);
    p.m_RollingAverage = TRUE;
    p.m_WindowSize = 2;
    p.m_WindowH = {100, 100};
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(p.m_WindowH, (QVector<WORD>{210, 180}));
    EXPECT_EQ(p.m_Average, 195);
}

// The 'Most Improved' base and the drop rule's reference take the average as it stood after the game that
// reached their count (two games: 200), not the average of the whole match (193).
TEST_F(SeasonStatistics, LatchedAveragesTakeTheGameThatReachesTheirCount) {
    league.m_RecalcFrequency = 0;
    league.m_ImprovementGamesCap = {2, 0};
    league.m_DropEnabled = TRUE;
    league.m_DropGamesToEstablish = 2;
    league.m_DropMaxPinsBelowAverage = 5;
    CPlayer& p = *Player(1);
    ASSERT_EQ(p.m_League, &league);
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(p.m_ImprovedBase, 2000);
    EXPECT_EQ(p.m_DropBaseAverage, 2000);
    EXPECT_EQ(p.m_Average, 195) << "193 raised to the floor of 200 less 5";

    // With the drop rule off the base still latches after game 2; the average is the match's.
    f->m_StatsAddedA = FALSE;
    league.m_DropEnabled = FALSE;
    for (int n : {1, 4}) {
        Player(n)->m_PinsH = Player(n)->m_GamesH = 0;
        Player(n)->m_ImprovedBase = 0;
    }
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(p.m_ImprovedBase, 2000);
    EXPECT_EQ(p.m_Average, 193);

    // A base already set, or locked, is left alone, and the average is the match's.
    f->m_StatsAddedA = FALSE;
    p.m_PinsH = p.m_GamesH = 0;
    p.m_ImprovedBase = 1500;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(p.m_ImprovedBase, 1500);
    EXPECT_EQ(p.m_Average, 193);
}

TEST_P(SeasonStatisticsEitherWalk, CountersStopAtTheirRange) {
    Player(1)->m_PinsH = 65500;
    Player(1)->m_HandicapPins = 5;
    f->m_Handicap[0][kA][0] = -200;
    AccumulatePlayerStats(league, f, Competition::Handicap);
    EXPECT_EQ(Player(1)->m_PinsH, 65535);
    EXPECT_EQ(Player(1)->m_HandicapPins, 230 + 200) << "the first game's -10 stops at 0";
}

TEST_F(SeasonStatistics, SubstituteInGameThree) {
    league.m_RecalcFrequency = 0;
    CPlayer& sub = *Player(7);
    sub.m_Handicap = 12;
    sub.m_Average = 170;
    Substitute(kA, 2, 7, 200);
    Substitute(kB, 2, 8, 150);
    AccumulateSubstituteStatsA(league, f, Competition::Handicap);

    EXPECT_EQ(sub.m_PinsH, 200);
    EXPECT_EQ(sub.m_HandicapPins, 212);
    EXPECT_EQ(sub.m_GamesH, 1);
    EXPECT_EQ(sub.m_CalcHighGameScratch, 200);
    EXPECT_EQ(sub.m_CalcHighGameHcap, 212);
    EXPECT_EQ(sub.m_CalcHighSeriesScratch, 200);
    EXPECT_EQ(sub.m_CalcHighSeriesHcap, 212);
    EXPECT_EQ(sub.m_HighGameScratch, 0) << "a substitute's games have their own highs";
    EXPECT_EQ(f->m_SubstituteHandicap[2][kA][0], 12);
    EXPECT_EQ(f->m_SubstituteAverage[2][kA][0], 170);
    // Brought up to date from his 200 although the frequency never is.
    EXPECT_EQ(sub.m_Handicap, 0);
    EXPECT_EQ(sub.m_HandicapRound, kRound);
    EXPECT_EQ(Player(8)->m_GamesH, 0) << "side B has a call of its own";
    EXPECT_EQ(Player(1)->m_GamesH, 0) << "the regular bowler is not touched here";

    AccumulateSubstituteStatsB(league, f, Competition::Handicap);
    EXPECT_EQ(Player(8)->m_PinsH, 150);
}

TEST_F(SeasonStatistics, OneSubstitutesGamesAtAPositionMakeHisSeries) {
    Show(league, FALSE);
    CPlayer& sub = *Player(7);
    sub.m_Handicap = 12;
    Substitute(kA, 1, 7, 200);
    Substitute(kA, 2, 7, 180);
    Substitute(kA, 0, 8, 150);
    AccumulateSubstituteStatsA(league, f, Competition::Scratch);

    EXPECT_EQ(sub.m_PinsS, 380);
    EXPECT_EQ(sub.m_GamesS, 2);
    EXPECT_EQ(sub.m_CalcHighGameScratch, 200);
    EXPECT_EQ(sub.m_CalcHighSeriesScratch, 380);
    EXPECT_EQ(Player(8)->m_CalcHighSeriesScratch, 150);
    EXPECT_EQ(sub.m_CalcHighSeriesHcap, 0) << "the scratch pass has no handicap highs";
    EXPECT_EQ(sub.m_PinsH, 0);
    EXPECT_EQ(sub.m_Handicap, 12);
    EXPECT_EQ(f->m_SubstituteHandicap[1][kA][0], 12);
}

}  // namespace
