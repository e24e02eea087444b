#include "displays/Displays.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/StandingsBasis.h"
#include "shown/ShownLeague.h"

namespace {
// The custom player table's own basis values, which differ from the standings'.
constexpr BYTE kPlayerStatsHandicap = 0;
constexpr BYTE kPlayerStatsScratch = 1;
}  // namespace

// The layout a league without any layout receives: the officers, the standings of the competition the
// league runs (scratch first), and the players listed by team.
std::unique_ptr<CRepForm> CreateDefaultReport(ShownLeague& shown) {
    auto form = std::make_unique<CRepForm>();
    form->m_Items.Emplace<CRepItem_Officers>()->m_Shown = &shown;

    auto* standings = form->m_Items.Emplace<CRepItem_CustomStandings>();
    standings->m_Shown = &shown;
    standings->m_Basis = static_cast<WORD>(shown.m_ScratchLeague ? StandingsBasis::Scratch : StandingsBasis::Handicap);
    standings->m_DefaultsPending = TRUE;
    standings->SetDefaultColumns();

    auto* players = form->m_Items.Emplace<CRepItem_CustomPlayerStats>();
    players->m_Shown = &shown;
    players->m_Basis = (shown.m_ScratchLeague && !shown.m_HandicapLeague) ? kPlayerStatsScratch : kPlayerStatsHandicap;
    players->m_DefaultsPending = TRUE;
    players->m_ListByTeam = 1;
    players->SetDefaultColumns();
    players->m_HeaderFont.m_Bold = 1;

    form->m_HeadingFont.m_Bold = 1;
    return form;
}
