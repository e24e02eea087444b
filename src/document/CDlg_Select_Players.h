#pragma once

#include "platform/Dialog.h"

class ShownLeague;

// "Select Players" (template 207): several players of the league, by display name. OK with none
// selected keeps the dialog open. On IDOK the document holds the players chosen, top to bottom, in
// m_pSelectedPlayers, and m_SelectedCount is their number; the caller deletes an earlier array first.
class CDlg_Select_Players : public Dialog {
public:
    static constexpr int kTemplateId = 207;
    static constexpr int kIdList = 1000;

    CDlg_Select_Players();

    ShownLeague* m_Shown = nullptr;
    int m_SelectedCount = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectPlayersTemplate();
};
