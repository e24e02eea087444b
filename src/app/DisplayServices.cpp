#include "app/DisplayServices.h"

#include <algorithm>
#include <iterator>

#include "league/CQuorvelDoc.h"
#include "reports/DisplayMode.h"

namespace {

// One display's pair of document operations.
struct DisplayPair {
    DisplayMode mode;
    int (*layOut)(CQuorvelDoc&, ReportDc&);
    void (CQuorvelDoc::*drawPage)(ReportDc&, const PrintInfo&);
};

template <int (CQuorvelDoc::*LayOutOperation)(ReportDc&)>
int LayOutWith(CQuorvelDoc& doc, ReportDc& dc) {
    return (doc.*LayOutOperation)(dc);
}

int LayOutCurrentReport(CQuorvelDoc& doc, ReportDc& dc) {
    return doc.LayoutReport(dc, 0);
}

// The displays whose lay-out and draw-page the document has; the reserved value 12 never has one.
const DisplayPair kPairs[] = {
    {DisplayMode::ItemList, LayOutWith<&CQuorvelDoc::LayoutItemList>, &CQuorvelDoc::DrawItemListPage},
    {DisplayMode::Fixtures, LayOutWith<&CQuorvelDoc::LayoutFixtures>, &CQuorvelDoc::DrawFixturesPage},
    {DisplayMode::LeagueDetails, LayOutWith<&CQuorvelDoc::LayoutLeagueDetails>, &CQuorvelDoc::DrawLeagueDetailsPage},
    {DisplayMode::PlayerDetails, LayOutWith<&CQuorvelDoc::LayoutPlayerRecords>, &CQuorvelDoc::DrawPlayerPage},
    {DisplayMode::Results, LayOutWith<&CQuorvelDoc::LayoutResults>, &CQuorvelDoc::DrawResultsPage},
    {DisplayMode::CurrentReport, LayOutCurrentReport, &CQuorvelDoc::DrawReportPage},
    {DisplayMode::PlayerList, LayOutWith<&CQuorvelDoc::LayoutPlayerList>, &CQuorvelDoc::DrawPlayerPage},
    {DisplayMode::RecapSheets, LayOutWith<&CQuorvelDoc::LayoutRecapSheets>, &CQuorvelDoc::DrawRecapSheetsPage},
    {DisplayMode::Treasurer, LayOutWith<&CQuorvelDoc::LayoutTreasurer>, &CQuorvelDoc::DrawTreasurerPage},
    {DisplayMode::TeamStatistics, LayOutWith<&CQuorvelDoc::LayoutTeamStatistics>, &CQuorvelDoc::DrawItemListPage},
    {DisplayMode::GeneralItems, LayOutWith<&CQuorvelDoc::LayoutGeneralItems>, &CQuorvelDoc::DrawGeneralItemsPage},
    {DisplayMode::Accounts, LayOutWith<&CQuorvelDoc::LayoutAccounts>, &CQuorvelDoc::DrawAccountsPage},
    {DisplayMode::CaptainsList, LayOutWith<&CQuorvelDoc::LayoutCaptainsList>, &CQuorvelDoc::DrawCaptainsPage},
    {DisplayMode::Juniors, LayOutWith<&CQuorvelDoc::LayoutJuniors>, &CQuorvelDoc::DrawCaptainsPage},
};

const DisplayPair* FindPair(BYTE mode) {
    const auto* pair = std::find_if(std::begin(kPairs), std::end(kPairs),
                                    [mode](const DisplayPair& p) { return static_cast<BYTE>(p.mode) == mode; });
    return pair == std::end(kPairs) ? nullptr : pair;
}

}  // namespace

std::optional<int> DisplayServices::LayOut(CQuorvelDoc& doc, ReportDc& dc) {
    const DisplayPair* pair = FindPair(doc.m_DisplayMode);
    if (!pair) return std::nullopt;
    return pair->layOut(doc, dc);
}

void DisplayServices::DrawPage(CQuorvelDoc& doc, ReportDc& dc, const PrintInfo& info) {
    if (const DisplayPair* pair = FindPair(doc.m_DisplayMode)) (doc.*pair->drawPage)(dc, info);
}

void DisplayServices::Evaluate(CQuorvelDoc& doc) {
    doc.Evaluate();
}
