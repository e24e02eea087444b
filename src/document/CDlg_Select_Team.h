#pragma once

#include "platform/Dialog.h"

class LeagueRecords;
class CTeam;

// "Select Team" (template 204): one team of the league, by name; a team dropped from the league is
// marked "~". The caller sets m_League; after IDOK m_Team is the team chosen.
class CDlg_Select_Team : public Dialog {
public:
    static constexpr int kTemplateId = 204;
    static constexpr int kIdList = 1000;

    CDlg_Select_Team();

    LeagueRecords* m_League = nullptr;
    CTeam* m_Team = nullptr;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectTeamTemplate();
};
