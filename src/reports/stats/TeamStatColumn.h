/*
 * Gives each team figure a fixed one-byte number, 0 to 34 without a gap, in a numbering apart from
 * PlayerStatColumn's: 6 is ScratchPinfall here but Games there, so a stored number can be read
 * only with the kind of table it belongs to.
 */
#pragma once

#include "platform/Types.h"

// The team figure a custom standings column shows (CRepItem_CustomItem::m_StatId), in the order of the
// team standings column-name table.
enum class TeamStatColumn : BYTE {
    Space = 0,
    Position = 1,
    TeamName = 2,
    PointsWon = 3,
    PointsLost = 4,
    Games = 5,
    ScratchPinfall = 6,
    HcapPinfall = 7,
    HighGameHcap = 8,
    HighGameScr = 9,
    HighSeriesHcp = 10,
    HighSeriesScr = 11,
    DrawnMatches = 12,
    AvgTeamGameHcp = 13,
    AvgTeamGameScr = 14,
    AvgPlayerGameHcp = 15,
    AvgPlayerGameScr = 16,
    PercentageWon = 17,
    // From 18 to 21 tenths come before hundredths, and handicap before scratch within each.
    AvgPlayerGameHcpTenths = 18,
    AvgPlayerGameScrTenths = 19,
    AvgPlayerGameHcpHundredths = 20,
    AvgPlayerGameScrHundredths = 21,
    Matches = 22,
    TeamAvgDiffScr = 23,
    TeamAvgDiffHcp = 24,
    OpponentsAverageScr = 25,
    OpponentsAverageHcp = 26,
    GamesWonScr = 27,
    GamesLostScr = 28,
    GamesWonHcp = 29,
    GamesLostHcp = 30,
    AvgPointsPerGameHcp = 31,
    AvgPointsPerGameScr = 32,
    AvgPointsPerGameAll = 33,
    Error = 34,
};
