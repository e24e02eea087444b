#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <ctime>

#include "BenchLeague.h"

int main(int argc, char** argv) {
    // The fonts of a crowded desktop, a set of the tests' own (tests/fonts/CMakeLists.txt): many families,
    // several faces under one family name, CJK from several makers. Fixed, so that the figures of two machines
    // compare; QUORVEL_BENCH_FONTS=machine keeps the machine's own.
    if (qEnvironmentVariable("QUORVEL_BENCH_FONTS") != QLatin1String("machine"))
        setenv("FONTCONFIG_FILE", QUORVEL_BUILD_DIR "/test-fonts/crowded/fonts.conf", 1);
    // As the tests do: no display needed, a fixed time zone, and settings and the player database kept
    // out of the user's own.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
    tzset();
    std::setlocale(LC_ALL, "C");
    QTemporaryDir settingsDir;
    setenv("QUORVEL_SETTINGS_DIR", settingsDir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (settingsDir.path() + QStringLiteral("/data")).toLocal8Bit().constData(), 1);
    QGuiApplication app(argc, argv);
    // The allocator keeps what a run frees. Left to itself it hands a large block (a recording's call list,
    // a layout's copies of its items) back to the kernel at every free and takes it again on the next run,
    // and the page faults of taking it (close to half the time of a layout, in the kernel) would hide the
    // code being measured.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    RegisterAwardsBenchmarks();
    RegisterEvaluateBenchmarks();
    RegisterFileBenchmarks();
    RegisterLayoutBenchmarks();
    RegisterMixedTownBenchmarks();
    RegisterScoreEntryBenchmarks();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
