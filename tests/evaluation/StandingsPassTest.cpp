/*
 * Runs the season evaluation over a small league with known dates and scores and checks what it
 * leaves on teams, bowlers and fixtures. A side counts in the window that holds the date it was
 * bowled, whatever its round, and match points wait until both sides are in. A test first changes
 * dates, scores or league settings, then evaluates to a round, then reads the figures; changes
 * made after an evaluation show only after the next one. Evaluating again starts the figures
 * afresh, which lets one test run several cases or step back to an earlier round.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "evaluation/CalendarLeague.h"
#include "evaluation/Evaluate.h"
#include "evaluation/Standings.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"

namespace {

using FixtureSlotFlags::Blind;
using FixtureSlotFlags::ForGame;

// Unless a test changes them, four teams of two bowlers meet over six rounds, two matches a round
// and three games a match, with scores of 180 and handicaps of 15. Expected values are written
// from that base, so a change to the base league moves most of them.
class StandingsPass : public CalendarLeague {};

// Team 2 bowls its round-1 match (side B, postponed a week) and its round-2 match (side A) at the same
// time. The older side B goes first, so the round-2 match already sees the averages it left.
TEST_F(StandingsPass, PostponedSideCountsInItsWindowAndGoesBeforeASideAtTheSameTime) {
    BowlSide(1, 1, kB, RoundDate(2));
    Score(1, 1, kB, 190);

    EvaluateTo(1);
    EXPECT_TRUE(F(1, 1).m_CountedA);
    EXPECT_FALSE(F(1, 1).m_CountedB) << "bowled when round 1's window closed";
    EXPECT_EQ(Team(1).m_SeasonGamesH, kGames);
    EXPECT_EQ(Team(2).m_SeasonGamesH, 0);
    EXPECT_EQ(Team(1).m_WonS + Team(1).m_LostS, 0) << "no points until both sides are in";
    EXPECT_FALSE(F(1, 1).m_ScratchPointsDone);

    // Round 1's match is settled only now: team 1 loses the whole of its scratch points, then ties
    // round 2 for 5 each, which gives 5 won and a full match plus 5 lost.
    EvaluateTo(2);
    EXPECT_EQ(Team(2).m_SeasonGamesH, 2 * kGames);
    EXPECT_EQ(F(1, 1).m_ScratchPointsB, kMatchMaximum) << "190s beat 180s";
    EXPECT_EQ(Team(1).m_WonS, 5) << "round 2's tie only";
    EXPECT_EQ(Team(1).m_LostS, kMatchMaximum + 5);
    EXPECT_EQ(Team(2).m_WonS, kMatchMaximum + 5);

    // Team 2's round-2 cells carry the 190 average and its handicap, (200 - 190) x 75%.
    CFixture& second = F(2, 2);
    EXPECT_EQ(second.m_Average[0][kA][0], 190);
    // (200 - 190) x 75% is 7.5, and the fraction is dropped.
    EXPECT_EQ(second.m_Handicap[0][kA][0], 7);
    EXPECT_EQ(second.m_Handicap[0][kB][0], 15) << "team 4 still on (200 - 180) x 75%";
    // 187 a slot against 195: team 4 takes the handicap match, after a tie in round 1.
    EXPECT_EQ(Team(4).m_WonH, 5 + kMatchMaximum);
}

TEST_F(StandingsPass, SidesAreCountedOnlyUntilHundredDaysAfterTheLastRound) {
    // The last window closes exactly 100 days after round 6's date and excludes that moment: 99
    // days is in, 100 is out.
    BowlSide(6, 1, kB, RoundDate(6) + CTimeSpan(99, 0, 0, 0));
    BowlSide(6, 2, kB, RoundDate(6) + CTimeSpan(100, 0, 0, 0));
    EvaluateTo(6);
    EXPECT_TRUE(F(6, 1).m_CountedB);
    EXPECT_EQ(Team(4).m_SeasonGamesH, 6 * kGames);
    EXPECT_FALSE(F(6, 2).m_CountedB);
    EXPECT_EQ(Team(3).m_SeasonGamesS, 5 * kGames);
    EXPECT_FALSE(F(6, 2).m_HandicapPointsDone);
    // Team 2's round-6 opponents were bowled too late, so that match shares out no points and five
    // matches remain.
    EXPECT_EQ(Team(2).m_WonS + Team(2).m_LostS, 5 * kMatchMaximum);

    // A side pre-bowled before its round's window is counted in the window of the day it bowled.
    BowlSide(3, 1, kA, RoundDate(2) + CTimeSpan(1, 0, 0, 0));
    // Going back from round 6 to round 2 must not keep the later games: team 1 is left with rounds
    // 1 and 2 and the side it bowled early, three sides in all.
    EvaluateTo(2);
    EXPECT_TRUE(F(3, 1).m_CountedA);
    EXPECT_EQ(Team(1).m_SeasonGamesS, 3 * kGames);
}

TEST_F(StandingsPass, ASplitClearsTheTeamFiguresOfTheCompetition) {
    league.m_SplitsEnabled = TRUE;
    league.m_SplitStartRounds[0] = 1;
    league.m_SplitStartRounds[1] = 4;
    league.UpdateSplitSeasonState();
    // The second split starts at round 4, so the split figures hold rounds 4 to 6 while the season
    // figures hold all six. Team pinfall is 3 rounds x 3 games x 2 bowlers x 180 = 3240.
    EvaluateTo(6);
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        const CTeam& team = Team(t);
        EXPECT_EQ(team.m_GamesH, 3 * kGames);
        EXPECT_EQ(team.m_GamesS, 3 * kGames);
        EXPECT_EQ(team.m_SeasonGamesH, 6 * kGames) << "season games run on";
        EXPECT_EQ(team.m_WonH + team.m_LostH, 3 * kMatchMaximum);
        EXPECT_EQ(team.m_PinsS, 3u * kGames * 2 * kScore);
        EXPECT_EQ(team.m_PinsAgainstS, 3 * kGames * 2 * kScore);
    }
    EXPECT_EQ(Player(1).m_GamesH, 6 * kGames) << "the bowlers keep their season";

    // With this setting the split clears the bowlers as well, leaving 9 of their 18 games.
    league.m_ResetPlayerStatsEachSplit = TRUE;
    EvaluateTo(6);
    EXPECT_EQ(Player(1).m_GamesH, 3 * kGames);
    EXPECT_EQ(Player(1).m_GamesS, 3 * kGames);
}

TEST_F(StandingsPass, AFilledVacancyStartsFromItsStartRoundAndPoints) {
    CTeam& vacancy = Team(3);
    vacancy.m_StartRound = 4;
    vacancy.m_StartPointsWon = 10;
    vacancy.m_StartPointsLost = 4;
    Score(2, 1, kB, 290);  // before the start: dropped, high game and all
    // These are team 3's sides in rounds 4 to 6. At 250 a game they beat 180 and 180 with
    // handicap, so the team wins each match outright in both competitions.
    for (auto [round, match, side] : {std::tuple{4, 2, kA}, {5, 1, kB}, {6, 2, kB}}) Score(round, match, side, 250);

    EvaluateTo(6);
    EXPECT_EQ(vacancy.m_GamesH, 3 * kGames);
    EXPECT_EQ(vacancy.m_GamesS, 3 * kGames);
    EXPECT_EQ(vacancy.m_SeasonGamesS, 6 * kGames);
    EXPECT_EQ(vacancy.m_WonS, 10 + 3 * kMatchMaximum);
    EXPECT_EQ(vacancy.m_LostS, 4);
    EXPECT_EQ(vacancy.m_WonH, 10 + 3 * kMatchMaximum);
    EXPECT_EQ(vacancy.m_LostH, 4);
    EXPECT_EQ(vacancy.m_PinsS, 3u * kGames * 2 * 250);
    // The 290s of round 2 would make this 580 if the rounds before the start still counted.
    EXPECT_EQ(vacancy.m_TeamHighs[0], 2 * 250);
    EXPECT_EQ(vacancy.m_TeamHighs[2], 2 * 3 * 250);
}

struct FrequencyCase {
    BYTE frequency;
    // The handicap expected in player 1's cells of rounds 2 and 4, and the one he holds after
    // round 4.
    int round2Cell, round4Cell, final;
};

// Player 1 bowls 150 in rounds 1 to 3 and 210 in round 4: average 150 after round 3 (handicap
// (200 - 150) x 75% = 37) and 165 after round 4 (26); his entering 180 gives 15.
TEST_F(StandingsPass, HandicapsAreBroughtUpToDateAtTheRecalculationFrequency) {
    // At frequency 1 he is updated after each round, so round 2 already has 37. At 3 the update
    // comes after round 3: round 2 keeps 15, round 4 has 37, and round 4's own scores change
    // nothing yet. At 0 he stays on 15.
    const FrequencyCase cases[] = {{1, 37, 37, 26}, {3, 15, 37, 37}, {0, 15, 15, 15}};
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(int(c.frequency));
        league.m_RecalcFrequency = c.frequency;
        for (int round = 1; round <= 4; ++round)
            for (int g = 0; g < kGames; ++g) F(round, 1).m_Score[g][kA][0] = round < 4 ? 150 : 210;
        EvaluateTo(4);
        EXPECT_EQ(F(2, 1).m_Handicap[0][kA][0], c.round2Cell);
        EXPECT_EQ(F(4, 1).m_Handicap[2][kA][0], c.round4Cell);
        // A cell keeps the handicap the game was bowled with, so an update after round 4 shows on
        // the player and not in round 4's cells.
        EXPECT_EQ(Player(1).m_Handicap, c.final);
    }
}

TEST_F(StandingsPass, BlindSlotsAreScoredByTheRulesAndCounted) {
    // Player 2 is blind in game 3 of round 2: the default flat blind, 120 with 150 gross. Team 3 has
    // not bowled yet, so no match points rework the cells.
    F(2, 1).SlotFlags(kA, 1) |= ForGame(Blind, 2);
    Unplayed(2, 1, kB);
    EvaluateTo(2);
    const CFixture& f = F(2, 1);
    EXPECT_EQ(f.m_Score[2][kA][1], 120);
    EXPECT_EQ(f.m_Average[2][kA][1], 120);
    // The handicap fills the blind up to its gross, 150 - 120 = 30; by the bowlers' formula an
    // average of 120 would give 60.
    EXPECT_EQ(f.m_Handicap[2][kA][1], 30);
    EXPECT_EQ(f.m_TeamAverageA[2], kScore + 120);
    EXPECT_EQ(Team(1).m_BlindGamesH, 1);
    EXPECT_EQ(Team(1).m_BlindGamesS, 1);
    EXPECT_EQ(Player(2).m_BlindGamesH, 1);
    EXPECT_EQ(Player(2).m_GamesH, 2 * kGames - 1) << "a blind game is not the bowler's";
    // Two rounds of 2 bowlers x 3 games make 12 slots; the blind one drops out, leaving 11 x 180.
    EXPECT_EQ(Team(1).m_PinsS, (4u * kGames - 1) * kScore) << "nor part of the team's pinfall";
    EXPECT_EQ(Team(1).m_SeasonGamesS, 2 * kGames) << "the team still bowled the game";

    // Bowling again ends the run when only sequential blinds count.
    EvaluateTo(3);
    // The player's count is a run and returns to 0 once he bowls; the team's count is a total and
    // keeps the blind of round 2.
    EXPECT_EQ(Player(2).m_BlindGamesH, 0);
    EXPECT_EQ(Team(1).m_BlindGamesH, 1);
}

struct DefaultCase {
    BOOL robotPlays;
    BOOL countDefaulted;
    WORD blindScore;  // the blind-marked slot
    int blindAverage, blindHandicap;
    int average, handicap;  // the other slot, whose entered score stays
    // Expected both for team 4's games and for team 2's games against, which must agree whether or
    // not a defaulted game counts.
    WORD games;
};

TEST_F(StandingsPass, ADefaultedGameHasNoCellsUnlessTheRobotBowlsIt) {
    league.m_ScratchLeague = FALSE;  // the scratch pass leaves a defaulted game's cells to the bowler
    CRobot& robot = *league.GetRobot(1);
    robot.m_Average = 140;
    // The robot's handicap makes up the flat gross: 160 - 140 = 20, the value expected in the
    // blind slot when it plays.
    robot.m_FlatGross = 160;
    const DefaultCase cases[] = {
        {FALSE, FALSE, 120, 120, 30, 0, 0, 2 * kGames - 1},
        {FALSE, TRUE, 120, 120, 30, 0, 0, 2 * kGames},
        {TRUE, FALSE, 140, 140, 20, kScore, 15, 2 * kGames - 1},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "robot " << c.robotPlays << ", count " << c.countDefaulted);
        league.m_PlayRobotIfOpponentsDefault = c.robotPlays;
        league.m_CountDefaultedGames = c.countDefaulted;
        CFixture& f = F(2, 2);  // team 4 defaults game 3, its first slot marked blind; team 2 yet to bowl
        Unplayed(2, 2, kA);
        f.m_DefaultedB = DefaultedGames::Game3;
        f.SlotFlags(kB, 0) |= ForGame(Blind, 2);
        // A score unlike any other here, so an overwritten cell shows. It has to survive in each
        // case, even where the average and handicap beside it become 0.
        f.m_Score[2][kB][1] = 77;
        EvaluateTo(2);
        EXPECT_EQ(f.m_Score[2][kB][0], c.blindScore);
        EXPECT_EQ(f.m_Average[2][kB][0], c.blindAverage);
        EXPECT_EQ(f.m_Handicap[2][kB][0], c.blindHandicap);
        EXPECT_EQ(f.m_Score[2][kB][1], 77);
        EXPECT_EQ(f.m_Average[2][kB][1], c.average);
        EXPECT_EQ(f.m_Handicap[2][kB][1], c.handicap);
        EXPECT_EQ(Team(4).m_GamesH, c.games);
        // Team 2's own side of this match is unplayed, so its games against are added when team
        // 4's side is counted.
        EXPECT_EQ(Team(2).m_GamesAgainstH, c.games);
        EXPECT_EQ(Team(4).m_BlindGamesH, 0) << "a defaulted game is no blind game";
    }
}

TEST_F(StandingsPass, AWithdrawnTeamDefaultsEveryGameAfterItsLastRound) {
    Team(4).m_Folded = TRUE;
    Team(4).m_ScoreToRound = 4;
    EvaluateTo(6);
    const CFixture& after = F(5, 2);
    EXPECT_EQ(after.m_DefaultedB, DefaultedGames::Game1 | DefaultedGames::Game2 | DefaultedGames::Game3);
    for (int g = 0; g < kGames; ++g) EXPECT_EQ(after.m_Score[g][kB][0], 0) << g;
    EXPECT_EQ(F(4, 2).m_DefaultedB, 0) << "its last round counts as bowled";
    EXPECT_EQ(Team(4).m_SeasonGamesH, 4 * kGames);
    EXPECT_EQ(Team(4).m_SeasonGamesS, 4 * kGames);
    EXPECT_EQ(Team(4).m_PinsS, 4u * kGames * 2 * kScore);
    // Five rounds x 3 games x 2 bowlers x 180; team 2's own games in round 5 still count below.
    EXPECT_EQ(Team(2).m_PinsAgainstS, 5 * kGames * 2 * kScore) << "round 5 brings nothing against";
    EXPECT_EQ(Team(2).m_SeasonGamesS, 6 * kGames);
}

TEST_F(StandingsPass, TeamHighsKeepTheEarlierVenueOnATie) {
    F(1, 1).m_VenueId = 3;
    F(2, 1).m_VenueId = 5;
    EvaluateTo(2);
    EXPECT_EQ(Team(1).m_TeamHighs[0], 2 * kScore);
    EXPECT_EQ(Team(1).m_HighVenue[0], 3);
    EXPECT_EQ(Team(1).m_TeamHighs[1], 2 * (kScore + 15));
    EXPECT_EQ(Team(1).m_HighVenue[3], 3);

    // A high is replaced only by a greater one: 181 + 180 = 361 beats 360, and the venue moves to
    // 5 with it.
    F(2, 1).m_Score[1][kA][0] = kScore + 1;
    EvaluateTo(2);
    EXPECT_EQ(Team(1).m_TeamHighs[0], 2 * kScore + 1);
    EXPECT_EQ(Team(1).m_HighVenue[0], 5);
}

TEST_F(StandingsPass, AGameEqualToTheAverageIsNotOverIt) {
    F(1, 1).m_Score[1][kA][0] = kScore + 1;
    EvaluateTo(1);
    EXPECT_EQ(Player(1).m_GamesOverAverageH, 1);
    EXPECT_EQ(Player(1).m_GamesOverAverageS, 1);
    EXPECT_EQ(Player(2).m_GamesOverAverageH, 0);

    league.m_OverAverageUsesEnteringAverage = TRUE;
    // The entering average is stored in tenths, so this is 179.0 and each of player 2's 180s is
    // over it. Player 1's is untouched, and his 181 is still the one game over.
    Player(2).m_EnteringAverageStored = 1790;
    EvaluateTo(1);
    EXPECT_EQ(Player(2).m_GamesOverAverageH, kGames);
    EXPECT_EQ(Player(1).m_GamesOverAverageS, 1);
}

// The games-over-average reference is the bowler's average in the competition being evaluated, whatever
// m_Average was left holding: here the other competition's 170 against a scratch 190.
TEST_F(StandingsPass, TheReferenceIsTheAverageOfTheCompetitionEvaluated) {
    CPlayer& p = Player(1);
    p.m_League = &league;
    p.m_GamesS = 3;
    p.m_PinsS = 3 * 190;
    // A leftover of 170 would count three 180s as over the average. The true reference is 570 / 3
    // = 190, which must also replace this value.
    p.m_Average = 170;
    league.m_ImprovementGamesFlag = 0;  // no figure can latch
    // The side is processed directly and not through a whole evaluation, so the test sets the
    // league pointers of player and fixture itself.
    F(1, 1).m_League = &league;
    ProcessSideA(league, &F(1, 1), Competition::Scratch);
    EXPECT_EQ(p.m_GamesOverAverageS, 0) << "180 is not over 190";
    EXPECT_EQ(p.m_Average, 190);
}

// A round without a match 1 opens its window on the due date of its first fixture.
TEST_F(StandingsPass, ARoundWithoutMatchOneTakesItsFirstFixturesDate) {
    // Match 2 moves to 3 before match 1 becomes 2, so no two matches of the round share a number
    // on the way.
    F(2, 2).m_MatchNumber = 3;
    F(2, 1).m_MatchNumber = 2;
    // An hour before round 2 opens, the side belongs to round 1's window. It is counted there only
    // if round 2 has found its opening date without a match 1.
    BowlSide(1, 2, kB, RoundDate(2) - CTimeSpan(0, 1, 0, 0));
    EvaluateTo(1);
    EXPECT_TRUE(F(1, 2).m_CountedB);
    EXPECT_EQ(Team(4).m_SeasonGamesH, kGames);
}

// A round number beyond the round date list has no entry there; its sides still count by their dates.
TEST_F(StandingsPass, ARoundBeyondTheDateListIsCountedByDateAlone) {
    LeagueBuilder(league).Fixture(250, 1, 2).Played(250, 1);
    league.m_NumRounds = kRounds;
    CFixture& stray = *league.m_Fixtures.GetTail();
    stray.m_DateDue = RoundDate(1);
    // Due in round 1 but bowled on round 3's date: the evaluation to round 2 leaves it out and the
    // one to round 6 takes it in, a seventh side for team 1.
    stray.m_DatePlayedA = stray.m_DatePlayedB = RoundDate(3);
    // At the head of the list, the stray fixture is met before the ordinary ones.
    league.m_Fixtures.Move(league.m_Fixtures.GetCount() - 1, 0);
    EvaluateTo(2);
    EXPECT_FALSE(stray.m_CountedA);
    EXPECT_EQ(Team(1).m_SeasonGamesH, 2 * kGames) << "round 250 has no window of its own";
    EvaluateTo(6);
    EXPECT_TRUE(stray.m_CountedA);
    EXPECT_EQ(Team(1).m_SeasonGamesH, 7 * kGames);
}

TEST_F(StandingsPass, ComputeStandingsOfRoundZeroClearsThePassAndCountsNothing) {
    EvaluateTo(6);
    F(3, 1).m_HandicapPointsA = 99;
    ResetSeasonStatistics(league);
    // Round 0 has no window to count, so what remains is the clearing: the flags set by the full
    // evaluation and the planted 99 must go, for the handicap competition alone.
    ComputeStandings(league, 0, Competition::Handicap);
    for (const CFixture* f : league.m_Fixtures) {
        EXPECT_FALSE(f->m_CountedA || f->m_CountedB || f->m_StatsAddedA || f->m_StatsAddedB);
        EXPECT_FALSE(f->m_HandicapPointsDone);
    }
    EXPECT_EQ(F(3, 1).m_HandicapPointsA, 0);
    EXPECT_TRUE(F(3, 1).m_ScratchPointsDone) << "the other competition's points stay";
    EXPECT_EQ(Team(1).m_GamesH, 0);
}

TEST_F(StandingsPass, CollectedSidesAreInTheOrderTheyWereBowled) {
    BowlSide(2, 2, kA, RoundDate(1) + CTimeSpan(0, 1, 0, 0));  // pre-bowled: after round 1's sides
    BowlSide(1, 2, kA, RoundDate(1) - CTimeSpan(1, 0, 0, 0));  // a day early: first
    F(1, 1).m_CountedA = TRUE;
    std::vector<CFixture*> list;
    // F(1, 1) is already counted and F(2, 1) was bowled at the very end of the window, which
    // leaves the early side and the pre-bowled one, sorted by date and not by round.
    EXPECT_EQ(CollectPlayedFixturesA(league, list, RoundDate(2)), 2);
    EXPECT_EQ(list, (std::vector<CFixture*>{&F(1, 2), &F(2, 2)})) << "counted and later sides left out";
    // The same vector is passed again: the call replaces the contents and does not add to them.
    EXPECT_EQ(CollectPlayedFixturesB(league, list, RoundDate(2)), 2);
    EXPECT_EQ(list, (std::vector<CFixture*>{&F(1, 1), &F(1, 2)})) << "equal dates keep list order";
    EXPECT_EQ(CollectPlayedFixturesB(league, list, RoundDate(1)), 0) << "the window ends before its end time";
}

// Every figure the evaluation writes, as one list of numbers.
std::vector<long long> Figures(const League& league) {
    std::vector<long long> v;
    for (const CTeam* t : league.m_Teams) {
        // The casts bring counters of different widths to one type, which the braced list needs.
        for (long long x : {(long long)t->m_GamesH, (long long)t->m_GamesS, (long long)t->m_SeasonGamesH,
                            (long long)t->m_SeasonGamesS, (long long)t->m_WonH, (long long)t->m_WonS,
                            (long long)t->m_LostH, (long long)t->m_LostS, (long long)t->m_PinsS, (long long)t->m_PinsH,
                            (long long)t->m_HandicapPinsH, (long long)t->m_PinsAgainstH, (long long)t->m_PinsAgainstS,
                            (long long)t->m_GamesAgainstH, (long long)t->m_BlindGamesH, (long long)t->m_DrawnS,
                            (long long)t->m_GamesWonH, (long long)t->m_GamesLostS})
            v.push_back(x);
        v.insert(v.end(), t->m_TeamHighs.begin(), t->m_TeamHighs.end());
        v.insert(v.end(), t->m_HighVenue.begin(), t->m_HighVenue.end());
    }
    for (const CPlayer* p : league.m_Players) {
        for (long long x : {(long long)p->m_GamesH, (long long)p->m_GamesS, (long long)p->m_PinsH,
                            (long long)p->m_PinsS, (long long)p->m_HandicapPins, (long long)p->m_Average,
                            (long long)p->m_Handicap, (long long)p->m_HighGameScratch, (long long)p->m_HighSeriesHcap,
                            (long long)p->m_BlindGamesH, (long long)p->m_GamesOverAverageS, (long long)p->m_WinsH})
            v.push_back(x);
    }
    for (const CFixture* f : league.m_Fixtures) {
        for (long long x : {(long long)f->m_HandicapPointsA, (long long)f->m_HandicapPointsB,
                            (long long)f->m_ScratchPointsA, (long long)f->m_ScratchPointsB, (long long)f->m_DefaultedB})
            v.push_back(x);
        // Games beyond the three bowled are compared too, so a stray write to an unused game's
        // cells would show.
        for (int g = 0; g < CFixture::kMaxGames; ++g)
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < 2; ++i) {
                    v.push_back(f->m_Score[g][s][i]);
                    v.push_back(f->m_Average[g][s][i]);
                    v.push_back(f->m_Handicap[g][s][i]);
                }
    }
    return v;
}

TEST_F(StandingsPass, EvaluatingTwiceGivesTheSameFigures) {
    // Postponement, blind, late start, withdrawal and a recalculation frequency are combined,
    // since each makes the evaluation write something back into the league or depend on what
    // stands there.
    BowlSide(1, 1, kB, RoundDate(2));
    Score(1, 1, kB, 190);
    Score(3, 2, kA, 210);
    F(2, 1).SlotFlags(kA, 1) |= ForGame(Blind, 1);
    F(2, 1).m_VenueId = 2;
    Team(3).m_StartRound = 3;
    Team(3).m_StartPointsWon = 6;
    Team(4).m_Folded = TRUE;
    Team(4).m_ScoreToRound = 5;
    league.m_RecalcFrequency = 2;
    Evaluate(league);
    const std::vector<long long> first = Figures(league);
    // The second run starts from what the first one left: counted flags, scored blinds, defaulted
    // games, handicaps. A figure added to without being cleared, or worked out from an earlier
    // result, would differ here.
    Evaluate(league);
    EXPECT_EQ(Figures(league), first);
}

}  // namespace
