#pragma once

#include "platform/Dialog.h"

class CPlayer;
class LeagueRecords;

// "Select Player" (template 208): one player of the league, by display name. The caller sets m_League
// and leaves m_Player null; after IDOK m_Player is the player chosen.
class CDlg_Select_Player : public Dialog {
public:
    static constexpr int kTemplateId = 208;
    static constexpr int kIdList = 1000;
    static constexpr int kColumnWidth = 140;

    CDlg_Select_Player();

    LeagueRecords* m_League = nullptr;
    CPlayer* m_Player = nullptr;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectPlayerTemplate();
};
