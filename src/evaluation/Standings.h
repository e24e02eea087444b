#pragma once

#include <optional>
#include <vector>

#include "platform/CTime.h"
#include "platform/Types.h"

class CFixture;
class League;
class StandingsPass;

// The standings pass of one competition, the standings order and the pyramid points.

// Replays rounds 1 to lastRound of the competition (Competition::Handicap or Scratch) in the order the
// sides were bowled.
void ComputeStandings(League& league, int lastRound, BOOL competition);
// The sides not yet counted that bowled before windowEnd, by date played; returns how many.
int CollectPlayedFixturesA(League& league, std::vector<CFixture*>& list, CTime windowEnd);
int CollectPlayedFixturesB(League& league, std::vector<CFixture*>& list, CTime windowEnd);
// The competition's team figures (and, when the league says so, highs) start again.
void ResetSplitTotals(League& league, BOOL competition);
// Completes one side's cells and adds the side to the team figures of one competition.
void ProcessSideAHcap(League& league, CFixture* fixture, StandingsPass* pass = nullptr);
void ProcessSideBHcap(League& league, CFixture* fixture, StandingsPass* pass = nullptr);
void ProcessSideAScratch(League& league, CFixture* fixture, StandingsPass* pass = nullptr);
void ProcessSideBScratch(League& league, CFixture* fixture, StandingsPass* pass = nullptr);
// Standings positions of every team by the three rules of one competition (m_OrderA, m_OrderB).
void OrderStandingsHcap(League& league);
void OrderStandingsScratch(League& league);
// Report positions by the points of both competitions. `basis` is the custom standings item's basis
// word, whose CombinedSource bits choose the points; none for the plain standings item, which adds
// the points won of both competitions.
void OrderStandingsCombined(League& league, std::optional<WORD> basis);
// Report positions by the pyramid points of one competition.
void OrderPyramidStandingsScratch(League& league);
void OrderPyramidStandingsHcap(League& league);
// The pyramid points of the competition, rounds 1 to lastRound.
void ComputePyramidPoints(League& league, int lastRound, BOOL competition);
