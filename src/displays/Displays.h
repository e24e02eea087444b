#pragma once

#include <memory>

class CRepForm;
class ReportDc;
class ShownLeague;
struct PrintInfo;

// displays/ lays out and draws each display over the report items of reports/, which read the state of
// shown/ (the display mode, the league as shown).

// The displays of a shown league, as free functions: adding one touches this header, its body and its
// callers, never the shown league itself.

// ---- The default report layout (displays/DefaultReport.cpp) ----
// A new default report layout, owned by the caller.
std::unique_ptr<CRepForm> CreateDefaultReport(ShownLeague& shown);

// ---- Displays (displays/DisplayLayouts.cpp, displays/LayoutReport.cpp). Each lay-out places the items
// of its display on the context, giving each its page and position, and returns the number of pages;
// each draw-page draws the items of the print information's current page. ----
int LayoutReport(ShownLeague& shown, ReportDc& dc);
void DrawReportPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
// Takes the generated items of the last lay-out out of the current layout and makes its table rows, each
// table choosing how its names give way on the context the report is laid out for (none for an HTML
// export, which keeps every table as set).
void PrepareReport(ShownLeague& shown, ReportDc* layingOutFor);
int LayoutItemList(ShownLeague& shown, ReportDc& dc);
void DrawItemListPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
// Team statistics (mode 11) share the item list's items, stacked with a page heading on every page.
int LayoutTeamStatistics(ShownLeague& shown, ReportDc& dc);
int LayoutFixtures(ShownLeague& shown, ReportDc& dc);
void DrawFixturesPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutLeagueDetails(ShownLeague& shown, ReportDc& dc);
void DrawLeagueDetailsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutPlayerRecords(ShownLeague& shown, ReportDc& dc);
int LayoutPlayerList(ShownLeague& shown, ReportDc& dc);
void DrawPlayerPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutResults(ShownLeague& shown, ReportDc& dc);
void DrawResultsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutRecapSheets(ShownLeague& shown, ReportDc& dc);
void DrawRecapSheetsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutTreasurer(ShownLeague& shown, ReportDc& dc);
void DrawTreasurerPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutCaptainsList(ShownLeague& shown, ReportDc& dc);
void DrawCaptainsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
// The junior display (mode 16), drawn by DrawCaptainsPage: rebuilds the captains list's items from
// the junior report settings while their rebuild flag is set, then paginates them. Returns
// the number of pages (1 for an empty list). In displays/JuniorReports.cpp.
int LayoutJuniors(ShownLeague& shown, ReportDc& dc);
int LayoutGeneralItems(ShownLeague& shown, ReportDc& dc);
void DrawGeneralItemsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
int LayoutAccounts(ShownLeague& shown, ReportDc& dc);
void DrawAccountsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info);
// Fills the accounts display with the statement of the postings.
void BuildAccountsStatement(ShownLeague& shown);
// Every venue's matches played and its eight high-score tables, from the results as they stand
// (displays/VenueHighScores.cpp).
void ComputeVenueHighScores(ShownLeague& shown);
