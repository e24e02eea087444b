#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchLeague.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"

namespace {

constexpr int kRepetitions = 10;
constexpr int kScreenDpi = 96;
constexpr double kInchesPerMetre = 39.3701;
constexpr int kTwipsPerInch = 1440;
constexpr int kPageWidthTwips = 11520;
constexpr int kPageHeightTwips = 16560;

// A repaint lays out the whole current report and draws its first page.
int LayoutAndDrawPage1(CQuorvelDoc& doc, ReportDc& dc) {
    const int pages = doc.LayoutReport(dc);
    doc.DrawReportPage(dc, PrintInfo{1, pages});
    return pages;
}

void OnRecording(benchmark::State& state, const BenchLeagueShape& shape) {
    CQuorvelDoc doc;
    BuildOpenedLeague(doc, shape);
    int pages = 0;
    for (auto _ : state) {
        RecordingDc dc;
        pages = LayoutAndDrawPage1(doc, dc);
    }
    state.counters["pages"] = pages;
}

void OnImage(benchmark::State& state, const BenchLeagueShape& shape) {
    CQuorvelDoc doc;
    BuildOpenedLeague(doc, shape);
    QImage image(kPageWidthTwips * kScreenDpi / kTwipsPerInch, kPageHeightTwips * kScreenDpi / kTwipsPerInch,
                 QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(kScreenDpi * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    int pages = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QtReportDc dc(image);
        pages = LayoutAndDrawPage1(doc, dc);
    }
    state.counters["pages"] = pages;
}

}  // namespace

void RegisterLayoutBenchmarks() {
    RegisterForBothLeagues("LayoutDraw", OnRecording, kRepetitions);
    RegisterForBothLeagues("LayoutDrawImage", OnImage, kRepetitions);
}
