#pragma once

#include <QString>

#include "league/PairingTables.h"

class League;

// Position rounds already in the season, one per first match of a position round: those rounds were
// not taken from the pairing table, so a season that goes on with the table leaves them out.
int CountPositionRounds(const League& league);
// Teams that play: the team list without its BYE and dropped teams.
int CountPlayingTeams(const League& league);

// The league sizes a schedule can be made for: those a pairing table covers.
// An odd league of 3 plays the 4-slot table with a free slot.
inline constexpr int kFewestScheduledTeams = kMinPairingSlots - 1;
inline constexpr int kMostScheduledTeams = kMaxPairingSlots;
// The season counts its rounds in one byte.
inline constexpr int kMostScheduledRounds = 255;

// Why no schedule can be made for a league of `teams` teams, in words for the user; empty when one can.
QString LeagueSizeRefusal(int teams);
// Why rounds first to last cannot be made for a league of `teams` teams (no pairing table, no round to
// make, or a round past the last the season can count), in words for the user; empty when they can.
// A command that replaces rounds asks before it removes any, so that it either makes them or changes
// nothing.
QString ScheduleRefusal(int teams, int first, int last);
