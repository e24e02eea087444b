#pragma once

#include "platform/CTime.h"
#include "platform/Types.h"

class League;

// The whole league worked out from its stored results.

// Season reset, division tables, the standings pass and order of each competition the league runs,
// awards and average busters. The competition shown (m_HandicapCompetition) is the same afterwards.
void Evaluate(League& league);
// Every bowler back to his entering average, every team back to nothing.
void ResetSeasonStatistics(League& league);
// The standings of the competition (Competition::Handicap or Scratch) as they stood just before
// `cutoff`, for score entry.
void RecalculateAsOfDate(League& league, CTime cutoff, BOOL competition);
