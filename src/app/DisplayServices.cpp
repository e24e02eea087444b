#include "app/DisplayServices.h"

#include <algorithm>
#include <iterator>

#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "reports/CRepForm.h"
#include "shown/DisplayMode.h"

namespace {

// One display: the name a reader knows it by, and its pair of document operations.
struct DisplayPair {
    DisplayMode mode;
    const char* name;
    int (*layOut)(ShownLeague&, ReportDc&);
    void (*drawPage)(ShownLeague&, ReportDc&, const PrintInfo&);
};

// The displays whose lay-out and draw-page the document has; the reserved value 12 never has one. A new
// display is named here and nowhere else.
const DisplayPair kPairs[] = {
    {DisplayMode::ItemList, "the team details", LayoutItemList, DrawItemListPage},
    {DisplayMode::Fixtures, "the fixture lists", LayoutFixtures, DrawFixturesPage},
    {DisplayMode::LeagueDetails, "the league details", LayoutLeagueDetails, DrawLeagueDetailsPage},
    {DisplayMode::PlayerDetails, "the player record sheets", LayoutPlayerRecords, DrawPlayerPage},
    {DisplayMode::Results, "the match results", LayoutResults, DrawResultsPage},
    {DisplayMode::CurrentReport, "the current report", LayoutReport, DrawReportPage},
    {DisplayMode::PlayerList, "the player cards", LayoutPlayerList, DrawPlayerPage},
    {DisplayMode::RecapSheets, "the recap sheets", LayoutRecapSheets, DrawRecapSheetsPage},
    {DisplayMode::Treasurer, "the treasurer's report", LayoutTreasurer, DrawTreasurerPage},
    {DisplayMode::TeamStatistics, "the team statistics", LayoutTeamStatistics, DrawItemListPage},
    {DisplayMode::GeneralItems, "the general items (venues, venue statistics, points adjustments)", LayoutGeneralItems,
     DrawGeneralItemsPage},
    {DisplayMode::Accounts, "the accounts statement", LayoutAccounts, DrawAccountsPage},
    {DisplayMode::CaptainsList, "the team captains", LayoutCaptainsList, DrawCaptainsPage},
    {DisplayMode::Juniors, "the junior lists", LayoutJuniors, DrawCaptainsPage},
};

// The page heading of a display whose lay-out names no font of its own is the league's, as the League
// Details names and labels take it: the heading font of its current report layout, the one the secretary
// chose last (Reports > Select, Add, Save As, Import, or the league's opening), whatever was drawn before.
void UseLeagueHeadingFont(ShownLeague& shown) {
    shown.m_HeadingFont = shown.m_pCurrentReport ? shown.m_pCurrentReport->m_HeadingFont : CFontData();
}

const DisplayPair* FindPair(DisplayMode mode) {
    const auto* pair =
        std::find_if(std::begin(kPairs), std::end(kPairs), [mode](const DisplayPair& p) { return p.mode == mode; });
    return pair == std::end(kPairs) ? nullptr : pair;
}

}  // namespace

std::optional<int> DisplayServices::LayOut(CQuorvelDoc& doc, ReportDc& dc) {
    const DisplayPair* pair = FindPair(doc.m_DisplayMode);
    if (!pair) return std::nullopt;
    // Every lay-out places the display's items anew, for the context it is made on.
    doc.LayoutMayHaveMoved();
    // The heading font is one member every display draws its page heading with: set afresh for each
    // lay-out, so that a display looks as its own settings say, whatever was shown before it.
    UseLeagueHeadingFont(doc);
    doc.m_TitleUnderHeadings.clear();
    return pair->layOut(doc, dc);
}

void DisplayServices::DrawPage(CQuorvelDoc& doc, ReportDc& dc, const PrintInfo& info) {
    if (const DisplayPair* pair = FindPair(doc.m_DisplayMode)) pair->drawPage(doc, dc, info);
}

const char* DisplayName(DisplayMode mode) {
    const DisplayPair* pair = FindPair(mode);
    return pair ? pair->name : "nothing";
}

void DisplayServices::Evaluate(CQuorvelDoc& doc) {
    doc.LayoutMayHaveMoved();
    ::Evaluate(doc);
}

void DisplayServices::EvaluateAsOfRound(CQuorvelDoc& doc, int round) {
    doc.LayoutMayHaveMoved();
    ::EvaluateAsOfRound(doc, round);
}
