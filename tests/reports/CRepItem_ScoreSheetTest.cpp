/*
 * Checks the score sheet report item: its bytes in a version 82 archive, the defaults it takes
 * from a league document, the default columns of its player table and the copying of one sheet
 * into another. FillStyle and ExpectedStyle describe the same style, once as fields and once as
 * bytes, so a change to one needs the matching change to the other. Store and Load run Serialize
 * over an archive in memory, and several reading tests patch or shorten the bytes of ExpectedStyle
 * before loading them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ReportTestSupport.h"
#include "league/FontSlot.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"

namespace {

using ScoreSheetTest = FileVersionTest;

// The style must already own its note and table, as both are dereferenced unchecked. m_ListByTeam
// and m_ColumnsAcross are left alone, yet ExpectedStyle counts on 1 for both, so the style has to
// bring those values from its construction.
void FillStyle(CRepItem_ScoreSheet& style) {
    style.m_PrintPlayerStats = 1;
    style.m_PrintNote = 1;
    style.m_SpareByte = 0x55;
    style.m_PrintNextOpponents = 1;
    style.m_FillInNames = TRUE;
    style.m_PrintTeamAverage = TRUE;
    style.m_PlayerLines = 6;
    style.m_AllowSpaceAllPlayers = 1;
    style.m_SheetsPerPage = 3;
    style.m_SideBySide = 0;
    style.m_PrintLanes = 1;
    style.m_HeaderFont = SampleFont(1);
    style.m_NameFont = SampleFont(2);
    style.m_pNote->m_Title = QStringLiteral("Dues");
    style.m_pNote->m_Text = QStringLiteral("Pay the treasurer");
    style.m_pNote->m_Align = 1;
    style.m_pNote->m_TitleFont = SampleFont(3);
    style.m_pNote->m_TextFont = SampleFont(4);
    CRepItem_CustomPlayerStats& table = *style.m_pPlayerStats;
    table.m_Basis = 1;
    table.m_TeamGap = 5;
    table.m_TeamAverage = TRUE;
    table.m_TeamAverageKind = 2;
    table.m_SortOrder = 9;
    // The table starts with default columns. Left in place, they would be stored too, and the
    // column count would no longer be the 1 that ExpectedStyle writes.
    table.m_Columns.RemoveAll();
    table.m_Columns.Emplace<CRepItem_PlayerItem>(PlayerStatColumn::Name, QStringLiteral("Name"), BYTE{0}, WORD{45});
    table.m_HeaderFont = SampleFont(5);
    table.m_DetailFont = SampleFont(6);
}

// The style of FillStyle as the league file's tail holds it: the sheet's own fields, then the note's
// and the table's records embedded without object records of their own; only the table's column is
// an object record.
QByteArray ExpectedStyle() {
    ByteBuilder b;
    // Later tests patch these twelve bytes by offset: 5 holds the option bits (m_FillInNames 1 |
    // m_PrintTeamAverage 2 = 0x03), while 8 and 11 both hold m_SheetsPerPage. A byte added or
    // dropped here shifts those offsets, and also the 12 from which the note's position is worked
    // out.
    b.B(27).B(1).B(1).B(0x55).B(1).B(0x03).B(6).B(1).B(3).B(0).B(1).B(3);
    b.Font(SampleFont(1)).Font(SampleFont(2));
    b.B(7).Str("Dues").Str("Pay the treasurer").B(0x01).Font(SampleFont(3)).Font(SampleFont(4));
    // Scratch basis; list by team with a gap of 5: 1 | 5 << 1; two across, team line kind 2 and on:
    // 1 | 2 << 2 | 0x80; the sex mask of every bowler.
    b.B(19).B(1).B(0x0B).B(0x89).B(9).W(7);
    // The column count goes first as a word, then the column's object record: class name, stat id
    // 1, heading, alignment 0 and width 45.
    b.W(1).NewClass("CRepItem_PlayerItem").B(1).Str("Name").B(0).W(45);
    b.Font(SampleFont(5)).Font(SampleFont(6));
    return b;
}

QByteArray Store(CRepItem_ScoreSheet& sheet) {
    Archive ar;
    ar.SetVersion(82);
    sheet.Serialize(ar);
    return ar.Bytes();
}

void Load(CRepItem_ScoreSheet& sheet, const QByteArray& bytes, BYTE version = 82) {
    Archive ar(bytes);
    ar.SetVersion(version);
    sheet.Serialize(ar);
    // Bytes left over mean that Serialize and the expected layout disagree on the length. The
    // error is a plain std::runtime_error, so it does not satisfy a test that expects
    // ArchiveError.
    if (!ar.AtEnd()) throw std::runtime_error("bytes left after the style");
}

TEST_F(ScoreSheetTest, StoresTheStyleWithItsNoteAndTableEmbedded) {
    ShownLeague shown;
    CRepItem_ScoreSheet& style = *shown.m_pScoreSheetStyle;
    FillStyle(style);
    EXPECT_EQ(Store(style).toHex(), ExpectedStyle().toHex());
}

TEST_F(ScoreSheetTest, ReadsTheStyleIntoTheDocumentsStyle) {
    ShownLeague shown;
    CRepItem_ScoreSheet& style = *shown.m_pScoreSheetStyle;
    // Taken before loading, to show that Serialize fills the note the style already has instead of
    // replacing it.
    CRepItem_Notes* note = style.m_pNote.get();
    Load(style, ExpectedStyle());

    EXPECT_EQ(style.m_pNote.get(), note);
    EXPECT_EQ(style.m_PrintPlayerStats, 1);
    EXPECT_EQ(style.m_SpareByte, 0x55);
    EXPECT_EQ(style.m_FillInNames, TRUE);
    EXPECT_EQ(style.m_PrintTeamAverage, TRUE);
    EXPECT_EQ(style.m_PlayerLines, 6);
    EXPECT_EQ(style.m_SheetsPerPage, 3);
    EXPECT_EQ(style.m_SideBySide, 0);
    EXPECT_EQ(style.m_PrintLanes, 1);
    EXPECT_TRUE(SameStoredFont(style.m_NameFont, SampleFont(2)));
    EXPECT_EQ(style.m_pNote->m_Text, "Pay the treasurer");
    EXPECT_EQ(style.m_pNote->m_Align, 1);
    EXPECT_TRUE(SameStoredFont(style.m_pNote->m_TextFont, SampleFont(4)));
    const CRepItem_CustomPlayerStats& table = *style.m_pPlayerStats;
    EXPECT_EQ(table.m_Basis, 1);
    EXPECT_EQ(table.m_TeamGap, 5);
    EXPECT_EQ(table.m_TeamAverageKind, 2);
    EXPECT_EQ(table.m_TeamAverage, TRUE);
    ASSERT_EQ(table.m_Columns.GetCount(), 1);  // the default columns went before reading
    EXPECT_EQ(table.m_Columns[0]->m_Width, 45);
    EXPECT_TRUE(SameStoredFont(table.m_DetailFont, SampleFont(6)));
    // What only the program knows of the table stays as the sheet set it up.
    EXPECT_EQ(table.m_Embedded, 1);
    EXPECT_EQ(table.m_Generated, TRUE);

    // Storing again also covers the fields not compared one by one above, such as m_SortOrder and
    // the table's heading font.
    EXPECT_EQ(Store(style).toHex(), ExpectedStyle().toHex());
}

TEST_F(ScoreSheetTest, ReadingPacksFlagsAndTakesTheSecondSheetsPerPage) {
    struct Case {
        BYTE optionBits, firstSheets, secondSheets;
        BOOL fillInNames, teamAverage;
        BYTE sheets;
    };
    // The two sheet counts differ in every row, so the result tells which one was used: 2 followed
    // by 1 gives 1. In the last row the second count, 9, comes out as 4, and the option bits above
    // the lowest two are set without disturbing either flag.
    const std::vector<Case> cases = {
        {0x00, 2, 1, FALSE, FALSE, 1},
        {0x01, 4, 0, TRUE, FALSE, 0},
        {0x02, 0, 4, FALSE, TRUE, 4},
        {0xFF, 2, 9, TRUE, TRUE, 4},  // a slot count past the last slot layout is held to it
    };
    for (const Case& c : cases) {
        QByteArray bytes = ExpectedStyle();
        bytes[5] = static_cast<char>(c.optionBits);
        bytes[8] = static_cast<char>(c.firstSheets);
        bytes[11] = static_cast<char>(c.secondSheets);
        CRepItem_ScoreSheet sheet;
        Load(sheet, bytes);
        EXPECT_EQ(sheet.m_FillInNames, c.fillInNames) << int(c.optionBits);
        EXPECT_EQ(sheet.m_PrintTeamAverage, c.teamAverage) << int(c.optionBits);
        EXPECT_EQ(sheet.m_SheetsPerPage, c.sheets) << int(c.secondSheets);
    }
}

TEST_F(ScoreSheetTest, ATableOfThreeAcrossOrMoreReadsAsOneAcross) {
    QByteArray bytes = ExpectedStyle();
    // Finds the table's record by its first four bytes and steps 3 on to the last of them, the
    // layout byte. A failed search gives -1 + 3 = 2, which the assertion stops before a wrong byte
    // is patched.
    const qsizetype layoutByte = bytes.indexOf(QByteArray::fromHex("13010b89"), 0) + 3;
    ASSERT_GT(layoutByte, 3);
    bytes[layoutByte] = static_cast<char>(0x8B);  // three across: 3 | 2 << 2 | 0x80
    CRepItem_ScoreSheet sheet;
    Load(sheet, bytes);
    // m_ColumnsAcross is one less than the number across, so 0 means one. Only the low two bits
    // changed, from 1 to 3, so the team line kind in the bits above them must still read as 2.
    EXPECT_EQ(sheet.m_pPlayerStats->m_ColumnsAcross, 0);
    EXPECT_EQ(sheet.m_pPlayerStats->m_TeamAverageKind, 2);
}

TEST_F(ScoreSheetTest, DamagedStylesEndInArchiveError) {
    const QByteArray whole = ExpectedStyle();
    // Cuts the record at every length from nothing to one byte short, so the end may fall inside
    // any field. A new sheet each time keeps an earlier, partial read from affecting the next.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        CRepItem_ScoreSheet sheet;
        Archive ar(whole.left(n));
        ar.SetVersion(82);
        EXPECT_THROW(sheet.Serialize(ar), ArchiveError) << "first " << n << " bytes";
    }
    // A note of another kind, and a column of another class.
    const qsizetype noteKind = 12 + ByteBuilder().Font(SampleFont(1)).Font(SampleFont(2)).Bytes().size();
    // Confirms the computed offset, 12 leading bytes plus two fonts, before it is patched: 7 is
    // the note's kind byte, the first of its record.
    ASSERT_EQ(whole[noteKind], 7);
    QByteArray wrongNote = whole;
    wrongNote[noteKind] = 13;
    CRepItem_ScoreSheet sheet;
    EXPECT_THROW(Load(sheet, wrongNote), ArchiveError);
    QByteArray wrongColumn = whole;
    // The new name is as long as the old one, so every byte after it keeps its place and the class
    // name is the only thing wrong.
    wrongColumn.replace("CRepItem_PlayerItem", "CRepItem_PlayerItex");
    EXPECT_THROW(Load(sheet, wrongColumn), ArchiveError);
}

TEST_F(ScoreSheetTest, ASheetOfTheDocumentOwnsANoteAndATableOfTheTwoTeams) {
    ShownLeague shown;
    LeagueBuilder(shown).Teams(2, 4);
    // Each slot holds the sample font of its own number, so the font checks below tell which slot
    // a font came from. The slots must be filled before the sheet is made, because it picks up its
    // fonts while being built.
    for (int slot = 0; slot < FontSlot::kCount; ++slot)
        shown.m_pFontSlots[static_cast<std::size_t>(slot)] = std::make_unique<CFontData>(SampleFont(slot));

    CRepItem_ScoreSheet sheet(&shown);
    EXPECT_EQ(sheet.m_Kind, 27);
    EXPECT_EQ(sheet.m_Shown, &shown);
    EXPECT_EQ(sheet.m_PlayerLines, 4);
    EXPECT_EQ(sheet.m_SheetsPerPage, 2);
    EXPECT_EQ(sheet.m_SideBySide, 1);
    ASSERT_NE(sheet.m_pNote, nullptr);
    EXPECT_EQ(sheet.m_pNote->m_Shown, &shown);
    EXPECT_EQ(sheet.m_pNote->m_Title, "Title");
    EXPECT_TRUE(SameStoredFont(sheet.m_pNote->m_TitleFont, SampleFont(FontSlot::SecretaryNotesHddr)));
    ASSERT_NE(sheet.m_pPlayerStats, nullptr);
    const CRepItem_CustomPlayerStats& table = *sheet.m_pPlayerStats;
    EXPECT_EQ(table.m_Shown, &shown);
    EXPECT_EQ(table.m_ListByTeam, 1);
    EXPECT_EQ(table.m_ColumnsAcross, 1);
    EXPECT_EQ(table.m_RowCount, 2);
    EXPECT_EQ(table.m_Embedded, 1);
    EXPECT_EQ(table.m_Generated, TRUE);
    EXPECT_EQ(table.m_DefaultsPending, FALSE);
    EXPECT_EQ(table.m_TeamGap, 5);
    // These are the columns for m_ColumnsAcross 1 and basis 0, whose widths add up to 1 + 35 + 10
    // + 9 + 10 + 12 + 10 + 10 = 97.
    EXPECT_EQ(table.m_Columns.GetCount(), 8);
    EXPECT_EQ(table.GetTotalColumnWidth(), 97);
    EXPECT_TRUE(SameStoredFont(table.m_HeaderFont, SampleFont(FontSlot::CustomPlayerStats2ColHddr)));
    EXPECT_TRUE(SameStoredFont(table.m_DetailFont, SampleFont(FontSlot::CustomPlayerStats2ColDets)));
    EXPECT_EQ(sheet.GetName(), "Unknown");
}

TEST_F(ScoreSheetTest, DefaultColumnsFollowTheBowlersPerLineAndTheBasis) {
    struct Case {
        BYTE across, basis;
        std::vector<int> stats;
        std::vector<int> widths;
    };
    // The widths add up to 97 for the first four rows and 95 for the last two. Basis 1 leaves out
    // stat 2 and gives its width to the name column, stat 1: 35 + 10 = 45 in the fourth row. With
    // m_ColumnsAcross 0 it also leaves out 9 and 11, whose 7 each go to 10 and 12.
    const std::vector<Case> cases = {
        {0, 0, {15, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}, {3, 1, 25, 8, 7, 7, 6, 6, 8, 7, 6, 7, 6}},
        {0, 1, {15, 0, 1, 3, 4, 5, 6, 7, 10, 12}, {3, 1, 33, 7, 7, 6, 6, 8, 13, 13}},
        {1, 0, {0, 1, 2, 17, 6, 7, 10, 12}, {1, 35, 10, 9, 10, 12, 10, 10}},
        {1, 1, {0, 1, 17, 6, 7, 10, 12}, {1, 45, 9, 10, 12, 10, 10}},
        {2, 0, {1, 2, 3, 6, 7}, {46, 10, 14, 10, 15}},
        {2, 1, {1, 3, 6, 7}, {56, 14, 10, 15}},
    };
    for (const Case& c : cases) {
        CRepItem_CustomPlayerStats table;
        table.m_ColumnsAcross = c.across;
        table.m_Basis = c.basis;
        table.SetDefaultColumns();
        EXPECT_TRUE(table.m_Columns.IsEmpty()) << "nothing happens unless defaults are pending";
        table.m_DefaultsPending = TRUE;
        table.SetDefaultColumns();
        std::vector<int> stats, widths;
        for (const CRepItem_PlayerItem* column : table.m_Columns) {
            stats.push_back(column->m_StatId);
            widths.push_back(column->m_Width);
        }
        EXPECT_EQ(stats, c.stats) << int(c.across) << "/" << int(c.basis);
        EXPECT_EQ(widths, c.widths) << int(c.across) << "/" << int(c.basis);
        EXPECT_EQ(table.m_Columns[0]->m_Align, c.across == 0 ? 2 : 0);
    }
}

TEST_F(ScoreSheetTest, ASheetCopiesTheStyleWithNewSubItems) {
    ShownLeague shown;
    CRepItem_ScoreSheet& style = *shown.m_pScoreSheetStyle;
    FillStyle(style);
    style.m_OverrideLane = 7;
    style.m_ByeMatchesBefore = 1;
    style.m_Page = 2;
    style.m_X = 720;
    style.m_Generated = FALSE;

    CRepItem_ScoreSheet sheet(&shown);
    // Set opposite to the style's value, so the check below shows that CopyFrom leaves the sheet's
    // own m_Generated alone, as it does m_X.
    sheet.m_Generated = TRUE;
    sheet.CopyFrom(style);
    EXPECT_EQ(sheet.m_Page, 2);
    EXPECT_EQ(sheet.m_X, 0);
    EXPECT_EQ(sheet.m_Generated, TRUE);
    EXPECT_EQ(sheet.m_OverrideLane, 7);
    EXPECT_EQ(sheet.m_ByeMatchesBefore, 1);
    EXPECT_NE(sheet.m_pNote, style.m_pNote);
    EXPECT_EQ(sheet.m_pNote->m_Text, "Pay the treasurer");
    EXPECT_NE(sheet.m_pPlayerStats->m_Columns[0], style.m_pPlayerStats->m_Columns[0]);
    // m_OverrideLane and m_ByeMatchesBefore were copied, but they are not part of the stored
    // record, so the bytes still match.
    EXPECT_EQ(Store(sheet).toHex(), ExpectedStyle().toHex());

    // A sheet made without a document gets its note and table when copied into or read.
    CRepItem_ScoreSheet bare;
    bare.CopyFrom(style);
    ASSERT_NE(bare.m_pNote, nullptr);
    // A count of 1 shows that the style's single column took the place of any defaults.
    EXPECT_EQ(bare.m_pPlayerStats->m_Columns.GetCount(), 1);
}

}  // namespace
