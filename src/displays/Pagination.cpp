#include "displays/Pagination.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/MeasuringDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/PrintInfo.h"
#include "reports/RepItemKind.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "shown/ShownLeague.h"

bool IsPageHeading(const CRepItem* item) {
    return item->m_Kind == static_cast<BYTE>(RepItemKind::PageHeading);
}

bool IsNewPage(const CRepItem* item) {
    return item->m_Kind == static_cast<BYTE>(RepItemKind::NewPage);
}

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

namespace {

// How far below the bottom limit an item's last line may draw where its face's cell is tall for its size:
// the stretch above the limit in which an item's ink is measured against the limit, not its height alone.
// A cell reaches some two fifths of its size below the step of its line; this covers the largest size a
// font may be typed at (255 points) with room to spare.
constexpr int kInkReach = 2880;

// A context that measures as the page's does, paints nothing, and keeps the lowest point its rules and boxes
// reach, and the text whose cell reaches lowest: its top, its cell's height and its letters' own.
class LowestInkDc : public MeasuringDc {
public:
    using MeasuringDc::MeasuringDc;
    int lowestRule = 0;
    int textTop = 0;
    int textCell = 0;
    int textLetters = 0;

protected:
    void PaintText(int, int y, const QString& text, const ReportRect*) override {
        if (text.trimmed().isEmpty()) return;
        const ReportTextMetrics metrics = GetTextMetrics();
        if (textCell != 0 && y - metrics.height >= textTop - textCell) return;
        textTop = y;
        textCell = metrics.height;
        textLetters = metrics.height - metrics.internalLeading;
    }
    void PaintLine(QPoint from, QPoint to) override { lowestRule = std::min({lowestRule, from.y(), to.y()}); }
    void PaintPolyline(std::span<const QPoint> points) override {
        for (const QPoint& point : points) lowestRule = std::min(lowestRule, point.y());
    }
    void PaintRectangle(const ReportRect& rect) override { lowestRule = std::min({lowestRule, rect.top, rect.bottom}); }
    void PaintFill(const ReportRect& rect, const ReportBrush&) override {
        lowestRule = std::min({lowestRule, rect.top, rect.bottom});
    }
};

}  // namespace

int InkBelowHeight(CRepItem& item, ReportDc& dc, int y, int height, int page) {
    PlaceItem(&item, kReportLeftEdge, y, page);
    LowestInkDc ink(dc);
    ink.lowestRule = y;
    {
        // An item records where it draws a name, for the right-click to find; a measure is no page shown.
        std::vector<QList<QRect>> players;
        std::vector<QList<QRect>> teams;
        if (item.m_Shown) {
            for (const CPlayer* player : item.m_Shown->m_Players) players.push_back(player->m_Rects);
            for (const CTeam* team : item.m_Shown->m_Teams) teams.push_back(team->m_Rects);
        }
        item.Draw(ink, PrintInfo{page, page});
        if (item.m_Shown) {
            std::size_t k = 0;
            for (CPlayer* player : item.m_Shown->m_Players) player->m_Rects = players[k++];
            k = 0;
            for (CTeam* team : item.m_Shown->m_Teams) team->m_Rects = teams[k++];
        }
    }
    const int end = y + height;
    int below = std::min(0, ink.lowestRule - end);
    // A text's cell counts where its face is tall for its size, as StepBelowFont tells one: the cell reaches
    // further below the item's end than that line's step reaches below its letters. A usual face's cell keeps
    // within that room, where the item's height has always ended the page.
    const int over = end - (ink.textTop - ink.textCell);
    if (ink.textCell != 0 && over > 0 && over > (ink.textTop - end) - ink.textLetters) below = std::min(below, -over);
    return below;
}

int InkBelowNearFoot(CRepItem& item, ReportDc& dc, int y, int height, int page) {
    if (IsNewPage(&item) || y + height >= kReportBottomLimit + kInkReach) return 0;
    return InkBelowHeight(item, dc, y, height, page);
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
        // Where the item's ink must end: the bottom limit, or higher by as much as its last line's cell reaches
        // below its height (a face tall for its size). Measured only near the page's foot, and only for an item
        // no taller than a page: a taller one breaks first, and the part it keeps is measured after.
        int below = 0;
        // The placement last measured, which the measure after placing need not draw again where nothing moved.
        std::optional<std::array<int, 3>> measuredAt;
        if (!IsNewPage(item) && y + needed < bottom + kInkReach && height > bottom - top) {
            below = InkBelowHeight(*item, dc, y, height, page);
            measuredAt = std::array<int, 3>{y, height, page};
        }
        const auto passes = [&] { return y + needed < bottom || y + height + below < bottom; };
        // A table that breaks keeps on this page the rows whose ink stands above the bottom limit and carries
        // the rest on in an item of its own, placed next.
        auto breaksAt = [&](int at) {
            std::unique_ptr<CRepItem> rest = item->BreakOff(dc, bottom - below - at);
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
        if (passes() && !headingFirst && !(breaksHere && breaksAt(y))) {
            y = top;
            ++page;
            if (IsNewPage(item)) height = 0;
            // A table's row that opens the page its table runs on to stands under the table's captions again.
            if (item->m_Generated && item->CarryCaptions(true)) height = item->GetHeight(dc);
        }
        if (paging.headings && y == top && !IsPageHeading(item) && !IsNewPage(item))
            y += AddPageHeading(shown, items, i, page, left, y, dc, paging.titleTeam);
        if (y + height + below < bottom && !IsNewPage(item)) breaksAt(y);
        // The part a table keeps ends where its own last row's ink ends: break it higher while that passes
        // the limit.
        const bool measured = measuredAt == std::array<int, 3>{y, height, page} && y + height < bottom + kInkReach;
        if (!measured) below = InkBelowNearFoot(*item, dc, y, height, page);
        while (y + height + below < bottom && breaksAt(y)) below = InkBelowNearFoot(*item, dc, y, height, page);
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
