#pragma once

#include <vector>

#include "platform/Dialog.h"

class League;

// "Select Round" (template 220) with several rounds to choose. The caller sets m_League, m_PlayedOnly
// and m_ShowAll; after IDOK m_Rounds holds the rounds selected, top to bottom, and m_RoundCount their
// number. OK waits for at least one round.
class CDlg_Select_Rounds : public Dialog {
public:
    static constexpr int kTemplateId = 220;
    static constexpr int kIdList = 1000;
    static constexpr int kColumnWidth = 140;

    CDlg_Select_Rounds();

    League* m_League = nullptr;
    BOOL m_PlayedOnly = FALSE;  // only matches both of whose sides have bowled make a round appear
    BOOL m_ShowAll = FALSE;     // BYE matches count too
    int m_RoundCount = 0;
    std::vector<int> m_Rounds;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectRoundsTemplate();
};
