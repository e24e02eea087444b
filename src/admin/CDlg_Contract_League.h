#pragma once

#include "admin/LeagueResizeDialog.h"

// "Contract League" (template 218): the two teams to drop, the start round and the rounds of the
// schedule after the league shrinks by two teams. The caller has already counted the two as BYE teams;
// after OK it reads m_DropTeam1, m_DropTeam2, m_StartRound and m_RoundsChoice.
class CDlg_Contract_League : public LeagueResizeDialog {
public:
    static constexpr int kTemplateId = 218;
    static constexpr int kIdDrop1 = 1030;
    static constexpr int kIdDrop2 = 1031;
    static constexpr int kIdDropLabel = 1443;

    CDlg_Contract_League();

    WORD m_DropTeam1 = 0;
    WORD m_DropTeam2 = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    int NewTeamCount() const override;
    // With Sync the season runs to the chosen rounds plus the position rounds already bowled.
    int SeasonFor(int rounds) const override;

private:
    static const DialogTemplate& ContractTemplate();
    WORD DropChoice(int id);
};
