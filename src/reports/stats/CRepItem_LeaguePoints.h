#pragma once

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The points table of one competition in the League Details display, which builds it. It measures and
// draws as the base item until its drawing is added.
class CRepItem_LeaguePoints : public CRepItem {
public:
    explicit CRepItem_LeaguePoints(BOOL handicap) : CRepItem(RepItemKind::LeaguePoints), m_Handicap(handicap) {}

    BOOL m_Handicap;  // the handicap competition, else scratch
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
};
