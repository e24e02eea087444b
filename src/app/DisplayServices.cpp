#include "app/DisplayServices.h"

#include <algorithm>
#include <iterator>

#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "reports/CRepForm.h"
#include "reports/DisplayMode.h"

namespace {

// One display's pair of document operations.
struct DisplayPair {
    DisplayMode mode;
    int (*layOut)(CQuorvelDoc&, ReportDc&);
    void (ShownLeague::*drawPage)(ReportDc&, const PrintInfo&);
};

template <int (ShownLeague::*LayOutOperation)(ReportDc&)>
int LayOutWith(CQuorvelDoc& doc, ReportDc& dc) {
    return (doc.*LayOutOperation)(dc);
}

int LayOutCurrentReport(CQuorvelDoc& doc, ReportDc& dc) {
    return doc.LayoutReport(dc, 0);
}

// The displays whose lay-out and draw-page the document has; the reserved value 12 never has one.
const DisplayPair kPairs[] = {
    {DisplayMode::ItemList, LayOutWith<&ShownLeague::LayoutItemList>, &ShownLeague::DrawItemListPage},
    {DisplayMode::Fixtures, LayOutWith<&ShownLeague::LayoutFixtures>, &ShownLeague::DrawFixturesPage},
    {DisplayMode::LeagueDetails, LayOutWith<&ShownLeague::LayoutLeagueDetails>, &ShownLeague::DrawLeagueDetailsPage},
    {DisplayMode::PlayerDetails, LayOutWith<&ShownLeague::LayoutPlayerRecords>, &ShownLeague::DrawPlayerPage},
    {DisplayMode::Results, LayOutWith<&ShownLeague::LayoutResults>, &ShownLeague::DrawResultsPage},
    {DisplayMode::CurrentReport, LayOutCurrentReport, &ShownLeague::DrawReportPage},
    {DisplayMode::PlayerList, LayOutWith<&ShownLeague::LayoutPlayerList>, &ShownLeague::DrawPlayerPage},
    {DisplayMode::RecapSheets, LayOutWith<&ShownLeague::LayoutRecapSheets>, &ShownLeague::DrawRecapSheetsPage},
    {DisplayMode::Treasurer, LayOutWith<&ShownLeague::LayoutTreasurer>, &ShownLeague::DrawTreasurerPage},
    {DisplayMode::TeamStatistics, LayOutWith<&ShownLeague::LayoutTeamStatistics>, &ShownLeague::DrawItemListPage},
    {DisplayMode::GeneralItems, LayOutWith<&ShownLeague::LayoutGeneralItems>, &ShownLeague::DrawGeneralItemsPage},
    {DisplayMode::Accounts, LayOutWith<&ShownLeague::LayoutAccounts>, &ShownLeague::DrawAccountsPage},
    {DisplayMode::CaptainsList, LayOutWith<&ShownLeague::LayoutCaptainsList>, &ShownLeague::DrawCaptainsPage},
    {DisplayMode::Juniors, LayOutWith<&ShownLeague::LayoutJuniors>, &ShownLeague::DrawCaptainsPage},
};

// The page heading of a display whose lay-out names no font of its own is the league's: the heading font
// of its current report layout, as the League Details names and labels take it.
void UseLeagueHeadingFont(ShownLeague& shown) {
    shown.m_HeadingFont = shown.m_pCurrentReport ? shown.m_pCurrentReport->m_HeadingFont : CFontData();
}

const DisplayPair* FindPair(BYTE mode) {
    const auto* pair = std::find_if(std::begin(kPairs), std::end(kPairs),
                                    [mode](const DisplayPair& p) { return static_cast<BYTE>(p.mode) == mode; });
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
    if (const DisplayPair* pair = FindPair(doc.m_DisplayMode)) (doc.*pair->drawPage)(dc, info);
}

void DisplayServices::Evaluate(CQuorvelDoc& doc) {
    ::Evaluate(doc);
}

void DisplayServices::EvaluateAsOfRound(CQuorvelDoc& doc, int round) {
    ::EvaluateAsOfRound(doc, round);
}
