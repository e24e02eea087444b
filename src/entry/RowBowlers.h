#pragma once

#include <QString>

class CFixture;
class League;

// The text of one row of a score sheet: the position's game-1 bowler, then each other bowler of its
// games with the games he bowled ("Hamish Hallam, G3 Rufus Rudd"), pacers marked as such ("G2+G3 Pacer
// Pete (pacer)"), in the order of the first game each bowled: the row names whoever the results name.
// Empty when the game-1 bowler is no player of the league.
QString RowBowlersText(const League& league, const CFixture& fixture, int side, int row);
