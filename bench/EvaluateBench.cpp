/*
 * Times the evaluation of a whole league, which is built once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "BenchLeague.h"
#include "evaluation/Evaluate.h"
#include "league/League.h"

namespace {

constexpr int kRepetitions = 15;

void EvaluateLeague(benchmark::State& state, const BenchLeagueShape& shape) {
    League league;
    BuildBenchLeague(league, shape);
    // From the second pass on, the league has already been through Evaluate.
    for (auto _ : state) Evaluate(league);
    state.counters["fixtures"] = league.m_Fixtures.GetCount();
}

}  // namespace

void RegisterEvaluateBenchmarks() {
    RegisterForBothLeagues("Evaluate", EvaluateLeague, kRepetitions);
}
