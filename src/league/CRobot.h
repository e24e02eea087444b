#pragma once

#include "platform/Types.h"

class Archive;

// One vacancy rule: how a robot player (#1 to #4) scores.
class CRobot {
public:
    // RobotMode
    static constexpr BYTE FlatScore = 0;
    static constexpr BYTE OpposingAvgPercent = 1;
    static constexpr BYTE OpposingAvgLessPins = 2;
    static constexpr BYTE OpposingScore = 3;

    void Serialize(Archive& ar);

    BYTE m_Mode = FlatScore;  // RobotMode
    BYTE m_NotCounted = 0;    // non-zero: the robot's games are left out of the team game totals
    DWORD m_Percentage = 90;
    DWORD m_Pins = 10;
    DWORD m_FlatGross = 30;  // flat robot's handicap is this less m_Average
    DWORD m_Average = 120;   // the robot's flat score and average
};
