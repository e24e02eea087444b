#pragma once

#include "platform/Dialog.h"

class LeagueRecords;
class CTeam;

// "Set Manually" (template 257): the order of one team's bowlers, set by moving them up and down a
// list that starts alphabetical. Only OK writes the team's member list.
class CDlg_Team_Resequence : public Dialog {
public:
    static constexpr int kTemplateId = 257;
    static constexpr int kIdList = 1844;
    static constexpr int kIdMoveUp = 1845;
    static constexpr int kIdMoveDown = 1846;

    CDlg_Team_Resequence();

    LeagueRecords* m_League = nullptr;
    CTeam* m_pTeam = nullptr;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    // Moves the selected entry by one place (-1 up, +1 down) and keeps it selected.
    void Move(int step);
};
