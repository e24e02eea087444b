#include <benchmark/benchmark.h>

#include "BenchLeague.h"

namespace {

constexpr int kRepetitions = 15;

void EvaluateLeague(benchmark::State& state, const BenchLeagueShape& shape) {
    CQuorvelDoc doc;
    BuildBenchLeague(doc, shape);
    for (auto _ : state) doc.Evaluate();
    state.counters["fixtures"] = doc.m_Fixtures.GetCount();
}

}  // namespace

void RegisterEvaluateBenchmarks() {
    for (const auto& [name, shape] : {std::pair{"Evaluate/largest", kLargestLeague}, {"Evaluate/small", kSmallLeague}})
        benchmark::RegisterBenchmark(name, EvaluateLeague, shape)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
}
