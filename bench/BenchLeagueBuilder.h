#pragma once

class League;
class ShownLeague;

// The shape of a league built for a benchmark: every team plays every other twice (a double round
// robin), every side bowls on its due date and every score is entered.
struct BenchLeagueShape {
    int teams = 0;
    int playersPerTeam = 0;
    int games = 0;
    int rounds = 0;
};

// The largest league the program is made for, and a small everyday one.
inline constexpr BenchLeagueShape kLargestLeague{50, 5, 4, 98};
inline constexpr BenchLeagueShape kSmallLeague{8, 3, 3, 14};

// Fills an empty document with a league of that shape, both competitions running, scores and entering
// averages drawn from a fixed sequence so that every run evaluates the same league.
void BuildBenchLeague(League& league, const BenchLeagueShape& shape);

// What a league read from a file has besides its results: the default report fonts and the default
// report layout, made current.
void GiveOpenedLeagueReports(ShownLeague& shown);

// A league of that shape as a league read from a file is: GiveOpenedLeagueReports, and evaluated.
void BuildOpenedLeague(ShownLeague& shown, const BenchLeagueShape& shape);
