/*
 * Maps a robot rule's mode to its list name, its second value and that value's heading. The two
 * switches must cover the same modes, or a heading would stand over no value.
 */
#include "admin/RobotKinds.h"

#include "league/CRobot.h"
#include "league/LeagueSettings.h"

const std::array<QString, kRobotKindCount> kRobotKindNames{
    QStringLiteral("Flat Score"), QStringLiteral("Opposing Avg percent"), QStringLiteral("Opposing Avg less pins"),
    QStringLiteral("Opposing Score")};

// The pointer leads into the robot itself, so writing through it changes the rule; it is valid
// only while the robot lives and m_Mode is unchanged.
DWORD* RobotSecondValue(CRobot& robot) {
    switch (robot.m_Mode) {
        case CRobot::FlatScore:
            return &robot.m_FlatGross;
        case CRobot::OpposingAvgPercent:
            return &robot.m_Percentage;
        case CRobot::OpposingAvgLessPins:
            return &robot.m_Pins;
        default:
            return nullptr;
    }
}

QString RobotSecondHeading(const CRobot& robot, const LeagueSettings& league) {
    switch (robot.m_Mode) {
        case CRobot::FlatScore:
            return league.m_TeamHandicap ? QStringLiteral("Avg") : QStringLiteral("Hcp");
        case CRobot::OpposingAvgPercent:
            return QStringLiteral("Pct");
        case CRobot::OpposingAvgLessPins:
            return QStringLiteral("Pins");
        default:
            return QStringLiteral(" ");
    }
}
