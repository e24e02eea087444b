#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"

// Builds a league in a document for tests: teams numbered from 1 with their players numbered from 1
// across the league, BYE teams, and fixtures numbered by match within their round.
class LeagueBuilder {
public:
    explicit LeagueBuilder(League& league) : m_League(league) {}

    // Adds `count` teams of `playersPerTeam` players each and makes that the league's shape.
    LeagueBuilder& Teams(int count, int playersPerTeam);
    // Adds a BYE team and counts it in m_NumByeTeams.
    LeagueBuilder& ByeTeam();
    // Adds one fixture; its match number is the next of its round.
    LeagueBuilder& Fixture(BYTE round, BYTE teamA, BYTE teamB);
    // Adds one fixture per pair of team numbers, in that order.
    LeagueBuilder& Round(BYTE round, std::initializer_list<std::pair<BYTE, BYTE>> pairs);
    // Marks a fixture as played by both sides.
    LeagueBuilder& Played(BYTE round, BYTE matchNumber);
    // Puts players, by number, in every game of the positions of one side (0 empties a position).
    LeagueBuilder& Lineup(BYTE round, BYTE matchNumber, int side, std::initializer_list<WORD> players);
    // The score cells of one slot, game 1 first.
    LeagueBuilder& Scores(BYTE round, BYTE matchNumber, int side, int position, std::initializer_list<WORD> scores);

    // ---- Results of one fixture ----
    // Puts each team's members, in roster order, at the positions of its side for every game.
    LeagueBuilder& RosterLineup(BYTE round, BYTE matchNumber);
    // Sets one side's scores (side 0 = A): one list of game scores per position.
    LeagueBuilder& Scores(BYTE round, BYTE matchNumber, int side,
                          std::initializer_list<std::initializer_list<int>> byPosition);

private:
    CFixture& Existing(BYTE round, BYTE matchNumber, const char* what);

    League& m_League;
};

// A bowler of no league, by name and player database id.
CPlayer Bowler(const char* surname, const char* forename, DWORD id = 0);

// The pairings of a round (team A, team B), by match number; a match numbered out of turn fails the test.
using Pairs = std::vector<std::pair<int, int>>;
Pairs RoundPairs(const League& league, int round);
