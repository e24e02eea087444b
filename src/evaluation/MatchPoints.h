#pragma once

#include <array>

#include "league/Competition.h"
#include "platform/Types.h"

class CFixture;
class League;
class StandingsPass;

// One side's points of a match: games 1-4, then the series.
using MatchPointRow = std::array<int, 5>;

// Match points: the points of one match in a competition, individual duels and bonus points.

// Points of one match in the competition being evaluated, once per pass (the done flag); `pass` is
// the standings pass that takes the match, none for a match taken on its own.
void ComputeMatchPoints(League& league, CFixture* fixture, Competition competition, StandingsPass* pass = nullptr);
// Individual duels; adds to the accumulators of the competition only.
void CalcIndividualPoints(League& league, CFixture* fixture, MatchPointRow& scratchA, MatchPointRow& scratchB,
                          MatchPointRow& hcpA, MatchPointRow& hcpB, Competition competition);
// Half points of the range, over-average and equals-average bonus rules.
void CalcBonusPoints(League& league, CFixture* fixture, int& bonusA, int& bonusB, Competition competition);
// The winning-all-points rules, into the bonus of the competition being evaluated.
void CalcAllPointsBonus(League& league, CFixture* fixture, const MatchPointRow& pointsA, const MatchPointRow& pointsB,
                        Competition competition);
// The most bonus one side can take in a match from the rules of the competition, in half points.
int GetMaxBonusPoints(const League& league, Competition competition);
// The most points one side can win in a match of the competition, in half points.
int MaxMatchPoints(const League& league, Competition competition);
