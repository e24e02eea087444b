#pragma once

#include "platform/Types.h"

class CPlayer;
class League;

// Rankings for the reports: each hands out positions (m_RankPosition) and returns how many of them a report may list.

// Each hands out positions (m_RankPosition) and returns how many of them a report may list.
int RankPlayersByName(League& league);
int RankPlayersByHighSeriesScratch(League& league, int count);
int RankPlayersByHighSeriesHcap(League& league, int count);
int RankPlayersByHighGameScratch(League& league, int count);
int RankPlayersByHighGameHcap(League& league, int count);
int RankPlayersByMostImproved(League& league, int count, WORD groupMask, int minGames, BYTE category);
int RankPlayersByAwardCount(League& league, WORD awardId, WORD groupMask, int count);
int RankPlayersByGamesOverAverage(League& league, BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
int RankPlayersByWinsScratch(League& league, int count, WORD groupMask, int minGames, BYTE category, BOOL percentage);
int RankPlayersByWinsHcap(League& league, int count, WORD groupMask, int minGames, BYTE category, BOOL percentage);
int RankPlayersByAverage(League& league, BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
int RankPlayersByAverageGain(League& league, BOOL hcp, int count);
int RankPlayersByHighGame1(League& league, BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
int RankPlayersByHighGame2(League& league, BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
int RankPlayersByHighGame3(League& league, BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
int RankPlayersByHighGame4(League& league, BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
int CountActivePlayers(const League& league);
// The player holding a prize position; `group` is a PlayerStatus group mask (4, 2, 1, 7) or 255 for
// everyone, any other value looks at the plain positions. Resigned players are never returned.
CPlayer* FindPlayerAtSeriesScratchPosition(const League& league, int position, int group, int category);
CPlayer* FindPlayerAtSeriesHcapPosition(const League& league, int position, int group, int category);
CPlayer* FindPlayerAtGameScratchPosition(const League& league, int position, int group, int category);
CPlayer* FindPlayerAtGameHcapPosition(const League& league, int position, int group, int category);
// Report positions of every team (m_ReportPosition); the averages are kept in m_AverageH, m_AverageS.
void RankTeamsByHcapAverage(League& league);
void RankTeamsByScratchAverage(League& league);
void RankTeamsByScratchPinfall(League& league);
void RankTeamsByHcapPinfall(League& league);
// The current round counted from the start of the current split.
int GetRoundInSplit(const League& league);
