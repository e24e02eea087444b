#include "reports/stats/ReportTeamRef.h"

#include "league/CTeam.h"
#include "shown/ShownLeague.h"

ReportTeamRef ReportTeamRef::Of(const ShownLeague& doc, const CTeam* team) {
    if (!team) return {};
    for (const CTeam* t : doc.m_Teams)
        if (t == team) return {Source::League, team->m_Number};
    for (const auto& pseudo : doc.m_pFloatingTeams)
        if (pseudo.get() == team) return {Source::FloatingTeam, team->m_Number};
    if (doc.m_pFloatingSubsTeam.get() == team) return {Source::FloatingSubs, team->m_Number};
    return {};
}

CTeam* ReportTeamRef::Resolve(const ShownLeague* doc) const {
    if (!doc) return nullptr;
    switch (m_Source) {
        case Source::League:
            return doc->FindTeam(m_Number);
        case Source::FloatingTeam:
            for (const auto& pseudo : doc->m_pFloatingTeams)
                if (pseudo && pseudo->m_Number == m_Number) return pseudo.get();
            return nullptr;
        case Source::FloatingSubs:
            return doc->m_pFloatingSubsTeam.get();
        case Source::None:
            break;
    }
    return nullptr;
}
