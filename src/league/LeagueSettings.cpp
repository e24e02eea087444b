/*
 * Sets a league's starting values and resets them two ways: ForgetLeague empties two members in
 * place, while TakeNewLeagueValues swaps in a freshly constructed object.
 */
#include "league/LeagueSettings.h"

#include <memory>

#include "platform/CTime.h"

LeagueSettings::LeagueSettings() {
    // The uniform array defaults; every other default stands with its member.
    m_GamePoints.fill(2);
    m_HcpBasis.fill(200);
    m_HcpMax.fill(100);
    m_HcpPercent.fill(75);
    m_AwardMinPct.fill(50);

    m_LastSaved = CTime::GetCurrentTime();
    for (int i = 0; i < kMaxMatches; ++i) {
        // Index 0 gets lane 1, index 49 lane 50.
        m_CustomLanes[i] = static_cast<BYTE>(i + 1);
        m_SquadDelayMinutes[i] = 0;
    }
}

LeagueSettings::~LeagueSettings() = default;

void LeagueSettings::ForgetLeague() {
    m_ScoreThresholds.clear();
    // Slots stay null until the tail's FontSlots or DefaultFontSlots fills them.
    for (auto& font : m_pFontSlots) font.reset();
}

LeagueSettings& LeagueSettings::operator=(LeagueSettings&&) = default;

void LeagueSettings::TakeNewLeagueValues() {
    // Whatever is not carried into this object before the final move is reset, so a new run-long
    // member needs its own line here.
    auto fresh = std::make_unique<LeagueSettings>();
    fresh->m_DatabasePath = std::move(m_DatabasePath);
    fresh->m_LastSaved = m_LastSaved;
    fresh->m_JuniorReport.m_pData = std::move(m_JuniorReport.m_pData);
    fresh->m_JuniorReport.m_ReportKind = m_JuniorReport.m_ReportKind;
    *this = std::move(*fresh);
}

BOOL LeagueSettings::IsHandicapAndScratch() const {
    return m_HandicapLeague && m_ScratchLeague ? TRUE : FALSE;
}
