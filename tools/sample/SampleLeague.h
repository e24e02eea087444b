#pragma once

#include <QString>
#include <cstdint>

class ShownLeague;

// The shape of a made-up league: its size, its season, and how much of it has been bowled.
struct SampleLeagueShape {
    int teams = 0;
    int playersPerTeam = 0;
    int games = 0;
    int rounds = 0;
    int playedRounds = 0;
    std::uint32_t seed = 0;  // of the scores, so the same shape always gives the same league
    int unattached = 0;      // bowlers on no team besides the teams' own, who have bowled nothing yet
};

// The league `make run` opens: ten teams of four, three games, 18 weekly rounds of which 12 are bowled.
SampleLeagueShape SampleShape();
// The largest league the program is built for, every score of its season entered: for benchmarks.
SampleLeagueShape LargestShape();

// Fills an empty document with the league: names, officers, two venues, teams and bowlers, the
// season's rounds and fixtures, and bowling-like scores for the rounds played. Nights are at 19:30
// local time, so the file holds the instants of the zone it was made in.
void BuildSampleLeague(ShownLeague& shown, const SampleLeagueShape& shape);
