#pragma once

#include "league/LeagueModes.h"
#include "league/LeagueSettings.h"

// The two competitions of a league. A step of the evaluation takes the one it works out as an argument;
// what a page shows is a display mode (m_HandicapCompetition), turned into a Competition where it is read
// (ShownCompetition), never read by the evaluation.
enum class Competition { Scratch, Handicap };

constexpr bool IsHandicap(Competition competition) {
    return competition == Competition::Handicap;
}

// The competition a handicap flag names: a stored setting, a display mode or an item's basis.
constexpr Competition CompetitionOf(bool handicap) {
    return handicap ? Competition::Handicap : Competition::Scratch;
}

// The competition shown, for the code that draws or enters it; the evaluation never asks.
inline Competition ShownCompetition(const LeagueModes& modes) {
    return CompetitionOf(modes.m_HandicapCompetition != FALSE);
}

// The league's own competition: the handicap one when it runs one, else the scratch one. It is the
// competition a league shows when it is read or made.
inline Competition OwnCompetition(const LeagueSettings& settings) {
    return CompetitionOf(settings.m_HandicapLeague != FALSE);
}
