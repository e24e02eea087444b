#pragma once

#include <QString>
#include <array>

#include "league/FontSlot.h"
#include "platform/StandardColours.h"
#include "platform/Types.h"

// The program's fixed vocabulary. Readers index these tables directly with numbers the data model
// keeps within each table's range. The texts are shown to the user exactly as they stand, spelling
// included.

inline constexpr int kBlindMethodCount = 8;
inline constexpr int kDayCount = 7;
inline constexpr int kExportFieldCount = 35;
// The fields a player database export offers; a league export offers them all.
inline constexpr int kDatabaseExportFieldCount = 21;
inline constexpr int kStandardColourCount = 16;
// kColourNames[kUnknownColourIndex] names every colour that is not one of the standard ones.
inline constexpr int kUnknownColourIndex = 16;
inline constexpr int kPlayerStatColumnCount = 33;
inline constexpr int kGenderCategoryCount = 4;
inline constexpr int kBestKindCount = 3;
inline constexpr int kTeamStatColumnCount = 35;
// Index 0 stands for a missing month and repeats January.
inline constexpr int kMonthNameCount = 13;
inline constexpr int kFontSlotGroupSize = 17;

// By FontSlot. Slots 0 and 1 share a label, as do a few detail slots with their header slot.
extern const std::array<QString, FontSlot::kCount> kFontSlotNames;
// The slots "Set All Hddr Fonts" fills from the general header font, and "Set All Dets Fonts" from
// the general detail font. The date slot is in both.
inline constexpr std::array<int, kFontSlotGroupSize> kHeaderFontSlots = {2,  10, 12, 13, 14, 16, 18, 20, 22,
                                                                         24, 26, 28, 40, 33, 46, 48, 42};
inline constexpr std::array<int, kFontSlotGroupSize> kDetailFontSlots = {3,  11, 12, 15, 17, 19, 21, 23, 25,
                                                                         27, 29, 30, 31, 41, 34, 49, 43};

// By the blind-score method of a blind-score rule.
extern const std::array<QString, kBlindMethodCount> kBlindMethodNames;
// Sunday first.
extern const std::array<QString, kDayCount> kDayNames;
// By the field code of the player CSV export.
extern const std::array<QString, kExportFieldCount> kExportFieldNames;

// The standard report colours (0x00BBGGRR), the platform's one table of them, and their names; the
// names have one more entry, "Unknown".
inline constexpr const std::array<COLORREF, kStandardColourCount>& kColourValues = kStandardColours;
extern const std::array<QString, kStandardColourCount + 1> kColourNames;

// By the statistic of a custom player statistics column; the last, "Error", is never offered.
extern const std::array<QString, kPlayerStatColumnCount> kPlayerStatColumnNames;
// Male, Junior Male, Female, Junior Female.
extern const std::array<QString, kGenderCategoryCount> kGenderCategoryNames;
// Scratch, handicap, over average.
extern const std::array<QString, kBestKindCount> kBestKindNames;
// By the statistic of a custom standings column; the last, "Error", is never offered.
extern const std::array<QString, kTeamStatColumnCount> kTeamStatColumnNames;
// By month number 1 to 12.
extern const std::array<QString, kMonthNameCount> kMonthNames;
// By average category: a space for none, then A, B, C.
extern const QString kCategoryLetters;

// The index of the first standard colour equal to the value, else kUnknownColourIndex.
int StandardColourIndex(COLORREF colour);
// The name of that index: every place that names a colour goes through this one pairing.
const QString& ColourName(COLORREF colour);
