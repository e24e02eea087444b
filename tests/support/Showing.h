#pragma once

#include "league/Competition.h"
#include "league/LeagueModes.h"
#include "platform/Types.h"

// Shows a competition the way opening the league, a command or a page leaves it shown: the one value the
// items and commands read and the evaluation must not. Tests show it here, never by writing the mode.
inline void Show(LeagueModes& modes, Competition competition) {
    modes.m_HandicapCompetition = competition == Competition::Handicap ? TRUE : FALSE;
}

// The same from a table's "handicap shown" flag.
inline void Show(LeagueModes& modes, BOOL handicapShown) {
    Show(modes, handicapShown ? Competition::Handicap : Competition::Scratch);
}
