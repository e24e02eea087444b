#pragma once

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The handicap table of one handicap row in the League Details display, which builds it. It measures
// and draws as the base item until its drawing is added.
class CRepItem_HcapTable : public CRepItem {
public:
    static constexpr BYTE kCombined = 8;
    static constexpr BYTE kMale = 4;
    static constexpr BYTE kFemale = 2;
    static constexpr BYTE kJunior = 1;

    explicit CRepItem_HcapTable(BYTE category) : CRepItem(RepItemKind::HcapTable), m_Category(category) {}

    BYTE m_Category;  // kCombined, kMale, kFemale or kJunior
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
};
