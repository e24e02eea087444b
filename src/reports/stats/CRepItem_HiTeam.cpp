#include "reports/stats/CRepItem_HiTeam.h"

#include "league/FontSlot.h"

void CRepItem_HiTeam::ApplyDefaultFonts() {
    ApplyTableFonts(FontSlot::HighTeamStatsHddr, FontSlot::HighTeamStatsDets);
}
