#pragma once

#include "league/Competition.h"
#include "platform/Types.h"

class CFixture;
class League;

// The bowlers' season figures, added side by side as the standings pass takes the matches.

// Add the games of each counted side not yet added to its bowlers' figures of one competition.
void AccumulatePlayerStats(League& league, CFixture* fixture, Competition competition);
// Add one side's substitute games to the substitutes' own figures of one competition.
void AccumulateSubstituteStatsA(League& league, CFixture* fixture, Competition competition);
void AccumulateSubstituteStatsB(League& league, CFixture* fixture, Competition competition);
