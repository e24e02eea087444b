#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "BenchLeagueBuilder.h"

// Registers `run` for the largest league as "<name>/largest" and for the small one as "<name>/small", timed
// in milliseconds and reported as the figures of `repetitions` runs.
using LeagueBenchmark = void (*)(benchmark::State&, const BenchLeagueShape&);
void RegisterForBothLeagues(const std::string& name, LeagueBenchmark run, int repetitions);

// Each benchmark file registers its benchmarks with these.
void RegisterAwardsBenchmarks();
void RegisterEvaluateBenchmarks();
void RegisterFileBenchmarks();
void RegisterLayoutBenchmarks();
void RegisterMixedTownBenchmarks();
void RegisterScoreEntryBenchmarks();
