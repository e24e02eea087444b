#include "reports/stats/CRepItem_HiWeek.h"

#include "league/FontSlot.h"

void CRepItem_HiWeek::ApplyDefaultFonts() {
    ApplyTableFonts(FontSlot::WeeklyHighStatsHddr, FontSlot::WeeklyHighStatsDets);
}

void CRepItem_HiWeek::CopyFrom(const CRepItem_HiWeek& other) {
    CopyTable(other);
    m_ColTeam = other.m_ColTeam;
}
