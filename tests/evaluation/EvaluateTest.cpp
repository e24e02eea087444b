/*
 * Runs the season evaluation over a small calendar league of six rounds and checks what it writes
 * back into teams, bowlers, matches and the league's own tables. Most tests change a setting or a
 * match, run an evaluation or a season reset, then read the totals from the same league object, so
 * the later steps of a test build on the state the earlier ones left. The split and junior
 * category tests need no evaluation: they call the League method directly on a league of their
 * own.
 */
#include <gtest/gtest.h>

#include "evaluation/CalendarLeague.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CJuniorCategory.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/PlayerStatus.h"
#include "support/Showing.h"

namespace {

// Gives these tests a suite name of their own; the league and the helpers come from
// CalendarLeague.
class EvaluationDriver : public CalendarLeague {};

// The competition shown must not decide which totals are filled. A scratch-only league is
// evaluated once under each value of the switch: the scratch totals come out the same, the
// handicap totals stay at 0, and the switch ends where it began.
TEST_F(EvaluationDriver, EachCompetitionIsEvaluatedAndTheSwitchRestored) {
    for (BOOL before : {FALSE, TRUE}) {
        SCOPED_TRACE(before);
        league.m_HandicapLeague = FALSE;
        Show(league, before);
        Evaluate(league);
        EXPECT_EQ(league.m_HandicapCompetition, before);
        EXPECT_EQ(Team(1).m_SeasonGamesS, 6 * kGames);
        EXPECT_EQ(Team(1).m_SeasonGamesH, 0);
        EXPECT_EQ(Team(1).m_PinsH, 0u);
        EXPECT_EQ(Player(1).m_GamesH, 0);
        EXPECT_EQ(Player(1).m_GamesS, 6 * kGames);
    }
    // The league still holds the scratch totals of the loop. Turned into a handicap-only league,
    // it must have them back at 0 after the next evaluation, not merely left unchanged.
    league.m_HandicapLeague = TRUE;
    league.m_ScratchLeague = FALSE;
    Evaluate(league);
    EXPECT_EQ(league.m_HandicapCompetition, TRUE);
    EXPECT_EQ(Team(1).m_SeasonGamesS, 0);
    EXPECT_EQ(Player(1).m_GamesH, 6 * kGames);
}

// The corrected round is written back to the league, and the evaluation stops there: one match of
// kGames games counts, not the six of the whole calendar.
TEST_F(EvaluationDriver, RoundZeroIsEvaluatedAsRoundOne) {
    league.m_CurrentRound = 0;
    Evaluate(league);
    EXPECT_EQ(league.m_CurrentRound, 1);
    EXPECT_EQ(Team(1).m_SeasonGamesH, kGames);
}

TEST_F(EvaluationDriver, TheSeasonResetStartsFromTheEnteringAverage) {
    // Evaluating first gives the reset something to clear; on a fresh league the zeros below would
    // prove nothing.
    Evaluate(league);
    Player(2).m_Status |= PlayerStatus::IgnoreEnteringAverage;
    // Three exceptions to the plain case of player 1: an entering average that may not be used, a
    // stored improved base that goes before the entering average, and a locked base that is not
    // filled from it.
    Player(3).m_StoredImprovedBase = 1750;
    Player(4).m_ImprovedBaseLocked = TRUE;
    league.m_RollingAverage = TRUE;
    league.m_RollingAverageGames = 9;
    ResetSeasonStatistics(league);

    const CPlayer& p = Player(1);
    // One sum covers six totals: a leftover in one of them makes it differ from 0.
    EXPECT_EQ(p.m_GamesH + p.m_GamesS + p.m_PinsH + p.m_PinsS + p.m_HighGameScratch + p.m_HighSeriesHcap, 0);
    EXPECT_EQ(p.m_EnteringAverage, kEnteringAverage);
    EXPECT_EQ(p.m_Average, 180);
    EXPECT_EQ(p.m_StartAverage, 180.0);
    EXPECT_EQ(p.m_Handicap, 15);
    EXPECT_EQ(p.m_ImprovedBase, kEnteringAverage);
    // The rolling average switch and its window are copied from the league to the bowler by the
    // reset, so they have to be set on the league before it runs.
    EXPECT_TRUE(p.m_RollingAverage);
    EXPECT_EQ(p.m_WindowSize, 9);
    EXPECT_EQ(p.m_League, &league);

    const CPlayer& ignored = Player(2);
    EXPECT_EQ(ignored.m_EnteringAverage, kEnteringAverage) << "kept, only not used";
    EXPECT_EQ(ignored.m_Average, 0);
    EXPECT_EQ(ignored.m_StartAverage, 0.0);
    EXPECT_EQ(ignored.m_Handicap, 0);
    EXPECT_EQ(Player(3).m_ImprovedBase, 1750);
    EXPECT_EQ(Player(4).m_ImprovedBase, 0);

    for (const CTeam* team : league.m_Teams) {
        EXPECT_EQ(team->m_GamesH + team->m_SeasonGamesS + team->m_WonH + team->m_LostS + team->m_PinsAgainstH, 0);
        // The extra parentheses keep the comma of the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ(team->m_TeamHighs, (std::array<WORD, 4>{}));
    }

    // Handicaps wait for the scratch games: nobody starts the season with one.
    league.m_ScratchGamesBeforeHandicap = 3;
    // After a reset the bowler has no games, which is below the three required, so the 15 seen
    // above becomes 0.
    ResetSeasonStatistics(league);
    EXPECT_EQ(Player(1).m_Handicap, 0);
}

// A bowler's venue figures are worked out afresh: a venue taken off its matches leaves nothing behind.
TEST_F(EvaluationDriver, VenueFiguresStartAgainAtEveryEvaluation) {
    // The venue number is also the index into the bowler's venue arrays, so this match's games
    // land in entry 9.
    F(1, 1).m_VenueId = 9;
    EvaluateTo(1);
    EXPECT_EQ(Player(1).m_VenuePinsS[9], kGames * kScore);
    EXPECT_EQ(Player(1).m_VenueGamesS[9], kGames);

    F(1, 1).m_VenueId = 0;
    EvaluateTo(1);
    EXPECT_EQ(Player(1).m_VenuePinsS[9], 0);
    EXPECT_EQ(Player(1).m_VenueGamesS[9], 0);
}

// The table has two halves. Entry d holds the number of teams in division d, entry 16 + d the
// number of teams in the divisions before it. With divisions 1, 1, 2, 3 the counts are 2, 1, 1 and
// the running totals 0, 2, 3, then 4 after division 3.
TEST_F(EvaluationDriver, DivisionTablesCountTeamsAndTheTeamsBefore) {
    league.m_Divisions = TRUE;
    const BYTE divisions[] = {1, 1, 2, 3};
    for (int t = 0; t < 4; ++t) Team(t + 1).m_Division = divisions[t];
    Evaluate(league);
    // A reference, so the checks further down see the tables as each later evaluation leaves them.
    const auto& tables = league.m_DivisionTables;
    EXPECT_EQ((std::array{tables[1], tables[2], tables[3]}), (std::array<BYTE, 3>{2, 1, 1}));
    EXPECT_EQ((std::array{tables[17], tables[18], tables[19]}), (std::array<BYTE, 3>{0, 2, 3}));
    EXPECT_EQ(tables[20], 4);

    // A division beyond the tables is left out of them; off, the tables are empty.
    Team(4).m_Division = 40;
    // Team 4 was the only team of division 3. Without it that count is 0, so the total before
    // division 4 stays at 3, the same as before division 3.
    Evaluate(league);
    EXPECT_EQ(tables[19], 3);
    EXPECT_EQ(tables[20], 3);
    league.m_Divisions = FALSE;
    Evaluate(league);
    EXPECT_EQ(tables, (std::array<BYTE, 32>{}));
}

TEST_F(EvaluationDriver, RecalculateAsOfDateBeforeTheFirstRoundCountsNothing) {
    // Fills the totals, so that the zeros below show they were cleared; average and handicap go
    // back to their starting values, not to 0.
    Evaluate(league);
    ResetSeasonStatistics(league);
    RecalculateAsOfDate(league, RoundDate(1) - CTimeSpan(1, 0, 0, 0), Competition::Handicap);
    EXPECT_FALSE(league.m_AsOfCutoff);
    EXPECT_EQ(Player(1).m_GamesH, 0);
    EXPECT_EQ(Player(1).m_Average, 180);
    EXPECT_EQ(Player(1).m_Handicap, 15);
    EXPECT_EQ(Team(1).m_GamesH, 0);
}

// On round 5's date: rounds 1 to 5 are passed and the sides bowled before that date count, a side of
// round 5 pre-bowled two days early among them; the sides bowled on the night do not.
TEST_F(EvaluationDriver, RecalculateAsOfDateOnARoundsDateCountsTheSidesBowledBefore) {
    // Side A of round 5 gets a date before the cutoff while side B keeps the night itself. The two
    // sides of one match are therefore counted separately: team 1 has five rounds, team 3 only
    // four.
    BowlSide(5, 1, kA, RoundDate(5) - CTimeSpan(2, 0, 0, 0));
    Score(3, 1, kA, 200);
    ResetSeasonStatistics(league);
    RecalculateAsOfDate(league, RoundDate(5), Competition::Handicap);
    EXPECT_FALSE(league.m_AsOfCutoff);
    EXPECT_TRUE(league.m_SeasonComplete);
    EXPECT_EQ(Team(1).m_GamesH, 5 * kGames);
    EXPECT_EQ(Team(3).m_GamesH, 4 * kGames);
    EXPECT_TRUE(F(5, 1).m_CountedA);
    EXPECT_FALSE(F(5, 1).m_CountedB);
    EXPECT_EQ(Player(3).m_GamesH, 4 * kGames);
    EXPECT_EQ(Player(1).m_GamesH, 5 * kGames);
    // (12 x 180 + 3 x 200) / 15 = 2760 / 15 = 184.
    EXPECT_EQ(Player(1).m_Average, 184) << "12 games of 180 and 3 of 200";
    EXPECT_EQ(Team(1).m_GamesS, 0) << "only the competition shown";
}

TEST_F(EvaluationDriver, AByeMatchIsFinishedWithoutCountingAnything) {
    LeagueBuilder(league).ByeTeam().Fixture(1, 1, 5);
    // Relies on the builder adding the new match at the end of the list.
    CFixture& bye = *league.m_Fixtures.GetTail();
    // Only side A is marked as played; the evaluation has to complete side B itself. Team 1 also
    // keeps its six matches' worth of games, although it now has a seventh fixture.
    bye.m_PlayedA = 1;
    bye.m_DatePlayedA = RoundDate(1);
    Evaluate(league);
    EXPECT_TRUE(bye.m_PlayedB && bye.m_CountedA && bye.m_CountedB);
    EXPECT_TRUE(bye.m_ScratchPointsDone && bye.m_HandicapPointsDone);
    EXPECT_EQ(Team(1).m_SeasonGamesH, 6 * kGames);
    EXPECT_EQ(Team(5).m_SeasonGamesH + Team(5).m_GamesAgainstS, 0);
}

TEST_F(EvaluationDriver, FixturesAreCountedPerRoundWithAndWithoutByeTeams) {
    // Round 2 gains two fixtures on top of its own two. The one against the BYE team counts as a
    // fixture but not as a match, which gives 4 and 3.
    LeagueBuilder(league).ByeTeam().Fixture(2, 5, 1).Fixture(2, 2, 99);
    league.CountFixturesPerRound();
    EXPECT_EQ(league.m_FixturesPerRound[1], 2);
    EXPECT_EQ(league.m_MatchesPerRound[1], 2);
    EXPECT_EQ(league.m_FixturesPerRound[2], 4);
    EXPECT_EQ(league.m_MatchesPerRound[2], 3) << "a team number that names no team is no BYE";
    EXPECT_EQ(league.m_FixturesPerRound[7], 0);

    // The counts are bytes: a larger round stays at the most a byte holds.
    for (int i = 0; i < 300; ++i) LeagueBuilder(league).Fixture(9, 1, 2);
    // Without the limit, 300 would wrap round in a byte to 300 - 256 = 44.
    league.CountFixturesPerRound();
    EXPECT_EQ(league.m_FixturesPerRound[9], 255);
}

TEST_F(EvaluationDriver, RoundDatesComeFromTheFirstFixtureOfTheRound) {
    CTime date;
    league.GetRoundDate(3, date);
    EXPECT_EQ(date, RoundDate(3));
    league.GetRoundDate(7, date);
    // A round that has no fixture gets a date 100 days after that of the last round, here round 6.
    EXPECT_EQ(date, RoundDate(6) + CTimeSpan(100, 0, 0, 0));
    league.m_Fixtures.RemoveAll();
    league.GetRoundDate(1, date);
    // The variable still held a date from the call before, so this shows that an empty calendar
    // overwrites it with the empty time.
    EXPECT_EQ(date, CTime());
}

// The count has two independent sources: the set entries among the first twelve start rounds, and
// the legacy count. Each is added only while its own switch is on: 3, then 3 + 2 = 5, then 2
// alone.
TEST(SplitSeasonState, CountsTheSplitsThatAreSet) {
    League league;
    league.UpdateSplitSeasonState();
    EXPECT_FALSE(league.m_SplitsActive);
    EXPECT_EQ(league.m_NumSplits, 0);

    league.m_SplitsEnabled = TRUE;
    league.m_SplitStartRounds[0] = 1;
    league.m_SplitStartRounds[2] = 10;
    league.m_SplitStartRounds[11] = 30;
    league.m_SplitStartRounds[12] = 40;  // beyond the twelve of the settings page
    league.UpdateSplitSeasonState();
    EXPECT_TRUE(league.m_SplitsActive);
    EXPECT_EQ(league.m_NumSplits, 3) << "a zero entry does not end the count";

    league.m_LegacySplits = TRUE;
    league.m_LegacySplitCount = 2;
    league.UpdateSplitSeasonState();
    EXPECT_EQ(league.m_NumSplits, 5);
    league.m_SplitsEnabled = FALSE;
    league.UpdateSplitSeasonState();
    EXPECT_EQ(league.m_NumSplits, 2);
}

// Four bowlers of one team, all juniors with the same date of birth. They start with category 9
// and the name "Before", which no category here has, so a bowler who was passed over can be told
// from one who was given 0.
class JuniorCategories : public ::testing::Test {
protected:
    void SetUp() override {
        LeagueBuilder(league).Teams(1, 4);
        AddCategory(1, "Under 11", 1, 10);
        AddCategory(2, "11 to 14", 11, 14);
        // Overlaps both others and is added last: ages 9 to 14 fit it too, so it is picked only if
        // the order of the list is ignored or the age is above 14.
        AddCategory(3, "Overlapping", 9, 18);
        for (CPlayer* p : league.m_Players) {
            p->m_Status = PlayerStatus::Junior | PlayerStatus::Male;
            p->m_BirthDay = 1;
            p->m_BirthMonth = 3;
            p->m_BirthYear = 2010;
            p->m_JuniorCategory = 9;
            p->m_JuniorCategoryName = QStringLiteral("Before");
        }
    }
    void AddCategory(WORD id, const char* name, BYTE minAge, BYTE maxAge) {
        auto* c = league.m_JuniorCategories.Emplace<CJuniorCategory>();
        c->m_Id = id;
        c->m_Name = QString::fromLatin1(name);
        c->m_MinAge = minAge;
        c->m_MaxAge = maxAge;
    }
    // The result of the search is dereferenced unchecked, so the number must belong to a bowler of
    // this league.
    CPlayer& Player(int number) { return *league.FindPlayer(static_cast<WORD>(number)); }

    League league;
};

struct AgeCase {
    int year, month, day;
    int category;
};

// Born 1 March 2010: 11 on 31 August 2020, 10 on 1 March 2020, 11 on 28 February 2021.
TEST_F(JuniorCategories, TheAgeOfTheExamplesPicksTheFirstCategoryThatFits) {
    // 2 March 2024, one day after the fourteenth birthday, expects category 3. An age of 14 would
    // still fit category 2, so a year of age that has begun counts in full. In 2040 he is too old
    // for all three and gets 0.
    const AgeCase cases[] = {{2020, 8, 31, 2}, {2020, 3, 1, 1}, {2021, 2, 28, 2}, {2024, 3, 2, 3}, {2040, 1, 1, 0}};
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        league.m_JuniorAgeDate = CTime(c.year, c.month, c.day, 12, 0, 0);
        league.AssignJuniorCategories();
        EXPECT_EQ(Player(1).m_JuniorCategory, c.category);
        if (c.category == 0) {
            EXPECT_EQ(Player(1).m_JuniorCategoryName, QStringLiteral("No Cat. for Age."));
        }
    }
}

TEST_F(JuniorCategories, OnlyActiveJuniorsAreGivenACategory) {
    league.m_JuniorAgeDate = CTime(2020, 8, 31, 12, 0, 0);
    Player(1).m_BirthDay = 0;  // no date of birth: no age
    Player(2).m_Status = PlayerStatus::Male;
    // Player 3 is still a junior but has resigned, and player 4 is a robot; either is enough to be
    // passed over.
    Player(3).m_Status |= PlayerStatus::Resigned;
    Player(4).m_RobotNumber = 1;
    league.AssignJuniorCategories();
    EXPECT_EQ(Player(1).m_JuniorCategory, 0);
    EXPECT_EQ(Player(1).m_JuniorCategoryName, QStringLiteral("No Cat. for Age."));
    for (int n : {2, 3, 4}) {
        EXPECT_EQ(Player(n).m_JuniorCategory, 9) << n;
        EXPECT_EQ(Player(n).m_JuniorCategoryName, QStringLiteral("Before")) << n;
    }

    league.m_JuniorCategories.RemoveAll();
    // Set to something other than 0 again, so that the 0 below must come from this call.
    Player(1).m_JuniorCategory = 5;
    league.AssignJuniorCategories();
    // With no categories left no junior keeps one that is gone.
    EXPECT_EQ(Player(1).m_JuniorCategory, 0);
    EXPECT_EQ(Player(1).m_JuniorCategoryName, QStringLiteral("No Cat. for Age."));
    EXPECT_EQ(Player(2).m_JuniorCategory, 9) << "not a junior: untouched";
}

}  // namespace
