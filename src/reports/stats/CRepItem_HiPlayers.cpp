#include "reports/stats/CRepItem_HiPlayers.h"

#include "league/FontSlot.h"

void CRepItem_HiPlayers::ApplyDefaultFonts() {
    ApplyTableFonts(FontSlot::HighPlayerStatsHddr, FontSlot::HighPlayerStatsDets);
}
