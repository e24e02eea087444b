/*
 * Tests a font record: the line height it works out, its description, its stored bytes, and the
 * drawing font made from it. Distinctive and DistinctiveBytes are the same record as an object and
 * as bytes, so storing and loading are each checked against a fixed form. The measured text height
 * runs through several tests: it is not stored, loading leaves it alone, Copy carries it, and
 * BuildFont sets it from the drawing context. The last tests use a recording context and a UI host
 * to follow a font that cannot be built.
 */
#include <gtest/gtest.h>

#include "RecordBytes.h"
#include "league/CFontData.h"
#include "platform/Archive.h"
#include "platform/RecordingDc.h"
#include "platform/UiHost.h"
#include "support/HeadlessUiTest.h"

namespace {

CFontData Font(std::int16_t height, BYTE bold, BYTE underline) {
    CFontData font;
    font.m_Height = height;
    font.m_Bold = bold;
    font.m_Underline = underline;
    return font;
}

// The expected values follow height * (115 + extra + 2 for bold + 2 for underline) / 100. The
// default -200 gives -230, an extra of 10 gives -250, and bold with underline uses 119 percent and
// gives -238.
TEST(CFontDataTest, ScaledHeight) {
    struct Case {
        const char* what;
        CFontData font;
        int extra;
        int expected;
    };
    const Case cases[] = {
        {"default", CFontData(), 0, -230},
        {"default, looser line", CFontData(), 10, -250},
        {"bold", Font(-200, 1, 0), 0, -234},
        {"underlined", Font(-200, 0, 1), 0, -234},
        {"bold and underlined", Font(-200, 1, 1), 0, -238},
        // Any non-zero flag byte counts once.
        {"flag bytes above 1", Font(-200, 7, 255), 0, -238},
        // The division truncates toward zero: -210 * 115 / 100 is -241.5.
        {"10.5 pt", Font(-210, 0, 0), 0, -241},
    };
    for (const Case& c : cases) EXPECT_EQ(c.font.ScaledHeight(c.extra), c.expected) << c.what;
}

TEST(CFontDataTest, Description) {
    // The old text must disappear, which shows that the description replaces the string and is not
    // appended to it.
    QString text = QStringLiteral("replaced");
    CFontData().GetDescription(text);
    EXPECT_EQ(text, QStringLiteral("Black  Arial  10 Pt.. "));

    CFontData navy;
    navy.m_Bold = 1;
    navy.m_Italic = 1;
    navy.m_PointSize = 12;
    navy.m_Height = -240;
    // The colour has blue in its high byte, so 0x800000 is half-strength blue, which is Navy, and
    // not a dark red.
    navy.m_Colour = 0x800000;
    navy.GetDescription(text);
    EXPECT_EQ(text, QStringLiteral("Navy  Arial Bold Italic  12 Pt.. "));

    // Strike-out and underline are not described; a colour outside the standard ones is "Unknown".
    CFontData other;
    other.m_FaceName = QStringLiteral("Times New Roman");
    // The height keeps its default here, so the expected 8 Pt shows that the size in the text
    // comes from the point size and not from the height.
    other.m_PointSize = 8;
    other.m_Italic = 1;
    other.m_Underline = 1;
    other.m_StrikeOut = 1;
    other.m_Colour = 0x123456;
    other.GetDescription(text);
    EXPECT_EQ(text, QStringLiteral("Unknown  Times New Roman Italic  8 Pt.. "));
}

CFontData Distinctive() {
    CFontData font;
    font.m_ScreenHeight = -19;
    font.m_Height = -210;
    font.m_PointSize = 10;
    // The four flags hold different non-zero values so that two of them stored in the wrong order
    // would show; with plain 1s a swap would pass unnoticed.
    font.m_Bold = 1;
    font.m_Italic = 2;
    font.m_StrikeOut = 3;
    font.m_Underline = 4;
    font.m_Colour = 0x00FFFF00;
    font.m_FaceName = QStringLiteral("Courier New");
    return font;
}

// Written out by hand and not through Serialize, so it fixes the field order. Negative heights are
// stored as 16-bit two's complement: 65536 - 19 is 0xFFED and 65536 - 210 is 0xFF2E.
QByteArray DistinctiveBytes() {
    return RecordBytes()
        .Word(0xFFED)  // screen height -19
        .Word(0xFF2E)  // height -210
        .Byte(10)
        .Byte(1)
        .Byte(2)
        .Byte(3)
        .Byte(4)
        .String(QStringLiteral("Courier New"))
        .Dword(0x00FFFF00)
        .Bytes();
}

TEST(CFontDataTest, StoresNineFieldsWithTheColourAfterTheFace) {
    for (BYTE version : {BYTE{1}, BYTE{43}, BYTE{82}}) {
        Archive out;
        out.SetVersion(version);
        CFontData font = Distinctive();
        // Set to show that the measurement stays out of the record: the bytes must equal the nine
        // fields alone, at all three versions.
        font.m_TextHeight = -250;
        font.Serialize(out);
        EXPECT_EQ(out.Bytes().toHex(' '), DistinctiveBytes().toHex(' ')) << int(version);
    }
}

TEST(CFontDataTest, LoadingReadsEveryFieldAndKeepsTheMeasuredHeight) {
    // Two starting values are needed: with 0 alone, a loader that cleared the measurement would
    // still pass.
    for (std::int32_t measured : {0, -321}) {
        Archive in(DistinctiveBytes());
        CFontData font;
        font.m_TextHeight = measured;
        font.Serialize(in);
        EXPECT_TRUE(in.AtEnd());

        const CFontData expected = Distinctive();
        EXPECT_EQ(font.m_ScreenHeight, expected.m_ScreenHeight);
        EXPECT_EQ(font.m_Height, expected.m_Height);
        EXPECT_EQ(font.m_PointSize, expected.m_PointSize);
        EXPECT_EQ(font.m_Bold, expected.m_Bold);
        EXPECT_EQ(font.m_Italic, expected.m_Italic);
        EXPECT_EQ(font.m_StrikeOut, expected.m_StrikeOut);
        EXPECT_EQ(font.m_Underline, expected.m_Underline);
        EXPECT_EQ(font.m_FaceName, expected.m_FaceName);
        EXPECT_EQ(font.m_Colour, expected.m_Colour);
        EXPECT_EQ(font.m_TextHeight, measured);
    }
}

TEST(CFontDataTest, ARecordThatEndsEarlyIsRefused) {
    const QByteArray whole = DistinctiveBytes();
    // The cuts fall inside the first word, after the italic byte (2 + 2 + 1 + 1 + 1 = 7), and
    // inside the colour at the end.
    for (qsizetype cut : {qsizetype{1}, qsizetype{7}, whole.size() - 1}) {
        Archive in(whole.left(cut));
        CFontData font;
        EXPECT_THROW(font.Serialize(in), ArchiveError) << cut;
    }
}

TEST(CFontDataTest, CopyKeepsTheMeasurement) {
    CFontData source = Distinctive();
    source.m_TextHeight = -252;
    CFontData copy;
    copy.Copy(source);
    EXPECT_EQ(copy.m_TextHeight, -252);
    EXPECT_EQ(copy.m_FaceName, source.m_FaceName);
    EXPECT_EQ(copy.m_Colour, source.m_Colour);
    EXPECT_EQ(copy.m_StrikeOut, source.m_StrikeOut);
}

TEST(CFontDataTest, TheDrawingFontFollowsTheRecord) {
    ReportFont font;
    ASSERT_TRUE(Distinctive().CreatePrintFont(font));
    EXPECT_EQ(font.faceName, QStringLiteral("Courier New"));
    EXPECT_EQ(font.height, -210);
    // The record's flags are 1, 2, 4 and 3, and any non-zero value turns the attribute on. The
    // height is passed on as it is, without the scaling of ScaledHeight.
    EXPECT_EQ(font.weight, kFontWeightBold);
    EXPECT_TRUE(font.italic);
    EXPECT_TRUE(font.underline);
    EXPECT_TRUE(font.strikeOut);
    EXPECT_EQ(font.colour, COLORREF{0x00FFFF00});

    // The same output object is used again on purpose: bold, italic, underline and strike-out left
    // from the first call must be overwritten.
    ASSERT_TRUE(CFontData().CreatePrintFont(font));
    EXPECT_EQ(font.weight, kFontWeightNormal);
    EXPECT_FALSE(font.italic || font.underline || font.strikeOut);
}

// Building fonts runs with a UI host that fails the test on any message it does not expect.
using CFontDataBuildTest = HeadlessUiTest;

TEST_F(CFontDataBuildTest, BuildFontSelectsAndMeasures) {
    RecordingDc dc;
    CFontData font;
    font.m_Height = -400;
    font.m_Bold = 1;
    ASSERT_TRUE(font.BuildFont(dc));
    EXPECT_EQ(dc.Font(), font.ToReportFont());
    // The recording context's cell is 6/5 of the character height.
    EXPECT_EQ(font.m_TextHeight, -480);
}

TEST_F(CFontDataBuildTest, AFontThatCannotBeBuiltIsReportedAndMeasuredInTheFontAlreadySelected) {
    RecordingDc dc;
    CFontData selected;
    selected.m_Height = -300;
    ASSERT_TRUE(selected.BuildFont(dc));

    CFontData unbuildable;
    // One character over the limit makes the font unbuildable. CreatePrintFont must then return
    // false and leave the caller's font as it was.
    unbuildable.m_FaceName = QString(CFontData::kMaxFaceNameLength + 1, u'x');
    ReportFont untouched;
    untouched.faceName = QStringLiteral("kept");
    EXPECT_FALSE(unbuildable.CreatePrintFont(untouched));
    EXPECT_EQ(untouched.faceName, QStringLiteral("kept"));

    // Measuring happens while a report lays out: the failure waits to be shown after it, once.
    EXPECT_FALSE(unbuildable.BuildFont(dc));
    EXPECT_FALSE(unbuildable.BuildFont(dc));
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(PendingReportNotices(), QStringList{QStringLiteral("Major system error. Unable to create a Font.")});
    // The pending notices live outside the font object, so they are emptied here and do not carry
    // over past this check.
    DiscardReportNotices();
    EXPECT_EQ(dc.Font(), selected.ToReportFont());
    // Measured with the font selected before: -300 * 6 / 5 is -360.
    EXPECT_EQ(unbuildable.m_TextHeight, -360);

    // Now the name has exactly the maximum length, which must still be accepted.
    unbuildable.m_FaceName.chop(1);
    EXPECT_TRUE(unbuildable.BuildFont(dc));
}

}  // namespace
