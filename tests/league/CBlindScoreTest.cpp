/*
 * Checks the blind score rule against bytes laid out by hand: its defaults, a full round trip, the
 * limit on the method read, and which field a value goes to under each method.
 */
#include <gtest/gtest.h>

#include "HandBytes.h"
#include "league/CBlindScore.h"
#include "platform/Archive.h"

namespace {

// Pins come before the deduction in the parameters but after it in the bytes. With 0x0C and 0xF3
// the record ends F3 0C, the word 0x0CF3 with its low byte first.
QByteArray BlindBytes(BYTE appliesToAll, BYTE method, WORD gross, WORD flat, WORD percent, BYTE pins, BYTE deduction) {
    return HandBytes().U8(appliesToAll).U8(method).U16(gross).U16(flat).U16(percent).U8(deduction).U8(pins).Bytes();
}

// The version is set before reading, and bytes left over afterwards fail the test.
CBlindScore ReadBlind(const QByteArray& bytes) {
    Archive in(bytes);
    in.SetVersion(82);
    CBlindScore rule;
    rule.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    return rule;
}

TEST(CBlindScore, DefaultsAndStoredForm) {
    CBlindScore rule;
    Archive out;
    out.SetVersion(82);
    rule.Serialize(out);
    EXPECT_EQ(out.Bytes(), BlindBytes(0, 0, 150, 120, 90, 10, 11));

    const QByteArray stored = BlindBytes(1, 5, 180, 130, 85, 0x0C, 0xF3);
    CBlindScore back = ReadBlind(stored);
    EXPECT_EQ(back.m_AppliesToAll, 1);
    EXPECT_EQ(back.m_Method, 5);
    EXPECT_EQ(back.m_FlatGross, 180);
    EXPECT_EQ(back.m_FlatScore, 130);
    EXPECT_EQ(back.m_Percentage, 85);
    EXPECT_EQ(back.m_Pins, 0x0C) << "pins are the high byte of the last word";
    EXPECT_EQ(back.m_HcpDeduction, 0xF3);
    Archive again;
    again.SetVersion(82);
    back.Serialize(again);
    EXPECT_EQ(again.Bytes(), stored);
}

// Methods run from 0 to 7, so 8 is the first value replaced by 0.
TEST(CBlindScore, MethodBeyondTheEightReadsAsFlatScore) {
    EXPECT_EQ(ReadBlind(BlindBytes(0, 7, 150, 120, 90, 10, 11)).m_Method, 7);
    EXPECT_EQ(ReadBlind(BlindBytes(0, 8, 150, 120, 90, 10, 11)).m_Method, 0);
    EXPECT_EQ(ReadBlind(BlindBytes(0, 0xFF, 150, 120, 90, 10, 11)).m_Method, 0);
}

TEST(CBlindScore, SetValueForMethodWritesTheMethodsField) {
    struct Case {
        BYTE method;
        WORD flat;
        WORD pins;
        WORD percent;
    };
    // The 77 differs from the defaults 120, 10 and 90, so each row shows where it landed: the flat
    // score for method 0, the pins for 2, 5 and 6, the percentage for 1, 3, 4 and 7. Method 8
    // changes none of them, yet the call still returns 77.
    const Case cases[] = {
        {0, 77, 10, 90},  {1, 120, 10, 77}, {2, 120, 77, 90}, {3, 120, 10, 77}, {4, 120, 10, 77},
        {5, 120, 77, 90}, {6, 120, 77, 90}, {7, 120, 10, 77}, {8, 120, 10, 90},
    };
    for (const Case& c : cases) {
        CBlindScore rule;
        rule.m_Method = c.method;
        EXPECT_EQ(rule.SetValueForMethod(77), 77);
        EXPECT_EQ(rule.m_FlatScore, c.flat) << int(c.method);
        EXPECT_EQ(rule.m_Pins, c.pins) << int(c.method);
        EXPECT_EQ(rule.m_Percentage, c.percent) << int(c.method);
        EXPECT_EQ(rule.m_FlatGross, 150);
    }
}

}  // namespace
