#pragma once

#include "league/Competition.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class League;

// The whole league worked out from its stored results.

// Season reset, division tables, the standings pass and order of each competition the league runs,
// awards and average busters. The figures depend on the league alone: the competition shown is
// neither read nor changed.
void Evaluate(League& league);
// The figures in force after `round` (0 counts as 1), worked out before a flow shows or enters them:
// the league's current round becomes that round, then the whole league is evaluated.
void EvaluateAsOfRound(League& league, int round);
// Every bowler back to his entering average, every team back to nothing.
void ResetSeasonStatistics(League& league);
// The standings of the competition as they stood just before `cutoff`, for score entry.
void RecalculateAsOfDate(League& league, CTime cutoff, Competition competition);
