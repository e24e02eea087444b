#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <thread>

#include "BenchLeague.h"
#include "displays/Displays.h"
#include "league/CFontData.h"
#include "platform/QtReportDc.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/ShownLeague.h"
#include "support/EveryItemLeague.h"
#include "support/MixedTownLeague.h"
#include "support/RenderedPage.h"

// What a page of many scripts costs against one in the faces that hold them: the league of a mixed town (its
// teams and bowlers named in twelve scripts) in one face and style, every layout laid out and every page
// drawn, first thing in a thread of its own, so that every font is new to the context as on the first print of
// a run.
namespace {

constexpr int kRepetitions = 5;
constexpr int kScreenDpi = 96;

void SetStyle(CFontData& font, const QString& face, bool italic) {
    font.m_FaceName = face;
    font.m_Bold = 0;
    font.m_Italic = italic ? 1 : 0;
}

// Every font the league's pages take in the face and style, the layouts' items taking them afresh.
void SetEveryFont(ShownLeague& shown, const QString& face, bool italic) {
    for (auto& font : shown.m_pFontSlots)
        if (font) SetStyle(*font, face, italic);
    SetStyle(shown.m_VenueHeaderFont, face, italic);
    SetStyle(shown.m_VenueDetailFont, face, italic);
    if (shown.m_pScoreSheetStyle) {
        SetStyle(shown.m_pScoreSheetStyle->m_HeaderFont, face, italic);
        SetStyle(shown.m_pScoreSheetStyle->m_NameFont, face, italic);
    }
    for (CRepForm* form : shown.m_ReportForms) {
        SetStyle(form->m_HeadingFont, face, italic);
        for (CRepItem* item : form->m_Items)
            if (!item->m_Generated) {
                item->m_Shown = &shown;
                item->ApplyDefaultFonts();
            }
    }
}

void MixedTownLayouts(benchmark::State& state, const char* face, bool italic) {
    ShownLeague shown;
    BuildOpenedLeague(shown, BenchLeagueShape{kMixedTownTeams, 4, 3, 18});
    AddEveryItemLayouts(shown);
    if (!GiveMixedTownNames(shown)) {
        state.SkipWithError("the mixed town's league has another shape");
        return;
    }
    SetEveryFont(shown, QString::fromUtf8(face), italic);
    int pages = 0;
    for (auto _ : state) {
        std::thread first([&] {
            QImage image = BlankReportPage(kScreenDpi);
            pages = 0;
            for (CRepForm* form : shown.m_ReportForms) {
                shown.m_pCurrentReport = form;
                QtReportDc dc(image, true);
                const int count = LayoutReport(shown, dc);
                for (int page = 1; page <= count; ++page) DrawReportPage(shown, dc, PrintInfo{page, count});
                pages += count;
            }
        });
        first.join();
    }
    state.counters["pages"] = pages;
}

// The first text in a process with a letter no installed face has (a bowling emoji): every face is looked
// in once, which a run pays once.
void FirstLetterInNoFace(benchmark::State& state) {
    ReportFont font;
    font.faceName = QStringLiteral("DejaVu Serif");
    for (auto _ : state) {
        QtReportDc::ForgetFonts();
        std::thread first([&] {
            QImage image = BlankReportPage(kScreenDpi);
            QtReportDc dc(image);
            dc.SelectFont(font);
            benchmark::DoNotOptimize(dc.GetTextExtent(QString::fromUtf16(u"Lane 7 \U0001F3B3")));
        });
        first.join();
    }
}

}  // namespace

void RegisterMixedTownBenchmarks() {
    const struct {
        const char* name;
        const char* face;
        bool italic;
    } styles[] = {{"MixedTownLayouts/LiberationSans", "Liberation Sans", false},
                  {"MixedTownLayouts/DejaVuSerif", "DejaVu Serif", false},
                  {"MixedTownLayouts/DefaultFaceItalic", "Arial", true}};
    for (const auto& style : styles)
        benchmark::RegisterBenchmark(style.name, MixedTownLayouts, style.face, style.italic)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("FirstLetterInNoFace", FirstLetterInNoFace)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}
