#pragma once

#include <cstdint>
#include <memory>

#include "league/League.h"
#include "shown/DisplayState.h"

class CFixture;
class CRepForm;
class CVenue;
class ReportDc;
struct PrintInfo;

// A league as it is shown: the league and what its displays show of it. A report item holds a
// ShownLeague*: it reads the league and the display state, and never asks the user or touches a file.
class ShownLeague : public League, public DisplayState {
public:
    ShownLeague();

    // The scale the screen paints a page at: the zoom percentage / 100 while the zoom is on, else 1. Items
    // lay out and draw in the page's own twips on every device; the screen's zoom is only the scale of the
    // context it paints through, which grows text and lines, sizes and positions alike about the page's
    // top-left corner.
    double ScreenScale() const;

    // ---- Lanes (shown/Lanes.cpp) ----
    static constexpr int kNoLane = 99;  // GetTeamLane's answer for a team without a fixture
    // Fills the lane table from the custom lanes, from the venue with that id (not 0), or from the
    // league's own lane settings.
    void BuildLaneTable(int venueId);
    // The lane the team bowls on in the round, counting match numbers from matchBase; kNoLane when
    // the team has no fixture in the round.
    int GetTeamLane(int team, int round, int matchBase) const;

    // ---- The default report layout (reports/DefaultReport.cpp) ----
    // A new default report layout, owned by the caller.
    std::unique_ptr<CRepForm> CreateDefaultReport();

    // ---- Displays (reports/DisplayLayouts.cpp, reports/LayoutReport.cpp). Each lay-out places the items
    // of its display on the context, giving each its page and position, and returns the number of pages;
    // each draw-page draws the items of the print information's current page. ----
    int LayoutReport(ReportDc& dc, int unused = 0);
    void DrawReportPage(ReportDc& dc, const PrintInfo& info);
    // Takes the generated items of the last lay-out out of the current layout and makes its table rows.
    void PrepareReport();
    int LayoutItemList(ReportDc& dc);
    void DrawItemListPage(ReportDc& dc, const PrintInfo& info);
    // Team statistics (mode 11) share the item list's items, stacked with a page heading on every page.
    int LayoutTeamStatistics(ReportDc& dc);
    int LayoutFixtures(ReportDc& dc);
    void DrawFixturesPage(ReportDc& dc, const PrintInfo& info);
    int LayoutLeagueDetails(ReportDc& dc);
    void DrawLeagueDetailsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutPlayerRecords(ReportDc& dc);
    int LayoutPlayerList(ReportDc& dc);
    void DrawPlayerPage(ReportDc& dc, const PrintInfo& info);
    int LayoutResults(ReportDc& dc);
    void DrawResultsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutRecapSheets(ReportDc& dc);
    void DrawRecapSheetsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutTreasurer(ReportDc& dc);
    void DrawTreasurerPage(ReportDc& dc, const PrintInfo& info);
    int LayoutCaptainsList(ReportDc& dc);
    void DrawCaptainsPage(ReportDc& dc, const PrintInfo& info);
    // The junior display (mode 16), drawn by DrawCaptainsPage: rebuilds the items of m_DisplayListI from
    // the junior report settings while their rebuild flag is set, then paginates them. Returns
    // the number of pages (1 for an empty list). In reports/JuniorReports.cpp.
    int LayoutJuniors(ReportDc& dc);
    int LayoutGeneralItems(ReportDc& dc);
    void DrawGeneralItemsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutAccounts(ReportDc& dc);
    void DrawAccountsPage(ReportDc& dc, const PrintInfo& info);
    // Fills the accounts display with the statement of the postings.
    void BuildAccountsStatement();
    // Every venue's matches played and its eight high-score tables, from the results as they stand
    // (reports/VenueHighScores.cpp); the four steps add one side of one match at the venue.
    void ComputeVenueHighScores();
    void AddVenuePlayerScoresA(CVenue* venue, CFixture* match);
    void AddVenuePlayerScoresB(CVenue* venue, CFixture* match);
    void AddVenueTeamScoresA(CVenue* venue, CFixture* match);
    void AddVenueTeamScoresB(CVenue* venue, CFixture* match);
    // Hundredths due in the round from the enabled weekly payments that cover it.
    std::int64_t SumPaymentsDueForRound(int round) const;
};
