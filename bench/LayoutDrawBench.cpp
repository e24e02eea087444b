#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchLeague.h"
#include "displays/Displays.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "shown/ShownLeague.h"
#include "support/RenderedPage.h"

namespace {

constexpr int kRepetitions = 10;
constexpr int kScreenDpi = 96;

// A repaint lays out the whole current report and draws its first page.
int LayoutAndDrawPage1(ShownLeague& shown, ReportDc& dc) {
    const int pages = LayoutReport(shown, dc);
    DrawReportPage(shown, dc, PrintInfo{1, pages});
    return pages;
}

void OnRecording(benchmark::State& state, const BenchLeagueShape& shape) {
    ShownLeague shown;
    BuildOpenedLeague(shown, shape);
    int pages = 0;
    for (auto _ : state) {
        RecordingDc dc;
        pages = LayoutAndDrawPage1(shown, dc);
    }
    state.counters["pages"] = pages;
}

void OnImage(benchmark::State& state, const BenchLeagueShape& shape) {
    ShownLeague shown;
    BuildOpenedLeague(shown, shape);
    QImage image = BlankReportPage(kScreenDpi);
    int pages = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QtReportDc dc(image);
        pages = LayoutAndDrawPage1(shown, dc);
    }
    state.counters["pages"] = pages;
}

}  // namespace

void RegisterLayoutBenchmarks() {
    RegisterForBothLeagues("LayoutDraw", OnRecording, kRepetitions);
    RegisterForBothLeagues("LayoutDrawImage", OnImage, kRepetitions);
}
