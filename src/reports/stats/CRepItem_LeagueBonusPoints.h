#pragma once

#include "reports/CRepItem.h"

// The bonus point rules in the League Details display, which builds it. It measures and draws as the
// base item until its drawing is added.
class CRepItem_LeagueBonusPoints : public CRepItem {
public:
    CRepItem_LeagueBonusPoints() : CRepItem(RepItemKind::LeagueBonusPoints) {}
};
