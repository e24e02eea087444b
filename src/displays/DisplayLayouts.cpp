// The built-in displays: their lay-outs (pages and positions of their items) and page drawing. The
// current report layout is in LayoutReport.cpp and the accounts statement in AccountsStatement.cpp.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "displays/Displays.h"
#include "displays/Pagination.h"
#include "evaluation/Rankings.h"
#include "league/CPlayer.h"
#include "league/FontSlot.h"
#include "league/LeagueModes.h"
#include "league/PlayerStatus.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Title.h"
#include "reports/PrintInfo.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/AccountsRowItem.h"
#include "reports/lists/CRepItem_AccTot.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_Captains.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_HcapTable.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/CRepItem_TeamGraphic.h"
#include "reports/lists/CRepItem_Venue.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/CRepItem_Venue_Stats.h"
#include "reports/stats/CRepItem_LeagueBonusPoints.h"
#include "reports/stats/CRepItem_LeaguePoints.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "reports/text/BowlerNames.h"
#include "shown/DisplayMode.h"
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

// A sheet a page high whose round table does not fit its page (a long season) carries the table on over
// the pages after it, one generated sheet a page (a venue's high-score block, its sections); they are made
// afresh at every lay-out, as the league may have changed since the last. `breaksOf` gives a first sheet's
// page breaks (PageBreaks).
template <typename Sheet>
void CarryTablesOver(ShownLeague& shown, ObjectList<CRepItem>& items,
                     const std::function<std::vector<int>(Sheet&)>& breaksOf,
                     const std::function<void(const Sheet&, Sheet&)>& copy) {
    items.RemoveIf(
        [](const CRepItem* item) { return item->m_Generated != FALSE && dynamic_cast<const Sheet*>(item) != nullptr; });
    for (int i = 0; i < items.GetCount(); ++i) {
        auto* first = dynamic_cast<Sheet*>(items[i]);
        if (!first) continue;
        first->m_Shown = &shown;
        first->m_Y = kReportFirstItemTop;
        first->m_FirstRow = 0;
        first->m_EndRow = -1;
        const std::vector<int> breaks = breaksOf(*first);
        for (std::size_t k = 0; k < breaks.size(); ++k) {
            auto carried = std::make_unique<Sheet>();
            carried->m_Shown = &shown;
            carried->m_Generated = TRUE;
            copy(*first, *carried);
            carried->m_FirstRow = breaks[k];
            carried->m_EndRow = k + 1 < breaks.size() ? breaks[k + 1] : -1;
            items.InsertAt(++i, std::move(carried));
        }
        if (!breaks.empty()) first->m_EndRow = breaks.front();
    }
}

// An item whose fonts make it too tall to print as one prints in parts, an item each, so that it runs on over the
// pages; the later parts are made afresh at every lay-out. `parts` says how many (one or none: it prints as one)
// and sets the item to draw the whole; `range` sets an item to draw the parts from `first` up to `end`.
template <typename Item>
void PrintInParts(ShownLeague& shown, ObjectList<CRepItem>& items, const std::function<int(Item&)>& parts,
                  const std::function<void(Item&, int first, int end)>& range) {
    for (int i = 0; i < items.GetCount(); ++i) {
        auto* item = dynamic_cast<Item*>(items[i]);
        if (!item || item->m_Generated) continue;
        item->m_Shown = &shown;
        const int count = parts(*item);
        if (count <= 1) continue;
        range(*item, 0, 1);
        for (int part = 1; part < count; ++part) {
            auto next = std::make_unique<Item>(*item);
            next->m_Generated = TRUE;
            range(*next, part, part + 1);
            items.InsertAt(++i, std::move(next));
        }
    }
}

CPlayer* PlayerAtRank(const ShownLeague& shown, int position) {
    for (CPlayer* player : shown.m_Players)
        if (player->m_RankPosition == position) return player;
    return nullptr;
}

}  // namespace

// ---- Item lists: team details, team statistics ----

int LayoutItemList(ShownLeague& shown, ReportDc& dc) {
    CarryTablesOver<CRepItem_TeamGraphic>(
        shown, shown.DisplayItems(DisplayMode::ItemList),
        [&dc](const CRepItem_TeamGraphic& graph) { return graph.PageBreaks(dc); },
        [](const CRepItem_TeamGraphic& first, CRepItem_TeamGraphic& carried) { carried.m_pTeam = first.m_pTeam; });
    // Read, never written back: the setting is stored with the league, and drawing changes nothing stored.
    const int perPage = ItemListItemsPerPage(shown.m_RecapSheetsPerPage);
    int page = 0;
    for (int k = 0; k < shown.DisplayItems(DisplayMode::ItemList).GetCount(); ++k) {
        CRepItem* item = shown.DisplayItems(DisplayMode::ItemList)[k];
        item->m_Shown = &shown;
        page = k / perPage + 1;
        PlaceItem(item, kReportLeftEdge,
                  kItemSlots[static_cast<std::size_t>(perPage)][static_cast<std::size_t>(k % perPage)], page);
    }
    return page;
}

void DrawItemListPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::ItemList), dc, info);
}

int LayoutTeamStatistics(ShownLeague& shown, ReportDc& dc) {
    RemoveGeneratedHeadings(shown.DisplayItems(DisplayMode::ItemList));
    return PaginateUnderHeadings(shown, shown.DisplayItems(DisplayMode::ItemList), dc);
}

// ---- Fixture lists ----

int LayoutFixtures(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::Fixtures);
    shown.m_ReportTitle = QStringLiteral("Fixture List");
    CopyFontSlot(shown, shown.m_HeadingFont, FontSlot::FixturesTitle);
    if (items.IsEmpty()) return 0;
    bool titles = true;
    for (CRepItem* item : items) {
        item->m_Shown = &shown;
        // The lists by team carry a title of their own for each team.
        if (item->m_Kind == static_cast<BYTE>(RepItemKind::FixTeam)) titles = false;
    }
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated != FALSE; });
    if (items.IsEmpty()) return 0;
    // Set before any item is measured: a round's list leaves the title its room on every page it takes.
    shown.m_TitleUnderHeadings = titles ? QStringLiteral("Fixtures by Round") : QString();

    int y = kReportBottomLimit;
    int pages = 0;
    for (int i = 0; i < items.GetCount(); ++i) {
        CRepItem* item = items[i];
        auto* round = dynamic_cast<CRepItem_FixWeek*>(item);
        // A part a break just carried on keeps its own lines: shown whole again it would break off the same
        // rest on every page, without end.
        if (round && !round->m_Generated) round->ShowWholeRound();
        int height = item->GetHeight(dc);
        // Where a face tall for its size draws the last line's cell below the item's height, that ink ends the
        // page.
        int below = pages > 0 ? InkBelowNearFoot(*item, dc, y, height, pages) : 0;
        const bool opensPage = y + height + below < kReportBottomLimit;
        if (opensPage) {
            ++pages;
            if (IsNewPage(item)) height = 0;
            y = kReportFirstItemTop;
            if (titles) {
                y += AddPageHeading(shown, items, i, pages, kReportLeftEdge, y, dc);
                auto title = std::make_unique<CRepItem_Title>();
                title->m_Shown = &shown;
                title->m_Generated = TRUE;
                title->m_Text = shown.m_TitleUnderHeadings;
                PlaceItem(title.get(), kReportLeftEdge, y, pages);
                y += items.InsertAt(i++, std::move(title))->GetHeight(dc);
            }
        }
        // A round's list taller than the page keeps on it the lines whose ink stands above the bottom limit and
        // carries the rest on in an item of its own, placed next, on the page after.
        auto breaks = [&] {
            std::unique_ptr<CRepItem> rest = item->BreakOff(dc, kReportBottomLimit - below - y);
            if (!rest) return false;
            rest->m_Shown = &shown;
            items.InsertAt(i + 1, std::move(rest));
            // The part kept here is measured from the layout the break read, not worked out again.
            const std::optional<int> kept = round ? round->KeptHeight() : std::nullopt;
            height = kept ? *kept : item->GetHeight(dc);
            return true;
        };
        if (opensPage && y + height + below < kReportBottomLimit) breaks();
        // The part kept ends where its own last line's ink ends: it breaks higher while that passes the limit.
        below = InkBelowNearFoot(*item, dc, y, height, pages);
        while (y + height + below < kReportBottomLimit && breaks())
            below = InkBelowNearFoot(*item, dc, y, height, pages);
        PlaceItem(item, kReportLeftEdge, y, pages);
        y += height;
    }
    return pages;
}

void DrawFixturesPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::Fixtures), dc, info);
}

// ---- League Details ----

int LayoutLeagueDetails(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::LeagueDetails);
    shown.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    items.RemoveAll();
    items.Emplace<CRepItem_Heading>()->m_Text = shown.m_ReportTitle;
    items.Emplace<CRepItem_Officers>();
    if (shown.m_HandicapLeague) items.Emplace<CRepItem_LeaguePoints>(Competition::Handicap);
    if (shown.m_ScratchLeague) items.Emplace<CRepItem_LeaguePoints>(Competition::Scratch);
    if (!shown.m_BonusRules.IsEmpty()) items.Emplace<CRepItem_LeagueBonusPoints>();
    if (shown.m_HandicapLeague) {
        if (shown.m_HcpCombined) {
            items.Emplace<CRepItem_HcapTable>(CRepItem_HcapTable::kCombined);
        } else {
            constexpr std::array<BYTE, 3> kRows = {CRepItem_HcapTable::kMale, CRepItem_HcapTable::kFemale,
                                                   CRepItem_HcapTable::kJunior};
            for (std::size_t row = 0; row < kRows.size(); ++row)
                if (shown.m_HcpCategory[row]) items.Emplace<CRepItem_HcapTable>(kRows[row]);
        }
    }
    // Officers whose font makes their two rows taller than a page below its heading print a row an item.
    for (int i = 0; i < items.GetCount(); ++i) {
        auto* officers = dynamic_cast<CRepItem_Officers*>(items[i]);
        if (!officers || officers->m_Generated) continue;
        officers->m_Shown = &shown;
        items[0]->m_Shown = &shown;
        const int room = kReportBottomLimit - kReportFirstItemTop - items[0]->GetHeight(dc);
        if (officers->GetHeight(dc) >= room) continue;
        officers->m_EndRow = 1;
        auto second = std::make_unique<CRepItem_Officers>();
        second->m_Shown = &shown;
        second->m_Generated = TRUE;
        second->m_FirstRow = 1;
        items.InsertAt(++i, std::move(second));
    }
    // A handicap table whose fonts leave it fewer entries a line than it stores prints a line an item, so
    // that it runs on over the pages; its heading stays with its first line.
    for (int i = 0; i < items.GetCount(); ++i) {
        auto* table = dynamic_cast<CRepItem_HcapTable*>(items[i]);
        if (!table || table->m_Generated) continue;
        table->m_Shown = &shown;
        const int lines = table->LinesGivingWay(dc);
        if (lines <= 1) continue;
        table->m_EndLine = 1;
        for (int line = 1; line < lines; ++line) {
            auto part = std::make_unique<CRepItem_HcapTable>(table->m_Category);
            part->m_Shown = &shown;
            part->m_Generated = TRUE;
            part->m_FirstLine = line;
            part->m_EndLine = line + 1;
            items.InsertAt(++i, std::move(part));
        }
    }
    return PaginateStacked(shown, items, dc, StackedPaging{});
}

void DrawLeagueDetailsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    const QString title = shown.m_ReportTitle;
    shown.m_ReportTitle =
        QStringLiteral("%1 %2 %3").arg(QStringLiteral("League"), QStringLiteral("Setup"), QStringLiteral("Details"));
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::LeagueDetails), dc, info);
    shown.m_ReportTitle = title;
}

// ---- Player record sheets and the player list ----

int LayoutPlayerRecords(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::PlayerDetails);
    // Every sheet's rows from one walk of the fixtures, worked out afresh at every lay-out as the league may
    // have changed since the last; the sheet and the pages that carry it on draw them.
    std::vector<WORD> numbers;
    for (const CRepItem* item : items)
        if (const auto* sheet = dynamic_cast<const CRepItem_Player*>(item); sheet && sheet->m_Player)
            numbers.push_back(sheet->m_Player->m_Number);
    // A bowler picked twice has two sheets of the same rows.
    std::unordered_map<WORD, std::shared_ptr<const std::vector<CRepItem_Player::Row>>> rows;
    for (auto& [number, own] : CRepItem_Player::BuildRowsOf(shown, numbers))
        rows[number] = std::make_shared<const std::vector<CRepItem_Player::Row>>(std::move(own));
    // Each page after a sheet's first knows its place in the sheet: the details may take the first pages.
    std::unordered_map<const CRepItem_Player*, int> pagesMade;
    CarryTablesOver<CRepItem_Player>(
        shown, items,
        [&dc, &rows](CRepItem_Player& sheet) {
            sheet.m_Rows = sheet.m_Player ? rows.at(sheet.m_Player->m_Number) : nullptr;
            sheet.m_FirstLine = 0;
            sheet.m_EndLine = 0;
            sheet.m_BreakLines.clear();
            std::vector<int> breaks = sheet.m_Rows ? sheet.PageBreaks(dc, *sheet.m_Rows) : std::vector<int>{};
            if (!sheet.m_BreakLines.empty()) sheet.m_EndLine = sheet.m_BreakLines.front();
            return breaks;
        },
        [&pagesMade](const CRepItem_Player& first, CRepItem_Player& carried) {
            carried.m_Player = first.m_Player;
            carried.m_DetailFont = first.m_DetailFont;
            carried.m_HeaderFont = first.m_HeaderFont;
            carried.m_Rows = first.m_Rows;
            const int page = ++pagesMade[&first];
            carried.m_SheetPage = page;
            carried.m_DetailsPages = first.m_DetailsPages;
            // The line of its first row it starts at, and of the row it ends within.
            const std::vector<int>& lines = first.m_BreakLines;
            carried.m_FirstLine = lines.at(static_cast<std::size_t>(page - 1));
            carried.m_EndLine =
                static_cast<std::size_t>(page) < lines.size() ? lines[static_cast<std::size_t>(page)] : 0;
        });
    StackedPaging paging;
    paging.headings = false;
    // A record sheet is a whole page high, so the break it forces puts the first one on page 1.
    if (!items.IsEmpty() && items.GetHead()->m_Kind == static_cast<BYTE>(RepItemKind::Player)) paging.firstPage = 0;
    return PaginateStacked(shown, items, dc, paging);
}

int LayoutPlayerList(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::PlayerDetails);
    shown.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    items.RemoveAll();
    shown.m_ReportTitle = QStringLiteral("Player Details");
    CopyFontSlot(shown, shown.m_HeadingFont, FontSlot::PlayerListHddr);
    // The list ranks its bowlers itself, at every lay-out: a print or another display ranks them by their
    // own figures in between.
    const int active = RankPlayersByName(shown);
    std::vector<CPlayer*> players;
    for (int position = 1; position <= active; ++position)
        if (CPlayer* player = PlayerAtRank(shown, position)) players.push_back(player);
    CRepItem_AllPlayer cards;
    cards.m_Shown = &shown;  // its membership types, for measuring the cards
    CopyFontSlot(shown, cards.m_DetailFont, FontSlot::PlayerListDets);
    CopyFontSlot(shown, cards.m_NameFont, FontSlot::PlayerListNames);
    cards.m_ShowName = TRUE;
    cards.m_ShowAddress = shown.m_PlayerListColumns[1];
    cards.m_ShowTelephone = shown.m_PlayerListColumns[2];
    cards.m_ShowPin = shown.m_PlayerListColumns[3];
    cards.m_ShowAssociationNo = shown.m_PlayerListColumns[4];
    cards.m_ShowAssociationType = shown.m_PlayerListColumns[5];
    cards.m_ShowDateOfBirth = shown.m_PlayerListColumns[6];
    cards.m_ShowUserData1 = shown.m_PlayerListColumns[7];
    cards.m_ShowUserData2 = shown.m_PlayerListColumns[8];
    cards.m_Way = cards.ChooseWay(dc, players);
    const auto across = static_cast<std::size_t>(cards.m_Way.across);
    for (std::size_t first = 0; first < players.size(); first += across) {
        auto* line = items.Emplace<CRepItem_AllPlayer>();
        line->CopyFrom(cards);
        line->m_pPlayerLeft = players[first];
        line->m_pPlayerRight = across > 1 && first + 1 < players.size() ? players[first + 1] : nullptr;
    }
    return PaginateStacked(shown, items, dc, StackedPaging{});
}

void DrawPlayerPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::PlayerDetails), dc, info);
}

// ---- Results ----

int LayoutResults(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::Results);
    if (items.IsEmpty()) return 1;
    RemoveGeneratedHeadings(items);
    StackedPaging paging;
    paging.gapAfter = kResultsGap;
    paging.titleTeam = shown.m_ResultsTitleTeam;
    return PaginateStacked(shown, items, dc, paging);
}

void DrawResultsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    // The result items switch the competition shown while they draw; each page starts from the same one.
    const ScopedLeagueMode competition(shown.m_HandicapCompetition);
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::Results), dc, info);
}

// ---- Recap sheets ----

int LayoutRecapSheets(ShownLeague& shown, ReportDc& dc) {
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
    for (CRepItem* item : shown.DisplayItems(DisplayMode::RecapSheets)) {
        item->m_Shown = &shown;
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
            // What runs on starts the next page (or pages), and the next sheet follows it there.
            if (const int runOn = sheet->PlaceRunOn(page + 1); runOn != 0) {
                page += sheet->RunOnPages();
                y = top + runOn;
            }
        } else if (perPage == 1) {
            sheet->GetHeight(dc);
            PlaceItem(sheet, left, top, page++);
            if (sheet->PlaceRunOn(page) != 0) page += sheet->RunOnPages();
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
            if (const int runOn = sheet->PlaceRunOn(page + 1); runOn != 0) {
                // The grid fills its page; what runs on takes the next page's first slots.
                page += sheet->RunOnPages();
                slot = 0;
                slotSheetBottom = top + runOn;
            }
            nextSlot();
        }
    }
    // A fixed number of sheets a page advances the page after the last slot is filled.
    return slot == 0 && lastSetting > kEconomySheets ? page - 1 : page;
}

void DrawRecapSheetsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::RecapSheets), dc, info);
    // A sheet that runs on draws what follows its grid on the page after its own, and a grid split over
    // pages each piece after the first on a page of its own.
    const BowlerRivalsScope rivals(shown);
    for (CRepItem* item : shown.DisplayItems(DisplayMode::RecapSheets))
        if (const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(item);
            sheet && sheet->RunOnPage() != 0 && item->m_Page != info.m_CurPage &&
            info.m_CurPage >= sheet->RunOnPage() && info.m_CurPage < sheet->RunOnPage() + sheet->RunOnPages())
            item->Draw(dc, info);
}

// ---- Treasurer, captains, juniors and general items ----

int LayoutTreasurer(ShownLeague& shown, ReportDc& dc) {
    shown.m_ReportTitle = QStringLiteral("%1 %2").arg(QStringLiteral("Treasurer"), QStringLiteral("Report"));
    SetPlainHeadingFont(shown.m_HeadingFont);
    // Headings of the last lay-out would otherwise stand where the items before them now end.
    RemoveGeneratedHeadings(shown.DisplayItems(DisplayMode::Treasurer));
    return PaginateUnderHeadings(shown, shown.DisplayItems(DisplayMode::Treasurer), dc);
}

void DrawTreasurerPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::Treasurer), dc, info);
}

int LayoutCaptainsList(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::CaptainsList);
    RemoveGeneratedHeadings(items);
    items.RemoveIf([](const CRepItem* item) {
        return item->m_Generated != FALSE && dynamic_cast<const CRepItem_Captains*>(item) != nullptr;
    });
    // A line of teams whose fonts make it taller than a page below its heading prints a line an item.
    const int room = CRepItem_Heading::PageRoomBelow(dc, shown);
    PrintInParts<CRepItem_Captains>(
        shown, items, [&dc, room](CRepItem_Captains& line) { return line.LinesGivingWay(dc, room); },
        [](CRepItem_Captains& line, int first, int end) {
            line.m_FirstLine = first;
            line.m_EndLine = end;
        });
    return PaginateUnderHeadings(shown, items, dc);
}

void DrawCaptainsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::CaptainsList), dc, info);
}

int LayoutGeneralItems(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::GeneralItems);
    if (items.IsEmpty()) return 1;
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated != FALSE; });
    // The venue blocks measure their tables by the results as they stand.
    const bool venueHighs = std::any_of(items.begin(), items.end(), [](const CRepItem* item) {
        return item->m_Kind == static_cast<BYTE>(RepItemKind::VenueHiStats);
    });
    // The room of a page below its heading, which a venue's block taller than it gives way to.
    const int room = CRepItem_Heading::PageRoomBelow(dc, shown);
    if (venueHighs) {
        ComputeVenueHighScores(shown);
        // A venue's block taller than a page below its heading (large fonts) carries its sections over.
        CarryTablesOver<CRepItem_Venue_Hi_Stats>(
            shown, items, [&dc, room](CRepItem_Venue_Hi_Stats& block) { return block.PageBreaks(dc, room); },
            [](const CRepItem_Venue_Hi_Stats& first, CRepItem_Venue_Hi_Stats& carried) {
                carried.m_pVenue = first.m_pVenue;
                carried.m_Rows = first.m_Rows;
            });
    }
    // A venue's details taller than a page below its heading print a line an item, and a venue's statistics whose
    // fonts make its block taller than it stores a section an item, so that they run on over the pages.
    PrintInParts<CRepItem_Venue>(
        shown, items, [&dc, room](CRepItem_Venue& venue) { return venue.LinesGivingWay(dc, room); },
        [](CRepItem_Venue& venue, int first, int end) {
            venue.m_FirstLine = first;
            venue.m_EndLine = end;
        });
    PrintInParts<CRepItem_Venue_Stats>(
        shown, items, [&dc, room](CRepItem_Venue_Stats& stats) { return stats.SectionsGivingWay(dc, room); },
        [](CRepItem_Venue_Stats& stats, int first, int end) {
            stats.m_FirstSection = first;
            stats.m_EndSection = end;
        });
    // The venue averages report puts its column captions under every page heading.
    return PaginateUnderHeadings(shown, items, dc,
                                 [&shown, &dc](ObjectList<CRepItem>& list, int& index, int page, int y) {
                                     const auto* row = dynamic_cast<const CRepItem_Venue_Hi_Stats*>(list[index]);
                                     if (!row || !row->m_LineMode) return 0;
                                     auto captions = std::make_unique<CRepItem_Venue_Hi_Stats>();
                                     captions->m_Shown = &shown;
                                     captions->m_Generated = TRUE;
                                     captions->m_LineMode = TRUE;
                                     captions->m_HeadingFont = shown.m_VenueHeaderFont;
                                     captions->m_DetailFont = shown.m_VenueDetailFont;
                                     captions->m_Rows = shown.m_VenueStatsCount;
                                     PlaceItem(captions.get(), kReportLeftEdge, y, page);
                                     return list.InsertAt(index++, std::move(captions))->GetHeight(dc);
                                 });
}

void DrawGeneralItemsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    // The venue reports always follow the current results.
    ComputeVenueHighScores(shown);
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::GeneralItems), dc, info);
}

// ---- Accounts ----

int LayoutAccounts(ShownLeague& shown, ReportDc& dc) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::Accounts);
    shown.m_ReportTitle = QStringLiteral("Accounts");
    SetPlainHeadingFont(shown.m_HeadingFont);
    if (items.IsEmpty()) return 0;
    // The headings and the parts of a total a page broke are made afresh: the total is laid out whole again.
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated; });
    for (CRepItem* item : items)
        if (auto* total = dynamic_cast<CRepItem_AccTot*>(item)) total->ShowWhole();
    int pages = 0;
    int y = kAccountsBottomLimit;
    for (int i = 0; i < items.GetCount(); ++i) {
        CRepItem* item = items[i];
        item->m_Shown = &shown;
        int height = item->GetHeight(dc);
        // A heading in a face whose cell is tall for its size reaches below its height into the row after it: at a
        // page's foot that would be below the limit, so it starts the next page with its rows.
        auto* row = dynamic_cast<AccountsRowItem*>(item);
        const int below = row ? row->CellBelowEndAtFoot(dc) : 0;
        const bool overflow = y + height + below < kAccountsBottomLimit;
        if (overflow) ++pages;
        if (overflow || y == kReportFirstItemTop)
            y = kReportFirstItemTop + AddPageHeading(shown, items, i, pages, kReportLeftEdge, kReportFirstItemTop, dc);
        // An item taller than the room below the page's heading keeps the lines that fit and carries the rest on
        // to the next page.
        if (y + height < kAccountsBottomLimit)
            if (std::unique_ptr<CRepItem> rest = item->BreakOff(dc, kAccountsBottomLimit - y)) {
                rest->m_Shown = &shown;
                items.InsertAt(i + 1, std::move(rest));
                height = item->GetHeight(dc);
            }
        PlaceItem(item, kReportLeftEdge, y, pages);
        y += height;
    }
    return pages;
}

void DrawAccountsPage(ShownLeague& shown, ReportDc& dc, const PrintInfo& info) {
    DrawItemsOfPage(shown, shown.DisplayItems(DisplayMode::Accounts), dc, info);
}
