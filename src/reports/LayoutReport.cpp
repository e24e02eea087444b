// The current report layout as a display: preparation (generated rows) and pagination with a page
// heading at the top of every page.
#include <memory>
#include <vector>

#include "evaluation/Awards.h"
#include "evaluation/Rankings.h"
#include "league/PlayerFilters.h"
#include "league/PlayerGroups.h"
#include "league/PlayerStatus.h"
#include "league/ShownLeague.h"
#include "platform/ReportDc.h"
#include "reports/CRepForm.h"
#include "reports/DisplayPaging.h"
#include "reports/PrintInfo.h"
#include "reports/SexFilter.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_best.h"
#include "reports/stats/HighScoreTableItem.h"
#include "reports/stats/RankedColumns.h"

namespace {

// A round that a report item can show, or 0 (nothing to show).
BYTE ShownRound(int round, int numRounds) {
    return round >= 1 && round <= numRounds ? static_cast<BYTE>(round) : 0;
}

// The outstanding matches item counts the matches up to the current round that a side has not bowled
// and lists, in generated rows after it, those not against a bye team.
void ExpandLateGames(ShownLeague& doc, CRepItem_LateGames& item, ObjectList<CRepItem>& items) {
    std::vector<CFixture*> late;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round > doc.m_CurrentRound) break;
        if (!fixture->m_PlayedA || !fixture->m_PlayedB) late.push_back(fixture);
    }
    item.m_OutstandingCount = static_cast<std::int32_t>(late.size());
    for (CFixture* fixture : late) {
        const CTeam* teamA = doc.FindTeam(fixture->m_TeamA);
        const CTeam* teamB = doc.FindTeam(fixture->m_TeamB);
        if ((teamA && teamA->m_Bye) || (teamB && teamB->m_Bye)) continue;
        auto* row = items.Emplace<CRepItem_LateGames>();
        row->m_Shown = &doc;
        row->m_Generated = TRUE;
        row->m_DetailFont = item.m_DetailFont;
        row->m_pFixture = fixture;
    }
}

// The best games item works its own list out and lists its entries in generated rows, two entries a
// row in two columns; each row keeps the entries it shows.
void ExpandBest(CRepItem_best& item, ObjectList<CRepItem>& items) {
    item.Prepare();
    const int rows = item.RowCount();
    for (int i = 0; i < rows; ++i) {
        auto* row = items.Emplace<CRepItem_best>();
        row->CopyFrom(item);
        row->m_Generated = TRUE;
        row->m_RowIndex = static_cast<WORD>(i);
        item.FillRow(*row);
    }
}

// The round analysis counts the rounds its range boxes and the current round give; a round left 0 is the
// first or the current one.
void SetAnalysisRange(ShownLeague& doc, CRepItem_Analysis1& item) {
    item.m_LeagueDoc = &doc;
    const auto current = static_cast<WORD>(doc.m_CurrentRound);
    CRepItem_Analysis1::Rounds rounds{item.m_FromRound, item.m_ToRound};
    if (item.m_AllRoundsToCurrent) rounds = {1, current};
    if (item.m_CurrentRoundOnly) rounds = {current, current};
    if (rounds.first == 0) rounds.first = 1;
    if (rounds.last == 0) rounds.last = current;
    item.SetCoveredRounds(rounds);
}

// The legacy player statistics item lists its teams or its bowlers in generated copies of itself, two
// or three entries a row, then an empty row.
class PlayerStatsRows {
public:
    PlayerStatsRows(ShownLeague& doc, const CRepItem_PlayerStats& item, ObjectList<CRepItem>& items)
        : m_Shown(doc), m_Item(item), m_Items(items) {}

    int PerRow() const { return m_Item.m_TwoColumns ? 2 : CRepItem_PlayerStats::kMaxRowEntries; }

    CRepItem_PlayerStats* Append() {
        auto* row = m_Items.Emplace<CRepItem_PlayerStats>();
        row->CopyFrom(m_Item);
        row->m_Shown = &m_Shown;
        row->m_Generated = TRUE;
        row->m_RowCount = 0;
        row->m_RowIds = {};
        return row;
    }

    // Team numbers row by row; the floating substitutes, shown as a team, as team 0.
    void ByTeam() {
        CRepItem_PlayerStats* row = nullptr;
        auto add = [&](WORD id) {
            if (!row || row->m_RowCount == PerRow()) row = Append();
            row->m_RowIds[static_cast<std::size_t>(row->m_RowCount++)] = id;
        };
        for (int i = 0; i < m_Shown.m_NumTeams && i < m_Shown.m_Teams.GetCount(); ++i) {
            const CTeam* team = m_Shown.m_Teams.GetAt(i);
            if (!team->m_Folded) add(team->m_Number);
        }
        if (m_Shown.m_FloatingSubsAsTeam && m_Shown.m_pFloatingSubsTeam) add(0);
        Append();
    }

    // The bowlers by average, running down the first column, then the next.
    void ByPlayer() {
        // Every status bit: the list's own filter picks the bowlers below, so that "everyone" also holds a
        // bowler stored without a male, female or junior bit.
        RankPlayersByAverage(m_Shown, OwnCompetition(m_Shown), OwnCompetition(m_Shown), CountActivePlayers(m_Shown),
                             kEveryStatus, 0, 0);
        const int filter = m_Item.m_SexFilter & kSexFilterBits;
        const WORD sexMask = SexFilterMask(filter);
        const std::vector<CPlayer*> listed = PlayersInRankOrder(m_Shown, [&](const CPlayer& player) {
            return PlayerFilters::IsActive(player) && (filter >= kSexFilterAll || (player.m_Status & sexMask));
        });
        const auto [length, start] = SplitIntoColumns(static_cast<int>(listed.size()), PerRow());
        for (int j = 0; j < length[0]; ++j) {
            CRepItem_PlayerStats* row = Append();
            for (std::size_t c = 0; c < static_cast<std::size_t>(PerRow()); ++c) {
                if (j >= length[c]) continue;
                row->m_RowIds[c] = listed[static_cast<std::size_t>(start[c] + j)]->m_Number;
                row->m_RowCount = static_cast<int>(c) + 1;
            }
        }
        Append();
    }

private:
    static constexpr WORD kEveryStatus = 0xFFFF;
    static constexpr BYTE kSexFilterBits = 0x0F;

    ShownLeague& m_Shown;
    const CRepItem_PlayerStats& m_Item;
    ObjectList<CRepItem>& m_Items;
};

}  // namespace

void ShownLeague::PrepareReport() {
    if (!m_pCurrentReport) return;
    CRepForm& form = *m_pCurrentReport;
    m_ReportTitle = form.m_Name;
    // Set for the drawing that follows: preparing is part of a paint, print or export, whose ScopedLeagueModes
    // gives the league back the flag its evaluation left.
    m_EnteringAverageCutoffReached =
        m_EnteringAverageCutoffRound != 0 && m_CurrentRound >= m_EnteringAverageCutoffRound ? TRUE : FALSE;
    form.RemoveGeneratedItems();
    CountPlayersByCategory(*this);
    m_NumFloatingSubs = BuildFloatingSubsTeam();

    std::vector<std::unique_ptr<CRepItem>> work;
    while (!form.m_Items.IsEmpty()) work.push_back(form.m_Items.DetachAt(0));
    for (std::unique_ptr<CRepItem>& owned : work) {
        CRepItem* item = form.m_Items.AddTail(std::move(owned));
        item->m_Shown = this;
        switch (static_cast<RepItemKind>(item->m_Kind)) {
            case RepItemKind::Awards:
                if (auto* awards = dynamic_cast<CRepItem_Awards*>(item)) {
                    awards->PrepareTable();
                    awards->ExpandRows(form.m_Items);
                }
                break;
            case RepItemKind::LateGames:
                if (auto* late = dynamic_cast<CRepItem_LateGames*>(item)) ExpandLateGames(*this, *late, form.m_Items);
                break;
            case RepItemKind::CustomStandings:
                if (auto* standings = dynamic_cast<CRepItem_CustomStandings*>(item))
                    standings->ExpandRows(form.m_Items);
                break;
            case RepItemKind::CustomPlayerStats:
                if (auto* stats = dynamic_cast<CRepItem_CustomPlayerStats*>(item)) stats->ExpandRows(form.m_Items);
                break;
            case RepItemKind::Best:
                if (auto* best = dynamic_cast<CRepItem_best*>(item)) ExpandBest(*best, form.m_Items);
                break;
            case RepItemKind::HiPlayers:
            case RepItemKind::HiTeam:
            case RepItemKind::HiWeek:
                // The high-score tables keep the rows they work out here.
                if (auto* table = dynamic_cast<HighScoreTableItem*>(item)) table->Prepare();
                break;
            case RepItemKind::Analysis:
                if (auto* analysis = dynamic_cast<CRepItem_Analysis1*>(item)) SetAnalysisRange(*this, *analysis);
                break;
            case RepItemKind::AvgBusters:
                if (auto* busters = dynamic_cast<CRepItem_AvgBusters*>(item)) busters->Prepare();
                break;
            case RepItemKind::PlayerStats:
                if (auto* stats = dynamic_cast<CRepItem_PlayerStats*>(item)) {
                    PlayerStatsRows rows(*this, *stats, form.m_Items);
                    if (stats->m_ByTeam)
                        rows.ByTeam();
                    else
                        rows.ByPlayer();
                }
                break;
            // Nothing of these is worked out before the lay-out. Every kind is named here, so that a new
            // one is a decision the compiler asks for.
            case RepItemKind::Unspecified:
            case RepItemKind::PageHeading:
            case RepItemKind::Standings:
            case RepItemKind::Notes:
            case RepItemKind::NewPage:
            case RepItemKind::Line:
            case RepItemKind::FixWeek:
            case RepItemKind::Officers:
            case RepItemKind::ResultSummary:
            case RepItemKind::SubHeading:
            case RepItemKind::Floaters:
            case RepItemKind::Date:
            case RepItemKind::Title:
            case RepItemKind::Result:
            case RepItemKind::FixTeam:
            case RepItemKind::ScoreSheet:
            case RepItemKind::Player:
            case RepItemKind::TeamDets:
            case RepItemKind::LeaguePoints:
            case RepItemKind::HcapTable:
            case RepItemKind::Venue:
            case RepItemKind::AccTot:
            case RepItemKind::AccItem:
            case RepItemKind::AccTotHead1:
            case RepItemKind::AccTotHead2:
            case RepItemKind::Treas1:
            case RepItemKind::Treas2:
            case RepItemKind::Treas3:
            case RepItemKind::LeagueBonusPoints:
            case RepItemKind::TeamGraphic:
            case RepItemKind::Captains:
            case RepItemKind::Text:
            case RepItemKind::VenueStats:
            case RepItemKind::VenueHiStats:
                break;
        }
    }
}

int ShownLeague::LayoutReport(ReportDc& dc, int) {
    if (!m_pCurrentReport) return 1;
    CRepForm& form = *m_pCurrentReport;
    m_ReportTitle = form.m_Name;
    m_HeadingFont = form.m_HeadingFont;
    m_EnteringAverageCutoffReached =
        m_EnteringAverageCutoffRound != 0 && m_CurrentRound >= m_EnteringAverageCutoffRound ? TRUE : FALSE;
    PrepareReport();

    // Successive items of one sort show successive rounds: fixtures forward from the next round,
    // result summaries backward from the current one.
    int nextFixtures = m_CurrentRound + 1;
    int scratchSummary = m_CurrentRound;
    int handicapSummary = m_CurrentRound;
    ZoomedPaging paging;
    paging.prepare = [&](CRepItem& item) {
        if (auto* fixtures = dynamic_cast<CRepItem_FixWeek*>(&item)) {
            fixtures->m_Round = m_CurrentRound >= m_NumRounds ? 0 : ShownRound(nextFixtures, m_NumRounds);
            ++nextFixtures;
        } else if (auto* summary = dynamic_cast<CRepItem_ResultSummary*>(&item)) {
            int& round = summary->ShowsHandicap() ? handicapSummary : scratchSummary;
            summary->SetShownRound(ShownRound(round, m_NumRounds));
            --round;
        }
    };
    return PaginateZoomed(*this, form.m_Items, dc, paging);
}

void ShownLeague::DrawReportPage(ReportDc& dc, const PrintInfo& info) {
    if (!m_pCurrentReport) return;
    for (CRepItem* item : m_pCurrentReport->m_Items) item->m_Shown = this;
    DrawItemsOfPage(m_pCurrentReport->m_Items, dc, info);
}
