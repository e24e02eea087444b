/*
 * Gives each choice of statistic a fixed one-byte number, 0 to 32 without a gap, which doubles as
 * its position in the column-name table, so a new entry has to keep the two in step.
 */
#pragma once

#include "platform/Types.h"

// The statistic a custom player statistics column shows (CRepItem_PlayerItem::m_StatId), in the order of
// the column-name table.
enum class PlayerStatColumn : BYTE {
    Space = 0,
    Name = 1,
    Handicap = 2,
    AvgPlaying = 3,
    EnteringAvg = 4,
    Difference = 5,
    Games = 6,
    ScratchPinfall = 7,
    HandicapPinfall = 8,
    HighGameHandicap = 9,
    HighGameScratch = 10,
    HighSeriesHandicap = 11,
    HighSeriesScr = 12,
    WinsScr = 13,
    Category = 14,
    Pin = 15,
    AssociationNumber = 16,
    AvgInteger = 17,
    AvgReal = 18,
    Position = 19,
    EnteringAvgInteger = 20,
    // Hundredths come before tenths in these pairs, while TeamStatColumn puts tenths first.
    ScrPctWinsHundredths = 21,
    ScrPctWinsTenths = 22,
    HcpPctWinsHundredths = 23,
    HcpPctWinsTenths = 24,
    LastMatchScr = 25,
    LastMatchHcp = 26,
    WinsHcp = 27,
    PinfallHcapCalc = 28,
    RealAverage = 29,
    AverageBuster = 30,
    PctGamesPlayed = 31,
    Error = 32,
};
