#pragma once

#include <array>
#include <functional>
#include <vector>

class CPlayer;
class ShownLeague;

// How the player tables put a ranked list into rows of up to three columns.

inline constexpr int kMaxRankedColumns = 3;

// The list runs down the first column, then the second, then the third; the first columns take what
// does not divide evenly. length[c] entries of column c start at entry start[c] of the list.
struct RankedColumns {
    std::array<int, kMaxRankedColumns> length{};
    std::array<int, kMaxRankedColumns> start{};
};
RankedColumns SplitIntoColumns(int count, int columns);

// For rank positions 1 up to the number of players, the first player holding that position, when
// `listed` takes it.
std::vector<CPlayer*> PlayersInRankOrder(const ShownLeague& shown, const std::function<bool(const CPlayer&)>& listed);
