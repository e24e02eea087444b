#pragma once

#include <QString>

class CPlayer;
class League;

// In a league of singles a team is known by its one bowler: it takes his name when he joins it or is
// chosen its captain. A team that bears his name follows him when he is renamed, so that the standings,
// the team headings and the score sheets never name him by a name he no longer has; a name the
// secretary gave the team herself stays.
class SinglesTeamName {
public:
    // Taken before the bowler's names change: the names his team may bear now, his display name and his
    // forename and surname in that order (as the team editor's captain names a team).
    SinglesTeamName(League& league, const CPlayer& bowler);

    // After his names and display name changed: the team that bore one of them takes the same form of
    // his new name. Whether the team was renamed.
    bool Follow() const;

private:
    League& m_League;
    const CPlayer& m_Bowler;
    QString m_FullName;
    QString m_ForenameFirst;
};
