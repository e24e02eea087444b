#pragma once

#include "league/Competition.h"
#include "platform/Types.h"

class CFixture;
class League;

// Blind and vacancy slots: the score, handicap and average a slot game counts with.

// The score, handicap and average cell of a blind or vacancy slot game (side 0 A, 1 B; position and
// game from 0) in the competition. A non-zero `asDefaultRobot` scores
// the slot as the league's default robot.
int AbsentSlotScore(League& league, const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot,
                    Competition competition);
int AbsentSlotHandicap(League& league, const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot,
                       Competition competition);
int AbsentSlotAverage(League& league, const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot,
                      Competition competition);
