#pragma once

#include "league/Competition.h"
#include "platform/Types.h"

class CPlayer;
class League;

// Rankings for the reports: each hands out positions (m_RankPosition) and returns how many of them a report
// may list. `competition` is the competition whose figures rank; `gamesIn`, where a ranking has it, the
// competition whose games a player needs at least minGames of.
int RankPlayersByName(League& league);
int RankPlayersByHighSeries(League& league, Competition competition, int count);
int RankPlayersByHighGame(League& league, Competition competition, int count);
int RankPlayersByMostImproved(League& league, Competition gamesIn, int count, WORD groupMask, int minGames,
                              BYTE category);
int RankPlayersByAwardCount(League& league, WORD awardId, WORD groupMask, int count);
int RankPlayersByGamesOverAverage(League& league, Competition competition, int count, WORD groupMask, int minGames,
                                  BYTE category);
int RankPlayersByWins(League& league, Competition competition, int count, WORD groupMask, int minGames, BYTE category,
                      BOOL percentage);
int RankPlayersByAverage(League& league, Competition competition, Competition gamesIn, int count, WORD groupMask,
                         int minGames, BYTE category);
int RankPlayersByAverageGain(League& league, Competition competition, int count);
// The highest score as game n (0 to 3) of a match.
int RankPlayersByHighGameNumber(League& league, int game, Competition competition, Competition gamesIn, int count,
                                WORD groupMask, int minGames, BYTE category);
int CountActivePlayers(const League& league);
// The player holding a prize position; `group` is a PlayerStatus group mask (4, 2, 1, 7) or 255 for
// everyone, any other value looks at the plain positions. Resigned players are never returned.
CPlayer* FindPlayerAtSeriesPosition(const League& league, Competition competition, int position, int group,
                                    int category);
CPlayer* FindPlayerAtGamePosition(const League& league, Competition competition, int position, int group, int category);
// Report positions of every team (m_ReportPosition); the averages are kept in m_AverageH, m_AverageS.
void RankTeamsByAverage(League& league, Competition competition);
void RankTeamsByPinfall(League& league, Competition competition);
// The current round counted from the start of the current split.
int GetRoundInSplit(const League& league);
