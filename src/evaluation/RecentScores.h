#pragma once

#include <vector>

#include "platform/CTime.h"
#include "platform/Types.h"

class League;
struct RecentScoresQuery;

// The best recent scores and the league's game averages, for the reports.

// The best recent scores, one line per player or team: ids and values get query.m_Lines entries.
void CollectRecentPlayerScores(const League& league, const RecentScoresQuery& query, std::vector<WORD>& ids,
                               std::vector<int>& values, BYTE category);
void CollectRecentTeamScores(const League& league, const RecentScoresQuery& query, std::vector<WORD>& ids,
                             std::vector<int>& values);
double GetLeagueGameAverageToDate(const League& league, const CTime& date);
double GetRoundGameAverage(const League& league, int round);
