/*
 * Turns a team's pointer into a source and number, and those back into whichever team answers to
 * them at the time of asking.
 */
#include "reports/stats/ReportTeamRef.h"

#include "league/CTeam.h"
#include "shown/ShownLeague.h"

ReportTeamRef ReportTeamRef::Of(const ShownLeague& shown, const CTeam* team) {
    if (!team) return {};
    // Only addresses are compared until one matches, so a pointer the league does not hold is
    // never read through.
    for (const CTeam* t : shown.m_Teams)
        if (t == team) return {Source::League, team->m_Number};
    for (const auto& pseudo : shown.m_pFloatingTeams)
        if (pseudo.get() == team) return {Source::FloatingTeam, team->m_Number};
    if (shown.m_pFloatingSubsTeam.get() == team) return {Source::FloatingSubs, team->m_Number};
    return {};
}

CTeam* ReportTeamRef::Resolve(const ShownLeague* shown) const {
    if (!shown) return nullptr;
    switch (m_Source) {
        case Source::League:
            return shown->FindTeam(m_Number);
        case Source::FloatingTeam:
            for (const auto& pseudo : shown->m_pFloatingTeams)
                if (pseudo && pseudo->m_Number == m_Number) return pseudo.get();
            return nullptr;
        // There is one such team at most, so the number is not checked.
        case Source::FloatingSubs:
            return shown->m_pFloatingSubsTeam.get();
        case Source::None:
            break;
    }
    return nullptr;
}
