#pragma once

#include "platform/Types.h"

// One vacancy rule: how a robot player (#1 to #4) scores.
class CRobot {
public:
    BYTE m_Mode = 0;  // RobotMode, 0 = flat score
    BYTE m_NotCounted = 0;
    DWORD m_Percentage = 90;
    DWORD m_Pins = 10;
    DWORD m_FlatGross = 30;
    DWORD m_Average = 120;
};
