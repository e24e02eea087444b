#pragma once

#include "platform/Dialog.h"

class ShownLeague;

// "Select Teams" (template 203): several teams of the league, by name, without the teams dropped from
// it. OK with none selected keeps the dialog open. On IDOK the document holds the teams chosen, top to
// bottom, in m_pSelectedTeams, the first of them in m_pSelectedTeam; m_SelectedCount is their number.
class CDlg_Select_Teams : public Dialog {
public:
    static constexpr int kTemplateId = 203;
    static constexpr int kIdList = 1000;

    CDlg_Select_Teams();

    ShownLeague* m_Shown = nullptr;
    int m_SelectedCount = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectTeamsTemplate();
};
