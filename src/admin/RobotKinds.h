#pragma once

#include <QString>
#include <array>

#include "league/CRobot.h"

struct LeagueSettings;

// The four kinds of robot rule, by CRobot::m_Mode, as the robot and defaulted-match pages list them.
inline constexpr int kRobotKindCount = 4;
extern const std::array<QString, kRobotKindCount> kRobotKindNames;

// What the second value of a robot rule is for its kind, and its heading; null (kinds 3 and beyond)
// when the kind has none. The flat kind's heading reads "Avg" in a league with team handicap.
DWORD* RobotSecondValue(CRobot& robot);
QString RobotSecondHeading(const CRobot& robot, const LeagueSettings& league);
