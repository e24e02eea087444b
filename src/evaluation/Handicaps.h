#pragma once

#include "platform/Types.h"

class CFixture;
class League;

// Handicaps: from pins over games, and for the new bowlers of a match.

// The handicap of a bowler of that status from his pins over `games`, the games it is for.
int ComputeHandicap(const League& league, WORD pins, WORD games, WORD status);
// Bowlers of the side with no established average get the average and handicap of their games in
// this match, written to them and to the match's cells.
void CalcNewBowlerHandicapsA(League& league, CFixture* fixture);
void CalcNewBowlerHandicapsB(League& league, CFixture* fixture);
