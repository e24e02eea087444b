/*
 * Checks the stored byte form of the junior category and the junior report. Expected bytes are
 * built by hand with RecordBytes; where a test loads them, it does so through LoadRecord under an
 * older and a newer file version, then compares the fields and what StoreRecord gives back. For
 * the report, Stored and AppendFont supply both the input and the expected output.
 */
#include <gtest/gtest.h>

#include "league/CJuniorCategory.h"
#include "league/CJuniorReport.h"
#include "league/RecordBytes.h"

namespace {

TEST(CJuniorCategoryTest, ReadsOverTheDefaultsAndWritesBackTheSameBytes) {
    const CJuniorCategory fresh;
    EXPECT_EQ(fresh.m_Id, 0);
    EXPECT_TRUE(fresh.m_Name.isEmpty());
    EXPECT_EQ(fresh.m_MinAge, 1);
    EXPECT_EQ(fresh.m_MaxAge, 6);

    const QByteArray bytes = RecordBytes().Word(0x0203).String(QStringLiteral("Under 12")).Byte(9).Byte(11);
    // The layout is the same under both versions; a field that depended on the version would break
    // one of the two passes.
    for (BYTE version : {BYTE{62}, BYTE{82}}) {
        CJuniorCategory c;
        LoadRecord(bytes, version, c);
        EXPECT_EQ(c.m_Id, 0x0203);
        EXPECT_EQ(c.m_Name, QStringLiteral("Under 12"));
        EXPECT_EQ(c.m_MinAge, 9);
        EXPECT_EQ(c.m_MaxAge, 11);
        EXPECT_EQ(StoreRecord(c), bytes);
    }
}

// One stored font, its members in the order AppendFont writes them. Taken as signed 16-bit numbers
// the default heights are negative: 0xFFF2 is -14 and 0xFF38 is -200.
struct Font {
    WORD screenHeight;
    WORD height;
    BYTE pointSize, bold, italic, strikeOut, underline;
    const char* face;
    DWORD colour;
};

// The default font: Arial 10 pt, plain, black.
constexpr Font kDefaultFont = {0xFFF2, 0xFF38, 10, 0, 0, 0, 0, "Arial", 0};

void AppendFont(RecordBytes& b, const Font& f) {
    b.Word(f.screenHeight).Word(f.height).Byte(f.pointSize).Byte(f.bold).Byte(f.italic).Byte(f.strikeOut);
    b.Byte(f.underline).String(QString::fromLatin1(f.face)).Dword(f.colour);
}

RecordBytes Stored(BYTE listByName, WORD word1, WORD word2, std::array<BYTE, 4> options, DWORD reserved,
                   const std::array<Font, 5>& fonts) {
    RecordBytes b;
    b.Byte(listByName).Word(word1).Word(word2);
    for (BYTE o : options) b.Byte(o);
    // Four reserved values lie between the options and the fonts; without them the fonts would
    // start 16 bytes too early.
    for (int i = 0; i < 4; ++i) b.Dword(reserved);
    for (const Font& f : fonts) AppendFont(b, f);
    return b;
}

TEST(CJuniorReportTest, NewSettingsShowEverySectionAndListYoungestFirst) {
    CJuniorReport r;
    EXPECT_EQ(r.m_ListByName, 0);
    EXPECT_EQ(r.m_Options, (std::array<BYTE, 4>{1, 1, 1, 1}));
    EXPECT_EQ(r.m_pData, nullptr);
    EXPECT_EQ(StoreRecord(r),
              Stored(0, 0, 0, {1, 1, 1, 1}, 0, {kDefaultFont, kDefaultFont, kDefaultFont, kDefaultFont, kDefaultFont})
                  .Bytes());
}

TEST(CJuniorReportTest, StoredFormTakesEveryFontInOrderAndDropsTheReservedValues) {
    const std::array<Font, 5> fonts = {{
        {0xFFEE, 0xFEF0, 14, 1, 0, 0, 0, "Times New Roman", 0x000080},
        {0xFFF2, 0xFF38, 10, 0, 1, 0, 0, "Arial", 0x00FF00},
        {0xFFF4, 0xFF60, 8, 0, 0, 1, 0, "Courier New", 0xFFFFFF},
        {0xFFF2, 0xFF2E, 10, 1, 1, 0, 1, "Arial", 0x123456},
        {0xFFF0, 0xFF10, 12, 0, 0, 0, 1, "Verdana", 0x0000FF},
    }};
    // Reserved values of 0 and of any other value read alike and are written as 0.
    for (DWORD reserved : {DWORD{0}, DWORD{0xDEADBEEF}}) {
        for (BYTE version : {BYTE{63}, BYTE{82}}) {
            CJuniorReport r;
            // Options are kept as bytes and not reduced to 0 or 1, so the 7 must come back as 7.
            LoadRecord(Stored(1, 0x1234, 0xFEDC, {0, 1, 0, 7}, reserved, fonts), version, r);
            EXPECT_EQ(r.m_ListByName, 1);
            EXPECT_EQ(r.m_ReservedWord1, 0x1234u);
            EXPECT_EQ(r.m_ReservedWord2, 0xFEDCu);
            EXPECT_EQ(r.m_Options, (std::array<BYTE, 4>{0, 1, 0, 7}));
            // Only the first font is Times New Roman and only the fifth has the colour 0x0000FF,
            // which ties these two index constants to the ends of the stored order.
            EXPECT_EQ(r.m_Fonts[CJuniorReport::kTitleFont]->m_FaceName, QStringLiteral("Times New Roman"));
            EXPECT_EQ(r.m_Fonts[CJuniorReport::kStatsDetailFont]->m_Colour, 0x0000FFu);
            EXPECT_EQ(StoreRecord(r), Stored(1, 0x1234, 0xFEDC, {0, 1, 0, 7}, 0, fonts).Bytes())
                << "reserved " << reserved << " version " << int(version);
        }
    }
}

}  // namespace
