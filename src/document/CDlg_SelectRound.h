#pragma once

#include "platform/Dialog.h"

class League;

// "Select Round" (template 130): one round of the league, listed when at least one of its matches
// passes the played-state filter. The caller sets m_League, m_Played, m_ShowAll and m_Round; after IDOK
// m_Round is the round chosen.
class CDlg_SelectRound : public Dialog {
public:
    static constexpr int kTemplateId = 130;
    static constexpr int kIdList = 1000;
    static constexpr int kColumnWidth = 140;

    CDlg_SelectRound();

    League* m_League = nullptr;
    // A match passes when its played state (1: both sides have bowled) equals it.
    int m_Played = 0;
    // Lists every round, BYE matches included, whatever has been played.
    BOOL m_ShowAll = FALSE;
    int m_Round = 0;  // in: the round made current; out: the round chosen

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectRoundTemplate();
};
