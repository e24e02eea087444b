#pragma once

#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/LeagueSettings.h"

// Bounds shared by the evaluation's walks over a fixture's slots: whatever a file or a setting holds,
// a walk never leaves the fixture's arrays.
namespace SlotWalk {

inline int OtherSide(int side) {
    return side == CFixture::kSideA ? CFixture::kSideB : CFixture::kSideA;
}
// The games the league plays.
inline int LeagueGames(const LeagueSettings& league) {
    return std::clamp<int>(league.m_GamesPerMatch, 0, CFixture::kMaxGames);
}
// The games of the fixture's own shape.
inline int FixtureGames(const CFixture& fixture) {
    return std::clamp<int>(fixture.m_GamesPerMatch, 0, CFixture::kMaxGames);
}
inline int Positions(const CFixture& fixture) {
    return std::clamp<int>(fixture.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
}
inline bool IsDefaulted(const CFixture& fixture, int side, int game) {
    return (fixture.Defaulted(side) & DefaultedGames::ForGame(game)) != 0;
}
inline bool HasFlag(const CFixture& fixture, int side, int position, DWORD kind, int game) {
    return (fixture.SlotFlags(side, position) & FixtureSlotFlags::ForGame(kind, game)) != 0;
}
inline bool HasFlagInAnyGame(const CFixture& fixture, int side, int position, DWORD kind) {
    return (fixture.SlotFlags(side, position) & FixtureSlotFlags::AllGames(kind)) != 0;
}

// Whether the bowler of the slot's first game bowled each of its first `games` games: usually one bowler
// bowls a position all through, which lets a walk take his games together.
inline bool SameBowlerInEveryGame(const CFixture& fixture, int side, int position, int games) {
    const CPlayer* first = fixture.m_pPlayer[side][0][position];
    bool same = true;
    // A fixed bound lets the compiler lay the few games out in a row.
    for (int g = 1; g < CFixture::kMaxGames; ++g)
        if (g < games) same = same && fixture.m_pPlayer[side][g][position] == first;
    return same;
}

}  // namespace SlotWalk
