#pragma once

#include "admin/LeagueResizeDialog.h"

// "Expand League" (template 217): the start round and the rounds of the schedule after the league
// grows by two teams. The caller sets m_League and m_Sync; after OK it reads m_StartRound and m_RoundsChoice.
class CDlg_Expand_League : public LeagueResizeDialog {
public:
    static constexpr int kTemplateId = 217;

    CDlg_Expand_League();

protected:
    void OnInitDialog() override;
    int NewTeamCount() const override;

private:
    static const DialogTemplate& ExpandTemplate();
};
