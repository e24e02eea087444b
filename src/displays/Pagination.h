#pragma once

#include <functional>

#include "platform/ObjectList.h"
#include "reports/CRepItem.h"
#include "reports/ReportGeometry.h"

class ShownLeague;
class ReportDc;
struct PrintInfo;

// Pieces the display lay-outs share.

bool IsPageHeading(const CRepItem* item);
bool IsNewPage(const CRepItem* item);

inline void PlaceItem(CRepItem* item, int x, int y, int page) {
    item->m_X = x;
    item->m_Y = y;
    item->m_Page = page;
}

// Inserts a generated page heading with the document's report title, naming the team given (0: none),
// before the item at index, which then moves on to that item again. Returns the heading's height.
int AddPageHeading(ShownLeague& shown, ObjectList<CRepItem>& items, int& index, int page, int x, int y, ReportDc& dc,
                   WORD titleTeam = 0);

// Removes and deletes the page headings an earlier lay-out inserted.
void RemoveGeneratedHeadings(ObjectList<CRepItem>& items);

// How a display stacks its items down the pages.
struct StackedPaging {
    bool headings = true;  // a page heading starts every page (unless the page starts with one)
    int gapAfter = 0;      // twips below every item
    int firstPage = 1;
    WORD titleTeam = 0;  // the team the report title names, which the headings keep told apart; 0: none
    // Whether an item followed by the rows it generates (a table's title and headings) needs room for its
    // first row too: rather than stand alone at the foot of a page, it starts the next with its rows.
    bool keepWithFirstRow = false;
    // Called on each item, in order, before it is measured.
    std::function<void(CRepItem&)> prepare;
};

// How far below its height the item's ink reaches, placed at y on the page: negative, as heights run, or none. A
// face tall for its size draws its last line's cell lower than the step its item's height counts. Measured by
// drawing the item on a context that paints nothing.
int InkBelowHeight(CRepItem& item, ReportDc& dc, int y, int height, int page);
// The same for an item that ends near enough the bottom limit for that ink to pass it; none, unmeasured, for one
// higher up the page or a page break.
int InkBelowNearFoot(CRepItem& item, ReportDc& dc, int y, int height, int page);

// Places the items from the top of the page downwards; an item that would pass the bottom limit starts
// a new page, and a page break (one page high) does so taking no room. Returns the last
// page.
int PaginateStacked(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc& dc, const StackedPaging& paging);

// Draws, in list order, the items on the print information's current page, the bowlers of the shown league
// indexed once for every name the page fits (BowlerRivalsScope).
void DrawItemsOfPage(const ShownLeague& shown, const ObjectList<CRepItem>& items, ReportDc& dc, const PrintInfo& info);
