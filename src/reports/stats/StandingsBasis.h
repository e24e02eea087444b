#pragma once

#include "league/StandingsRule.h"  // CombinedSource: bits 8 to 11 of the basis word
#include "platform/Types.h"

// The standings a custom standings table follows: the low four bits of CRepItem_CustomStandings::m_Basis.
enum class StandingsBasis : BYTE {
    Scratch = 0,
    Handicap = 1,
    Combined = 2,
    PyramidScratch = 3,
    PyramidHandicap = 4,
};
