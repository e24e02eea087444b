#include "shown/ShownLeague.h"

#include "reports/lists/CRepItem_ScoreSheet.h"

ShownLeague::ShownLeague() {
    m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(this);
}
