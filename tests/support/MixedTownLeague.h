#pragma once

#include <array>
#include <utility>

class ShownLeague;

// A league of a mixed town: twelve teams, each named and its bowlers named in a script of its own (accented
// Latin, Greek, Cyrillic, Hebrew, Arabic, Japanese, Chinese, Korean, Thai, Devanagari, Vietnamese, and an
// English pub team), the sanction number in Latin, Greek and Japanese. The fonts `make test` installs have no
// Thai and no Devanagari: those letters are the ones no installed face has.
inline constexpr int kMixedTownTeams = 12;

// Names the teams, their first four bowlers, the league, its sanction number and its secretary of a league
// of kMixedTownTeams teams of four or more; false where the league has another shape.
bool GiveMixedTownNames(ShownLeague& shown);
