#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "app/EveryPageFixture.h"
#include "league/CTeam.h"
#include "reports/CRepForm.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"

// The results summaries of leagues of other shapes at every size the font chooser offers a table.
namespace {

using namespace every_page;

using EveryPageSummariesTest = EveryPageFitsTest;

// A Petersen league's results summaries, points in hundredths beside four-figure totals, of 42 teams.
TEST_F(EveryPageSummariesTest, APetersenResultsSummaryKeepsTotalsAndPointsApartAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{42, 4, 3, 6});
    doc.m_PetersenPoints.m_HandicapOn = TRUE;
    doc.m_PetersenPoints.m_ScratchOn = TRUE;
    Evaluate(doc);
    EXPECT_TRUE(NoFaults(SummariesAtEveryFont(QStringLiteral("petersen"))));
}

// A league of four games with whole-number points: two more figure columns, narrower points columns.
TEST_F(EveryPageSummariesTest, APlainFourGameResultsSummaryKeepsItsNamesAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{42, 4, 4, 6});
    EXPECT_TRUE(NoFaults(SummariesAtEveryFont(QStringLiteral("plain"))));
}

// A four-game league's summary with its headers at 16 pt over details at 12 pt, its teams named after their
// pubs: where the line cannot hold both sides at the size the secretary chose, each match takes two lines, a
// side a line, before anything shrinks: no name or figure condensed or cut.
TEST_F(EveryPageSummariesTest, AFourGameSummaryTakesTwoLinesAMatchBeforeItShrinks) {
    OpenBenchLeague(BenchLeagueShape{8, 3, 4, 6});
    const char* const names[] = {"Crown & Anchor Strikers",   "Crown & Anchor Kingpins", "Crown & Anchor Stars",
                                 "Royal Oak Ten Pin Wizards", "Royal Oak Spare Parts",   "King's Head Gutter Rats",
                                 "White Hart Alley Cats",     "Rose & Crown Rollers"};
    int t = 0;
    for (CTeam* team : doc.m_Teams) team->m_Name = QString::fromLatin1(names[t++]);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Summary");
    for (const BOOL handicap : {TRUE, FALSE}) {
        auto* summary = form->m_Items.Emplace<CRepItem_ResultSummary>();
        summary->m_Shown = &doc;
        summary->ApplyDefaultFonts();
        summary->m_HandicapPoints = handicap;
        summary->m_ScratchPoints = !handicap;
        SetPoints(summary->m_HeaderFont, 16);
        for (CFontData* font : {&summary->m_DetailFont, &summary->m_WinFont, &summary->m_LoseFont})
            SetPoints(*font, 12);
    }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    view.ShowDisplay(DisplayMode::CurrentReport);
    TextRule rule = kPostedRule;
    rule.mayShorten = false;
    rule.mayCondense = false;
    EXPECT_TRUE(NoFaults(CheckEveryPage(QStringLiteral("four games 16 over 12"), rule, QStringLiteral("summary"))));
}

}  // namespace
