/*
 * Builds a repeatable, fully played season in memory for the benchmarks to time. BuildBenchLeague
 * sets the league's rules, then adds teams with their bowlers, then the fixtures, which look both
 * up by number, so that order has to stay. RoundPairs supplies the pairings and
 * AddAwardsAndBonusRules the extra rules. BuildOpenedLeague adds fonts and a report through
 * GiveOpenedLeagueReports and evaluates last. One generator with a fixed seed feeds all the random
 * values, so adding, dropping or reordering a draw shifts the values drawn after it.
 */
#include "BenchLeagueBuilder.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "displays/Displays.h"
#include "evaluation/Evaluate.h"
#include "league/CAwards.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "reports/CRepForm.h"
#include "shown/ShownLeague.h"

namespace {

constexpr unsigned kSeed = 20240108;
constexpr int kDaysBetweenRounds = 7;
// Both bounds can themselves be drawn, here and for the entering averages, since
// uniform_int_distribution includes its ends.
constexpr WORD kLowestScore = 110;
constexpr WORD kHighestScore = 270;
constexpr WORD kLowestEntering = 1300;  // tenths
constexpr WORD kHighestEntering = 2100;
// One slot in this many is blind, one bowler in this many enters the season without an average.
constexpr int kBlindEvery = 60;
constexpr int kNewBowlerEvery = 12;
// An average of 150 lies 70 below this basis, which at 90 % comes to a handicap of 63.
constexpr WORD kHandicapBasis = 220;
constexpr WORD kHandicapPercent = 90;
constexpr BYTE kPointsPerGame = 2;

// The pairs of one round of the circle method: team 1 stays, the others turn one place a round.
std::vector<std::pair<int, int>> RoundPairs(int teams, int round) {
    std::vector<int> circle(teams);
    for (int i = 0; i < teams; ++i) circle[i] = i + 1;
    // `round` counts from 0. The turns start over after teams - 1 rounds, so the second half
    // repeats the pairs of the first: with 8 teams, round 7 has 0 turns, as round 0 has.
    const int turns = round % (teams - 1);
    std::vector<int> turned(circle);
    // With 8 teams and 1 turn the order becomes 1 3 4 5 6 7 8 2, which the loop below pairs from
    // the outside in as 1-2, 3-8, 4-7 and 5-6.
    for (int i = 1; i < teams; ++i) turned[i] = circle[1 + (i - 1 + turns) % (teams - 1)];
    std::vector<std::pair<int, int>> pairs;
    // The number of teams has to be even: with an odd one the middle team of the order would be
    // left without an opponent.
    for (int k = 0; k < teams / 2; ++k) {
        const int home = turned[k];
        const int away = turned[teams - 1 - k];
        // Home and away change over between the two halves of the season.
        pairs.emplace_back(round < teams - 1 ? home : away, round < teams - 1 ? away : home);
    }
    return pairs;
}

// A handful of award definitions of every rule, bonus points of the kinds a league pays, and the average
// buster: each of them walks every score of the season.
void AddAwardsAndBonusRules(League& league) {
    struct Award {
        BYTE rule;
        BYTE series;
        WORD low;
        WORD high;
        WORD averageLimit;
    };
    constexpr Award kAwards[] = {
        {AwardRule::AbsoluteRange, 0, 300, 300, 0},          // a perfect game
        {AwardRule::AbsoluteRange, 1, 1000, 1200, 0},        // a 1000 series
        {AwardRule::OverAverage, 0, 80, 300, 0},             // 80 pins over average
        {AwardRule::PercentOverAverage, 1, 25, 0, 0},        // a series 25 % over average
        {AwardRule::OverOffAverageBelow, 0, 265, 300, 150},  // 265 off an average of 150 or less
    };
    WORD id = 0;
    for (const Award& a : kAwards) {
        auto* definition = league.m_AwardDefinitions.Emplace<CAwards>();
        definition->m_Id = ++id;
        definition->m_RuleType = a.rule;
        definition->m_Series = a.series;
        definition->m_Low = a.low;
        definition->m_High = a.high;
        // Just the last award of the table carries a limit here (150); the others store 0.
        definition->m_Extra2 = a.averageLimit;
        definition->MakeDescription();
    }

    struct Bonus {
        BYTE rules;
        WORD from;
        WORD to;
        BYTE points;  // half points
    };
    constexpr Bonus kBonusRules[] = {
        {BonusRule::OverAverageBy, 0, 25, 2},                                        // a game 25 over average
        {BonusRule::OverAverageBy | BonusRule::Series | BonusRule::Team, 0, 60, 2},  // a team series 60 over average
        {BonusRule::Series, 1000, 1200, 2},                                          // a 1000 series
        {BonusRule::WinningAllPoints | BonusRule::Team, 0, 0, 2},                    // a whitewash
    };
    for (const Bonus& b : kBonusRules) {
        auto* rule = league.m_BonusRules.Emplace<CBonusPts>();
        rule->m_Rules = b.rules;
        rule->m_From = b.from;
        rule->m_To = b.to;
        rule->m_Points = b.points;
    }

    constexpr BYTE kPinsPerBusterPoint = 10;
    league.m_AvgBusterUnits = kPinsPerBusterPoint;
}

}  // namespace

// The team count must be even, for RoundPairs, and each count of the shape at most 255, since it
// is stored in a BYTE. Records are appended, so the league has to come in empty.
void BuildBenchLeague(League& league, const BenchLeagueShape& shape) {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> score(kLowestScore, kHighestScore);
    std::uniform_int_distribution<int> entering(kLowestEntering, kHighestEntering);

    league.m_HandicapLeague = TRUE;
    league.m_ScratchLeague = TRUE;
    league.m_GamesPerMatch = static_cast<BYTE>(shape.games);
    league.m_PlayersPerTeam = static_cast<BYTE>(shape.playersPerTeam);
    league.m_NumTeams = static_cast<BYTE>(shape.teams);
    league.m_NumRounds = static_cast<BYTE>(shape.rounds);
    // The season stands at its last round, in keeping with every fixture below being marked as
    // played.
    league.m_CurrentRound = static_cast<BYTE>(shape.rounds);
    // Handicaps of 90 % of the difference from 220, and two points a game besides the series points.
    league.m_HcpBasis.fill(kHandicapBasis);
    league.m_HcpPercent.fill(kHandicapPercent);
    league.m_GamePoints.fill(kPointsPerGame);

    WORD playerNumber = 0;
    for (int t = 1; t <= shape.teams; ++t) {
        auto* team = league.m_Teams.Emplace<CTeam>(QStringLiteral("Team %1").arg(t), static_cast<WORD>(t));
        team->m_League = &league;
        for (int p = 0; p < shape.playersPerTeam; ++p) {
            // Bowlers are numbered through the whole league, not per team: with 3 a team, team 2
            // has bowlers 4, 5 and 6.
            ++playerNumber;
            auto* player =
                league.m_Players.Emplace<CPlayer>(QStringLiteral("Bowler %1").arg(playerNumber), playerNumber);
            player->m_League = &league;
            player->m_TeamNumber = static_cast<WORD>(t);
            // Bowlers 12, 24, 36 and so on keep the average a new CPlayer starts with. No value is
            // drawn for them, so changing kNewBowlerEvery also changes the scores drawn later.
            if (playerNumber % kNewBowlerEvery != 0)
                player->m_EnteringAverageStored = static_cast<WORD>(entering(random));
            // Members are held by number; their order here is the order in which they fill the
            // slots of each fixture.
            team->m_Members.append(playerNumber);
        }
    }

    const CTime firstRound(2023, 9, 4, 19, 0, 0);
    int slot = 0;
    // Rounds count from 1 here but from 0 in RoundPairs, hence the round - 1. The largest league
    // gets 98 rounds of 25 matches, 2450 fixtures with 40 scores each.
    for (int round = 1; round <= shape.rounds; ++round) {
        const CTime due = firstRound + CTimeSpan(kDaysBetweenRounds * (round - 1), 0, 0, 0);
        int match = 0;
        for (const auto& [teamA, teamB] : RoundPairs(shape.teams, round - 1)) {
            auto* f = league.m_Fixtures.Emplace<CFixture>(static_cast<BYTE>(round), static_cast<BYTE>(teamA),
                                                          static_cast<BYTE>(teamB), shape.playersPerTeam);
            f->m_League = &league;
            f->m_MatchNumber = static_cast<BYTE>(++match);
            f->m_GamesPerMatch = league.m_GamesPerMatch;
            f->m_pTeamA = league.FindTeam(static_cast<WORD>(teamA));
            f->m_pTeamB = league.FindTeam(static_cast<WORD>(teamB));
            // Both sides bowl on the due date. A benchmark that needs sides with different dates
            // has to move one afterwards.
            f->m_DateDue = f->m_DatePlayed = f->m_DatePlayedA = f->m_DatePlayedB = due;
            f->m_Played = TRUE;
            f->m_PlayedA = f->m_PlayedB = 1;
            for (int side : {CFixture::kSideA, CFixture::kSideB}) {
                const CTeam* team = side == CFixture::kSideA ? f->m_pTeamA : f->m_pTeamB;
                for (int i = 0; i < shape.playersPerTeam; ++i) {
                    // The team and the bowler are used without a null check, so every number
                    // RoundPairs returns and every member number must already have its record.
                    CPlayer* bowler = league.FindPlayer(team->m_Members[i]);
                    side == CFixture::kSideA ? f->SetPlayerA(i, bowler) : f->SetPlayerB(i, bowler);
                    for (int g = 0; g < shape.games; ++g) {
                        f->m_Score[g][side][i] = static_cast<WORD>(score(random));
                        // The count runs on across bowlers, sides and fixtures, and marks a single
                        // game, not the bowler's whole match. With 3 bowlers and 3 games a fixture
                        // has 18 slots, so slot 60 is the third game of side A's second bowler in
                        // the fourth fixture. A blind slot still draws a score, which keeps the
                        // random sequence independent of kBlindEvery.
                        if (++slot % kBlindEvery == 0)
                            f->SlotFlags(side, i) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, g);
                    }
                }
            }
        }
    }
    AddAwardsAndBonusRules(league);
    // Both calls come after the loop so that they work on the complete set of fixtures.
    league.UpdateSplitSeasonState();
    league.CountFixturesPerRound();
}

// The font slots are filled before CreateDefaultReport is handed the league. Calling this twice
// would replace the fonts and append a second form, which then becomes the current one.
void GiveOpenedLeagueReports(ShownLeague& shown) {
    for (auto& slot : shown.m_pFontSlots) slot = std::make_unique<CFontData>();
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(CreateDefaultReport(shown));
}

// Evaluate comes last, on the finished league. BuildBenchLeague leaves it out, so that a benchmark
// can time the evaluation itself.
void BuildOpenedLeague(ShownLeague& shown, const BenchLeagueShape& shape) {
    BuildBenchLeague(shown, shape);
    GiveOpenedLeagueReports(shown);
    Evaluate(shown);
}
