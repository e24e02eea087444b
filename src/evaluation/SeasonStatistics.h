#pragma once

#include "platform/Types.h"

class CFixture;
class League;

// The bowlers' season figures, added side by side as the standings pass takes the matches.

// Add the games of each counted side not yet added to its bowlers' figures of one competition.
void AccumulatePlayerStatsHcap(League& league, CFixture* fixture);
void AccumulatePlayerStatsScratch(League& league, CFixture* fixture);
// Add one side's substitute games to the substitutes' own figures.
void AccumulateSubstituteStatsHcapA(League& league, CFixture* fixture);
void AccumulateSubstituteStatsHcapB(League& league, CFixture* fixture);
void AccumulateSubstituteStatsScratchA(League& league, CFixture* fixture);
void AccumulateSubstituteStatsScratchB(League& league, CFixture* fixture);
