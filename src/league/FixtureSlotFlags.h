#pragma once

#include "platform/Types.h"

// One DWORD per fixture slot (side and position). Each kind has four bits, one per game: the value of
// a kind is its game-1 bit, and the bit of game g (0 to 3) is that value shifted left by g.
namespace FixtureSlotFlags {
constexpr DWORD NonQualifying = 0x10;  // absent or incomplete: the score cell is locked
constexpr DWORD Blind = 0x100;         // score and handicap come from the blind-score or robot rules
constexpr DWORD ExcludeFromHighs = 0x1000;
constexpr DWORD Substitute = 0x10000;                // the substitute's number and score are in the substitute arrays
constexpr DWORD NotCounted = NonQualifying | Blind;  // what most totals test to skip a game

constexpr int kGames = 4;
// The bits of `kind` for game g (0 to 3).
constexpr DWORD ForGame(DWORD kind, int game) {
    return kind << game;
}
// The bits of `kind` for all four games.
constexpr DWORD AllGames(DWORD kind) {
    return kind * 0xF;
}
}  // namespace FixtureSlotFlags

// One byte per fixture side: the games the side defaulted, game 1 in the highest of the four bits.
namespace DefaultedGames {
constexpr BYTE Game1 = 0x08;
constexpr BYTE Game2 = 0x04;
constexpr BYTE Game3 = 0x02;
constexpr BYTE Game4 = 0x01;
constexpr BYTE All = 0x0F;

// The bit of game g (0 to 3).
constexpr BYTE ForGame(int game) {
    return static_cast<BYTE>(Game1 >> game);
}
}  // namespace DefaultedGames
