/*
 * Holds the fixed tables of league/NameTables.h to their exact contents. The size test and the
 * sampled texts work together: an entry added or dropped changes a count, while one moved or
 * reworded shows up at its index. The later tests check how entries relate: which font labels
 * occur twice, which slots the header and detail lists have in common, and how colour values,
 * names and indexes lead to one another. The tests only read constants, so they share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "league/NameTables.h"

namespace {

// A size alone can carry a rule. The colour names number 17 against 16 values, because the last
// name, Unknown, belongs to no value. The month names number 13, so a month counted from 1 indexes
// the table directly: 7 gives Jly and 12 gives Dec.
TEST(NameTablesTest, SizesOfTheTables) {
    struct Case {
        const char* table;
        std::size_t size;
        std::size_t expected;
    };
    // Qt counts text length in a signed type, and braces refuse to narrow that to std::size_t,
    // hence the cast on the category letters.
    const Case cases[] = {
        {"kFontSlotNames", kFontSlotNames.size(), 51},
        {"kBlindMethodNames", kBlindMethodNames.size(), 8},
        {"kDayNames", kDayNames.size(), 7},
        {"kExportFieldNames", kExportFieldNames.size(), 35},
        {"kColourNames", kColourNames.size(), 17},
        {"kColourValues", kColourValues.size(), 16},
        {"kPlayerStatColumnNames", kPlayerStatColumnNames.size(), 33},
        {"kGenderCategoryNames", kGenderCategoryNames.size(), 4},
        {"kBestKindNames", kBestKindNames.size(), 3},
        {"kTeamStatColumnNames", kTeamStatColumnNames.size(), 35},
        {"kMonthNames", kMonthNames.size(), 13},
        {"kCategoryLetters", static_cast<std::size_t>(kCategoryLetters.size()), 4},
        {"kHeaderFontSlots", kHeaderFontSlots.size(), 17},
        {"kDetailFontSlots", kDetailFontSlots.size(), 17},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.table;
}

// Entries at the ends and in the middle of each table, so a lost or doubled entry shows as a shift;
// the misspellings are the program's own texts and must stay.
TEST(NameTablesTest, TextsAtTheirIndexes) {
    struct Case {
        const char* table;
        QString actual;
        const char* expected;
    };
    // The font rows index by enumerator and the others by plain number. A font row therefore also
    // fails when the enumerators are renumbered without the table. Slots 0 and 1 both read General
    // Detail Font, so a label does not identify its slot.
    const Case cases[] = {
        {"font slot 0", kFontSlotNames[FontSlot::GeneralDetail], "General Detail Font"},
        {"font slot 1", kFontSlotNames[FontSlot::GeneralHeader], "General Detail Font"},
        {"font slot 3", kFontSlotNames[FontSlot::CustomStandingsDetail], "Custom Standings Detail"},
        {"font slot 9", kFontSlotNames[FontSlot::CustomPlayerStats3ColDets], "Custom Player Stats 3 column Dets"},
        {"font slot 12", kFontSlotNames[FontSlot::DateHddr], "Date hddr"},
        {"font slot 15", kFontSlotNames[FontSlot::FixturesByWeekDets], "Fixtures by Week Hddr"},
        {"font slot 31", kFontSlotNames[FontSlot::ResultsSummaryLosers], "Results Summary Losers"},
        {"font slot 37", kFontSlotNames[FontSlot::ResultsHighScores], "Results High Scires"},
        {"font slot 38", kFontSlotNames[FontSlot::ResultsLowScores], "Results Low SCores"},
        {"font slot 45", kFontSlotNames[FontSlot::PlayerListNames], "Player List Names"},
        {"font slot 50", kFontSlotNames[FontSlot::LeagueName], "League Name"},
        {"blind method 0", kBlindMethodNames[0], "Scr"},
        {"blind method 5", kBlindMethodNames[5], "Avg -"},
        {"blind method 6", kBlindMethodNames[6], "Pins"},
        {"blind method 7", kBlindMethodNames[7], "Percent"},
        {"day 0", kDayNames[0], "Sunday"},
        {"day 6", kDayNames[6], "Saturday"},
        {"export 0", kExportFieldNames[0], "Forename"},
        {"export 11", kExportFieldNames[11], "Jnr/Snr"},
        {"export 16", kExportFieldNames[16], "Unique Id"},
        {"export 18", kExportFieldNames[18], "DUDI membership Type"},
        {"export 20", kExportFieldNames[20], "DUDI Expiry Date (mm-dd-yyyy)"},
        {"export 21", kExportFieldNames[21], "Pinfall(S)"},
        {"export 25", kExportFieldNames[25], "PIN No"},
        {"export 34", kExportFieldNames[34], "Team Name"},
        {"colour 13", kColourNames[13], "Fuchia"},
        {"colour 16", kColourNames[16], "Unknown"},
        {"player column 0", kPlayerStatColumnNames[0], "Space"},
        {"player column 12", kPlayerStatColumnNames[12], "High Series Scr."},
        {"player column 18", kPlayerStatColumnNames[18], "Avg (Real)"},
        {"player column 31", kPlayerStatColumnNames[31], "Pct Games Played"},
        {"player column 32", kPlayerStatColumnNames[32], "Error"},
        {"gender 1", kGenderCategoryNames[1], "Junior Male"},
        {"gender 3", kGenderCategoryNames[3], "Junior Female"},
        {"best 2", kBestKindNames[2], "Over Avg."},
        {"team column 2", kTeamStatColumnNames[2], "Team Name"},
        {"team column 17", kTeamStatColumnNames[17], "Percentage Won"},
        {"team column 23", kTeamStatColumnNames[23], "Team Avg Diff/Game Scr"},
        {"team column 33", kTeamStatColumnNames[33], "Avg Pts/Game (All)"},
        {"team column 34", kTeamStatColumnNames[34], "Error"},
        {"month 0", kMonthNames[0], "Jan"},
        {"month 7", kMonthNames[7], "Jly"},
        {"month 12", kMonthNames[12], "Dec"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, QString::fromUtf8(c.expected)) << c.table;

    // The blank at index 0 is part of the table: it puts A, B and C at indexes 1, 2 and 3.
    EXPECT_EQ(kCategoryLetters, QStringLiteral(" ABC"));
}

// The count of 49 is the 51 slots less the two General ones at the front. Code that looks up a
// slot by its listed label would find two candidates for each of the four labels below, so the
// slot number has to be the key.
TEST(NameTablesTest, TheDefaultFontsEditorListsFourLabelsTwice) {
    QStringList listed;
    for (int slot = FontSlot::CustomStandingsHddr; slot < FontSlot::kCount; ++slot) listed << kFontSlotNames[slot];
    ASSERT_EQ(listed.size(), 49);
    for (const char* twice :
         {"Fixtures by Week Hddr", "Fixtures by Team Hddr", "High Team Stats Hddr", "High Player Stats Hddr"})
        EXPECT_EQ(listed.count(QString::fromUtf8(twice)), 2) << twice;

    // The whole table repeats five labels: the four above, and General Detail Font, which slots 0
    // and 1 share. That leaves 51 - 5 = 46 distinct texts.
    const QSet<QString> distinct(kFontSlotNames.begin(), kFontSlotNames.end());
    EXPECT_EQ(distinct.size(), 46);
}

// A slot in both lists would be reached by a change to the header fonts and again by a change to
// the detail fonts. The date slot is the one overlap accepted here.
TEST(NameTablesTest, HeaderAndDetailSlotListsShareOnlyTheDate) {
    for (int slot : kHeaderFontSlots) {
        // The comparison below works both ways: the date slot has to be found among the details,
        // and any other header slot must not be.
        const bool alsoDetail =
            std::find(kDetailFontSlots.begin(), kDetailFontSlots.end(), slot) != kDetailFontSlots.end();
        EXPECT_EQ(alsoDetail, slot == FontSlot::DateHddr) << slot;
    }
    // Slots set one by one are in neither list.
    for (int slot : {4, 5, 6, 7, 8, 9, 32, 35, 36, 37, 38, 39, 44, 45, 47, 50}) {
        // Counting rather than searching makes a failure show how often the slot was listed.
        // Adding one of these 16 slots to either list means taking it out of the array above.
        EXPECT_EQ(std::count(kHeaderFontSlots.begin(), kHeaderFontSlots.end(), slot), 0) << slot;
        EXPECT_EQ(std::count(kDetailFontSlots.begin(), kDetailFontSlots.end(), slot), 0) << slot;
    }
}

// A COLORREF keeps red in its lowest byte and blue in its third, the reverse of the usual web
// notation. So 0x000080 is Maroon and 0x800000 is Navy; reading the values as red-green-blue would
// swap such pairs.
TEST(NameTablesTest, ColourNamesPairWithTheStandardValues) {
    struct Case {
        COLORREF colour;
        const char* name;
    };
    // The 16 standard colours stand in table order, Black at index 0 to White at 15. Among the
    // unknown ones, 0x01000000 has the three colour bytes of Black, so the lookup has to compare
    // the full 32 bits instead of masking off the top byte.
    const Case cases[] = {
        {0x000000, "Black"},
        {0x000080, "Maroon"},
        {0x008000, "Green"},
        {0x008080, "Olive"},
        {0x800000, "Navy"},
        {0x800080, "Purple"},
        {0x808000, "Teal"},
        {0x808080, "Grey"},
        {0xC0C0C0, "Silver"},
        {0x0000FF, "Red"},
        {0x00FF00, "Lime"},
        {0x00FFFF, "Yellow"},
        {0xFF0000, "Blue"},
        {0xFF00FF, "Fuchia"},
        {0xFFFF00, "Aqua"},
        {0xFFFFFF, "White"},
        // Anything else, the bits above the colour included.
        {0x000001, "Unknown"},
        {0x7F7F7F, "Unknown"},
        {0x01000000, "Unknown"},
        {0xFFFFFFFF, "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourName(c.colour), QString::fromUtf8(c.name)) << std::hex << c.colour;

    // Aqua is the fifteenth value, hence index 14.
    EXPECT_EQ(StandardColourIndex(0xFFFF00), 14);
    EXPECT_EQ(StandardColourIndex(0x123456), kUnknownColourIndex);
    // Each value must lead back to its own index, which also proves that no value occurs twice: a
    // repeated one could give only one of its two indexes.
    for (int i = 0; i < kStandardColourCount; ++i) EXPECT_EQ(StandardColourIndex(kColourValues[i]), i);
}

}  // namespace
