#pragma once

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The column captions above each round's postings in the accounts statement. Built by the statement;
// it measures and draws as the base item until its drawing is added.
class CRepItem_AccTotHead1 : public CRepItem {
public:
    CRepItem_AccTotHead1() : CRepItem(RepItemKind::AccTotHead1) {}

    CFontData m_Font;
};
