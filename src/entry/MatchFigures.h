#pragma once

#include <array>

#include "league/CFixture.h"
#include "league/Competition.h"
#include "platform/Types.h"

// What a score sheet shows of its match, worked out by the evaluation's own steps (EnteredMatch).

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
    // The match points of each side, when worked out (EnteredMatch::WritePoints).
    bool pointsWorkedOut = false;
    std::array<int, kSides> points{};
};
