#pragma once

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The captions above the accounts statement's totals by item type. Built by the statement; it measures
// and draws as the base item until its drawing is added.
class CRepItem_AccTotHead2 : public CRepItem {
public:
    CRepItem_AccTotHead2() : CRepItem(RepItemKind::AccTotHead2) {}

    CFontData m_Font;
};
