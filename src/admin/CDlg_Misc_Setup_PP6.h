#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Defaulted Matches": the penalty and options for a side that defaults, and which robot rule plays its
// opponents' side.
class CDlg_Misc_Setup_PP6 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdPenalty = 1002;
    static constexpr int kIdCountDefaulted = 1021;
    static constexpr int kIdPlayRobot = 1022;
    static constexpr int kIdDefaultingGains = 1023;
    static constexpr int kIdRobot = 1029;
    static constexpr int kIdRobotGroup = 1380;
    static constexpr int kIdRobotName = 1379;
    static constexpr int kIdFirstValue = 1332;
    static constexpr int kIdFirstHeading = 1376;
    static constexpr int kIdSecondValue = 1377;
    static constexpr int kIdSecondHeading = 1378;

    CDlg_Misc_Setup_PP6();

    int m_Penalty = 0;
    BOOL m_CountDefaulted = FALSE;
    BOOL m_PlayRobot = FALSE;
    BOOL m_DefaultingGains = FALSE;
    int m_Robot = -1;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // Shows the default robot's rule while robots play for defaulted sides.
    void RefreshEnabling() override;
};
