#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Team Handicap": whether teams get a handicap, and how it is worked out.
class CDlg_Handicap_Setup_PP2 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdEnable = 1021;
    static constexpr int kIdFirstRoundScratch = 1022;
    static constexpr int kIdZeroBased = 1023;
    static constexpr int kIdRuleText = 1024;

    CDlg_Handicap_Setup_PP2();

    BOOL m_Enable = FALSE;
    BOOL m_FirstRoundScratch = FALSE;
    BOOL m_ZeroBased = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // UpdateTeamHandicapText.
    void RefreshEnabling() override;
};
