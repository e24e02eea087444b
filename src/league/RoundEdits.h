#pragma once

#include "league/Competition.h"
#include "platform/Types.h"

class CFixture;
class League;

// Edits of whole rounds: the fixtures that hold results, position rounds inserted and removed, dates.

// A side marked played, a score entered or a points adjustment.
BOOL FixtureHoldsResults(const CFixture& fixture);
// The fixtures of rounds first to last that hold results.
int CountFixturesWithResults(const League& league, int firstRound, int lastRound);
// The last round with a fixture holding results; 0 when none has any.
int LastRoundWithResults(const League& league);
// Marks each round-date block that holds a scratch or handicap position round.
void MarkPositionRounds(League& league);
// Removes every fixture of the round and the manual awards issued in it; later rounds move one
// round earlier, fixtures and awards alike. The round-date list is the caller's.
void RemoveRoundFixtures(League& league, int round);
// Inserts a position round of (teams + 1) / 2 matches, bowled for the competition, at the round,
// moving that round and later ones, fixtures and awards alike, one round later. The round-date list is
// the caller's.
void InsertPositionRound(League& league, int round, Competition competition);
// Dates every fixture from the round-date block holding its round; a fixture no block covers keeps
// its due date. A side still to bowl, or bowled on the old due date, follows the new one.
void RedateFixtures(League& league);
