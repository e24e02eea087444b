/*
 * Keeps a one-bowler team's name in step with its bowler. The constructor copies both name forms
 * before the rename; Follow matches the team's name against those copies and reads the new names
 * through the kept reference.
 */
#include "league/SinglesTeamName.h"

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"

namespace {

QString ForenameFirst(const CPlayer& bowler) {
    return bowler.m_Forename + QLatin1Char(' ') + bowler.m_Surname;
}

}  // namespace

SinglesTeamName::SinglesTeamName(League& league, const CPlayer& bowler)
    : m_League(league), m_Bowler(bowler), m_FullName(bowler.m_FullName), m_ForenameFirst(ForenameFirst(bowler)) {}

bool SinglesTeamName::Follow() const {
    if (m_League.m_PlayersPerTeam != 1 || m_Bowler.m_TeamNumber == 0) return false;
    CTeam* team = m_League.FindTeam(m_Bowler.m_TeamNumber);
    if (!team) return false;
    QString renamed;
    if (team->m_Name == m_FullName)
        renamed = m_Bowler.m_FullName;
    else if (team->m_Name == m_ForenameFirst)
        renamed = ForenameFirst(m_Bowler);
    else
        return false;
    // The form the team bears may be unchanged, as when only the display name was edited.
    if (renamed == team->m_Name) return false;
    team->m_Name = renamed;
    return true;
}
