#pragma once

#include <QString>
#include <array>

#include "platform/Dialog.h"

class League;

// "Basic League Details" (template 176): the names, officers, competitions and shape of a new league.
// The caller presets every member; after IDOK m_GamesIndex is the games entry chosen, m_Teams the number
// of teams, m_TeamSize the players per team (it was the team-size index on the way in), and
// m_TeamSizeText and m_GamesText the texts of the chosen entries.
class CDlg_New_League : public Dialog {
public:
    static constexpr int kTemplateId = 176;
    static constexpr int kIdMaxRegistered = 1003;
    static constexpr int kIdTeams = 1029;
    static constexpr int kIdGames = 1030;
    static constexpr int kIdTeamSize = 1031;
    static constexpr int kIdLeagueName = 1231;
    static constexpr int kIdAssociation = 1233;
    static constexpr int kIdSanctionNumber = 1235;
    static constexpr int kIdFirstOfficerName = 1241;
    static constexpr int kIdFirstOfficerPhone = 1246;
    static constexpr int kIdHandicap = 1255;
    static constexpr int kIdScratch = 1256;
    static constexpr int kIdPyramid = 1257;

    static constexpr int kOfficers = 4;
    static constexpr int kFewestTeams = 4;
    static constexpr int kMostTeams = 50;
    static constexpr int kMaxGames = 4;
    static constexpr int kTeamSizes = 5;
    static constexpr int kMaxRegisteredLimit = 255;  // the league keeps it in one byte

    CDlg_New_League();

    League* m_League = nullptr;
    int m_GamesIndex = 0;
    int m_Teams = kFewestTeams;
    int m_TeamSize = 0;
    QString m_TeamSizeText;
    QString m_GamesText;
    QString m_LeagueName;
    QString m_Association;
    QString m_SanctionNumber;
    std::array<QString, kOfficers> m_OfficerNames;
    std::array<QString, kOfficers> m_OfficerPhones;
    BOOL m_Handicap = FALSE;
    BOOL m_Scratch = FALSE;
    BOOL m_Pyramid = FALSE;
    unsigned m_MaxRegisteredPlayers = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& NewLeagueTemplate();
};
