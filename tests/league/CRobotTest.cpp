/*
 * Checks the stored form of a robot's rule in both directions: a new one is written out and
 * compared with bytes built by hand, then records with different mode bytes are read back.
 */
#include <gtest/gtest.h>

#include "HandBytes.h"
#include "league/CRobot.h"
#include "platform/Archive.h"

namespace {

QByteArray RobotBytes(BYTE mode, BYTE notCounted, DWORD percent, DWORD pins, DWORD gross, DWORD average) {
    return HandBytes().U8(mode).U8(notCounted).U32(percent).U32(pins).U32(gross).U32(average).Bytes();
}

TEST(CRobot, StoredFormAndModeBound) {
    CRobot fresh;
    Archive out;
    out.SetVersion(82);
    fresh.Serialize(out);
    EXPECT_EQ(out.Bytes(), RobotBytes(0, 0, 90, 10, 30, 120));

    struct Case {
        BYTE stored;
        BYTE mode;
    };
    // Modes up to 3 are kept; 4 and 255 read as 0, and the fields behind them must still load
    // correctly.
    for (const Case& c : {Case{3, 3}, Case{2, 2}, Case{4, 0}, Case{0xFF, 0}}) {
        Archive in(RobotBytes(c.stored, 1, 80, 15, 170, 135));
        in.SetVersion(82);
        CRobot robot;
        robot.Serialize(in);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(robot.m_Mode, c.mode) << int(c.stored);
        EXPECT_EQ(robot.m_NotCounted, 1);
        EXPECT_EQ(robot.m_Percentage, 80u);
        EXPECT_EQ(robot.m_Pins, 15u);
        EXPECT_EQ(robot.m_FlatGross, 170u);
        EXPECT_EQ(robot.m_Average, 135u);
    }
}

}  // namespace
