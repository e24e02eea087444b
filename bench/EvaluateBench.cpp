#include <benchmark/benchmark.h>

#include "BenchLeague.h"
#include "evaluation/Evaluate.h"
#include "league/League.h"

namespace {

constexpr int kRepetitions = 15;

void EvaluateLeague(benchmark::State& state, const BenchLeagueShape& shape) {
    League doc;
    BuildBenchLeague(doc, shape);
    for (auto _ : state) Evaluate(doc);
    state.counters["fixtures"] = doc.m_Fixtures.GetCount();
}

}  // namespace

void RegisterEvaluateBenchmarks() {
    RegisterForBothLeagues("Evaluate", EvaluateLeague, kRepetitions);
}
