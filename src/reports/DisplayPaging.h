#pragma once

#include "platform/ObjectList.h"
#include "reports/CRepItem.h"

class CQuorvelDoc;
class CRepItem_Heading;
class ReportDc;
struct PrintInfo;

// Pieces the display lay-outs share.

inline bool IsPageHeading(const CRepItem* item) {
    return item->m_Kind == static_cast<BYTE>(RepItemKind::PageHeading);
}

inline bool IsNewPage(const CRepItem* item) {
    return item->m_Kind == static_cast<BYTE>(RepItemKind::NewPage);
}

// A generated page heading with the document's report title, inserted before the item at index.
CRepItem_Heading* InsertPageHeading(CQuorvelDoc& doc, ObjectList<CRepItem>& items, int index, int page, int x, int y);

// Removes and deletes the page headings an earlier lay-out inserted.
void RemoveGeneratedHeadings(ObjectList<CRepItem>& items);

// Draws, in list order, the items on the print information's current page.
void DrawItemsOfPage(const ObjectList<CRepItem>& items, ReportDc& dc, const PrintInfo& info);
