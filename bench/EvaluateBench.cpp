#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <ctime>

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

int main(int argc, char** argv) {
    // As the tests do: no display needed, a fixed time zone, and settings kept out of the user's own.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
    tzset();
    std::setlocale(LC_ALL, "C");
    QTemporaryDir settingsDir;
    setenv("QUORVEL_SETTINGS_DIR", settingsDir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (settingsDir.path() + QStringLiteral("/data")).toLocal8Bit().constData(), 1);
    QGuiApplication app(argc, argv);

    for (const auto& [name, shape] : {std::pair{"Evaluate/largest", kLargestLeague}, {"Evaluate/small", kSmallLeague}})
        benchmark::RegisterBenchmark(name, EvaluateLeague, shape)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
