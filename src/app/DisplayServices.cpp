#include "app/DisplayServices.h"

#include <algorithm>
#include <iterator>

#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "reports/CRepForm.h"
#include "shown/DisplayMode.h"

namespace {

// One display's pair of document operations.
struct DisplayPair {
    DisplayMode mode;
    int (*layOut)(ShownLeague&, ReportDc&);
    void (*drawPage)(ShownLeague&, ReportDc&, const PrintInfo&);
};

// The displays whose lay-out and draw-page the document has; the reserved value 12 never has one.
const DisplayPair kPairs[] = {
    {DisplayMode::ItemList, LayoutItemList, DrawItemListPage},
    {DisplayMode::Fixtures, LayoutFixtures, DrawFixturesPage},
    {DisplayMode::LeagueDetails, LayoutLeagueDetails, DrawLeagueDetailsPage},
    {DisplayMode::PlayerDetails, LayoutPlayerRecords, DrawPlayerPage},
    {DisplayMode::Results, LayoutResults, DrawResultsPage},
    {DisplayMode::CurrentReport, LayoutReport, DrawReportPage},
    {DisplayMode::PlayerList, LayoutPlayerList, DrawPlayerPage},
    {DisplayMode::RecapSheets, LayoutRecapSheets, DrawRecapSheetsPage},
    {DisplayMode::Treasurer, LayoutTreasurer, DrawTreasurerPage},
    {DisplayMode::TeamStatistics, LayoutTeamStatistics, DrawItemListPage},
    {DisplayMode::GeneralItems, LayoutGeneralItems, DrawGeneralItemsPage},
    {DisplayMode::Accounts, LayoutAccounts, DrawAccountsPage},
    {DisplayMode::CaptainsList, LayoutCaptainsList, DrawCaptainsPage},
    {DisplayMode::Juniors, LayoutJuniors, DrawCaptainsPage},
};

// The page heading of a display whose lay-out names no font of its own is the league's, as the League
// Details names and labels take it: the heading font of its first report layout, the one the league opens
// on, whichever layout was shown last.
void UseLeagueHeadingFont(ShownLeague& shown) {
    shown.m_HeadingFont = shown.m_ReportForms.IsEmpty() ? CFontData() : shown.m_ReportForms.GetHead()->m_HeadingFont;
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
    // The heading font is one member every display draws its page heading with: set afresh for each
    // lay-out, so that a display looks as its own settings say, whatever was shown before it.
    UseLeagueHeadingFont(doc);
    return pair->layOut(doc, dc);
}

void DisplayServices::DrawPage(CQuorvelDoc& doc, ReportDc& dc, const PrintInfo& info) {
    if (const DisplayPair* pair = FindPair(doc.m_DisplayMode)) pair->drawPage(doc, dc, info);
}

void DisplayServices::Evaluate(CQuorvelDoc& doc) {
    ::Evaluate(doc);
}

void DisplayServices::EvaluateAsOfRound(CQuorvelDoc& doc, int round) {
    ::EvaluateAsOfRound(doc, round);
}
