#pragma once

#include <array>

#include "league/CFixture.h"
#include "league/Competition.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class League;

// The score sheet's arithmetic, apart from its controls: what one match shows as the sheet stands, worked
// out by the evaluation's own steps on the league and the match being entered. The sheet edits the match in
// place, so the derived cells and the points are written to the fixture as well as given back; the sheet
// shows what is given back.

// What the sheet knows of its match beyond the fixture.
struct MatchBasis {
    // The positions the sheet shows, from 1.
    int positions = 1;
    // Only a match of the handicap competition works the league out as of a side's date.
    bool handicapMatch = false;
    // The dates the sides bowled: when both are set and differ, each side's cells are worked out as of
    // its own date.
    CTime asOfA;
    CTime asOfB;
};

// Both teams' blind-game counts before this match: A handicap, A scratch, B handicap, B scratch. Each
// working-out starts from them and counts the match's blind games on top; a working-out as of a date
// sets them anew.
using BlindGamesBefore = std::array<WORD, 4>;

// One cell of the sheet.
struct MatchCell {
    // The cell has a bowler in that game: the working-out decided it. Other cells take no score.
    bool decided = false;
    // The user types its score; a blind, a non-qualifying or a defaulted cell is closed.
    bool takesScore = false;
    // A blind or vacancy cell, whose score is worked out.
    bool blind = false;
    WORD score = 0;
};

// This match's figures as of its dates, in one competition.
struct MatchFigures {
    static constexpr int kSides = CFixture::kSides;
    static constexpr int kRows = CFixture::kMaxPlayersPerTeam;
    static constexpr int kGames = CFixture::kMaxGames;

    Competition competition = Competition::Scratch;
    std::array<std::array<std::array<MatchCell, kGames>, kRows>, kSides> cells{};  // [side][row][game]
    // The match points of each side, when worked out (MatchFiguresAsOf).
    bool pointsWorkedOut = false;
    std::array<int, kSides> points{};
};

// The teams' blind-game counts as they stand now.
BlindGamesBefore CurrentBlindGames(const League& league, const CFixture& fixture);

// Works the league out as of `date` in the handicap competition, which gives the handicaps, and the
// handicaps of the new bowlers of the sides asked for; the blind-game counts are then those before this
// match as of that date.
void WorkOutAsOf(League& league, CFixture& fixture, const CTime& date, bool sideA, bool sideB,
                 BlindGamesBefore& blindGames);

// The cells of the match in `competition`: blind and vacancy scores and handicaps, the handicaps of the
// other cells, the match's blind games counted on both teams, and which cells take a score.
MatchFigures DeriveMatchCells(League& league, CFixture& fixture, Competition competition, const MatchBasis& basis,
                              BlindGamesBefore& blindGames);

// The match's figures in `competition` as the evaluation will give them: the new bowlers' handicaps,
// the cells derived in that competition, and both sides' match points.
MatchFigures MatchFiguresAsOf(League& league, CFixture& fixture, Competition competition, const MatchBasis& basis,
                              BlindGamesBefore& blindGames);
