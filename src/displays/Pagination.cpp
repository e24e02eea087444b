#include "displays/Pagination.h"

#include <memory>

#include "reports/CRepItem_Heading.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "shown/ShownLeague.h"

int AddPageHeading(ShownLeague& shown, ObjectList<CRepItem>& items, int& index, int page, int x, int y, ReportDc& dc,
                   WORD titleTeam) {
    auto heading = std::make_unique<CRepItem_Heading>();
    heading->m_Shown = &shown;
    heading->m_Generated = TRUE;
    heading->m_Text = shown.m_ReportTitle;
    heading->m_TeamNumber = titleTeam;
    PlaceItem(heading.get(), x, y, page);
    CRepItem* inserted = items.InsertAt(index, std::move(heading));
    ++index;
    return inserted->GetHeight(dc);
}

void RemoveGeneratedHeadings(ObjectList<CRepItem>& items) {
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated && IsPageHeading(item); });
}

int PaginateStacked(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc& dc, const StackedPaging& paging) {
    const int top = kReportFirstItemTop;
    const int bottom = kReportBottomLimit;
    const int left = kReportLeftEdge;
    const int gap = paging.gapAfter;
    int y = top;
    int page = paging.firstPage;
    for (int i = 0; i < items.GetCount(); ++i) {
        CRepItem* item = items[i];
        item->m_Shown = &shown;
        if (paging.prepare) paging.prepare(*item);
        item->m_Page = page;
        item->CarryCaptions(false);
        int height = item->GetHeight(dc);
        int needed = height;
        if (paging.keepWithFirstRow && !item->m_Generated && i + 1 < items.GetCount() && items[i + 1]->m_Generated) {
            CRepItem* firstRow = items[i + 1];
            firstRow->m_Shown = &shown;
            needed += firstRow->GetHeight(dc);
        }
        // A table that breaks keeps on this page the rows that stand above the bottom limit and carries the
        // rest on in an item of its own, placed next.
        auto breaksAt = [&](int at) {
            std::unique_ptr<CRepItem> rest = item->BreakOff(dc, bottom - at);
            if (!rest) return false;
            rest->m_Shown = &shown;
            items.InsertAt(i + 1, std::move(rest));
            height = item->GetHeight(dc);
            return true;
        };
        // Nothing is gained by leaving the first page before its heading for an item too tall for it.
        const bool pageStarted = y != top;
        const bool headingFirst = !pageStarted && paging.headings && !IsNewPage(item);
        const bool breaksHere = pageStarted && !item->BreaksOnlyTallerThanAPage();
        if (y + needed < bottom && !headingFirst && !(breaksHere && breaksAt(y))) {
            y = top;
            ++page;
            if (IsNewPage(item)) height = 0;
            // A table's row that opens the page its table runs on to stands under the table's captions again.
            if (item->m_Generated && item->CarryCaptions(true)) height = item->GetHeight(dc);
        }
        if (paging.headings && y == top && !IsPageHeading(item) && !IsNewPage(item))
            y += AddPageHeading(shown, items, i, page, left, y, dc, paging.titleTeam);
        if (y + height < bottom && !IsNewPage(item)) breaksAt(y);
        PlaceItem(item, left, y, page);
        y += height + gap;
    }
    return page;
}

void DrawItemsOfPage(const ShownLeague& shown, const ObjectList<CRepItem>& items, ReportDc& dc, const PrintInfo& info) {
    const BowlerRivalsScope rivals(shown);
    for (CRepItem* item : items)
        if (item->m_Page == info.m_CurPage) item->Draw(dc, info);
}
