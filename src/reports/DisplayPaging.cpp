/*
 * Adds page headings to an item list, strips them again and draws one page of it. The generated
 * mark ties these together: a new layout can remove the headings of the last one and leave other
 * items alone.
 */
#include "reports/DisplayPaging.h"

#include <memory>

#include "league/CQuorvelDoc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/PrintInfo.h"

CRepItem_Heading* InsertPageHeading(CQuorvelDoc& doc, ObjectList<CRepItem>& items, int index, int page, int x, int y) {
    auto heading = std::make_unique<CRepItem_Heading>();
    heading->m_Doc = &doc;
    heading->m_Generated = TRUE;
    heading->m_Text = doc.m_ReportTitle;
    heading->m_Page = page;
    heading->m_X = x;
    heading->m_Y = y;
    // The list now owns the heading, and the item that stood at index follows it.
    return static_cast<CRepItem_Heading*>(items.InsertAt(index, std::move(heading)));
}

void RemoveGeneratedHeadings(ObjectList<CRepItem>& items) {
    items.RemoveIf([](const CRepItem* item) { return item->m_Generated && IsPageHeading(item); });
}

void DrawItemsOfPage(const ObjectList<CRepItem>& items, ReportDc& dc, const PrintInfo& info) {
    for (CRepItem* item : items)
        if (item->m_Page == info.m_CurPage) item->Draw(dc, info);
}
