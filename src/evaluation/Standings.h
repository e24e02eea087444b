#pragma once

#include <optional>
#include <vector>

#include "league/Competition.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class CFixture;
class League;
class StandingsPass;

// The standings pass of one competition, the standings order and the pyramid points.

// Replays rounds 1 to lastRound of the competition in the order the sides were bowled.
void ComputeStandings(League& league, int lastRound, Competition competition);
// The sides not yet counted that bowled before windowEnd, by date played; returns how many.
int CollectPlayedFixturesA(League& league, std::vector<CFixture*>& list, CTime windowEnd);
int CollectPlayedFixturesB(League& league, std::vector<CFixture*>& list, CTime windowEnd);
// The competition's team figures (and, when the league says so, highs) start again.
void ResetSplitTotals(League& league, Competition competition);
// Completes one side's cells and adds the side to the team figures of one competition.
void ProcessSideA(League& league, CFixture* fixture, Competition competition, StandingsPass* pass = nullptr);
void ProcessSideB(League& league, CFixture* fixture, Competition competition, StandingsPass* pass = nullptr);
// Standings positions of every team by the three rules of one competition (m_OrderA handicap, m_OrderB
// scratch).
void OrderStandings(League& league, Competition competition);
// Report positions by the points of both competitions. `basis` is the custom standings item's basis
// word, whose CombinedSource bits choose the points; none for the plain standings item, which adds
// the points won of both competitions. The rules other than the points take the keys of `keys`.
void OrderStandingsCombined(League& league, std::optional<WORD> basis, Competition keys);
// Report positions by the pyramid points of one competition; ties go by the second rule's key in
// `tieBreak`.
void OrderPyramidStandings(League& league, Competition competition, Competition tieBreak);
// The pyramid points of the competition, rounds 1 to lastRound.
void ComputePyramidPoints(League& league, int lastRound, Competition competition);
