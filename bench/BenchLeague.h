#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "league/CQuorvelDoc.h"

// The shape of a league built for a benchmark: every team plays every other twice (a double round
// robin), every side bowls on its due date and every score is entered.
struct BenchLeagueShape {
    int teams = 0;
    int playersPerTeam = 0;
    int games = 0;
    int rounds = 0;
};

// The largest league the program is made for, and a small everyday one.
inline constexpr BenchLeagueShape kLargestLeague{50, 5, 4, 98};
inline constexpr BenchLeagueShape kSmallLeague{8, 3, 3, 14};

// Fills an empty document with a league of that shape, both competitions running, scores and entering
// averages drawn from a fixed sequence so that every run evaluates the same league.
void BuildBenchLeague(CQuorvelDoc& doc, const BenchLeagueShape& shape);

// A league of that shape as a league read from a file is: besides its results, the default report fonts
// and the default report layout, made current; and evaluated.
void BuildOpenedLeague(CQuorvelDoc& doc, const BenchLeagueShape& shape);

// Registers `run` for the largest league as "<name>/largest" and for the small one as "<name>/small", timed
// in milliseconds and reported as the figures of `repetitions` runs.
using LeagueBenchmark = void (*)(benchmark::State&, const BenchLeagueShape&);
void RegisterForBothLeagues(const std::string& name, LeagueBenchmark run, int repetitions);

// Each benchmark file registers its benchmarks with these.
void RegisterEvaluateBenchmarks();
void RegisterFileBenchmarks();
void RegisterLayoutBenchmarks();
void RegisterScoreEntryBenchmarks();
