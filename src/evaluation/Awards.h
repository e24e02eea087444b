#pragma once

#include <memory>

#include "platform/Types.h"

class CAwardData;
class CPlayer;
class League;

// The awards: evaluated award results, prize positions under the multiple-prize rules, average busters.

// Rebuilds every evaluated award of rounds 1 to lastRound; manual awards stay.
void EvaluateAwards(League& league, int lastRound);
// Takes the award into m_AwardResults (or the work list) in its order; among equals the newest first.
CAwardData* InsertAwardData(League& league, std::unique_ptr<CAwardData> award);
CAwardData* InsertAwardDataWork(League& league, std::unique_ptr<CAwardData> award);
// High game and series prize positions of players and teams, under the multiple-prize rules.
void ComputeAwardPositions(League& league);
void ComputeAverageBusterPoints(League& league);
// The number of current-round places handed out; 100 when the 101st was.
int RankAverageBuster(League& league);
