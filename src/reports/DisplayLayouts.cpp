// The built-in displays: their lay-outs (pages and positions of their items) and page drawing. The
// current report layout is in LayoutReport.cpp and the accounts statement in AccountsStatement.cpp.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "evaluation/Rankings.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/FontSlot.h"
#include "league/LeagueModes.h"
#include "league/PlayerStatus.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Title.h"
#include "reports/DisplayPaging.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_HcapTable.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/stats/CRepItem_LeagueBonusPoints.h"
#include "reports/stats/CRepItem_LeaguePoints.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kResultsGap = -600;  // below every result
// Item list slot tops, by items a page (1 to 4).
constexpr std::array<std::array<int, 4>, 5> kItemSlots = {{
    {},
    {-720},
    {-720, -9000},
    {-720, -6240, -11760},
    {-720, -4860, -9000, -13140},
}};
constexpr BYTE kEconomySheets = 0;
constexpr int kSecondHalfTop = -9000;  // the second of two sheets, and the third of four

void CopyFontSlot(const ShownLeague& shown, CFontData& font, int slot) {
    if (const CFontData* source = shown.m_pFontSlots[static_cast<std::size_t>(slot)].get()) font = *source;
}

// The plain bold Arial of the treasurer's and accounts headings; underline and screen height stay.
void SetPlainHeadingFont(CFontData& font) {
    font.m_FaceName = QStringLiteral("Arial");
    font.m_Height = -200;
    font.m_PointSize = 10;
    font.m_Bold = 1;
    font.m_Italic = 0;
    font.m_StrikeOut = 0;
    font.m_Colour = RGB(0, 0, 0);
    font.m_TextHeight = 0;
}

// Called after a page heading was put before the item at index (which it moves on past anything it
// inserts itself); returns the height of what it inserted.
using AfterHeading = std::function<int(ObjectList<CRepItem>& items, int& index, int page, int y)>;

// The paging of the treasurer's, captains' and general displays: a page heading first
// on every page, an item that would pass the bottom moved whole to the next page.
int PaginateUnderHeadings(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc& dc,
                          const AfterHeading& afterHeading = {}) {
    int page = 1;
    int y = kReportFirstItemTop;
    for (int i = 0; i < items.GetCount(); ++i) {
        CRepItem* item = items[i];
        item->m_Shown = &shown;
        const int height = item->GetHeight(dc);
        const bool overflow = y + height < kReportBottomLimit;
        if (overflow || y == kReportFirstItemTop) {
            if (overflow) ++page;
            y = kReportFirstItemTop;
            if (!IsPageHeading(item)) {
                y += AddPageHeading(shown, items, i, page, kReportLeftEdge, y, dc);
                if (afterHeading) y += afterHeading(items, i, page, y);
            }
        }
        PlaceItem(item, kReportLeftEdge, y, page);
        y += height;
    }
    return page;
}

CPlayer* PlayerAtRank(const ShownLeague& shown, int position) {
    for (CPlayer* player : shown.m_Players)
        if (player->m_RankPosition == position) return player;
    return nullptr;
}

}  // namespace

// ---- Item lists: team details, team statistics ----

int ShownLeague::LayoutItemList(ReportDc&) {
    // Read, never written back: the setting is stored with the league, and drawing changes nothing stored.
    const int perPage = ItemListItemsPerPage(m_RecapSheetsPerPage);
    int page = 0;
    for (int k = 0; k < m_DisplayItems.GetCount(); ++k) {
        CRepItem* item = m_DisplayItems[k];
        item->m_Shown = this;
        page = k / perPage + 1;
        PlaceItem(item, kReportLeftEdge,
                  kItemSlots[static_cast<std::size_t>(perPage)][static_cast<std::size_t>(k % perPage)], page);
    }
    return page;
}

void ShownLeague::DrawItemListPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayItems, dc, info);
}

int ShownLeague::LayoutTeamStatistics(ReportDc& dc) {
    RemoveGeneratedHeadings(m_DisplayItems);
    return PaginateUnderHeadings(*this, m_DisplayItems, dc);
}

// ---- Fixture lists ----

int ShownLeague::LayoutFixtures(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListD;
    m_ReportTitle = QStringLiteral("Fixture List");
    CopyFontSlot(*this, m_HeadingFont, FontSlot::FixturesTitle);
    if (items.IsEmpty()) return 0;
    bool titles = true;
    for (CRepItem* item : items) {
        item->m_Shown = this;
        // The lists by team carry a title of their own for each team.
        if (item->m_Kind == static_cast<BYTE>(RepItemKind::FixTeam)) titles = false;
    }
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated != FALSE; });
    if (items.IsEmpty()) return 0;

    int y = kReportBottomLimit;
    int pages = 0;
    for (int i = 0; i < items.GetCount(); ++i) {
        CRepItem* item = items[i];
        int height = item->GetHeight(dc);
        if (y + height < kReportBottomLimit) {
            ++pages;
            if (IsNewPage(item)) height = 0;
            y = kReportFirstItemTop;
            if (titles) {
                y += AddPageHeading(*this, items, i, pages, kReportLeftEdge, y, dc);
                auto title = std::make_unique<CRepItem_Title>();
                title->m_Shown = this;
                title->m_Generated = TRUE;
                title->m_Text = QStringLiteral("Fixtures by Round");
                PlaceItem(title.get(), kReportLeftEdge, y, pages);
                y += items.InsertAt(i++, std::move(title))->GetHeight(dc);
            }
        }
        PlaceItem(item, kReportLeftEdge, y, pages);
        y += height;
    }
    return pages;
}

void ShownLeague::DrawFixturesPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayListD, dc, info);
}

// ---- League Details ----

int ShownLeague::LayoutLeagueDetails(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListE;
    m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    items.RemoveAll();
    items.Emplace<CRepItem_Heading>()->m_Text = m_ReportTitle;
    items.Emplace<CRepItem_Officers>();
    if (m_HandicapLeague) items.Emplace<CRepItem_LeaguePoints>(TRUE);
    if (m_ScratchLeague) items.Emplace<CRepItem_LeaguePoints>(FALSE);
    if (!m_BonusRules.IsEmpty()) items.Emplace<CRepItem_LeagueBonusPoints>();
    if (m_HandicapLeague) {
        if (m_HcpCombined) {
            items.Emplace<CRepItem_HcapTable>(CRepItem_HcapTable::kCombined);
        } else {
            constexpr std::array<BYTE, 3> kRows = {CRepItem_HcapTable::kMale, CRepItem_HcapTable::kFemale,
                                                   CRepItem_HcapTable::kJunior};
            for (std::size_t row = 0; row < kRows.size(); ++row)
                if (m_HcpCategory[row]) items.Emplace<CRepItem_HcapTable>(kRows[row]);
        }
    }
    return PaginateStacked(*this, items, dc, StackedPaging{});
}

void ShownLeague::DrawLeagueDetailsPage(ReportDc& dc, const PrintInfo& info) {
    const QString title = m_ReportTitle;
    m_ReportTitle =
        QStringLiteral("%1 %2 %3").arg(QStringLiteral("League"), QStringLiteral("Setup"), QStringLiteral("Details"));
    DrawItemsOfPage(m_DisplayListE, dc, info);
    m_ReportTitle = title;
}

// ---- Player record sheets and the player list ----

int ShownLeague::LayoutPlayerRecords(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListG;
    StackedPaging paging;
    paging.headings = false;
    // A record sheet is a whole page high, so the break it forces puts the first one on page 1.
    if (!items.IsEmpty() && items.GetHead()->m_Kind == static_cast<BYTE>(RepItemKind::Player)) paging.firstPage = 0;
    return PaginateStacked(*this, items, dc, paging);
}

int ShownLeague::LayoutPlayerList(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListG;
    m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    items.RemoveAll();
    m_ReportTitle = QStringLiteral("Player Details");
    CopyFontSlot(*this, m_HeadingFont, FontSlot::PlayerListHddr);
    const int active = CountActivePlayers(*this);
    for (int position = 1; position <= active; position += 2) {
        auto* cards = items.Emplace<CRepItem_AllPlayer>();
        cards->m_pPlayerLeft = PlayerAtRank(*this, position);
        cards->m_pPlayerRight = PlayerAtRank(*this, position + 1);
        CopyFontSlot(*this, cards->m_DetailFont, FontSlot::PlayerListDets);
        CopyFontSlot(*this, cards->m_NameFont, FontSlot::PlayerListNames);
        cards->m_ShowName = TRUE;
        cards->m_ShowAddress = m_PlayerListColumns[1];
        cards->m_ShowTelephone = m_PlayerListColumns[2];
        cards->m_ShowPin = m_PlayerListColumns[3];
        cards->m_ShowAssociationNo = m_PlayerListColumns[4];
        cards->m_ShowAssociationType = m_PlayerListColumns[5];
        cards->m_ShowDateOfBirth = m_PlayerListColumns[6];
        cards->m_ShowUserData1 = m_PlayerListColumns[7];
        cards->m_ShowUserData2 = m_PlayerListColumns[8];
    }
    return PaginateStacked(*this, items, dc, StackedPaging{});
}

void ShownLeague::DrawPlayerPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayListG, dc, info);
}

// ---- Results ----

int ShownLeague::LayoutResults(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListC;
    if (items.IsEmpty()) return 1;
    RemoveGeneratedHeadings(items);
    StackedPaging paging;
    paging.gapAfter = kResultsGap;
    return PaginateStacked(*this, items, dc, paging);
}

void ShownLeague::DrawResultsPage(ReportDc& dc, const PrintInfo& info) {
    // The result items switch the competition shown while they draw; each page starts from the same one.
    const ScopedLeagueMode competition(m_HandicapCompetition);
    DrawItemsOfPage(m_DisplayListC, dc, info);
}

// ---- Recap sheets ----

int ShownLeague::LayoutRecapSheets(ReportDc& dc) {
    const int top = kReportFirstItemTop;
    const int bottom = kReportBottomLimit;
    const int left = kReportLeftEdge;
    const int gap = -kReportFirstItemTop;
    const int third = kReportPageHeight / 3;
    const int quarter = kReportPageHeight / 4;
    const std::array<std::array<int, 4>, 5> slots = {{
        {},
        {top},
        {top, kSecondHalfTop},
        {top, top - third, top - 2 * third},
        {top, top - quarter, kSecondHalfTop, top - 3 * quarter},
    }};

    int y = top;
    int page = 1;
    int slot = 0;
    int lastSetting = -1;
    int slotSheetBottom = top;  // of the last sheet placed in a slot of this page
    for (CRepItem* item : m_DisplayListF) {
        item->m_Shown = this;
        auto* sheet = dynamic_cast<CRepItem_ScoreSheet*>(item);
        if (!sheet) continue;
        EnsureFontMeasured(dc, sheet->m_HeaderFont);
        EnsureFontMeasured(dc, sheet->m_NameFont);
        const int perPage = sheet->m_SheetsPerPage;
        lastSetting = perPage;
        if (perPage == kEconomySheets) {
            const int height = sheet->GetHeight(dc);
            int sheetTop = y;
            if (y + height < bottom) {
                sheetTop = top;
                ++page;
            } else if (y != top) {
                // Below the first sheet of a page a gap separates the sheets, if the sheet still fits.
                sheetTop = y - gap;
                if (sheetTop + height < bottom) {
                    sheetTop = top;
                    ++page;
                }
            }
            PlaceItem(sheet, left, sheetTop, page);
            y = sheetTop + height;
        } else if (perPage == 1) {
            PlaceItem(sheet, left, top, page++);
        } else if (perPage <= CRepItem_ScoreSheet::kMaxSheetsPerPage) {
            const auto& tops = slots[static_cast<std::size_t>(perPage)];
            auto nextSlot = [&] {
                if (++slot == perPage) {
                    slot = 0;
                    ++page;
                }
            };
            // A sheet taller than its share of the page (its player table, its note) leaves the slots it
            // reaches into to itself, and one that would pass the bottom goes to the top of the next page.
            const int height = sheet->GetHeight(dc);
            while (slot != 0 && (tops[static_cast<std::size_t>(slot)] > slotSheetBottom ||
                                 tops[static_cast<std::size_t>(slot)] + height < bottom))
                nextSlot();
            const int sheetTop = tops[static_cast<std::size_t>(slot)];
            PlaceItem(sheet, left, sheetTop, page);
            slotSheetBottom = sheetTop + height;
            nextSlot();
        }
    }
    // A fixed number of sheets a page advances the page after the last slot is filled.
    return slot == 0 && lastSetting > kEconomySheets ? page - 1 : page;
}

void ShownLeague::DrawRecapSheetsPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayListF, dc, info);
}

// ---- Treasurer, captains, juniors and general items ----

int ShownLeague::LayoutTreasurer(ReportDc& dc) {
    m_ReportTitle = QStringLiteral("%1 %2").arg(QStringLiteral("Treasurer"), QStringLiteral("Report"));
    SetPlainHeadingFont(m_HeadingFont);
    // Headings of the last lay-out would otherwise stand where the items before them now end.
    RemoveGeneratedHeadings(m_DisplayListA);
    return PaginateUnderHeadings(*this, m_DisplayListA, dc);
}

void ShownLeague::DrawTreasurerPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayListA, dc, info);
}

int ShownLeague::LayoutCaptainsList(ReportDc& dc) {
    RemoveGeneratedHeadings(m_DisplayListI);
    return PaginateUnderHeadings(*this, m_DisplayListI, dc);
}

void ShownLeague::DrawCaptainsPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayListI, dc, info);
}

int ShownLeague::LayoutGeneralItems(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListH;
    if (items.IsEmpty()) return 1;
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated != FALSE; });
    // The venue blocks measure their tables by the results as they stand.
    const bool venueHighs = std::any_of(items.begin(), items.end(), [](const CRepItem* item) {
        return item->m_Kind == static_cast<BYTE>(RepItemKind::VenueHiStats);
    });
    if (venueHighs) ComputeVenueHighScores();
    // The venue averages report puts its column captions under every page heading.
    return PaginateUnderHeadings(*this, items, dc,
                                 [this, &dc](ObjectList<CRepItem>& list, int& index, int page, int y) {
                                     const auto* row = dynamic_cast<const CRepItem_Venue_Hi_Stats*>(list[index]);
                                     if (!row || !row->m_LineMode) return 0;
                                     auto captions = std::make_unique<CRepItem_Venue_Hi_Stats>();
                                     captions->m_Shown = this;
                                     captions->m_Generated = TRUE;
                                     captions->m_LineMode = TRUE;
                                     captions->m_HeadingFont = m_VenueHeaderFont;
                                     captions->m_DetailFont = m_VenueDetailFont;
                                     captions->m_Rows = m_VenueStatsCount;
                                     PlaceItem(captions.get(), kReportLeftEdge, y, page);
                                     return list.InsertAt(index++, std::move(captions))->GetHeight(dc);
                                 });
}

void ShownLeague::DrawGeneralItemsPage(ReportDc& dc, const PrintInfo& info) {
    // The venue reports always follow the current results.
    ComputeVenueHighScores();
    DrawItemsOfPage(m_DisplayListH, dc, info);
}

// ---- Accounts ----

int ShownLeague::LayoutAccounts(ReportDc& dc) {
    ObjectList<CRepItem>& items = m_DisplayListB;
    m_ReportTitle = QStringLiteral("Accounts");
    SetPlainHeadingFont(m_HeadingFont);
    if (items.IsEmpty()) return 0;
    RemoveGeneratedHeadings(items);
    int pages = 0;
    int y = kAccountsBottomLimit;
    for (int i = 0; i < items.GetCount(); ++i) {
        CRepItem* item = items[i];
        item->m_Shown = this;
        const int height = item->GetHeight(dc);
        const bool overflow = y + height < kAccountsBottomLimit;
        if (overflow) ++pages;
        if (overflow || y == kReportFirstItemTop)
            y = kReportFirstItemTop + AddPageHeading(*this, items, i, pages, kReportLeftEdge, kReportFirstItemTop, dc);
        PlaceItem(item, kReportLeftEdge, y, pages);
        y += height;
    }
    return pages;
}

void ShownLeague::DrawAccountsPage(ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(m_DisplayListB, dc, info);
}

std::int64_t ShownLeague::SumPaymentsDueForRound(int round) const {
    std::int64_t due = 0;
    for (const CPaymentItem* payment : m_WeeklyPayments) {
        if (!(payment->m_Flags & CPaymentItem::kEnabled) || payment->m_Amount == 0) continue;
        if (payment->m_StartRound != 0 && payment->m_StartRound > round) continue;
        if (payment->m_EndRound != 0 && payment->m_EndRound < round) continue;
        due += payment->m_Amount;
    }
    return due;
}
