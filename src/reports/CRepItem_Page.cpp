/*
 * Builds the page-break item by passing the new-page kind to its base.
 */
#include "reports/CRepItem_Page.h"

#include "reports/RepItemKind.h"

CRepItem_Page::CRepItem_Page() : CRepItem(RepItemKind::NewPage) {}
