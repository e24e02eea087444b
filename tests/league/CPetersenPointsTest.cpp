/*
 * Pins down how CPetersenPoints is stored and how it turns pins and wins into points. For the
 * stored form, PetersenBytes builds a record by hand, and Read and Write pass it through the same
 * Serialize in its two directions. The points tests skip the archive and set the members directly.
 * Points from pins are in hundredths, so 246 means 2.46.
 */
#include <gtest/gtest.h>

#include "HandBytes.h"
#include "league/CPetersenPoints.h"
#include "league/Competition.h"
#include "platform/Archive.h"

namespace {

// Version, options, then A[i], C[i], B[i], D[i] for i = 0 to 4.
QByteArray PetersenBytes(BYTE version, BYTE options, BYTE scratchPins, BYTE handicapPins) {
    HandBytes b;
    b.U8(version).U8(options);
    for (int i = 0; i < 4; ++i) b.U8(0x10 + i).U8(0x20 + i).U8(0x30 + i).U8(0x40 + i);
    // The last row is written apart because its C and D entries hold the pins per point for
    // scratch and handicap, which the tests vary. The whole record is 22 bytes.
    b.U8(0x14).U8(scratchPins).U8(0x34).U8(handicapPins);
    return b.Bytes();
}

CPetersenPoints Read(const QByteArray& bytes) {
    Archive in(bytes);
    in.SetVersion(82);
    CPetersenPoints p;
    p.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    return p;
}

QByteArray Write(CPetersenPoints& p) {
    Archive out;
    out.SetVersion(82);
    p.Serialize(out);
    return out.Bytes();
}

TEST(CPetersenPointsFile, OptionsAndTables) {
    struct Case {
        BYTE options;
        BOOL scratch;
        BOOL handicap;
        BOOL fractional;
        BYTE written;
    };
    // Bit 0x01 is the legacy switch and turns on both scratch and handicap, so 0x01 is written
    // back as 0x04 | 0x08 = 0x0C, and 0x03, which adds the fractional bit 0x02, as 0x0E. The upper
    // four bits are dropped.
    const Case cases[] = {
        {0x01, TRUE, TRUE, FALSE, 0x0C}, {0x04, TRUE, FALSE, FALSE, 0x04}, {0x08, FALSE, TRUE, FALSE, 0x08},
        {0x0E, TRUE, TRUE, TRUE, 0x0E},  {0x03, TRUE, TRUE, TRUE, 0x0E},   {0xF0, FALSE, FALSE, FALSE, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "options " << int(c.options));
        CPetersenPoints p = Read(PetersenBytes(3, c.options, 40, 60));
        EXPECT_EQ(p.m_ScratchOn, c.scratch);
        EXPECT_EQ(p.m_HandicapOn, c.handicap);
        EXPECT_EQ(p.m_FractionalRemainder, c.fractional);
        EXPECT_EQ(p.m_Version, 3) << "read and kept";
        EXPECT_EQ(p.m_TableA[1], 0x11);
        EXPECT_EQ(p.m_TableC[1], 0x21);
        EXPECT_EQ(p.m_TableB[1], 0x31);
        EXPECT_EQ(p.m_TableD[1], 0x41);
        EXPECT_EQ(p.m_TableC[4], 40);
        EXPECT_EQ(p.m_TableD[4], 60);
        EXPECT_EQ(Write(p), PetersenBytes(3, c.written, 40, 60));
        EXPECT_EQ(p.m_LegacyOn, FALSE) << "the writer clears the legacy switch";
    }
}

TEST(CPetersenPointsFile, ZeroPinsPerPointReadAsFifty) {
    CPetersenPoints p = Read(PetersenBytes(1, 0x04, 0, 0));
    EXPECT_EQ(p.m_TableC[4], 50);
    EXPECT_EQ(p.m_TableD[4], 50);
    EXPECT_EQ(p.m_TableC[0], 0x20) << "reserved entries keep what was stored";

    CPetersenPoints fresh;
    EXPECT_EQ(fresh.m_Version, 1);
    HandBytes defaults;
    defaults.U8(1).U8(0);
    for (int i = 0; i < 5; ++i) defaults.U8(0).U8(50).U8(0).U8(50);
    EXPECT_EQ(Write(fresh), defaults.Bytes());
}

TEST(CPetersenPoints, PinsToPoints) {
    struct Case {
        WORD pins;
        Competition competition;
        BOOL fractional;
        BYTE scratchPins;
        BYTE handicapPins;
        int hundredths;
    };
    constexpr Competition kS = Competition::Scratch;
    constexpr Competition kH = Competition::Handicap;
    // With fractions on, 123 pins at 40 a point give 12300 / 40 = 307, the half cut off. With them
    // off, 123 is 3 points and 3 pins over, and those pins are added as hundredths: 303. A divisor
    // of 0 counts as 50 here too, even when it never went through Serialize.
    const Case cases[] = {
        {123, kS, TRUE, 50, 40, 246}, {123, kS, FALSE, 50, 40, 223}, {123, kH, FALSE, 50, 40, 303},
        {123, kH, TRUE, 50, 40, 307}, {0, kS, TRUE, 50, 50, 0},      {65535, kS, FALSE, 255, 50, 25700},
        {123, kS, TRUE, 0, 50, 246},  {123, kH, FALSE, 50, 0, 223},
    };
    for (const Case& c : cases) {
        CPetersenPoints p;
        p.m_FractionalRemainder = c.fractional;
        p.m_TableC[4] = c.scratchPins;
        p.m_TableD[4] = c.handicapPins;
        EXPECT_EQ(p.PinsToPoints(c.pins, c.competition), c.hundredths)
            << c.pins << " handicap " << IsHandicap(c.competition) << " fractional " << c.fractional;
    }
}

TEST(CPetersenPoints, WinPoints) {
    struct Case {
        BOOL scratchOn;
        BOOL handicapOn;
        Competition competition;
        BOOL both;
        int expected;
    };
    constexpr Competition kS = Competition::Scratch;
    constexpr Competition kH = Competition::Handicap;
    // Without the last flag only the switch of the competition asked about counts; with it,
    // scratch alone is enough for a handicap question. When no switch applies, the 3 passed in
    // comes back unchanged.
    const Case cases[] = {
        {FALSE, TRUE, kH, FALSE, 150}, {TRUE, FALSE, kH, FALSE, 3}, {TRUE, FALSE, kS, FALSE, 150},
        {TRUE, FALSE, kH, TRUE, 150},  {FALSE, FALSE, kH, TRUE, 3}, {FALSE, TRUE, kS, FALSE, 3},
    };
    for (const Case& c : cases) {
        CPetersenPoints p;
        p.m_ScratchOn = c.scratchOn;
        p.m_HandicapOn = c.handicapOn;
        EXPECT_EQ(p.WinPoints(3, c.competition, c.both), c.expected)
            << c.scratchOn << c.handicapOn << IsHandicap(c.competition) << c.both;
    }
}

}  // namespace
