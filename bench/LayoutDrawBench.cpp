#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <thread>

#include "BenchLeague.h"
#include "displays/Displays.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/DisplayMode.h"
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

// The player display with every bowler picked, a record sheet each as Player > Display makes them: a
// repaint lays out every sheet, the pages that carry a long season's table on included, and draws the
// first page.
void PlayerDisplay(benchmark::State& state, const BenchLeagueShape& shape) {
    ShownLeague shown;
    BuildOpenedLeague(shown, shape);
    for (CPlayer* player : shown.m_Players) {
        auto* sheet = shown.DisplayItems(DisplayMode::PlayerDetails).Emplace<CRepItem_Player>();
        sheet->m_Shown = &shown;
        sheet->m_Player = player;
    }
    int pages = 0;
    for (auto _ : state) {
        RecordingDc dc;
        pages = LayoutPlayerRecords(shown, dc);
        DrawPlayerPage(shown, dc, PrintInfo{1, pages});
    }
    state.counters["pages"] = pages;
}

// A repaint of a display not shown before: on a thread of its own, so that every font and stretch it measures
// in is new to the context, as on the first paint of each display. With `emoji`, every team's and bowler's
// name ends in one, a letter no installed face has: looking for a face that draws it must cost no more than
// the faces it looks in, once, whatever the sizes and stretches the name is measured in.
void FirstLayoutDraw(benchmark::State& state, bool emoji) {
    ShownLeague shown;
    BuildOpenedLeague(shown, kLargestLeague);
    if (emoji) {
        const QString bowling = QString::fromUtf16(u" \U0001F3B3");
        for (CTeam* team : shown.m_Teams) team->m_Name += bowling;
        for (CPlayer* player : shown.m_Players) {
            player->m_Surname += bowling;
            player->MakeFullName();
        }
    }
    int pages = 0;
    for (auto _ : state) {
        std::thread first([&] {
            QImage image = BlankReportPage(kScreenDpi);
            QtReportDc dc(image);
            pages = LayoutAndDrawPage1(shown, dc);
        });
        first.join();
    }
    state.counters["pages"] = pages;
}

}  // namespace

void RegisterLayoutBenchmarks() {
    for (const bool emoji : {false, true})
        benchmark::RegisterBenchmark(emoji ? "FirstLayoutDraw/largest-emoji" : "FirstLayoutDraw/largest",
                                     FirstLayoutDraw, emoji)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    RegisterForBothLeagues("LayoutDraw", OnRecording, kRepetitions);
    RegisterForBothLeagues("LayoutDrawImage", OnImage, kRepetitions);
    RegisterForBothLeagues("PlayerDisplay", PlayerDisplay, kRepetitions);
}
