/*
 * Turns one benchmark body into two registered benchmarks, one per league shape; the shape is
 * handed to the body as its second argument.
 */
#include "BenchLeague.h"

#include <string>
#include <utility>

void RegisterForBothLeagues(const std::string& name, LeagueBenchmark run, int repetitions) {
    for (const auto& [size, shape] : {std::pair{"/largest", kLargestLeague}, {"/small", kSmallLeague}})
        benchmark::RegisterBenchmark((name + size).c_str(), run, shape)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
}
