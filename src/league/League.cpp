#include "league/League.h"

BOOL League::IsLeagueReady() const {
    return !m_Fixtures.IsEmpty() && m_Teams.GetCount() == m_NumTeams + m_NumByeTeams ? TRUE : FALSE;
}
