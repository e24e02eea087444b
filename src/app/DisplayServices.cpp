#include "app/DisplayServices.h"

#include "league/CQuorvelDoc.h"
#include "reports/DisplayMode.h"

namespace {

// One display's pair of document operations.
struct DisplayPair {
    int (*layOut)(CQuorvelDoc&, ReportDc&);
    void (CQuorvelDoc::*drawPage)(ReportDc&, const PrintInfo&);
};

// The displays whose lay-out and draw-page the document has. Team statistics (11) and the junior
// displays (16) join once their lay-outs exist; the reserved value 12 never has one.
const DisplayPair* FindPair(BYTE mode) {
    static const DisplayPair kItemList{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutItemList(dc); },
                                       &CQuorvelDoc::DrawItemListPage};
    static const DisplayPair kFixtures{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutFixtures(dc); },
                                       &CQuorvelDoc::DrawFixturesPage};
    static const DisplayPair kLeagueDetails{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutLeagueDetails(dc); },
                                            &CQuorvelDoc::DrawLeagueDetailsPage};
    static const DisplayPair kPlayerDetails{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutPlayerRecords(dc); },
                                            &CQuorvelDoc::DrawPlayerPage};
    static const DisplayPair kResults{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutResults(dc); },
                                      &CQuorvelDoc::DrawResultsPage};
    static const DisplayPair kReport{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutReport(dc, 0); },
                                     &CQuorvelDoc::DrawReportPage};
    static const DisplayPair kPlayerList{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutPlayerList(dc); },
                                         &CQuorvelDoc::DrawPlayerPage};
    static const DisplayPair kRecapSheets{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutRecapSheets(dc); },
                                          &CQuorvelDoc::DrawRecapSheetsPage};
    static const DisplayPair kTreasurer{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutTreasurer(dc); },
                                        &CQuorvelDoc::DrawTreasurerPage};
    static const DisplayPair kGeneralItems{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutGeneralItems(dc); },
                                           &CQuorvelDoc::DrawGeneralItemsPage};
    static const DisplayPair kAccounts{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutAccounts(dc); },
                                       &CQuorvelDoc::DrawAccountsPage};
    static const DisplayPair kCaptains{[](CQuorvelDoc& d, ReportDc& dc) { return d.LayoutCaptainsList(dc); },
                                       &CQuorvelDoc::DrawCaptainsPage};
    switch (static_cast<DisplayMode>(mode)) {
        case DisplayMode::ItemList:
            return &kItemList;
        case DisplayMode::Fixtures:
            return &kFixtures;
        case DisplayMode::LeagueDetails:
            return &kLeagueDetails;
        case DisplayMode::PlayerDetails:
            return &kPlayerDetails;
        case DisplayMode::Results:
            return &kResults;
        case DisplayMode::CurrentReport:
            return &kReport;
        case DisplayMode::PlayerList:
            return &kPlayerList;
        case DisplayMode::RecapSheets:
            return &kRecapSheets;
        case DisplayMode::Treasurer:
            return &kTreasurer;
        case DisplayMode::GeneralItems:
            return &kGeneralItems;
        case DisplayMode::Accounts:
            return &kAccounts;
        case DisplayMode::CaptainsList:
            return &kCaptains;
        default:
            return nullptr;
    }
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
