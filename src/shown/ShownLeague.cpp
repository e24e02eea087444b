#include "shown/ShownLeague.h"

#include "reports/lists/CRepItem_ScoreSheet.h"

// The league as shown owns its score-sheet style, a report item: it is made here, where the item is whole.
ShownLeague::ShownLeague() {
    m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(this);
}
