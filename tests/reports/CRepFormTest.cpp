/*
 * Checks that a report layout, a CRepForm with its list of CRepItem objects, survives storing,
 * loading and copying byte for byte. FillLayout builds one rich layout in memory and
 * ExpectedLayout spells out by hand the bytes it must store as; the storing tests compare the
 * first with the second, and the reading tests load the second and compare fields. The two
 * functions and the field checks share the same numbers, so a changed setting or record has to be
 * changed in all of them together. Other tests feed in older file versions, damaged or shortened
 * bytes and altered bytes, and expect either a readable layout or an ArchiveError. The last ones
 * go through real files and check that the global g_FileVersion comes out as it went in.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "ReportTestSupport.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_line.h"
#include "reports/LayoutItemClasses.h"
#include "reports/RepItemKind.h"
#include "reports/ReportLayoutFile.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/ShownLeague.h"

namespace {

using CRepFormTest = FileVersionTest;

// Appends a default-constructed T to the form's item list and hands back a reference, so the
// caller can set its fields in place. The list keeps the item; the order of the calls is the order
// of the items in the stored layout.
template <typename T>
T& Add(CRepForm& form) {
    return *form.m_Items.Emplace<T>();
}

// Fetches an item by position and insists on its class. A wrong class, or a null entry, makes the
// dynamic_cast yield null and the helper throws, which ends the test with the index and the
// expected class name. It throws because gtest's ASSERT macros work only in functions returning
// void. The index itself is not checked here, so tests assert the item count first.
template <typename T>
const T& At(const CRepForm& form, int index) {
    const auto* item = dynamic_cast<const T*>(form.m_Items[index]);
    if (!item) throw std::runtime_error("item " + std::to_string(index) + " is not a " + T::kClassName);
    return *item;
}

// The five settings of a high-score table's four columns.
struct TableColumns {
    // Each member holds one setting for all four columns, while the stored record goes column by
    // column. The members stand in the order in which a column's five bytes are written.
    HighScoreTableItem::ColumnBytes category, unused, basis, stat, sex;
};
// Read downwards for one column: the second has category 2, unused 1, basis 0, statistic 10 and
// sex 1, and ExpectedLayout writes it as the bytes 2, 1, 0, 10, 1.
const TableColumns kHiPlayersColumns = {{1, 2, 3, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {2, 10, 5, 7}, {3, 1, 2, 0}};
// Statistic 6 stays until the table is drawn; sex and category are kept though nothing reads them.
const TableColumns kHiTeamColumns = {{5, 0, 0, 1}, {0, 0, 1, 0}, {1, 1, 0, 0}, {6, 1, 2, 3}, {4, 0, 0, 2}};
// The sex values here share a byte with the team flag when stored, so the 3 of the first column,
// which is a team column, ends up as 0x83.
const TableColumns kHiWeekColumns = {{1, 0, 2, 0}, {0, 0, 1, 0}, {2, 1, 0, 0}, {1, 0, 3, 0}, {3, 1, 0, 2}};

// Covers the settings that the three high-score classes have in common. The team flags, m_ColTeam,
// are not among them, so FillLayout sets those on the CRepItem_HiWeek item separately.
void SetColumns(HighScoreTableItem& table, const TableColumns& c) {
    table.m_ColCategory = c.category;
    table.m_ColUnused = c.unused;
    table.m_ColBasis = c.basis;
    table.m_ColStat = c.stat;
    table.m_ColSex = c.sex;
}

// The counterpart of SetColumns, used both after loading and after copying. It compares whole
// four-column arrays, so a value that slipped into a neighbouring column fails too.
void ExpectColumns(const HighScoreTableItem& table, const TableColumns& c) {
    EXPECT_EQ(table.m_ColCategory, c.category);
    EXPECT_EQ(table.m_ColUnused, c.unused);
    EXPECT_EQ(table.m_ColBasis, c.basis);
    EXPECT_EQ(table.m_ColStat, c.stat);
    EXPECT_EQ(table.m_ColSex, c.sex);
}

// A layout holding every item class of this framework with settings other than the defaults, and the
// generated items a layout pass leaves behind.
void FillLayout(CRepForm& form) {
    form.m_Name = QStringLiteral("Weekly");
    // The four bytes of this value all differ, so a swapped byte order or a shifted field shows in
    // the comparison. The -2 below does the same for the sign: it is stored as 0xFFFFFFFE and must
    // read back as -2.
    form.m_SpareInt1 = 0x11223344;
    form.m_SpareInt2 = -2;
    form.m_SpareByte1 = 0xAB;
    form.m_SpareByte2 = 0xCD;
    // Each font set in this function gets a SampleFont number of its own, from 1 to 34, so that
    // two fonts written or read in the wrong order cannot pass unnoticed.
    form.m_HeadingFont = SampleFont(18);

    auto& heading = Add<CRepItem_Heading>(form);
    // A generated item at the very front. Storing and copying leave it out, so the items after it
    // move down by one: the sub-heading is item 1 here but item 0 in a stored or copied layout.
    heading.m_Generated = TRUE;

    auto& sub = Add<CRepItem_SubHeading>(form);
    sub.m_Text = QStringLiteral("Club Night");
    // The alignment is stored between the two spare bytes, so the three get different values, 7, 2
    // and 9, to pin down their order.
    sub.m_SpareByte1 = 7;
    sub.m_Align = 2;
    sub.m_SpareByte2 = 9;
    sub.m_SpaceAbove = 12;
    sub.m_SpaceBelow = 34;
    sub.m_Font = SampleFont(1);

    auto& note = Add<CRepItem_Notes>(form);
    note.m_Align = 2;
    // Alignment and this flag share one stored byte: 2 with the flag bit 0x80 gives the 0x82 in
    // ExpectedLayout.
    note.m_CentreText = TRUE;
    note.m_Title = QStringLiteral("Notice");
    note.m_Text = QStringLiteral("Line one\r\nLine two");
    note.m_TitleFont = SampleFont(2);
    note.m_TextFont = SampleFont(3);

    auto& line = Add<CRepItem_line>(form);
    line.m_WidthPercent = 50;
    line.m_Thickness = 3;
    line.m_SpaceAbove = 10;
    line.m_SpaceBelow = 20;

    // These two items have nothing of their own set, and their records consist of the kind byte
    // alone, 8 for the page and 11 for the officers.
    Add<CRepItem_Page>(form);
    Add<CRepItem_Officers>(form);

    auto& fix = Add<CRepItem_FixWeek>(form);
    // The round is not part of this item's record, so the storing and reading tests never see the
    // 6. It matters to the copy test, where the class's copy must bring it along.
    fix.m_Round = 6;
    fix.m_HeaderFont = SampleFont(4);
    fix.m_DetailFont = SampleFont(5);

    auto& summary = Add<CRepItem_ResultSummary>(form);
    summary.m_Round = 3;
    // Five flags are switched on and m_PyramidHandicapPoints and m_Option6 stay off, so the packed
    // byte 0x5D has gaps in it and a flag read from a neighbour's bit is noticed.
    summary.m_HandicapPoints = TRUE;
    summary.m_ScratchPoints = TRUE;
    summary.m_PyramidScratchPoints = TRUE;
    summary.m_Option5 = TRUE;
    summary.m_WithMatchHigh = TRUE;
    summary.m_HeaderFont = SampleFont(6);
    summary.m_DetailFont = SampleFont(7);
    summary.m_WinFont = SampleFont(8);
    summary.m_LoseFont = SampleFont(9);

    auto& floaters = Add<CRepItem_Floaters>(form);
    floaters.m_TwoPerLine = 1;
    floaters.m_TitleFont = SampleFont(10);
    floaters.m_HeaderFont = SampleFont(11);
    floaters.m_DetailFont = SampleFont(12);

    auto& date = Add<CRepItem_Date>(form);
    date.m_Format = 3;
    date.m_Align = 1;
    // A negative distance, to prove that the 16-bit field keeps its sign: -10 is stored as 0xFFF6.
    date.m_SpaceBefore = -10;
    date.m_SpaceAfter = 25;
    date.m_Font = SampleFont(13);

    auto& late = Add<CRepItem_LateGames>(form);
    late.m_Title = QStringLiteral("Late");
    late.m_AlwaysPrintHeading = 1;
    late.m_Align = 2;
    // Not stored either; only the copy carries this count over, as the copy test checks.
    late.m_OutstandingCount = 4;
    late.m_HeaderFont = SampleFont(14);
    late.m_DetailFont = SampleFont(15);

    auto& row = Add<CRepItem_LateGames>(form);
    // A generated item of the same class as the real one just before it, so dropping must go by
    // this flag and not by the class. Because of it, the items below stand two places later here
    // than in a stored or copied layout: CRepItem_best is item 21 here and item 19 there.
    row.m_Generated = TRUE;

    // A second item of a class already used, left at its defaults. It makes the store write a
    // reference to the earlier class record instead of a new one.
    Add<CRepItem_SubHeading>(form);

    auto& stats = Add<CRepItem_CustomPlayerStats>(form);
    stats.m_Basis = 1;
    stats.m_ListByTeam = 1;
    // The gap shares a byte with m_ListByTeam and is shifted up by one bit, so 100 becomes 200,
    // and with the flag 201, which is 0xC9. Seven bits remain for the gap, so 127 is the most that
    // fits.
    stats.m_TeamGap = 100;
    stats.m_ColumnsAcross = 2;
    // Packed into one byte with the columns across and the m_TeamAverage flag: 17 << 2 is 68, plus
    // 2 makes 70 or 0x46, and the flag 0x80 makes it 0xC6.
    stats.m_TeamAverageKind = 17;
    stats.m_TeamAverage = TRUE;
    stats.m_SortOrder = 9;
    // Must stay below 0x1000, since that bit of the same stored word belongs to m_SubsOnly.
    // Together they give 0x1ABC.
    stats.m_SexMask = 0x0ABC;
    stats.m_SubsOnly = TRUE;
    // The arguments are the statistic, the heading, the alignment and the width, in the order in
    // which the column's record holds them. The two columns differ in all four, and the second has
    // a width above 255 to show that it takes two bytes.
    stats.m_Columns.Emplace<CRepItem_PlayerItem>(PlayerStatColumn::Name, QStringLiteral("Bowler"), BYTE{0}, WORD{40});
    stats.m_Columns.Emplace<CRepItem_PlayerItem>(PlayerStatColumn::Games, QStringLiteral("G"), BYTE{1}, WORD{300});
    stats.m_HeaderFont = SampleFont(16);
    stats.m_DetailFont = SampleFont(17);

    auto& standings = Add<CRepItem_Standings>(form);
    standings.m_StandingsKind = 1;
    standings.m_Basis = 1;

    auto& oldStats = Add<CRepItem_PlayerStats>(form);
    oldStats.m_Basis = 1;
    // Shares its byte with m_TwoColumns: the filter 2 and the flag 0x40 give 0x42. m_ByTeam stays
    // FALSE, which the reading test confirms.
    oldStats.m_SexFilter = 2;
    oldStats.m_TwoColumns = TRUE;

    auto& hiPlayers = Add<CRepItem_HiPlayers>(form);
    hiPlayers.m_NumberToList = 7;
    hiPlayers.m_ActiveColumns = 2;
    SetColumns(hiPlayers, kHiPlayersColumns);
    hiPlayers.m_HeaderFont = SampleFont(19);
    hiPlayers.m_DetailFont = SampleFont(20);

    auto& hiTeam = Add<CRepItem_HiTeam>(form);
    hiTeam.m_NumberToList = 9;
    hiTeam.m_ActiveColumns = 3;
    SetColumns(hiTeam, kHiTeamColumns);
    hiTeam.m_HeaderFont = SampleFont(21);
    hiTeam.m_DetailFont = SampleFont(22);

    auto& hiWeek = Add<CRepItem_HiWeek>(form);
    hiWeek.m_NumberToList = 16;
    hiWeek.m_ActiveColumns = 4;
    SetColumns(hiWeek, kHiWeekColumns);
    hiWeek.m_ColTeam = {TRUE, FALSE, TRUE, FALSE};
    // Neither stored nor copied: it is missing from the expected bytes, and the copy test expects
    // a round of 0.
    hiWeek.m_Round = 9;
    hiWeek.m_HeaderFont = SampleFont(23);
    hiWeek.m_DetailFont = SampleFont(24);

    auto& awards = Add<CRepItem_Awards>(form);
    awards.m_SexFilter = 2;
    awards.m_ColumnSex = {0, 1, 2, 3};
    // Two small ids and two that need both bytes, 0xFFFF filling the whole word, so a value cut to
    // one byte or read as negative does not pass.
    awards.m_ColumnAwardId = {101, 202, 0x1234, 0xFFFF};
    awards.m_AwardId = 7;
    // Stored in one word with m_ExcludeResigned as the top bit, so 3 becomes 0x8003. A round must
    // therefore stay below 0x8000.
    awards.m_FromRound = 3;
    awards.m_ExcludeResigned = TRUE;
    awards.m_ToRound = 12;
    awards.m_NumberToList = 25;
    // The flags from here on are packed into two bytes. Three of those that a new item has on,
    // individual style, title and all rounds, are turned off here, and several that it has off are
    // turned on, so the test cannot pass on constructor defaults.
    awards.m_IndividualStyle = FALSE;
    awards.m_AllAwards = TRUE;
    awards.m_PrintTitle = FALSE;
    awards.m_CurrentRoundOnly = TRUE;
    awards.m_ColumnUnused = {TRUE, FALSE, FALSE, TRUE};
    awards.m_AllRounds = FALSE;
    awards.m_FirstAwardOnly = TRUE;
    awards.m_HighestAwardOnly = TRUE;
    awards.m_HeaderFont = SampleFont(25);
    awards.m_DetailFont = SampleFont(26);

    auto& custom = Add<CRepItem_CustomStandings>(form);
    // The low byte names the basis and the high byte the points it combines: 2 with 0x100 and
    // 0x200 is 0x0302.
    custom.m_Basis = static_cast<WORD>(StandingsBasis::Combined) | CombinedSource::Scratch | CombinedSource::Handicap;
    custom.m_Spare1 = 0xDEADBEEF;
    custom.m_Spare2 = 7;
    custom.m_Colour1st = 0x112233;
    custom.m_Colour2nd = 0x445566;
    custom.m_Colour3rd = 0x778899;
    custom.m_Columns.Emplace<CRepItem_CustomItem>(TeamStatColumn::TeamName, QStringLiteral("Team"), BYTE{0}, WORD{200});
    custom.m_Columns.Emplace<CRepItem_CustomItem>(TeamStatColumn::PercentageWon, QStringLiteral("Pct"), BYTE{1},
                                                  WORD{65});
    custom.m_HeaderFont = SampleFont(27);
    custom.m_DetailFont = SampleFont(28);

    auto& best = Add<CRepItem_best>(form);
    best.m_TwoColumns = 1;
    best.m_ScoreKind = 2;
    best.m_CurrentRoundOnly = TRUE;
    best.m_Teams = TRUE;
    best.m_Sex = 1;
    // Stored in the low 14 bits of a word whose top two bits hold m_Game. 123 is 0x7B and game 3
    // is 3 << 14 or 0xC000, together 0xC07B. The count can thus go up to 16383 and the game up to
    // 3.
    best.m_NumberToList = 123;
    best.m_Game = 3;
    best.m_FromRound = 4;
    best.m_ToRound = 9;
    best.m_HeaderFont = SampleFont(29);
    best.m_DetailFont = SampleFont(30);

    auto& analysis = Add<CRepItem_Analysis1>(form);
    analysis.m_AllRoundsToCurrent = 1;
    analysis.m_CurrentRoundOnly = 0;
    analysis.m_IncludeGeneralStats = 0;
    analysis.m_LeagueBasis = 1;
    analysis.m_FromRound = 2;
    analysis.m_ToRound = 8;
    analysis.m_Columns = 1;
    // Gives the ten rows values that repeat at different intervals, so a row or field read one
    // place off is caught. Row 3, for example, is enabled, with category 3, basis 1, low 103, high
    // 230, measure 0, sex 0 and game 3. ExpectedLayout and the reading test repeat these formulas
    // and have to change with them.
    for (std::size_t i = 0; i < CRepItem_Analysis1::kRowCount; ++i) {
        const int n = static_cast<int>(i);
        analysis.m_RowEnabled[i] = static_cast<BYTE>(n % 2);
        analysis.m_RowCategory[i] = static_cast<BYTE>(n % 4);
        analysis.m_RowBasis[i] = static_cast<BYTE>((n / 2) % 2);
        analysis.m_RowLow[i] = static_cast<WORD>(100 + n);
        analysis.m_RowHigh[i] = static_cast<WORD>(200 + 10 * n);
        analysis.m_RowMeasure[i] = static_cast<BYTE>(n % 3);
        analysis.m_RowSex[i] = static_cast<BYTE>(3 - n % 4);
        analysis.m_RowGame[i] = static_cast<BYTE>(n % 6);
    }
    analysis.m_SpaceAfter = 17;
    analysis.m_HeaderFont = SampleFont(31);
    analysis.m_DetailFont = SampleFont(32);

    auto& busters = Add<CRepItem_AvgBusters>(form);
    // Stored in the low seven bits with the current-round flag above them: 100 is 0x64, and with
    // 0x80 it becomes 0xE4. More than 127 would run into the flag.
    busters.m_NumberToList = 100;
    busters.m_CurrentRoundOnly = TRUE;
    busters.m_HeaderFont = SampleFont(33);
    busters.m_DetailFont = SampleFont(34);
}

// The same layout as FillLayout stores it, written from the record tables field by field. Class records
// and objects share one index sequence: SubHeading is class 1 (its object 2), Notes 3, line 5, Page 7,
// Officers 9, FixWeek 11, ResultSummary 13, Floaters 15, Date 17, LateGames 19, the second SubHeading
// object 21, CustomPlayerStats 22, PlayerItem 24, Standings 27, PlayerStats 29, HiPlayers 31, HiTeam 33,
// HiWeek 35, Awards 37, CustomStandings 39, CustomItem 41, best 44, Analysis1 46, AvgBusters 48.
QByteArray ExpectedLayout() {
    const CFontData standard;
    ByteBuilder b;
    // The number of items comes first: 22, not the 24 that FillLayout adds, since the generated
    // heading and row are not stored.
    b.W(22);
    // Kind 13, the text, then spare byte, alignment, spare byte, the space above and below, and
    // the font. In most of these records a kind byte comes first; the ones without it are pointed
    // out below.
    b.NewClass("CRepItem_SubHeading").B(13).Str("Club Night").B(7).B(2).B(9).W(12).W(34).Font(SampleFont(1));
    b.NewClass("CRepItem_Notes").B(7).Str("Notice").Str("Line one\r\nLine two").B(0x82);
    b.Font(SampleFont(2)).Font(SampleFont(3));
    b.NewClass("CRepItem_line").B(9).B(50).B(3).W(10).W(20);
    b.NewClass("CRepItem_Page").B(8);
    b.NewClass("CRepItem_Officers").B(11);
    // No kind byte: the marker, then detail and header font.
    b.NewClass("CRepItem_FixWeek").B(1).Font(SampleFont(5)).Font(SampleFont(4));
    // Handicap 0x01, pyramid scratch 0x04, scratch 0x08, option 5 0x10, match high 0x40; then the
    // detail, header, lose and win fonts.
    b.NewClass("CRepItem_ResultSummary").B(12).B(3).B(0x5D);
    b.Font(SampleFont(7)).Font(SampleFont(6)).Font(SampleFont(9)).Font(SampleFont(8));
    // No kind byte: detail, header and title font, then the layout flag.
    b.NewClass("CRepItem_Floaters").Font(SampleFont(12)).Font(SampleFont(11)).Font(SampleFont(10)).B(1);
    // 0xFFF6 is the space before, -10, as a 16-bit value.
    b.NewClass("CRepItem_Date").B(16).B(3).B(1).W(0xFFF6).W(25).Font(SampleFont(13));
    b.NewClass("CRepItem_LateGames").B(17).Str("Late").B(1).B(2).Font(SampleFont(14)).Font(SampleFont(15));
    // Refers back to class 1 and so uses up one index, for the object alone. That is why the next
    // class is 22 and not 23.
    b.ClassRef(1).B(13).Str("SubHeading").B(0).B(0).B(0).W(5).W(5).Font(standard);
    // List by team with a gap of 100: 1 | 100 << 1; three across, team line kind 17 and on: 2 | 17 << 2
    // | 0x80; sex mask with subs only: 0x0ABC | 0x1000. The columns have no kind byte.
    b.NewClass("CRepItem_CustomPlayerStats").B(19).B(1).B(0xC9).B(0xC6).B(9).W(0x1ABC);
    // The number of columns, then the columns as objects inside the table's record. They take
    // indexes from the same sequence as the items, so the second refers to class 24 and every
    // later class number depends on how many columns there are.
    b.W(2).NewClass("CRepItem_PlayerItem").B(1).Str("Bowler").B(0).W(40);
    b.ClassRef(24).B(6).Str("G").B(1).W(300);
    // Header font before detail font here, as in the late games, the custom standings and the best
    // list. The high-score tables, the awards, the analysis and the average busters store the
    // detail font first.
    b.Font(SampleFont(16)).Font(SampleFont(17));
    b.NewClass("CRepItem_Standings").B(2).B(1).B(1);
    // Two columns 0x40, junior filter 2; then the basis.
    b.NewClass("CRepItem_PlayerStats").B(3).B(0x42).B(1);
    // Per column: category, unused, basis, statistic, sex; then detail and header font.
    b.NewClass("CRepItem_HiPlayers").B(4).B(7).B(2);
    b.B(1).B(0).B(1).B(2).B(3).B(2).B(1).B(0).B(10).B(1).B(3).B(0).B(1).B(5).B(2).B(0).B(1).B(0).B(7).B(0);
    b.Font(SampleFont(20)).Font(SampleFont(19));
    b.NewClass("CRepItem_HiTeam").B(5).B(9).B(3);
    b.B(5).B(0).B(1).B(6).B(4).B(0).B(0).B(1).B(1).B(0).B(0).B(1).B(0).B(2).B(0).B(1).B(0).B(0).B(3).B(2);
    b.Font(SampleFont(22)).Font(SampleFont(21));
    // The filter byte: the sex filter, 0x80 for a team column.
    b.NewClass("CRepItem_HiWeek").B(6).B(16).B(4);
    // The last byte of each column, for the four columns: sex 3 with a team gives 0x83, sex 1
    // without gives 0x01, sex 0 with a team gives 0x80, and sex 2 without gives 2.
    b.B(1).B(0).B(2).B(1).B(0x83).B(0).B(0).B(1).B(0).B(0x01).B(2).B(1).B(0).B(3).B(0x80).B(0).B(0).B(0).B(0).B(2);
    b.Font(SampleFont(24)).Font(SampleFont(23));
    // First round 3 with the resignation bit 0x8000; flags A: all awards 0x02, current round 0x08,
    // columns 1 and 4 unused 0x10 and 0x80; flags B: first award 0x02, highest award 0x04.
    b.NewClass("CRepItem_Awards").B(15).B(2).B(0).B(1).B(2).B(3).W(101).W(202).W(0x1234).W(0xFFFF).W(7);
    b.W(0x8003).W(12).W(25).B(0x9A).B(0x06).Font(SampleFont(26)).Font(SampleFont(25));
    // Combined (2) of scratch 0x100 and handicap 0x200 points; the columns have no kind byte.
    b.NewClass("CRepItem_CustomStandings").B(18).W(0x0302).D(0xDEADBEEF).D(7).D(0x112233).D(0x445566).D(0x778899);
    b.W(2).NewClass("CRepItem_CustomItem").B(2).Str("Team").B(0).W(200);
    b.ClassRef(41).B(17).Str("Pct").B(1).W(65);
    b.Font(SampleFont(27)).Font(SampleFont(28));
    // Over average 2, current round 0x20, teams 0x40; then 123 to list with game flag 3 in bits 14-15.
    b.NewClass("CRepItem_best").B(20).B(1).B(0x62).B(1).W(0xC07B).W(4).W(9);
    b.Font(SampleFont(29)).Font(SampleFont(30));
    // No kind byte; ten bytes a row.
    b.NewClass("CRepItem_Analysis1").B(1).B(0).B(0).B(1).W(2).W(8).W(1);
    // The row count is written out as 10 instead of taken from kRowCount, so a change to that
    // constant shows up as a difference in the bytes.
    for (unsigned n = 0; n < 10; ++n) {
        b.B(n % 2).B(n % 4).B((n / 2) % 2).W(100 + n).W(200 + 10 * n).B(n % 3).B(3 - n % 4).B(n % 6);
    }
    b.Font(SampleFont(32)).Font(SampleFont(31)).W(17);
    // No kind byte: the fonts, then 100 to list with the current-round bit 0x80.
    b.NewClass("CRepItem_AvgBusters").Font(SampleFont(34)).Font(SampleFont(33)).B(0xE4);
    // The form's own fields follow the items: name, four spares and heading font. The heading font
    // is thus the last thing in the file, which is where an older, shorter layout runs out.
    b.Str("Weekly").D(0x11223344).D(0xFFFFFFFE).B(0xAB).B(0xCD).Font(SampleFont(18));
    return b;
}

// The smallest layout: an item count of 0, the default name, two four-byte and two one-byte
// spares, and the font. Both sides are compared as hex, so a failure prints readable bytes.
TEST_F(CRepFormTest, ANewLayoutIsUntitledAndStoresZeroSpares) {
    CRepForm form;
    const QByteArray expected = ByteBuilder().W(0).Str("Untitled").D(0).D(0).B(0).B(0).Font(CFontData{});
    EXPECT_EQ(StoreReportLayout(form).toHex(), expected.toHex());
}

// A new item of each class, stored: its constructor's defaults as its record holds them.
TEST_F(CRepFormTest, NewItemsStoreTheirDefaults) {
    const CFontData standard;
    CFontData bold;
    // A new late-games item is the one case below whose header font is not the plain default but a
    // bold one.
    bold.m_Bold = 1;
    struct Case {
        // A function that makes the item, not the item itself: the vector is filled from an
        // initializer list, which copies its elements, and a unique_ptr cannot be copied.
        std::function<std::unique_ptr<CRepItem>()> make;
        // The item's record alone, without item count or class record, so it starts with the kind
        // byte in those classes that store one.
        QByteArray bytes;
    };
    // Runs of zero bytes stand for whole groups of fields. The 20 in a high-score table are four
    // columns of five bytes, the 20 in the custom standings two spares and three colours of four
    // bytes each, and the 100 in the analysis ten rows of ten bytes. In the awards, 5 covers the
    // sex filter and four column sexes, and 12 the four column ids, the award id and the first
    // round. The awards flags 0x07 and 0x01 are the bits that FillLayout turns off, apart from all
    // awards, 0x02, which stays on there.
    const std::vector<Case> cases = {
        {Maker<CRepItem_line>(), ByteBuilder().B(9).B(75).B(1).W(5).W(5)},
        {Maker<CRepItem_Page>(), ByteBuilder().B(8)},
        {Maker<CRepItem_Officers>(), ByteBuilder().B(11)},
        {Maker<CRepItem_SubHeading>(), ByteBuilder().B(13).Str("SubHeading").B(0).B(0).B(0).W(5).W(5).Font(standard)},
        {Maker<CRepItem_Notes>(), ByteBuilder().B(7).Str("Title").Str("Text").B(0).Font(standard).Font(standard)},
        {Maker<CRepItem_FixWeek>(), ByteBuilder().B(1).Font(standard).Font(standard)},
        {Maker<CRepItem_ResultSummary>(),
         ByteBuilder().B(12).B(0).B(0).Font(standard).Font(standard).Font(standard).Font(standard)},
        {Maker<CRepItem_Floaters>(), ByteBuilder().Font(standard).Font(standard).Font(standard).B(0)},
        {Maker<CRepItem_Date>(), ByteBuilder().B(16).B(0).B(0).W(0).W(0).Font(standard)},
        {Maker<CRepItem_LateGames>(),
         ByteBuilder().B(17).Str("Outstanding Matches").B(0).B(0).Font(bold).Font(standard)},
        // Two bowlers a line, every bowler, no columns.
        {Maker<CRepItem_CustomPlayerStats>(),
         ByteBuilder().B(19).B(0).B(0).B(1).B(0).W(7).W(0).Font(standard).Font(standard)},
        {Maker<CRepItem_Standings>(), ByteBuilder().B(2).B(0).B(0)},
        {Maker<CRepItem_PlayerStats>(), ByteBuilder().B(3).B(0).B(0)},
        // Three rows, every column shown: a game, scratch, male, any category.
        {Maker<CRepItem_HiPlayers>(),
         ByteBuilder().B(4).B(3).B(0).Append(QByteArray(20, '\0')).Font(standard).Font(standard)},
        {Maker<CRepItem_HiTeam>(),
         ByteBuilder().B(5).B(3).B(0).Append(QByteArray(20, '\0')).Font(standard).Font(standard)},
        {Maker<CRepItem_HiWeek>(),
         ByteBuilder().B(6).B(3).B(0).Append(QByteArray(20, '\0')).Font(standard).Font(standard)},
        // Individual style, all awards, title printed; all rounds; three rows.
        {Maker<CRepItem_Awards>(), ByteBuilder()
                                       .B(15)
                                       .Append(QByteArray(5, '\0'))
                                       .Append(QByteArray(12, '\0'))
                                       .W(0)
                                       .W(3)
                                       .B(0x07)
                                       .B(0x01)
                                       .Font(standard)
                                       .Font(standard)},
        {Maker<CRepItem_CustomStandings>(),
         ByteBuilder().B(18).W(0).Append(QByteArray(20, '\0')).W(0).Font(standard).Font(standard)},
        // Fifty best series of any bowler, scratch, round 1 to 1.
        {Maker<CRepItem_best>(), ByteBuilder().B(20).B(0).B(0).B(3).W(50).W(1).W(1).Font(standard).Font(standard)},
        // The current round only, with the totals.
        {Maker<CRepItem_Analysis1>(), ByteBuilder()
                                          .B(0)
                                          .B(1)
                                          .B(1)
                                          .B(0)
                                          .W(0)
                                          .W(0)
                                          .W(0)
                                          .Append(QByteArray(100, '\0'))
                                          .Font(standard)
                                          .Font(standard)
                                          .W(0)},
        {Maker<CRepItem_AvgBusters>(), ByteBuilder().Font(standard).Font(standard).B(3)},
    };
    for (const Case& c : cases) {
        auto item = c.make();
        EXPECT_EQ(StoreRecord(*item).toHex(), c.bytes.toHex()) << item->GetClassName();
    }
}

// Compares the stored bytes of the whole layout with the hand-written ones, which also checks
// class records, references and item order, not just the single records.
TEST_F(CRepFormTest, StoresEveryItemRecordAsItsTableGivesIt) {
    CRepForm form;
    FillLayout(form);
    EXPECT_EQ(StoreReportLayout(form).toHex(), ExpectedLayout().toHex());
    // Storing drops the generated heading and row from the layout in memory as well.
    EXPECT_EQ(form.m_Items.GetCount(), 22);
    for (const CRepItem* item : form.m_Items) EXPECT_FALSE(item->m_Generated);
}

// Loads the hand-written bytes rather than bytes just stored, so that an error made the same way
// in writing and reading cannot cancel itself out. It covers the items up to the custom player
// statistics; the next test takes the rest.
TEST_F(CRepFormTest, ReadsEveryItemRecordBackWhole) {
    const auto form = LoadReportLayout(ExpectedLayout());
    // An assertion, not an expectation: with fewer items the indexes used below would lie outside
    // the list.
    ASSERT_EQ(form->m_Items.GetCount(), 22);
    EXPECT_EQ(form->m_Name, "Weekly");
    EXPECT_EQ(form->m_SpareInt1, 0x11223344);
    EXPECT_EQ(form->m_SpareInt2, -2);
    EXPECT_EQ(form->m_SpareByte1, 0xAB);
    EXPECT_EQ(form->m_SpareByte2, 0xCD);
    EXPECT_TRUE(SameStoredFont(form->m_HeadingFont, SampleFont(18)));

    const auto& sub = At<CRepItem_SubHeading>(*form, 0);
    EXPECT_EQ(sub.m_Text, "Club Night");
    EXPECT_EQ(sub.m_Align, 2);
    EXPECT_EQ(sub.m_SpareByte1, 7);
    EXPECT_EQ(sub.m_SpareByte2, 9);
    EXPECT_EQ(sub.m_SpaceAbove, 12);
    EXPECT_EQ(sub.m_SpaceBelow, 34);
    EXPECT_TRUE(SameStoredFont(sub.m_Font, SampleFont(1)));
    const auto& note = At<CRepItem_Notes>(*form, 1);
    EXPECT_EQ(note.m_Align, 2);
    EXPECT_EQ(note.m_CentreText, TRUE);
    EXPECT_EQ(note.m_Text, "Line one\r\nLine two");
    EXPECT_TRUE(SameStoredFont(note.m_TextFont, SampleFont(3)));
    const auto& line = At<CRepItem_line>(*form, 2);
    EXPECT_EQ(line.m_WidthPercent, 50);
    EXPECT_EQ(line.m_Thickness, 3);
    EXPECT_EQ(At<CRepItem_Page>(*form, 3).m_Kind, 8);
    EXPECT_EQ(At<CRepItem_Officers>(*form, 4).m_Kind, 11);
    const auto& fix = At<CRepItem_FixWeek>(*form, 5);
    EXPECT_TRUE(SameStoredFont(fix.m_HeaderFont, SampleFont(4)));
    EXPECT_TRUE(SameStoredFont(fix.m_DetailFont, SampleFont(5)));
    const auto& summary = At<CRepItem_ResultSummary>(*form, 6);
    EXPECT_EQ(summary.m_Round, 3);
    EXPECT_EQ(summary.m_HandicapPoints, TRUE);
    EXPECT_EQ(summary.m_ScratchPoints, TRUE);
    // The two flags whose bits are clear in 0x5D must come back FALSE, which shows that the byte
    // is taken apart bit by bit.
    EXPECT_EQ(summary.m_PyramidHandicapPoints, FALSE);
    EXPECT_EQ(summary.m_PyramidScratchPoints, TRUE);
    EXPECT_EQ(summary.m_Option5, TRUE);
    EXPECT_EQ(summary.m_Option6, FALSE);
    EXPECT_EQ(summary.m_WithMatchHigh, TRUE);
    EXPECT_TRUE(SameStoredFont(summary.m_WinFont, SampleFont(8)));
    EXPECT_TRUE(SameStoredFont(summary.m_LoseFont, SampleFont(9)));
    const auto& floaters = At<CRepItem_Floaters>(*form, 7);
    EXPECT_EQ(floaters.m_TwoPerLine, 1);
    EXPECT_TRUE(SameStoredFont(floaters.m_TitleFont, SampleFont(10)));
    const auto& date = At<CRepItem_Date>(*form, 8);
    EXPECT_EQ(date.m_Format, 3);
    EXPECT_EQ(date.m_Align, 1);
    EXPECT_EQ(date.m_SpaceBefore, -10);
    EXPECT_EQ(date.m_SpaceAfter, 25);
    const auto& late = At<CRepItem_LateGames>(*form, 9);
    EXPECT_EQ(late.m_Title, "Late");
    EXPECT_EQ(late.m_AlwaysPrintHeading, 1);
    EXPECT_EQ(late.m_Align, 2);
    // This item was written with a reference to an earlier class record, so it also proves that
    // such references are resolved to the right class.
    EXPECT_EQ(At<CRepItem_SubHeading>(*form, 10).m_Text, "SubHeading");
    const auto& stats = At<CRepItem_CustomPlayerStats>(*form, 11);
    EXPECT_EQ(stats.m_Basis, 1);
    EXPECT_EQ(stats.m_ListByTeam, 1);
    // Unpacked from 0xC9: the lowest bit is the list-by-team flag, and 201 >> 1 gives 100.
    EXPECT_EQ(stats.m_TeamGap, 100);
    EXPECT_EQ(stats.m_ColumnsAcross, 2);
    EXPECT_EQ(stats.m_TeamAverageKind, 17);
    EXPECT_EQ(stats.m_TeamAverage, TRUE);
    EXPECT_EQ(stats.m_SortOrder, 9);
    EXPECT_EQ(stats.m_SexMask, 0x0ABC);
    EXPECT_EQ(stats.m_SubsOnly, TRUE);
    ASSERT_EQ(stats.m_Columns.GetCount(), 2);
    // 6 is the number under which the Games column is stored.
    EXPECT_EQ(stats.m_Columns[1]->m_StatId, 6);
    EXPECT_EQ(stats.m_Columns[1]->m_Heading, "G");
    EXPECT_EQ(stats.m_Columns[1]->m_Align, 1);
    EXPECT_EQ(stats.m_Columns[1]->m_Width, 300);
    // What a record does not hold must come from the constructor: a loaded item has no league
    // attached and stands on page 1.
    for (const CRepItem* item : form->m_Items) {
        EXPECT_EQ(item->m_Shown, nullptr);
        EXPECT_EQ(item->m_Page, 1);
    }

    // Written again, the layout gives the very bytes it was read from.
    EXPECT_EQ(StoreReportLayout(const_cast<CRepForm&>(*form)).toHex(), ExpectedLayout().toHex());
}

// Goes on where the test before stops, with items 12 to 21 of the same bytes. These indexes are
// two lower than the places FillLayout gave the items.
TEST_F(CRepFormTest, ReadsTheStatisticsItemRecordsBackWhole) {
    const auto form = LoadReportLayout(ExpectedLayout());
    ASSERT_EQ(form->m_Items.GetCount(), 22);

    const auto& standings = At<CRepItem_Standings>(*form, 12);
    EXPECT_EQ(standings.m_StandingsKind, 1);
    EXPECT_EQ(standings.m_Basis, 1);
    const auto& oldStats = At<CRepItem_PlayerStats>(*form, 13);
    EXPECT_EQ(oldStats.m_Basis, 1);
    EXPECT_EQ(oldStats.m_SexFilter, 2);
    EXPECT_EQ(oldStats.m_ByTeam, FALSE);
    EXPECT_EQ(oldStats.m_TwoColumns, TRUE);

    const auto& hiPlayers = At<CRepItem_HiPlayers>(*form, 14);
    EXPECT_EQ(hiPlayers.m_NumberToList, 7);
    EXPECT_EQ(hiPlayers.m_ActiveColumns, 2);
    ExpectColumns(hiPlayers, kHiPlayersColumns);
    EXPECT_TRUE(SameStoredFont(hiPlayers.m_HeaderFont, SampleFont(19)));
    EXPECT_TRUE(SameStoredFont(hiPlayers.m_DetailFont, SampleFont(20)));
    const auto& hiTeam = At<CRepItem_HiTeam>(*form, 15);
    EXPECT_EQ(hiTeam.m_NumberToList, 9);
    EXPECT_EQ(hiTeam.m_ActiveColumns, 3);
    ExpectColumns(hiTeam, kHiTeamColumns);
    EXPECT_TRUE(SameStoredFont(hiTeam.m_HeaderFont, SampleFont(21)));
    EXPECT_TRUE(SameStoredFont(hiTeam.m_DetailFont, SampleFont(22)));
    const auto& hiWeek = At<CRepItem_HiWeek>(*form, 16);
    EXPECT_EQ(hiWeek.m_NumberToList, 16);
    EXPECT_EQ(hiWeek.m_ActiveColumns, 4);
    ExpectColumns(hiWeek, kHiWeekColumns);
    // The team flags come from the top bit of each filter byte, while ExpectColumns has checked
    // that the sex is left without that bit: 0x83 reads as sex 3 and TRUE.
    EXPECT_EQ(hiWeek.m_ColTeam, (std::array<BOOL, 4>{TRUE, FALSE, TRUE, FALSE}));
    EXPECT_TRUE(SameStoredFont(hiWeek.m_HeaderFont, SampleFont(23)));
    EXPECT_TRUE(SameStoredFont(hiWeek.m_DetailFont, SampleFont(24)));

    const auto& awards = At<CRepItem_Awards>(*form, 17);
    EXPECT_EQ(awards.m_SexFilter, 2);
    EXPECT_EQ(awards.m_ColumnSex, (std::array<BYTE, 4>{0, 1, 2, 3}));
    EXPECT_EQ(awards.m_ColumnAwardId, (std::array<WORD, 4>{101, 202, 0x1234, 0xFFFF}));
    EXPECT_EQ(awards.m_AwardId, 7);
    // The stored word is 0x8003. The top bit must go to m_ExcludeResigned and must not remain in
    // the round.
    EXPECT_EQ(awards.m_FromRound, 3);
    EXPECT_EQ(awards.m_ExcludeResigned, TRUE);
    EXPECT_EQ(awards.m_ToRound, 12);
    EXPECT_EQ(awards.m_NumberToList, 25);
    EXPECT_EQ(awards.m_IndividualStyle, FALSE);
    EXPECT_EQ(awards.m_AllAwards, TRUE);
    EXPECT_EQ(awards.m_PrintTitle, FALSE);
    EXPECT_EQ(awards.m_CurrentRoundOnly, TRUE);
    EXPECT_EQ(awards.m_ColumnUnused, (std::array<BOOL, 4>{TRUE, FALSE, FALSE, TRUE}));
    EXPECT_EQ(awards.m_AllRounds, FALSE);
    EXPECT_EQ(awards.m_FirstAwardOnly, TRUE);
    EXPECT_EQ(awards.m_HighestAwardOnly, TRUE);
    EXPECT_TRUE(SameStoredFont(awards.m_HeaderFont, SampleFont(25)));
    EXPECT_TRUE(SameStoredFont(awards.m_DetailFont, SampleFont(26)));

    const auto& custom = At<CRepItem_CustomStandings>(*form, 18);
    // The basis is read without the source bits: 0x0302 gives Combined, whose value is 2, and the
    // mask 0xFF00 below leaves the two sources, 0x0300.
    EXPECT_EQ(custom.Basis(), StandingsBasis::Combined);
    EXPECT_EQ(custom.m_Basis & 0xFF00, CombinedSource::Scratch | CombinedSource::Handicap);
    EXPECT_EQ(custom.m_Spare1, 0xDEADBEEFu);
    EXPECT_EQ(custom.m_Spare2, 7u);
    EXPECT_EQ(custom.m_Colour1st, 0x112233u);
    EXPECT_EQ(custom.m_Colour2nd, 0x445566u);
    EXPECT_EQ(custom.m_Colour3rd, 0x778899u);
    ASSERT_EQ(custom.m_Columns.GetCount(), 2);
    EXPECT_EQ(custom.m_Columns[0]->m_StatId, static_cast<BYTE>(TeamStatColumn::TeamName));
    EXPECT_EQ(custom.m_Columns[0]->m_Heading, "Team");
    EXPECT_EQ(custom.m_Columns[0]->m_Align, 0);
    EXPECT_EQ(custom.m_Columns[0]->m_Width, 200);
    EXPECT_EQ(custom.m_Columns[1]->m_StatId, static_cast<BYTE>(TeamStatColumn::PercentageWon));
    EXPECT_EQ(custom.m_Columns[1]->m_Align, 1);
    EXPECT_TRUE(SameStoredFont(custom.m_HeaderFont, SampleFont(27)));
    EXPECT_TRUE(SameStoredFont(custom.m_DetailFont, SampleFont(28)));

    const auto& best = At<CRepItem_best>(*form, 19);
    EXPECT_EQ(best.m_TwoColumns, 1);
    EXPECT_EQ(best.m_ScoreKind, 2);
    EXPECT_EQ(best.m_CurrentRoundOnly, TRUE);
    EXPECT_EQ(best.m_Teams, TRUE);
    EXPECT_EQ(best.m_Sex, 1);
    // 0xC07B taken apart: the low 14 bits are 123 and the top two are game 3.
    EXPECT_EQ(best.m_NumberToList, 123);
    EXPECT_EQ(best.m_Game, 3);
    EXPECT_EQ(best.m_FromRound, 4);
    EXPECT_EQ(best.m_ToRound, 9);
    EXPECT_TRUE(SameStoredFont(best.m_HeaderFont, SampleFont(29)));
    EXPECT_TRUE(SameStoredFont(best.m_DetailFont, SampleFont(30)));

    const auto& analysis = At<CRepItem_Analysis1>(*form, 20);
    EXPECT_EQ(analysis.m_AllRoundsToCurrent, 1);
    EXPECT_EQ(analysis.m_CurrentRoundOnly, 0);
    EXPECT_EQ(analysis.m_IncludeGeneralStats, 0);
    EXPECT_EQ(analysis.m_LeagueBasis, 1);
    EXPECT_EQ(analysis.m_FromRound, 2);
    EXPECT_EQ(analysis.m_ToRound, 8);
    EXPECT_EQ(analysis.m_Columns, 1);
    EXPECT_EQ(analysis.m_SpaceAfter, 17);
    EXPECT_EQ(analysis.m_Shown, nullptr);
    // Works out the values FillLayout gave each row; the trace adds the row number to a failure.
    for (std::size_t i = 0; i < CRepItem_Analysis1::kRowCount; ++i) {
        SCOPED_TRACE(i);
        const unsigned n = static_cast<unsigned>(i);
        EXPECT_EQ(analysis.m_RowEnabled[i], n % 2);
        EXPECT_EQ(analysis.m_RowCategory[i], n % 4);
        EXPECT_EQ(analysis.m_RowBasis[i], (n / 2) % 2);
        EXPECT_EQ(analysis.m_RowLow[i], 100 + n);
        EXPECT_EQ(analysis.m_RowHigh[i], 200 + 10 * n);
        EXPECT_EQ(analysis.m_RowMeasure[i], n % 3);
        EXPECT_EQ(analysis.m_RowSex[i], 3 - n % 4);
        EXPECT_EQ(analysis.m_RowGame[i], n % 6);
    }
    EXPECT_TRUE(SameStoredFont(analysis.m_HeaderFont, SampleFont(31)));
    EXPECT_TRUE(SameStoredFont(analysis.m_DetailFont, SampleFont(32)));

    const auto& busters = At<CRepItem_AvgBusters>(*form, 21);
    // 0xE4 without its flag bit 0x80 is 0x64, so 100 to list.
    EXPECT_EQ(busters.m_NumberToList, 100);
    EXPECT_EQ(busters.m_CurrentRoundOnly, TRUE);
    EXPECT_TRUE(SameStoredFont(busters.m_HeaderFont, SampleFont(33)));
    EXPECT_TRUE(SameStoredFont(busters.m_DetailFont, SampleFont(34)));
}

// Each item record read at the versions around its gates: the bytes an old file holds, and what the
// item then keeps from its constructor.
TEST_F(CRepFormTest, ItemRecordsReadOlderVersionsAsTheirGatesSay) {
    // One old record: its name for the failure message, the file version to read it as, its bytes,
    // a maker for a new item and the checks on the result. A check casts its argument without
    // testing it, so maker and check must name the same class.
    struct Case {
        const char* what;
        BYTE version;
        QByteArray bytes;
        std::function<std::unique_ptr<CRepItem>()> make;
        std::function<void(const CRepItem&)> check;
    };
    // The font a new item starts with. Some checks below capture it by reference, so it has to be
    // declared before the cases and outlive them.
    const CFontData standard;
    // The cases mostly come in pairs on either side of a version at which a record grew.
    // Sub-headings and notes gain their fonts at 36, the notes also their alignment byte; the
    // fixtures gain fonts at 42, and the floating subs their two-per-line flag at 54. The result
    // summary reads its flag byte in a new way from 66 on. Each record ends exactly where that
    // version ends it, so reading a field too early runs out of data.
    const std::vector<Case> cases = {
        {"sub-heading without font", 35, ByteBuilder().B(13).Str("X").B(1).B(2).B(3).W(4).W(5),
         Maker<CRepItem_SubHeading>(),
         [&](const CRepItem& i) {
             const auto& s = static_cast<const CRepItem_SubHeading&>(i);
             EXPECT_EQ(s.m_Align, 2);
             EXPECT_EQ(s.m_SpaceBelow, 5);
             EXPECT_TRUE(SameStoredFont(s.m_Font, standard));
         }},
        {"sub-heading with font", 36, ByteBuilder().B(13).Str("X").B(1).B(2).B(3).W(4).W(5).Font(SampleFont(1)),
         Maker<CRepItem_SubHeading>(),
         [](const CRepItem& i) {
             EXPECT_TRUE(SameStoredFont(static_cast<const CRepItem_SubHeading&>(i).m_Font, SampleFont(1)));
         }},
        {"note without alignment and fonts", 35, ByteBuilder().B(7).Str("T").Str("B"), Maker<CRepItem_Notes>(),
         [&](const CRepItem& i) {
             const auto& n = static_cast<const CRepItem_Notes&>(i);
             EXPECT_EQ(n.m_Title, "T");
             EXPECT_EQ(n.m_Align, 0);
             EXPECT_EQ(n.m_CentreText, FALSE);
             EXPECT_TRUE(SameStoredFont(n.m_TitleFont, standard));
             EXPECT_TRUE(SameStoredFont(n.m_TextFont, standard));
         }},
        {"note right-aligned and centred", 36,
         ByteBuilder().B(7).Str("T").Str("B").B(0x82).Font(SampleFont(2)).Font(SampleFont(3)), Maker<CRepItem_Notes>(),
         [](const CRepItem& i) {
             const auto& n = static_cast<const CRepItem_Notes&>(i);
             // One byte, 0x82, gives both: the low part is alignment 2 and the bit 0x80 is the
             // centred text.
             EXPECT_EQ(n.m_Align, 2);
             EXPECT_EQ(n.m_CentreText, TRUE);
             EXPECT_TRUE(SameStoredFont(n.m_TitleFont, SampleFont(2)));
             EXPECT_TRUE(SameStoredFont(n.m_TextFont, SampleFont(3)));
         }},
        {"note centred only", 82, ByteBuilder().B(7).Str("T").Str("B").B(0x01).Font(standard).Font(standard),
         Maker<CRepItem_Notes>(),
         [](const CRepItem& i) {
             const auto& n = static_cast<const CRepItem_Notes&>(i);
             // A low value of 1 is an alignment and not the centre flag, so m_CentreText stays
             // FALSE.
             EXPECT_EQ(n.m_Align, 1);
             EXPECT_EQ(n.m_CentreText, FALSE);
         }},
        {"fixtures without fonts", 41, ByteBuilder().B(7), Maker<CRepItem_FixWeek>(),
         [&](const CRepItem& i) {
             const auto& f = static_cast<const CRepItem_FixWeek&>(i);
             // The marker is kept as it was read, even though a new item stores 1.
             EXPECT_EQ(f.m_StoredMarker, 7);
             EXPECT_TRUE(SameStoredFont(f.m_DetailFont, standard));
         }},
        {"fixtures with fonts", 42, ByteBuilder().B(1).Font(SampleFont(5)).Font(SampleFont(4)),
         Maker<CRepItem_FixWeek>(),
         [](const CRepItem& i) {
             const auto& f = static_cast<const CRepItem_FixWeek&>(i);
             EXPECT_TRUE(SameStoredFont(f.m_DetailFont, SampleFont(5)));
             EXPECT_TRUE(SameStoredFont(f.m_HeaderFont, SampleFont(4)));
         }},
        {"old scratch summary without fonts", 38, ByteBuilder().B(12).B(2).B(0x00), Maker<CRepItem_ResultSummary>(),
         [&](const CRepItem& i) {
             const auto& s = static_cast<const CRepItem_ResultSummary&>(i);
             EXPECT_EQ(s.m_Round, 2);
             // Before version 66 the byte is a choice, not a set of separate flags. With no bit
             // set it means scratch points, although 0x08, the scratch bit of today's record, is
             // clear.
             EXPECT_EQ(s.m_HandicapPoints, FALSE);
             EXPECT_EQ(s.m_ScratchPoints, TRUE);
             EXPECT_TRUE(SameStoredFont(s.m_HeaderFont, standard));
         }},
        {"old handicap summary ignores the later bits", 65,
         ByteBuilder().B(12).B(0).B(0x7B).Font(standard).Font(standard).Font(standard).Font(standard),
         Maker<CRepItem_ResultSummary>(),
         [](const CRepItem& i) {
             const auto& s = static_cast<const CRepItem_ResultSummary&>(i);
             // 0x7B has the bits 0x01, 0x02, 0x08, 0x10, 0x20 and 0x40 set. An old file takes
             // handicap and pyramid handicap from the two lowest and leaves the others alone, so
             // scratch stays FALSE in spite of 0x08.
             EXPECT_EQ(s.m_HandicapPoints, TRUE);
             EXPECT_EQ(s.m_PyramidHandicapPoints, TRUE);
             EXPECT_EQ(s.m_ScratchPoints, FALSE);
             EXPECT_EQ(s.m_Option5, FALSE);
             EXPECT_EQ(s.m_Option6, FALSE);
             EXPECT_EQ(s.m_WithMatchHigh, FALSE);
         }},
        {"old pyramid scratch summary", 65,
         ByteBuilder().B(12).B(0).B(0x07).Font(standard).Font(standard).Font(standard).Font(standard),
         Maker<CRepItem_ResultSummary>(),
         [](const CRepItem& i) {
             const auto& s = static_cast<const CRepItem_ResultSummary&>(i);
             // 0x07 sets all of the three low bits, and in an old file 0x04 then wins: only the
             // pyramid scratch points are on, and the handicap bits 0x01 and 0x02 have no effect.
             EXPECT_EQ(s.m_PyramidScratchPoints, TRUE);
             EXPECT_EQ(s.m_HandicapPoints, FALSE);
             EXPECT_EQ(s.m_ScratchPoints, FALSE);
             EXPECT_EQ(s.m_PyramidHandicapPoints, FALSE);
         }},
        {"summary with every bit", 66,
         ByteBuilder().B(12).B(0).B(0xFF).Font(standard).Font(standard).Font(standard).Font(standard),
         Maker<CRepItem_ResultSummary>(),
         [](const CRepItem& i) {
             const auto& s = static_cast<const CRepItem_ResultSummary&>(i);
             // From version 66 each bit counts for itself, so flags that shut one another out in
             // an old file can be on together.
             EXPECT_EQ(s.m_HandicapPoints, TRUE);
             EXPECT_EQ(s.m_ScratchPoints, TRUE);
             EXPECT_EQ(s.m_PyramidScratchPoints, TRUE);
             EXPECT_EQ(s.m_Option5, TRUE);
             EXPECT_EQ(s.m_Option6, TRUE);
             EXPECT_EQ(s.m_WithMatchHigh, TRUE);
         }},
        {"floating subs with nothing stored", 39, QByteArray(), Maker<CRepItem_Floaters>(),
         [&](const CRepItem& i) {
             // An empty record is valid at this version. Nothing is read, and the item keeps what
             // its constructor set.
             EXPECT_TRUE(SameStoredFont(static_cast<const CRepItem_Floaters&>(i).m_TitleFont, standard));
         }},
        {"floating subs with fonts only", 53,
         ByteBuilder().Font(SampleFont(12)).Font(SampleFont(11)).Font(SampleFont(10)), Maker<CRepItem_Floaters>(),
         [](const CRepItem& i) {
             const auto& f = static_cast<const CRepItem_Floaters&>(i);
             EXPECT_TRUE(SameStoredFont(f.m_DetailFont, SampleFont(12)));
             EXPECT_TRUE(SameStoredFont(f.m_TitleFont, SampleFont(10)));
             EXPECT_EQ(f.m_TwoPerLine, 0);
         }},
        {"floating subs two per line", 54, ByteBuilder().Font(standard).Font(standard).Font(standard).B(1),
         Maker<CRepItem_Floaters>(),
         [](const CRepItem& i) { EXPECT_EQ(static_cast<const CRepItem_Floaters&>(i).m_TwoPerLine, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = c.make();
        ReadRecord(*item, c.bytes, c.version);
        c.check(*item);
    }
}

// The form's own font has a gate one version later than the fonts of sub-headings and notes: those
// are read at 36, this one from 37 on. The same bytes without a font are therefore complete at 36.
TEST_F(CRepFormTest, TheHeadingFontFollowsVersion36) {
    const QByteArray without = ByteBuilder().W(0).Str("Old").D(0).D(0).B(0).B(0);
    CRepForm old;
    ReadRecord(old, without, 36);
    EXPECT_TRUE(SameStoredFont(old.m_HeadingFont, CFontData{}));

    CRepForm current;
    ReadRecord(current, ByteBuilder().Append(without).Font(SampleFont(3)), 37);
    EXPECT_TRUE(SameStoredFont(current.m_HeadingFont, SampleFont(3)));

    // A layout of an old file read as the current version runs out of data at the font.
    EXPECT_THROW(LoadReportLayout(without), ArchiveError);
}

// Each case is a layout broken in one respect, and each must end in ArchiveError and not in a
// wrong item or another exception.
TEST_F(CRepFormTest, DamagedLayoutsEndInArchiveError) {
    // Wraps one record as the only item of an otherwise complete layout, so the reason for a
    // refusal lies in the item. The return type is deduced as a value, so the temporary builder is
    // copied out and no reference to it is left behind.
    auto withItem = [](const char* className, const QByteArray& record) {
        return ByteBuilder().W(1).NewClass(className).Append(record).Str("X").D(0).D(0).B(0).B(0).Font(CFontData{});
    };
    // The first groups name classes that may not stand in a layout's item list: foreign ones, the
    // plain base class, the generated heading and a column outside its table. The line has a
    // permitted class, but kind 13 where its record has 9. The foreign column is a complete note
    // record, followed by the two fonts the table itself needs, so nothing but its class can be
    // refused.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"a player record", withItem("CPlayer", ByteBuilder().W(1).W(2))},
        {"a plain item", withItem("CRepItem", ByteBuilder().B(5))},
        {"a page heading", withItem("CRepItem_Heading", ByteBuilder().B(1))},
        {"a score sheet", withItem("CRepItem_ScoreSheet", ByteBuilder().B(27))},
        {"a bare column", withItem("CRepItem_PlayerItem", ByteBuilder().B(1).Str("N").B(0).W(10))},
        {"an unknown class", withItem("CRepItem_Bogus", ByteBuilder().B(7))},
        {"a line of another kind", withItem("CRepItem_line", ByteBuilder().B(13).B(75).B(1).W(5).W(5))},
        {"a column of a foreign class", withItem("CRepItem_CustomPlayerStats", ByteBuilder()
                                                                                   .B(19)
                                                                                   .B(0)
                                                                                   .B(0)
                                                                                   .B(1)
                                                                                   .B(0)
                                                                                   .W(7)
                                                                                   .W(1)
                                                                                   .NewClass("CRepItem_Notes")
                                                                                   .B(7)
                                                                                   .Str("T")
                                                                                   .Str("B")
                                                                                   .B(0)
                                                                                   .Font(CFontData{})
                                                                                   .Font(CFontData{})
                                                                                   .Font(CFontData{})
                                                                                   .Font(CFontData{}))},
        {"anything after the layout", ByteBuilder().Append(ExpectedLayout()).B(0)},
        {"an empty file", QByteArray()},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(LoadReportLayout(bytes), ArchiveError) << what;
}

// Tries each length from nothing up to one byte short of the whole. The full length is left out
// because it loads; there is no shorter point at which a layout may pass for complete.
TEST_F(CRepFormTest, EveryTruncationOfALayoutEndsInArchiveError) {
    const QByteArray whole = ExpectedLayout();
    for (qsizetype n = 0; n < whole.size(); ++n)
        EXPECT_THROW(LoadReportLayout(whole.left(n)), ArchiveError) << "first " << n << " bytes";
}

// Any byte of a layout changed to any of a few telling values either still reads, and then stores again,
// or ends in ArchiveError; nothing else may come of it.
TEST_F(CRepFormTest, AlteredBytesReadOrEndInArchiveError) {
    const QByteArray whole = ExpectedLayout();
    // Counts the refusals, so that the check at the end can show the loop really reached the
    // failing path.
    int refused = 0;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // Values at the edges of a signed and an unsigned byte. Put into a count, a length or a
        // class number, they make it zero, very large or negative. If the byte already has the
        // value, the layout is unchanged and simply loads.
        for (char value : {'\x00', '\x01', '\x7F', '\x80', '\xFE', '\xFF'}) {
            QByteArray altered = whole;
            altered[i] = value;
            try {
                auto form = LoadReportLayout(altered);
                // Storing is part of the test: a layout that was accepted must also hold together
                // well enough to be written. Any exception other than ArchiveError leaves the loop
                // and fails the test.
                StoreReportLayout(*form);
            } catch (const ArchiveError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// Follows what CopyFrom takes, leaves out and resets. The original has 26 items: the 24 of
// FillLayout and two more that must be refused. The copy keeps 22, so places in the original are
// one or two higher than in the copy.
TEST_F(CRepFormTest, CopyTakesLayoutItemsOnlyWithEachClassesCopy) {
    ShownLeague shown;
    CRepForm original;
    FillLayout(original);
    original.m_Items.Emplace<CRepItem>(RepItemKind::HiTeam);  // a layout kind, but a plain item
    // The right class with a kind that does not belong in a layout. The item before it is the
    // opposite case, so both class and kind must be right for an item to be copied.
    auto& odd = Add<CRepItem_line>(original);
    odd.m_Kind = 30;
    // Gives each item run-time values that differ from those of a new one, so the checks below can
    // tell a copied member from one left at its default.
    for (CRepItem* item : original.m_Items) {
        item->m_Shown = &shown;
        item->m_X = 720;
        item->m_Y = -2000;
        item->m_Page = 4;
        item->m_Spare = 6;
    }
    auto& sub = At<CRepItem_SubHeading>(original, 1);
    auto& summary = At<CRepItem_ResultSummary>(original, 7);

    CRepForm copy;
    // An item that is already in the target. Only 22 items are expected afterwards, so CopyFrom
    // must replace the list and not add to it.
    Add<CRepItem_Page>(copy);
    copy.CopyFrom(original);

    EXPECT_EQ(copy.m_Name, "Weekly");
    EXPECT_TRUE(SameStoredFont(copy.m_HeadingFont, SampleFont(18)));
    // The form's spare fields are not copied: the original has 0x11223344 and 0xCD here.
    EXPECT_EQ(copy.m_SpareInt1, 0);
    EXPECT_EQ(copy.m_SpareByte2, 0);
    // Neither the generated heading and row, nor the item without a layout class, nor kind 30.
    ASSERT_EQ(copy.m_Items.GetCount(), 22);
    for (int i = 0; i < copy.m_Items.GetCount(); ++i) {
        const CRepItem* item = copy.m_Items[i];
        EXPECT_FALSE(item->m_Generated);
        // The best-games copy also makes that item's rows, which need the league.
        EXPECT_EQ(item->m_Shown, i == 19 ? &shown : nullptr);
        EXPECT_EQ(item->m_X, 0);
        EXPECT_EQ(item->m_Y, 0);
        // Every class's copy takes page and spare byte but the two custom tables', which take no base member.
        const bool table = i == 11 || i == 18;
        EXPECT_EQ(item->m_Page, table ? 1 : 4);
        EXPECT_EQ(item->m_Spare, table ? 0 : 6);
    }
    const auto& subCopy = At<CRepItem_SubHeading>(copy, 0);
    EXPECT_EQ(subCopy.m_Text, sub.m_Text);
    EXPECT_EQ(subCopy.m_SpaceBelow, 34);
    EXPECT_TRUE(SameStoredFont(subCopy.m_Font, SampleFont(1)));
    EXPECT_EQ(subCopy.m_SpareByte1, 0);
    // Like the form, a sub-heading leaves its two spare bytes behind, here 7 and 9, while its
    // text, spacing and font come along.
    EXPECT_EQ(subCopy.m_SpareByte2, 0);
    EXPECT_EQ(At<CRepItem_Notes>(copy, 1).m_CentreText, TRUE);
    EXPECT_EQ(At<CRepItem_line>(copy, 2).m_Thickness, 3);
    EXPECT_EQ(At<CRepItem_FixWeek>(copy, 5).m_Round, 6);
    const auto& summaryCopy = At<CRepItem_ResultSummary>(copy, 6);
    EXPECT_EQ(summaryCopy.m_Round, summary.m_Round);
    EXPECT_EQ(summaryCopy.m_WithMatchHigh, TRUE);
    EXPECT_EQ(summaryCopy.m_PyramidScratchPoints, TRUE);
    EXPECT_EQ(summaryCopy.m_Option5, FALSE);  // the spare flags stay behind
    EXPECT_TRUE(SameStoredFont(summaryCopy.m_LoseFont, SampleFont(9)));
    EXPECT_EQ(At<CRepItem_Floaters>(copy, 7).m_TwoPerLine, 1);
    EXPECT_EQ(At<CRepItem_Date>(copy, 8).m_SpaceBefore, -10);
    const auto& lateCopy = At<CRepItem_LateGames>(copy, 9);
    EXPECT_EQ(lateCopy.m_OutstandingCount, 4);
    EXPECT_EQ(lateCopy.m_Title, "Late");
    const auto& statsCopy = At<CRepItem_CustomPlayerStats>(copy, 11);
    ASSERT_EQ(statsCopy.m_Columns.GetCount(), 2);
    EXPECT_EQ(statsCopy.m_Columns[0]->m_Heading, "Bowler");
    // Compares the pointers: the copy must have column objects of its own. With shared ones, a
    // change to one layout would show in the other.
    EXPECT_NE(statsCopy.m_Columns[0], At<CRepItem_CustomPlayerStats>(original, 13).m_Columns[0]);
    EXPECT_EQ(At<CRepItem_Standings>(copy, 12).m_StandingsKind, 1);
    EXPECT_EQ(At<CRepItem_Standings>(copy, 12).m_Basis, 1);
    EXPECT_EQ(At<CRepItem_PlayerStats>(copy, 13).m_SexFilter, 2);
    EXPECT_EQ(At<CRepItem_PlayerStats>(copy, 13).m_TwoColumns, TRUE);
    ExpectColumns(At<CRepItem_HiPlayers>(copy, 14), kHiPlayersColumns);
    EXPECT_TRUE(SameStoredFont(At<CRepItem_HiPlayers>(copy, 14).m_HeaderFont, SampleFont(19)));
    ExpectColumns(At<CRepItem_HiTeam>(copy, 15), kHiTeamColumns);
    const auto& hiWeekCopy = At<CRepItem_HiWeek>(copy, 16);
    EXPECT_EQ(hiWeekCopy.m_ColTeam, (std::array<BOOL, 4>{TRUE, FALSE, TRUE, FALSE}));
    EXPECT_EQ(hiWeekCopy.m_Round, 0);  // the headings take it from the league
    EXPECT_EQ(At<CRepItem_Awards>(copy, 17).m_ExcludeResigned, TRUE);
    EXPECT_EQ(At<CRepItem_Awards>(copy, 17).m_ColumnUnused, (std::array<BOOL, 4>{TRUE, FALSE, FALSE, TRUE}));
    const auto& customCopy = At<CRepItem_CustomStandings>(copy, 18);
    const auto& customOriginal = At<CRepItem_CustomStandings>(original, 20);
    EXPECT_EQ(customCopy.m_Basis, 0x0302);
    EXPECT_EQ(customCopy.m_Colour3rd, 0x778899u);
    EXPECT_EQ(customCopy.m_Spare1, 0u);  // a copy stores zero spares
    ASSERT_EQ(customCopy.m_Columns.GetCount(), 2);
    EXPECT_NE(customCopy.m_Columns[1], customOriginal.m_Columns[1]);
    EXPECT_EQ(customCopy.m_Columns[1]->m_Heading, "Pct");
    EXPECT_EQ(customCopy.m_Columns[1]->m_Width, 65);
    EXPECT_EQ(At<CRepItem_best>(copy, 19).m_NumberToList, 123);
    EXPECT_EQ(At<CRepItem_best>(copy, 19).m_Game, 3);
    // The last row, checked by its formula: 200 + 10 * 9 is 290.
    EXPECT_EQ(At<CRepItem_Analysis1>(copy, 20).m_RowHigh[9], 290);
    EXPECT_EQ(At<CRepItem_Analysis1>(copy, 20).m_SpaceAfter, 17);
    EXPECT_EQ(At<CRepItem_AvgBusters>(copy, 21).m_NumberToList, 100);
    EXPECT_EQ(At<CRepItem_AvgBusters>(copy, 21).m_CurrentRoundOnly, TRUE);

    // The copy is a layout of its own: storing it stores what the original holds but its spare values.
    CRepForm reread;
    // Stores the copy, loads those bytes and copies once more. The loaded layout is a temporary
    // that is gone after this statement, so the copy must not keep pointers into it.
    reread.CopyFrom(*LoadReportLayout(StoreReportLayout(copy)));
    EXPECT_EQ(reread.m_Items.GetCount(), 22);
}

// The count stays at 24, generated items included. An ordinary copy would drop those two, or would
// empty the list before reading from it, so copying onto itself must leave the items alone.
TEST_F(CRepFormTest, CopyingALayoutIntoItselfKeepsIt) {
    CRepForm form;
    FillLayout(form);
    const int count = form.m_Items.GetCount();
    form.CopyFrom(form);
    EXPECT_EQ(form.m_Items.GetCount(), count);
}

// Holds the table of layout classes together with the other places that know about them: the class
// name, the permitted kinds, the cloning and the list of classes allowed in a file. A class added
// to the table but missing in one of these fails here under its name.
TEST_F(CRepFormTest, EveryLayoutClassIsAllowedAndClones) {
    for (const LayoutItemClass& c : LayoutItemClasses()) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        EXPECT_STREQ(item->GetClassName(), c.name);
        EXPECT_TRUE(CRepItem::IsLayoutKind(item->m_Kind));
        auto clone = CloneLayoutItem(*item);
        ASSERT_NE(clone, nullptr);
        EXPECT_STREQ(clone->GetClassName(), c.name);
        EXPECT_NE(LayoutItemAllowList().Find(c.name), nullptr);
    }
}

// Sets g_FileVersion to other values before each step and expects two things: the file has the
// current format all the same, and the global has its former value afterwards.
TEST_F(CRepFormTest, ALayoutFileIsAlwaysTheCurrentVersion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("weekly.rep"));

    // The last league read was an old one: the file is still written, and read, whole.
    g_FileVersion = 30;
    CRepForm form;
    FillLayout(form);
    QString error;
    ASSERT_TRUE(WriteReportLayoutFile(path, form, &error)) << error.toStdString();
    // At version 30 the sub-headings and notes would have no fonts yet, so a store that followed
    // the global would give different bytes below. The 30 must still be there for whoever reads
    // the league next.
    EXPECT_EQ(g_FileVersion, 30);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toHex(), ExpectedLayout().toHex());

    // The same for reading: the fonts checked below come back only if the file is read as the
    // current version, whatever the global says.
    g_FileVersion = 0;
    auto read = ReadReportLayoutFile(path, &error);
    ASSERT_NE(read, nullptr) << error.toStdString();
    EXPECT_EQ(g_FileVersion, 0);
    EXPECT_EQ(read->m_Name, "Weekly");
    EXPECT_EQ(read->m_Items.GetCount(), 22);
    EXPECT_TRUE(SameStoredFont(read->m_HeadingFont, SampleFont(18)));
    EXPECT_TRUE(SameStoredFont(At<CRepItem_Notes>(*read, 1).m_TextFont, SampleFont(3)));
    EXPECT_EQ(At<CRepItem_Floaters>(*read, 7).m_TwoPerLine, 1);

    // A damaged file puts the version back too.
    g_FileVersion = 44;
    // Two bytes hold an item count and nothing after it, so loading fails midway. The length is
    // passed because the second byte is zero and would otherwise end the string after one byte.
    EXPECT_THROW(LoadReportLayout(QByteArray("\x01\x00", 2)), ArchiveError);
    EXPECT_EQ(g_FileVersion, 44);
}

// Unlike damaged data, a file that cannot be opened does not end in an exception: the caller gets
// a null result and a text in error, and has to check for them.
TEST_F(CRepFormTest, AMissingLayoutFileIsReportedNotThrown) {
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(ReadReportLayoutFile(dir.filePath(QStringLiteral("none.rep")), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
