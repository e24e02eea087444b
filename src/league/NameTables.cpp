/*
 * Defines the text tables the header declares as extern, plus the one lookup with logic: turning a
 * colour value into its name. A text's position is its meaning, because the tables are indexed by
 * code and carry no keys. Moving or inserting a row therefore relabels existing codes, and the
 * compiler only objects when there are too many rows. ColourName takes its index from
 * StandardColourIndex, which turns a miss into the position just past the standard colours, where
 * the extra name "Unknown" sits.
 */
#include "league/NameTables.h"

#include <algorithm>

// A failed search in StandardColourIndex yields the size of the colour table, 16, and ColourName
// uses that as an index without a test of its own. If the two constants drifted apart, a miss
// would no longer equal kUnknownColourIndex.
static_assert(kUnknownColourIndex == kStandardColourCount, "the unknown name follows the standard ones");

// The size comes from FontSlot::kCount, not from the rows: one row too many fails to compile, but
// one too few leaves null strings at the end without an error. Where two neighbours carry the same
// text, only the slot number tells them apart: 14 and 15 both read "Fixtures by Week Hddr", yet 14
// is in kHeaderFontSlots and 15 in kDetailFontSlots. A slot can't be found back from its label.
const std::array<QString, FontSlot::kCount> kFontSlotNames = {
    QStringLiteral("General Detail Font"),
    QStringLiteral("General Detail Font"),
    QStringLiteral("Custom Standings Hddr"),
    QStringLiteral("Custom Standings Detail"),
    QStringLiteral("Custom Player Stats 1 column Hddr"),
    QStringLiteral("Custom Player Stats 1 column Dets"),
    QStringLiteral("Custom Player Stats 2 column Hddr"),
    QStringLiteral("Custom Player Stats 2 column Dets"),
    QStringLiteral("Custom Player Stats 3 column Hddr"),
    QStringLiteral("Custom Player Stats 3 column Dets"),
    QStringLiteral("Awards Hddr"),
    QStringLiteral("Awards Dets"),
    QStringLiteral("Date hddr"),
    QStringLiteral("Sub Heading"),
    QStringLiteral("Fixtures by Week Hddr"),
    QStringLiteral("Fixtures by Week Hddr"),
    QStringLiteral("Fixtures by Team Hddr"),
    QStringLiteral("Fixtures by Team Hddr"),
    QStringLiteral("High Team Stats Hddr"),
    QStringLiteral("High Team Stats Hddr"),
    QStringLiteral("Weekly High Stats Hddr"),
    QStringLiteral("Weekly High Stats Dets"),
    QStringLiteral("High Player Stats Hddr"),
    QStringLiteral("High Player Stats Hddr"),
    QStringLiteral("Late Matches Hddr"),
    QStringLiteral("Late Matches Dets"),
    QStringLiteral("Secretary Notes Hddr"),
    QStringLiteral("Secretary Notes Dets"),
    QStringLiteral("Results Summary Hddr"),
    QStringLiteral("Results Summary Dets"),
    QStringLiteral("Results Summary Winners"),
    QStringLiteral("Results Summary Losers"),
    QStringLiteral("Floating Subs Title"),
    QStringLiteral("Floating Subs Hddr"),
    QStringLiteral("Floating Subs Dets"),
    QStringLiteral("Results Title"),
    QStringLiteral("Results Name"),
    QStringLiteral("Results High Scires"),
    QStringLiteral("Results Low SCores"),
    QStringLiteral("Results Totals"),
    QStringLiteral("Best Statistics Hddr"),
    QStringLiteral("Best Statistics Dets"),
    QStringLiteral("Player Analysis Hddr"),
    QStringLiteral("Player Analysis Dets"),
    QStringLiteral("Player List Dets"),
    QStringLiteral("Player List Names"),
    QStringLiteral("Player List Hddr"),
    QStringLiteral("Fixtures Title"),
    QStringLiteral("Captains Report Hddr"),
    QStringLiteral("Captains Report Dets"),
    QStringLiteral("League Name"),
};

// Several methods share a text: 1, 3, 4 and 7 read "Percent", 2 and 6 "Pins". The repeats must
// stay, since merging them would shift the methods behind them.
const std::array<QString, kBlindMethodCount> kBlindMethodNames = {
    QStringLiteral("Scr"),     QStringLiteral("Percent"), QStringLiteral("Pins"), QStringLiteral("Percent"),
    QStringLiteral("Percent"), QStringLiteral("Avg -"),   QStringLiteral("Pins"), QStringLiteral("Percent"),
};

// Zero-based, unlike kMonthNames. QDate::dayOfWeek() counts Monday as 1 and Sunday as 7, so its
// result needs % 7 before it can index this table.
const std::array<QString, kDayCount> kDayNames = {
    QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday"),
};

// The order matters to kDatabaseExportFieldCount: its 21 fields, counted from the top, end with
// the second DUDI expiry format at index 20, and the playing figures start at 21 with
// "Pinfall(S)". A field inserted above that point moves the boundary as well as the codes.
const std::array<QString, kExportFieldCount> kExportFieldNames = {
    QStringLiteral("Forename"),
    QStringLiteral("Surname"),
    QStringLiteral("Phone(home)"),
    QStringLiteral("Phone(work)"),
    QStringLiteral("Phone(mobile)"),
    QStringLiteral("Addr1"),
    QStringLiteral("Addr2"),
    QStringLiteral("Addr3"),
    QStringLiteral("Addr4"),
    QStringLiteral("Postcode"),
    QStringLiteral("Gender"),
    QStringLiteral("Jnr/Snr"),
    QStringLiteral("DOB dd-mm-yyyy"),
    QStringLiteral("DOB mm-dd-yyyy"),
    QStringLiteral("User1"),
    QStringLiteral("User2"),
    QStringLiteral("Unique Id"),
    QStringLiteral("DUDI Number"),
    QStringLiteral("DUDI membership Type"),
    QStringLiteral("DUDI Expiry Date (dd-mm-yyyy)"),
    QStringLiteral("DUDI Expiry Date (mm-dd-yyyy)"),
    QStringLiteral("Pinfall(S)"),
    QStringLiteral("Pinfall(H)"),
    QStringLiteral("Games(S)"),
    QStringLiteral("Games(H)"),
    QStringLiteral("PIN No"),
    QStringLiteral("Entering Average"),
    QStringLiteral("Average"),
    QStringLiteral("Average Difference"),
    QStringLiteral("High Game Scratch"),
    QStringLiteral("High Series Scratch"),
    QStringLiteral("High Game Hcap"),
    QStringLiteral("High Series Hcap"),
    QStringLiteral("Percentage Games Played"),
    QStringLiteral("Team Name"),
};

// Row n names the colour at row n of kColourValues, so a change of order there has to be repeated
// here. "Unknown" has no colour value and must stay last, at index 16.
const std::array<QString, kStandardColourCount + 1> kColourNames = {
    QStringLiteral("Black"),   QStringLiteral("Maroon"), QStringLiteral("Green"), QStringLiteral("Olive"),
    QStringLiteral("Navy"),    QStringLiteral("Purple"), QStringLiteral("Teal"),  QStringLiteral("Grey"),
    QStringLiteral("Silver"),  QStringLiteral("Red"),    QStringLiteral("Lime"),  QStringLiteral("Yellow"),
    QStringLiteral("Blue"),    QStringLiteral("Fuchia"), QStringLiteral("Aqua"),  QStringLiteral("White"),
    QStringLiteral("Unknown"),
};

// The numbering is this table's own: index 6 is "Games" here but "Scratch Pinfall" in
// kTeamStatColumnNames, so a statistic code of one table means something else in the other.
const std::array<QString, kPlayerStatColumnCount> kPlayerStatColumnNames = {
    QStringLiteral("Space"),
    QStringLiteral("Name"),
    QStringLiteral("Handicap"),
    QStringLiteral("Avg (Playing)"),
    QStringLiteral("Entering Avg."),
    QStringLiteral("Difference"),
    QStringLiteral("Games"),
    QStringLiteral("Scratch Pinfall"),
    QStringLiteral("Handicap Pinfall"),
    QStringLiteral("High Game Handicap"),
    QStringLiteral("High Game Scratch"),
    QStringLiteral("High Series Handicap"),
    QStringLiteral("High Series Scr."),
    QStringLiteral("Wins (Scr)"),
    QStringLiteral("Category"),
    QStringLiteral("P.I.N."),
    QStringLiteral("DUDI No."),
    QStringLiteral("Avg. (Integer)"),
    QStringLiteral("Avg (Real)"),
    QStringLiteral("Position"),
    QStringLiteral("E. Avg (Integer)"),
    QStringLiteral("Scr % Wins .00"),
    QStringLiteral("Scr % Wins .0"),
    QStringLiteral("Hcp % Wins .00"),
    QStringLiteral("Hcp % Wins .0"),
    QStringLiteral("Last Match Scr"),
    QStringLiteral("Last Match Hcp"),
    QStringLiteral("Wins (Hcp)"),
    QStringLiteral("Pinfall (Hcap Calc)"),
    QStringLiteral("Real Average"),
    QStringLiteral("Average Buster"),
    QStringLiteral("Pct Games Played"),
    QStringLiteral("Error"),
};

// The index works out as 2 for female plus 1 for junior: a junior female is 2 + 1 = 3.
const std::array<QString, kGenderCategoryCount> kGenderCategoryNames = {
    QStringLiteral("Male"),
    QStringLiteral("Junior Male"),
    QStringLiteral("Female"),
    QStringLiteral("Junior Female"),
};

const std::array<QString, kBestKindCount> kBestKindNames = {
    QStringLiteral("Scratch"),
    QStringLiteral("Handicap"),
    QStringLiteral("Over Avg."),
};

// Scratch and handicap do not alternate in a fixed order: pinfall has scratch first (6, then 7),
// high game has handicap first (8, then 9). One code can't be derived from its partner by a
// constant offset.
const std::array<QString, kTeamStatColumnCount> kTeamStatColumnNames = {
    QStringLiteral("Space"),
    QStringLiteral("Position"),
    QStringLiteral("Team Name"),
    QStringLiteral("Points Won"),
    QStringLiteral("Points Lost"),
    QStringLiteral("Games"),
    QStringLiteral("Scratch Pinfall"),
    QStringLiteral("Hcap. Pinfall"),
    QStringLiteral("High Game Hcap."),
    QStringLiteral("High Game Scr."),
    QStringLiteral("High Series Hcp."),
    QStringLiteral("High Series Scr."),
    QStringLiteral("Drawn Matches"),
    QStringLiteral("Avg (Team Game Hcp)"),
    QStringLiteral("Avg (Team Game Scr)"),
    QStringLiteral("Avg (Plr Game Hcp)"),
    QStringLiteral("Avg (Plr Game Scr)"),
    QStringLiteral("Percentage Won"),
    QStringLiteral("Avg Plr Hcp Game .0"),
    QStringLiteral("Avg Plr Scr Game .0"),
    QStringLiteral("Avg Plr Hcp Game .00"),
    QStringLiteral("Avg Plr Scr Game .00"),
    QStringLiteral("Matches"),
    QStringLiteral("Team Avg Diff/Game Scr"),
    QStringLiteral("Team Avg Diff/Game Hcp"),
    QStringLiteral("Opponents Average Scr"),
    QStringLiteral("Opponents Average Hcp"),
    QStringLiteral("Games Won (Scr)"),
    QStringLiteral("Games Lost (Scr)"),
    QStringLiteral("Games Won (Hcp)"),
    QStringLiteral("Games Lost (Hcp)"),
    QStringLiteral("Avg Pts/Game (Hcp)"),
    QStringLiteral("Avg Pts/Game (Scr)"),
    QStringLiteral("Avg Pts/Game (All)"),
    QStringLiteral("Error"),
};

// The extra first row lets a month number index directly, without subtracting one: 7 gives "Jly".
const std::array<QString, kMonthNameCount> kMonthNames = {
    QStringLiteral("Jan"), QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jly"), QStringLiteral("Aug"), QStringLiteral("Sep"),
    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec"),
};

// The leading space is a real entry that puts A at 1 and C at 3; trimming it would move each
// letter down by one.
const QString kCategoryLetters = QStringLiteral(" ABC");

// On a miss std::find returns the end iterator, whose distance from the beginning is 16, so
// kUnknownColourIndex comes out without a branch. The whole value is compared: a colour with a
// nonzero top byte misses even if its blue, green and red match.
int StandardColourIndex(COLORREF colour) {
    const auto found = std::find(kColourValues.begin(), kColourValues.end(), colour);
    return static_cast<int>(found - kColourValues.begin());
}

// The index is between 0 and 16, which the 17 names cover. The reference points into the static
// table, so callers may keep it without copying.
const QString& ColourName(COLORREF colour) {
    return kColourNames[static_cast<std::size_t>(StandardColourIndex(colour))];
}
