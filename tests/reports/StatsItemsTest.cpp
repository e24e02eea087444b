/*
 * Checks the report items that print league statistics: the default report made for a league, the
 * bytes their records store as and read from, their default columns and fonts, and what copying
 * carries over. Expected records are written by hand with ByteBuilder and compared as hex with
 * what StoreRecord or StoreReportLayout returns, so a change in the stored form shows up as a
 * failure. Reading starts from hand-written bytes too, at a chosen layout version where a field
 * depends on it. FillFontSlots has to run before a report or item takes its defaults, because
 * those fonts come out of the league's slots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ReportTestSupport.h"
#include "displays/Displays.h"
#include "league/FontSlot.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/ReportLayoutFile.h"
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

using StatsItemsTest = FileVersionTest;

// Every default slot holds a font of its own, so that a test sees which slot an item took.
void FillFontSlots(ShownLeague& shown) {
    // The font is made from the slot number alone, so a test can rebuild the expected font with
    // SampleFont(slot) and compare, without looking into the league.
    for (int slot = 0; slot < FontSlot::kCount; ++slot)
        shown.m_pFontSlots[static_cast<std::size_t>(slot)] = std::make_unique<CFontData>(SampleFont(slot));
}

// The default layout of a league with both competitions, written from the record tables. Class records
// and objects share one index sequence: Officers is class 1, CustomStandings 3, CustomItem 5 (its
// objects 6 to 17), CustomPlayerStats 18, PlayerItem 20.
QByteArray ExpectedDefaultLayout() {
    // The standings fonts are spelled out because the default layout sets their size itself
    // instead of leaving what the slot held. The height is in twips, 20 to a point: 11 points give
    // 220, negative as a character height.
    CFontData standingsHeader;
    standingsHeader.m_ScreenHeight = -15;
    standingsHeader.m_Height = -220;
    standingsHeader.m_PointSize = 11;
    standingsHeader.m_Bold = 1;
    CFontData standingsDetail = standingsHeader;
    standingsDetail.m_Bold = 0;
    // The bowlers' list keeps its slot's font and only turns the heading bold; its detail font is
    // expected exactly as the slot has it.
    CFontData playersHeader = SampleFont(FontSlot::CustomPlayerStats2ColHddr);
    playersHeader.m_Bold = 1;
    CFontData heading;
    heading.m_Bold = 1;

    // The order of the calls is the order of the bytes. A count of items comes first, then the
    // items one after another, and last the fields of the form itself, ending in its heading font.
    ByteBuilder b;
    // The word 3 is the number of items. Officers has nothing in its record but the kind byte, 11.
    b.W(3).NewClass("CRepItem_Officers").B(11);
    // Scratch basis, no spares, maroon, navy and green.
    b.NewClass("CRepItem_CustomStandings").B(18).W(0).D(0).D(0).D(0x000080).D(0x800000).D(0x008000);
    // The word 12 counts the columns. A column is its statistic's number, heading, alignment and
    // width. The first one names its class in full; the later ones point back to that class by its
    // index, 5.
    b.W(12).NewClass("CRepItem_CustomItem").B(1).Str("Pos").B(0).W(40);
    b.ClassRef(5).B(0).Str("").B(0).W(10);
    b.ClassRef(5).B(2).Str("Name").B(0).W(190);
    b.ClassRef(5).B(3).Str("Won").B(1).W(50);
    b.ClassRef(5).B(4).Str("Lost").B(1).W(50);
    b.ClassRef(5).B(5).Str("Gms").B(1).W(50);
    b.ClassRef(5).B(0).Str("").B(2).W(70);
    b.ClassRef(5).B(6).Str("Pins").B(2).W(60);
    b.ClassRef(5).B(0).Str("").B(2).W(50);
    b.ClassRef(5).B(9).Str("Hgs").B(2).W(40);
    b.ClassRef(5).B(0).Str("").B(2).W(50);
    b.ClassRef(5).B(11).Str("Hss").B(2).W(40);
    // These items store the header font before the detail font; the high-score tables, the awards
    // and the analysis below store the detail font first.
    b.Font(standingsHeader).Font(standingsDetail);
    // Handicap figures; by team with a gap of 5: 1 | 5 << 1; two bowlers a line; every bowler.
    b.NewClass("CRepItem_CustomPlayerStats").B(19).B(0).B(0x0B).B(0x01).B(0).W(7);
    // The index 20 used below follows from what precedes it: the twelve standings columns take 6
    // to 17, the player table's class 18 and the table itself 19. A column added to the standings
    // moves it to 21.
    b.W(8).NewClass("CRepItem_PlayerItem").B(0).Str("").B(0).W(1);
    b.ClassRef(20).B(1).Str("Name").B(0).W(35);
    b.ClassRef(20).B(2).Str("Hcp").B(2).W(10);
    b.ClassRef(20).B(17).Str("Avg").B(2).W(9);
    b.ClassRef(20).B(6).Str("Gms").B(2).W(10);
    b.ClassRef(20).B(7).Str("Pins").B(2).W(12);
    b.ClassRef(20).B(10).Str("Hgs").B(2).W(10);
    b.ClassRef(20).B(12).Str("Hss").B(2).W(10);
    b.Font(playersHeader).Font(SampleFont(FontSlot::CustomPlayerStats2ColDets));
    // The form's own fields close the layout: its title, the plain values after it and the bold
    // heading font.
    b.Str("Untitled").D(0).D(0).B(0).B(0).Font(heading);
    return b;
}

// Goes round in full: the created report must store as the hand-written bytes, those bytes must
// read back into the right members, and the report read must store as the same bytes again.
TEST_F(StatsItemsTest, TheDefaultLayoutStoresAsItsRecordsGiveItAndReadsBack) {
    ShownLeague shown;
    shown.m_ScratchLeague = TRUE;
    shown.m_HandicapLeague = TRUE;
    // Must come before CreateDefaultReport, which takes the bowlers' fonts from the slots.
    FillFontSlots(shown);
    auto form = CreateDefaultReport(shown);
    const QByteArray expected = ExpectedDefaultLayout();
    EXPECT_EQ(StoreReportLayout(*form).toHex(), expected.toHex());

    // Reads the hand-written bytes, not the stored ones, so an error made alike in writing and
    // reading cannot cancel itself out.
    auto read = LoadReportLayout(expected);
    // An assertion that stops the test, since the lines below index the items up to 2.
    ASSERT_EQ(read->m_Items.GetCount(), 3);
    EXPECT_EQ(read->m_Items[0]->m_Kind, 11);
    const auto* standings = dynamic_cast<const CRepItem_CustomStandings*>(read->m_Items[1]);
    ASSERT_NE(standings, nullptr);
    EXPECT_EQ(standings->Basis(), StandingsBasis::Scratch);
    // The lowest byte of a stored colour is red: 0x000080 reads as red 128, and 0x800000 as blue
    // 128.
    EXPECT_EQ(standings->m_Colour1st, RGB(128, 0, 0));
    EXPECT_EQ(standings->m_Colour2nd, RGB(0, 0, 128));
    EXPECT_EQ(standings->m_Colour3rd, RGB(0, 128, 0));
    EXPECT_EQ(standings->m_HeaderFont.m_Bold, 1);
    EXPECT_EQ(standings->m_DetailFont.m_Height, -220);
    ASSERT_EQ(standings->m_Columns.GetCount(), 12);
    EXPECT_EQ(standings->m_Columns[2]->m_Heading, "Name");
    EXPECT_EQ(standings->m_Columns[2]->m_Width, 190);
    EXPECT_EQ(standings->m_Columns[11]->m_StatId, static_cast<BYTE>(TeamStatColumn::HighSeriesScr));
    const auto* players = dynamic_cast<const CRepItem_CustomPlayerStats*>(read->m_Items[2]);
    ASSERT_NE(players, nullptr);
    // Both values come out of the one byte 0x0B, which is 11: the lowest bit gives 1, and the bits
    // above it give 11 >> 1 = 5.
    EXPECT_EQ(players->m_ListByTeam, 1);
    EXPECT_EQ(players->m_TeamGap, 5);
    EXPECT_EQ(players->m_Columns.GetCount(), 8);
    EXPECT_EQ(players->m_HeaderFont.m_Bold, 1);
    EXPECT_EQ(read->m_HeadingFont.m_Bold, 1);
    EXPECT_EQ(StoreReportLayout(*read).toHex(), expected.toHex());
}

TEST_F(StatsItemsTest, TheDefaultLayoutFollowsTheCompetitionsTheLeagueRuns) {
    struct Case {
        BOOL scratch, handicap;
        StandingsBasis standings;
        BYTE players;  // 0 handicap figures, 1 scratch figures
    };
    // The two items choose differently. The standings go by scratch whenever the league runs a
    // scratch competition; the bowlers' list shows scratch figures only when there is no handicap
    // competition beside it. A league with both therefore gets scratch standings over handicap
    // figures, and one with neither gets handicap for both.
    const Case cases[] = {
        {TRUE, FALSE, StandingsBasis::Scratch, 1},
        {FALSE, TRUE, StandingsBasis::Handicap, 0},
        {TRUE, TRUE, StandingsBasis::Scratch, 0},
        {FALSE, FALSE, StandingsBasis::Handicap, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scratch " << c.scratch << ", handicap " << c.handicap);
        // A fresh league for each case, declared before the form because the form's items hold a
        // pointer to it.
        ShownLeague shown;
        shown.m_ScratchLeague = c.scratch;
        shown.m_HandicapLeague = c.handicap;
        FillFontSlots(shown);
        auto form = CreateDefaultReport(shown);
        ASSERT_EQ(form->m_Items.GetCount(), 3);
        EXPECT_EQ(form->m_Items[0]->m_Shown, &shown);
        const auto* standings = dynamic_cast<const CRepItem_CustomStandings*>(form->m_Items[1]);
        const auto* players = dynamic_cast<const CRepItem_CustomPlayerStats*>(form->m_Items[2]);
        // Both casts are checked before use; a null here would mean that the items changed their
        // class or their order.
        ASSERT_TRUE(standings && players);
        EXPECT_EQ(standings->Basis(), c.standings);
        EXPECT_EQ(players->m_Basis, c.players);
        EXPECT_EQ(players->m_ListByTeam, 1);
    }
}

TEST_F(StatsItemsTest, DefaultStandingsColumnsFollowTheBasis) {
    using S = TeamStatColumn;
    // Both sets have twelve columns, and the scratch figures stand in the same places in each.
    // Where the handicap set has PinsH, Hgh and Hsh, at indexes 6, 8 and 10, the scratch set has a
    // space.
    const std::vector<std::pair<S, QString>> scratchSet = {
        {S::Position, "Pos"},    {S::Space, ""},          {S::TeamName, "Name"}, {S::PointsWon, "Won"},
        {S::PointsLost, "Lost"}, {S::Games, "Gms"},       {S::Space, ""},        {S::ScratchPinfall, "Pins"},
        {S::Space, ""},          {S::HighGameScr, "Hgs"}, {S::Space, ""},        {S::HighSeriesScr, "Hss"},
    };
    const std::vector<std::pair<S, QString>> handicapSet = {
        {S::Position, "Pos"},     {S::Space, ""},          {S::TeamName, "Name"},     {S::PointsWon, "Won"},
        {S::PointsLost, "Lost"},  {S::Games, "Gms"},       {S::HcapPinfall, "PinsH"}, {S::ScratchPinfall, "PinsS"},
        {S::HighGameHcap, "Hgh"}, {S::HighGameScr, "Hgs"}, {S::HighSeriesHcp, "Hsh"}, {S::HighSeriesScr, "Hss"},
    };
    // Bases 0 and 3 take the scratch columns, 1 and 4 the handicap ones. The combined basis, 2,
    // carries its source flags in the same word, so the choice has to be made with those flags
    // present.
    const std::vector<std::pair<WORD, const std::vector<std::pair<S, QString>>*>> cases = {
        {0, &scratchSet},
        {1, &handicapSet},
        {static_cast<WORD>(2 | CombinedSource::Scratch | CombinedSource::Handicap), &handicapSet},
        {3, &scratchSet},
        {4, &handicapSet},
    };
    for (const auto& [basis, set] : cases) {
        SCOPED_TRACE(basis);
        CRepItem_CustomStandings item;
        item.m_Basis = basis;
        item.m_HeaderFont.m_FaceName = QStringLiteral("Tahoma");
        item.m_HeaderFont.m_Italic = 1;
        // SetDefaultColumns acts only while this flag is set, and clears it when it has filled the
        // columns.
        item.m_DefaultsPending = TRUE;
        item.SetDefaultColumns();
        EXPECT_EQ(item.m_DefaultsPending, FALSE);
        // Choosing the columns must leave the whole basis word as it was, the source flags of the
        // combined basis included.
        EXPECT_EQ(item.m_Basis, basis);
        ASSERT_EQ(item.m_Columns.GetCount(), 12);
        int width = 0;
        for (int i = 0; i < 12; ++i) {
            const CRepItem_CustomItem& column = *item.m_Columns[i];
            EXPECT_EQ(column.m_StatId, static_cast<BYTE>((*set)[static_cast<std::size_t>(i)].first)) << i;
            EXPECT_EQ(column.m_Heading, (*set)[static_cast<std::size_t>(i)].second) << i;
            width += column.m_Width;
        }
        // The widths are shared out differently in the two sets but add up to the same line. For
        // scratch: 40 + 10 + 190 + 50 + 50 + 50 + 70 + 60 + 50 + 40 + 50 + 40 = 700.
        EXPECT_EQ(width, 700);
        // Only the size and weight change; the face and style the font had stay.
        EXPECT_EQ(item.m_HeaderFont.m_FaceName, "Tahoma");
        EXPECT_EQ(item.m_HeaderFont.m_Italic, 1);
        EXPECT_EQ(item.m_HeaderFont.m_PointSize, 11);
    }

    // Without pending defaults nothing changes.
    CRepItem_CustomStandings settled;
    // One column put in beforehand tells apart the ways to go wrong: a refill would give twelve,
    // an append thirteen.
    settled.m_Columns.Emplace<CRepItem_CustomItem>();
    settled.SetDefaultColumns();
    EXPECT_EQ(settled.m_Columns.GetCount(), 1);
    EXPECT_EQ(settled.m_Colour1st, 0u);
}

// The fifteen column bytes of a high-score table record after its count bytes, for the gate cases.
QByteArray HighTableRecord(int kind, int rows) {
    // Kind, number of rows and number of columns, then five bytes for each of the 4 columns. The
    // twenty bytes run 0, 1, 2, 0 and so on, which keeps them small enough to be valid column
    // settings.
    ByteBuilder b;
    b.B(static_cast<unsigned>(kind)).B(static_cast<unsigned>(rows)).B(4);
    for (unsigned i = 0; i < 20; ++i) b.B(i % 3);
    return b;
}

// Tries each font gate from both sides: the last version without fonts and the first with them.
// The gates lie at 39 for the individual and team tables, 40 for the round table and 41 for the
// awards.
TEST_F(StatsItemsTest, ItemRecordsReadOlderVersionsAsTheirGatesSay) {
    const CFontData standard;
    // Which fonts an item holds after reading: header, detail.
    using Fonts = std::function<std::pair<CFontData, CFontData>(const CRepItem&)>;
    // The cast is unchecked, so a case must pair this reader with a class derived from
    // HighScoreTableItem; the awards are not one and have their own reader below.
    const Fonts tableFonts = [](const CRepItem& i) {
        const auto& t = static_cast<const HighScoreTableItem&>(i);
        return std::make_pair(t.m_HeaderFont, t.m_DetailFont);
    };
    const Fonts awardFonts = [](const CRepItem& i) {
        const auto& a = static_cast<const CRepItem_Awards&>(i);
        return std::make_pair(a.m_HeaderFont, a.m_DetailFont);
    };
    // The words run from 1 to 8 so that a field read from the wrong place shows by its value.
    // Kind, filters and awards fill bytes 0 to 15, the first round is the 6 at byte 16, and the
    // number to list is the 8.
    const QByteArray awardRecord =
        ByteBuilder().B(15).B(1).B(0).B(1).B(2).B(3).W(1).W(2).W(3).W(4).W(5).W(6).W(7).W(8).B(0x0F).B(0x07);
    struct Case {
        const char* what;
        BYTE version;
        QByteArray bytes;
        std::function<std::unique_ptr<CRepItem>()> make;
        Fonts fonts;
        bool fontsRead;
    };
    const std::vector<Case> cases = {
        {"individual table without fonts", 38, HighTableRecord(4, 5), Maker<CRepItem_HiPlayers>(), tableFonts, false},
        {"individual table with fonts", 39,
         ByteBuilder().Append(HighTableRecord(4, 5)).Font(SampleFont(2)).Font(SampleFont(1)),
         Maker<CRepItem_HiPlayers>(), tableFonts, true},
        {"team table without fonts", 38, HighTableRecord(5, 5), Maker<CRepItem_HiTeam>(), tableFonts, false},
        {"team table with fonts", 39,
         ByteBuilder().Append(HighTableRecord(5, 5)).Font(SampleFont(2)).Font(SampleFont(1)), Maker<CRepItem_HiTeam>(),
         tableFonts, true},
        {"round table without fonts", 39, HighTableRecord(6, 5), Maker<CRepItem_HiWeek>(), tableFonts, false},
        {"round table with fonts", 40,
         ByteBuilder().Append(HighTableRecord(6, 5)).Font(SampleFont(2)).Font(SampleFont(1)), Maker<CRepItem_HiWeek>(),
         tableFonts, true},
        {"awards without fonts", 40, awardRecord, Maker<CRepItem_Awards>(), awardFonts, false},
        {"awards with fonts", 41, ByteBuilder().Append(awardRecord).Font(SampleFont(2)).Font(SampleFont(1)),
         Maker<CRepItem_Awards>(), awardFonts, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = c.make();
        ReadRecord(*item, c.bytes, c.version);
        const auto [header, detail] = c.fonts(*item);
        // The records hold SampleFont(2) before SampleFont(1), and the header must come out as
        // SampleFont(1): the detail font is stored first. Without fonts in the record the item
        // keeps the standard font.
        EXPECT_TRUE(SameStoredFont(header, c.fontsRead ? SampleFont(1) : standard));
        EXPECT_TRUE(SameStoredFont(detail, c.fontsRead ? SampleFont(2) : standard));
    }

    // The fields before the fonts read alike at every version.
    CRepItem_Awards awards;
    ReadRecord(awards, awardRecord, 40);
    EXPECT_EQ(awards.m_ColumnSex, (std::array<BYTE, 4>{0, 1, 2, 3}));
    EXPECT_EQ(awards.m_NumberToList, 8);
    EXPECT_EQ(awards.m_ColumnUnused, (std::array<BOOL, 4>{FALSE, FALSE, FALSE, FALSE}));
    EXPECT_EQ(awards.m_HighestAwardOnly, TRUE);
}

// From version 57 the record ends with a word for the gap after the item; an older record stops at
// the fonts, and the item takes the old fixed gap instead.
TEST_F(StatsItemsTest, TheRoundAnalysisGapFollowsVersion57) {
    ByteBuilder record;
    record.B(0).B(1).B(1).B(0).W(3).W(4).W(0);
    // Ten rows of ten bytes each, a hundred bytes in all, always ten whatever the analysis shows.
    for (unsigned row = 0; row < 10; ++row) record.B(1).B(0).B(0).W(200).W(300).B(1).B(3).B(0);
    record.Font(SampleFont(2)).Font(SampleFont(1));

    CRepItem_Analysis1 old;
    // A value other than the old gap is set first, so the test fails if reading an old record
    // merely leaves the member alone.
    old.m_SpaceAfter = 40;
    ReadRecord(old, record, 56);
    EXPECT_EQ(old.m_SpaceAfter, CRepItem_Analysis1::kOldSpaceAfter);
    // The last row's high score shows that all the rows before it were read at their right length.
    EXPECT_EQ(old.m_RowHigh[9], 300);
    EXPECT_TRUE(SameStoredFont(old.m_HeaderFont, SampleFont(1)));

    CRepItem_Analysis1 current;
    ReadRecord(current, ByteBuilder().Append(record).W(40), 57);
    EXPECT_EQ(current.m_SpaceAfter, 40);

    // An old item writes its gap of 5 with the current record.
    EXPECT_EQ(StoreRecord(old).toHex(), ByteBuilder().Append(record).W(5).Bytes().toHex());
}

// Packed fields keep each value to its own bits: a value too large for its field is cut to the field,
// in the item as well where the record says so, and never spills into a neighbouring flag.
TEST_F(StatsItemsTest, PackedFieldsKeepToTheirBits) {
    const CFontData standard;

    CRepItem_AvgBusters busters;
    // The count has seven bits: 200 is 128 + 72, so 72 is left. Storing also writes the cut value
    // back to the item, which is why the item is looked at after StoreRecord.
    busters.m_NumberToList = 200;
    EXPECT_EQ(StoreRecord(busters).toHex(), ByteBuilder().Font(standard).Font(standard).B(72).Bytes().toHex());
    EXPECT_EQ(busters.m_NumberToList, 72);

    CRepItem_Awards awards;
    // The first round has fifteen bits, so 40000 loses 32768 and leaves 7232.
    awards.m_FromRound = 40000;
    const QByteArray awardBytes = StoreRecord(awards);
    // After the kind, the list's filter, four column filters, four column awards and the one award.
    EXPECT_EQ(awardBytes.mid(16, 2).toHex(), ByteBuilder().W(40000 - 32768).Bytes().toHex());
    EXPECT_EQ(awards.m_FromRound, 40000 - 32768);
    CRepItem_Awards awardsRead;
    ReadRecord(awardsRead, awardBytes, 82);
    // The bit cut from the round must not come back as a flag when the record is read.
    EXPECT_EQ(awardsRead.m_ExcludeResigned, FALSE);

    CRepItem_HiWeek week;
    // A column's filter is the low four bits of its fifth byte, with 0x80 added for a team column.
    // The first gives 0x13 cut to 3, plus 0x80, so 0x83; the second stays 2; the third gives 0x0F
    // plus 0x80, so 0x8F. With three bytes ahead of the columns these lie at 7, 12 and 17.
    week.m_ColSex = {0x13, 2, 0xFF, 0};
    week.m_ColTeam = {TRUE, FALSE, TRUE, FALSE};
    const QByteArray weekBytes = StoreRecord(week);
    EXPECT_EQ(weekBytes[7], '\x83');
    EXPECT_EQ(weekBytes[12], '\x02');
    EXPECT_EQ(weekBytes[17], '\x8F');
    EXPECT_EQ(week.m_ColSex, (HighScoreTableItem::ColumnBytes{3, 2, 0x0F, 0}));

    CRepItem_best best;
    // Here the count has fourteen bits: 16384 is the first bit beyond them, so 5 remains. The
    // comparison starts after the kind byte.
    best.m_NumberToList = 16384 + 5;
    best.m_Game = 0;
    best.m_ScoreKind = 1;
    EXPECT_EQ(StoreRecord(best).mid(1, 5).toHex(), ByteBuilder().B(0).B(1).B(3).W(5).Bytes().toHex());

    // Team by team lists every bowler: the filter is not written, and the item keeps its own.
    CRepItem_PlayerStats byTeam;
    byTeam.m_ByTeam = TRUE;
    byTeam.m_SexFilter = 2;
    // The second byte is 0x80 for the listing by team alone; the filter's 2 is not in it.
    EXPECT_EQ(StoreRecord(byTeam).toHex(), ByteBuilder().B(3).B(0x80).B(0).Bytes().toHex());
    EXPECT_EQ(byTeam.m_SexFilter, 2);
}

// A count or kind out of a file is later used as an index, so reading has to bring it within its
// table. An individual list is cut to 200 rows and a round list to 16, while a team list keeps its
// 250.
TEST_F(StatsItemsTest, ReadingBoundsWhatIndexesATable) {
    struct Case {
        const char* what;
        QByteArray bytes;
        std::function<std::unique_ptr<CRepItem>()> make;
        std::function<int(const CRepItem&)> value;
        int expected;
    };
    const CFontData standard;
    auto rows = [](const CRepItem& i) { return static_cast<const HighScoreTableItem&>(i).m_NumberToList; };
    // The cases are read at version 82, past the font gates, so the two fonts must be there for
    // the record to be complete.
    auto withFonts = [&](int kind, int count) {
        return ByteBuilder().Append(HighTableRecord(kind, count)).Font(standard).Font(standard).Bytes();
    };
    const std::vector<Case> cases = {
        {"individual rows beyond the work table", withFonts(4, 250), Maker<CRepItem_HiPlayers>(), rows, 200},
        {"individual rows at the work table", withFonts(4, 200), Maker<CRepItem_HiPlayers>(), rows, 200},
        {"round rows beyond the collected scores", withFonts(6, 17), Maker<CRepItem_HiWeek>(), rows, 16},
        {"team rows have no table", withFonts(5, 250), Maker<CRepItem_HiTeam>(), rows, 250},
        {"a best-games kind without a name reads as scratch",
         ByteBuilder().B(20).B(0).B(0x0F).B(3).W(50).W(1).W(1).Font(standard).Font(standard), Maker<CRepItem_best>(),
         [](const CRepItem& i) { return static_cast<const CRepItem_best&>(i).m_ScoreKind; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = c.make();
        ReadRecord(*item, c.bytes, 82);
        EXPECT_EQ(c.value(*item), c.expected);
    }
}

// A new item of the class with the document, after taking its default fonts: header, detail.
template <typename T>
std::pair<CFontData, CFontData> AppliedFonts(ShownLeague* shown) {
    // The league is set before ApplyDefaultFonts, which reaches the slots through it. The fonts
    // are returned by value because the item ends with the function.
    T item;
    item.m_Shown = shown;
    item.ApplyDefaultFonts();
    return {item.m_HeaderFont, item.m_DetailFont};
}

TEST_F(StatsItemsTest, DefaultFontsComeFromTheSlotsOfEachKind) {
    ShownLeague shown;
    FillFontSlots(shown);
    const CFontData standard;
    struct Case {
        const char* what;
        std::function<std::pair<CFontData, CFontData>(ShownLeague*)> apply;  // header, detail
        int header;                                                          // -1: the standard font
        int detail;
    };
    // The classes have no common base that holds both fonts, so each case gets its own instance of
    // the AppliedFonts template. Swapped header and detail slots would show, as no two slots hold
    // the same font.
    const std::vector<Case> cases = {
        {"individual table", AppliedFonts<CRepItem_HiPlayers>, FontSlot::HighPlayerStatsHddr,
         FontSlot::HighPlayerStatsDets},
        {"team table", AppliedFonts<CRepItem_HiTeam>, FontSlot::HighTeamStatsHddr, FontSlot::HighTeamStatsDets},
        {"round table", AppliedFonts<CRepItem_HiWeek>, FontSlot::WeeklyHighStatsHddr, FontSlot::WeeklyHighStatsDets},
        {"best games", AppliedFonts<CRepItem_best>, FontSlot::BestStatisticsHddr, FontSlot::BestStatisticsDets},
        {"awards", AppliedFonts<CRepItem_Awards>, FontSlot::AwardsHddr, FontSlot::AwardsDets},
        {"custom standings", AppliedFonts<CRepItem_CustomStandings>, FontSlot::CustomStandingsHddr,
         FontSlot::CustomStandingsDetail},
        {"analysis", AppliedFonts<CRepItem_Analysis1>, FontSlot::PlayerAnalysisHddr, FontSlot::PlayerAnalysisDets},
        {"average busters have no slots", AppliedFonts<CRepItem_AvgBusters>, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [header, detail] = c.apply(&shown);
        EXPECT_TRUE(SameStoredFont(header, c.header < 0 ? standard : SampleFont(c.header)));
        EXPECT_TRUE(SameStoredFont(detail, c.detail < 0 ? standard : SampleFont(c.detail)));
    }

    // Without the header slot the awards and the standings keep both fonts; the tables take what is there.
    shown.m_pFontSlots[FontSlot::AwardsHddr].reset();
    shown.m_pFontSlots[FontSlot::CustomStandingsHddr].reset();
    shown.m_pFontSlots[FontSlot::HighTeamStatsHddr].reset();
    CRepItem_Awards awards;
    CRepItem_CustomStandings standings;
    CRepItem_HiTeam team;
    // The list's type is written out because the three addresses have different types, and the
    // compiler could not find a common one by itself.
    for (CRepItem* item : std::initializer_list<CRepItem*>{&awards, &standings, &team}) {
        item->m_Shown = &shown;
        item->ApplyDefaultFonts();
    }
    // The detail slot is still filled here, yet the awards and the standings leave it unused once
    // the header slot is empty. The team table treats the two slots separately and still takes its
    // detail font.
    EXPECT_TRUE(SameStoredFont(awards.m_DetailFont, standard));
    EXPECT_TRUE(SameStoredFont(standings.m_DetailFont, standard));
    EXPECT_TRUE(SameStoredFont(team.m_HeaderFont, standard));
    EXPECT_TRUE(SameStoredFont(team.m_DetailFont, SampleFont(FontSlot::HighTeamStatsDets)));
}

// What CopyFrom carries differs from class to class, and report preparation relies on it. Each
// source member is given a value a new item does not have, so that a member left out of the copy
// can be told from one that was taken.
TEST_F(StatsItemsTest, CopiesTakeWhatEachItemsCopyTakes) {
    ShownLeague shown;

    // Report preparation makes the best-games rows by copying: the rows need the league and their flag.
    CRepItem_best best;
    best.m_Shown = &shown;
    best.m_Generated = TRUE;
    best.m_RowIndex = 4;
    best.m_X = 720;
    best.m_Page = 3;
    CRepItem_best row;
    row.CopyFrom(best);
    EXPECT_EQ(row.m_Shown, &shown);
    EXPECT_EQ(row.m_Generated, TRUE);
    EXPECT_EQ(row.m_RowIndex, 4);
    EXPECT_EQ(row.m_Page, 3);
    // The position on the page is left out of the copy, although the page number is taken.
    EXPECT_EQ(row.m_X, 0);

    CRepItem_Analysis1 analysis;
    analysis.m_Shown = &shown;
    analysis.m_RowGame[3] = 5;
    CRepItem_Analysis1 analysisCopy;
    analysisCopy.CopyFrom(analysis);
    // Unlike the best-games item, an analysis does not hand on its league; the copy has none until
    // it is given one.
    EXPECT_EQ(analysisCopy.m_Shown, nullptr);
    EXPECT_EQ(analysisCopy.m_RowGame[3], 5);

    CRepItem_PlayerStats stats;
    stats.m_RowCount = 2;
    stats.m_RowIds = {7, 9, 0};
    stats.m_Generated = TRUE;
    CRepItem_PlayerStats statsRow;
    statsRow.CopyFrom(stats);
    EXPECT_EQ(statsRow.m_RowCount, 2);
    EXPECT_EQ(statsRow.m_RowIds, (std::array<WORD, 3>{7, 9, 0}));
    EXPECT_EQ(statsRow.m_Generated, FALSE);

    // A standings row is a whole copy of the table, its columns and their row values included, but for
    // the spare values and the base members.
    CRepItem_CustomStandings table;
    table.m_Page = 2;
    table.m_Spare1 = 5;
    table.m_Position = 3;
    table.m_NewDivision = TRUE;
    table.m_DefaultsPending = TRUE;
    auto* column = table.m_Columns.Emplace<CRepItem_CustomItem>(TeamStatColumn::Games, QStringLiteral("G"), 1, 30);
    column->m_HeadingRow = TRUE;
    column->m_Position = 3;
    column->m_RowBasis = 4;
    column->m_Font = SampleFont(5);
    CRepItem_CustomStandings standingsRow;
    // Two columns stand in the target beforehand, so that the copy has to replace them: one column
    // afterwards, not three.
    standingsRow.m_Columns.Emplace<CRepItem_CustomItem>();
    standingsRow.m_Columns.Emplace<CRepItem_CustomItem>();
    standingsRow.CopyFrom(table);
    // The page is a base member and stays at a new item's 1 instead of becoming the table's 2.
    EXPECT_EQ(standingsRow.m_Page, 1);
    EXPECT_EQ(standingsRow.m_Spare1, 0u);
    EXPECT_EQ(standingsRow.m_Position, 3);
    EXPECT_EQ(standingsRow.m_NewDivision, TRUE);
    EXPECT_EQ(standingsRow.m_DefaultsPending, TRUE);
    ASSERT_EQ(standingsRow.m_Columns.GetCount(), 1);
    const CRepItem_CustomItem& copied = *standingsRow.m_Columns[0];
    // The row must have a column object of its own; sharing the table's would let a row's values
    // change those of the table.
    EXPECT_NE(&copied, column);
    EXPECT_EQ(copied.m_Heading, "G");
    EXPECT_EQ(copied.m_Align, 1);
    EXPECT_EQ(copied.m_Width, 30);
    EXPECT_EQ(copied.m_HeadingRow, TRUE);
    EXPECT_EQ(copied.m_RowBasis, 4);
    EXPECT_TRUE(SameStoredFont(copied.m_Font, SampleFont(5)));

    // Copying a table into itself keeps its columns.
    table.CopyFrom(table);
    EXPECT_EQ(table.m_Columns.GetCount(), 1);
}

TEST_F(StatsItemsTest, DamagedItemRecordsEndInArchiveError) {
    const CFontData standard;
    // Wraps one item in an otherwise complete layout, so the error can only come from the item.
    auto layoutWith = [&](const QByteArray& items) {
        return ByteBuilder().W(1).Append(items).Str("X").D(0).D(0).B(0).B(0).Font(standard).Bytes();
    };
    // A standings record that is sound but for its one column. The twenty zero bytes are the two
    // spare values and the three colours, four bytes each.
    auto standingsWith = [&](const QByteArray& column) {
        return ByteBuilder()
            .NewClass("CRepItem_CustomStandings")
            .B(18)
            .W(0)
            .Append(QByteArray(20, '\0'))
            .W(1)
            .Append(column)
            .Font(standard)
            .Font(standard)
            .Bytes();
    };
    // Three sorts of damage: a known class where another belongs, a kind byte that does not fit
    // its class, and a record that stops early. In the last sort the form's closing fields still
    // follow, so the reader takes them for item data first. The cut analysis, for instance, has 55
    // of its 100 row bytes and ends in the middle of its sixth row.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"a standings column of the player table's class",
         layoutWith(standingsWith(ByteBuilder().NewClass("CRepItem_PlayerItem").B(1).Str("N").B(0).W(10)))},
        {"a standings column of a layout class",
         layoutWith(standingsWith(ByteBuilder().NewClass("CRepItem_Standings").B(2).B(0).B(0)))},
        {"a player column of the standings' class", layoutWith(ByteBuilder()
                                                                   .NewClass("CRepItem_CustomPlayerStats")
                                                                   .B(19)
                                                                   .B(0)
                                                                   .B(0)
                                                                   .B(1)
                                                                   .B(0)
                                                                   .W(7)
                                                                   .W(1)
                                                                   .NewClass("CRepItem_CustomItem")
                                                                   .B(1)
                                                                   .Str("N")
                                                                   .B(0)
                                                                   .W(10)
                                                                   .Font(standard)
                                                                   .Font(standard))},
        {"a bare standings column", layoutWith(ByteBuilder().NewClass("CRepItem_CustomItem").B(1).Str("N").B(0).W(10))},
        {"a standings column cut short",
         layoutWith(standingsWith(ByteBuilder().NewClass("CRepItem_CustomItem").B(1).Str("N").B(0)))},
        {"a team table holding the individual kind",
         layoutWith(
             ByteBuilder().NewClass("CRepItem_HiTeam").Append(HighTableRecord(4, 3)).Font(standard).Font(standard))},
        {"an awards record of another kind",
         layoutWith(ByteBuilder().NewClass("CRepItem_Awards").B(16).Append(QByteArray(24, '\0')))},
        {"an old standings item of the player kind",
         layoutWith(ByteBuilder().NewClass("CRepItem_Standings").B(3).B(0).B(0))},
        {"a best-games item cut inside its fonts",
         layoutWith(ByteBuilder().NewClass("CRepItem_best").B(20).B(0).B(0).B(3).W(50).W(1).W(1).Font(standard).B(0))},
        {"an analysis cut inside its rows", layoutWith(ByteBuilder()
                                                           .NewClass("CRepItem_Analysis1")
                                                           .B(0)
                                                           .B(1)
                                                           .B(1)
                                                           .B(0)
                                                           .W(0)
                                                           .W(0)
                                                           .W(0)
                                                           .Append(QByteArray(55, '\0')))},
        {"average busters without their count",
         layoutWith(ByteBuilder().NewClass("CRepItem_AvgBusters").Font(standard).Font(standard))},
    };
    // Only ArchiveError counts; another exception, or a layout read without complaint, fails the
    // case, and the message names which one.
    for (const auto& [what, bytes] : cases) EXPECT_THROW(LoadReportLayout(bytes), ArchiveError) << what;
}

}  // namespace
