#pragma once

#include <array>

#include "platform/Types.h"

class CFixture;
class League;

// One position of one side of a match, game by game, as the substitutes dialog edits it: who bowled
// each game (the pacer when the game's Substitute bit is set, else the line-up player), the handicap,
// the score (the pacer's when set), and the game's non-qualifying, blind and substitute marks.
struct SubstituteLine {
    static constexpr int kGames = 4;

    BYTE m_TeamNumber = 0;
    std::array<WORD, kGames> m_PlayerNumber{};
    std::array<int, kGames> m_Handicap{};
    std::array<int, kGames> m_Score{};
    std::array<BOOL, kGames> m_NonQualifying{};
    std::array<BOOL, kGames> m_Blind{};  // carried, never written back
    std::array<BOOL, kGames> m_Substitute{};

    // The line of the position as the fixture holds it.
    static SubstituteLine FromFixture(const CFixture& fixture, int side, int position);
    // Writes a confirmed line back into the position: each game's bowler and score as a pacer or as the
    // position's own, the handicaps and non-qualifying marks of the league's games. A number naming no
    // player of the league leaves that game's bowler as he was. Nothing outside the position changes.
    void WriteTo(League& league, CFixture& fixture, int side, int position) const;
};
