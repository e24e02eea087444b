// The sample league's results, fixtures and a layout of the list items, laid out and rendered, kept as
// PNGs in the build folder for a person to look at when pages are asked for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "reports/CRepForm.h"
#include "reports/DrawnTexts.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayMode.h"
#include "support/RenderedPage.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the items a test adds to the document,
// or a match it alters, never reach another test.
class SampleLists : public ::testing::Test {
protected:
    SampleLists() {
        doc.OnNewDocument();
        BuildSampleLeague(doc, SampleShape());
        // As reading the file does: the items size themselves by the matches of a round.
        doc.CountFixturesPerRound();
        Evaluate(doc);
        doc.m_Printing = TRUE;
        // A set time instead of the clock's keeps whatever is drawn from it the same on every run.
        doc.m_LastSaved = CTime(2025, 4, 3, 12, 0, 0);
    }
    CQuorvelDoc doc;
};

// The league has ten teams, so round 12 has 10 / 2 = 5 matches, and each becomes one result item
// that points at the document's own fixture.
TEST_F(SampleLists, ResultsOfRoundTwelveAreFiveSheets) {
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == 12)
            doc.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = fixture;
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Results).GetCount(), 5);
    doc.m_ReportTitle = QStringLiteral("Results for Round 12");
    // The layout has to run before the drawing, because the page count it returns goes into the
    // PrintInfo. Only page 1 is drawn, however many pages the layout gives.
    const int pages = RenderPageToPng("sample-results-round12.png", [&](ReportDc& dc) {
        const int n = LayoutResults(doc, dc);
        DrawResultsPage(doc, dc, PrintInfo{1, n});
        return n;
    });
    EXPECT_GE(pages, 1);
}

TEST_F(SampleLists, LayoutPageOfSummaryOutstandingFixturesDateAndFloatingSubs) {
    // One match of the current round still waits for a side, so the outstanding list has a row.
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == doc.m_CurrentRound) {
            // Only the first match found is altered, and the break leaves the rest of the round as
            // built. The constructor has already run Evaluate and this test does not call it
            // again.
            fixture->m_PlayedB = 0;
            break;
        }
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Lists");
    // Takes any kind of item by unique_ptr and passes its ownership to the form. What comes back
    // is a pointer to the base item, so a caller that needs the item's own fields has to cast it.
    auto add = [&](auto item) {
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        return form->m_Items.AddTail(std::move(item));
    };
    add(std::make_unique<CRepItem_ResultSummary>());
    // The first summary keeps its initial settings while this one turns on match high and handicap
    // points, so the page shows both forms.
    auto* matchHigh = static_cast<CRepItem_ResultSummary*>(add(std::make_unique<CRepItem_ResultSummary>()));
    matchHigh->m_WithMatchHigh = TRUE;
    matchHigh->m_HandicapPoints = TRUE;
    add(std::make_unique<CRepItem_LateGames>());
    add(std::make_unique<CRepItem_FixWeek>());
    add(std::make_unique<CRepItem_Date>());
    add(std::make_unique<CRepItem_Floaters>());
    // The move leaves form null, so every item has to be added before this line.
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    const int pages = RenderPageToPng("list-items-layout-page.png", [&](ReportDc& dc) {
        const int n = LayoutReport(doc, dc);
        DrawReportPage(doc, dc, PrintInfo{1, n});
        return n;
    });
    EXPECT_GE(pages, 1);
}

TEST_F(SampleLists, FixturesByRoundPage) {
    // These are the three rounds after the current one, 12. Items are laid out in the order they
    // are added, so the free week stands between rounds 13 and 14.
    for (int round = 13; round <= 15; ++round) {
        auto* week = doc.DisplayItems(DisplayMode::Fixtures).Emplace<CRepItem_FixWeek>();
        week->m_Shown = &doc;
        week->ApplyDefaultFonts();
        week->m_Round = static_cast<BYTE>(round);
        if (round == 13) {
            auto* free = doc.DisplayItems(DisplayMode::Fixtures).Emplace<CRepItem_FreeWeek>();
            free->m_Shown = &doc;
            free->ApplyDefaultFonts();
            free->m_Date = CTime(2025, 12, 25, 12, 0, 0);
            free->m_Reason = QStringLiteral("Christmas");
        }
    }
    const int pages = RenderPageToPng("fixtures-by-round-page.png", [&](ReportDc& dc) {
        const int n = LayoutFixtures(doc, dc);
        DrawFixturesPage(doc, dc, PrintInfo{1, n});
        return n;
    });
    // Exactly one page is expected, since an item pushed to a second page would be missing from
    // the picture.
    EXPECT_EQ(pages, 1);
}

}  // namespace
