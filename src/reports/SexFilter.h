#pragma once

#include <array>

#include "league/PlayerStatus.h"
#include "platform/Types.h"

// The SexFilter setting of the report items: 0 male, 1 female, 2 junior, 3 all.
inline constexpr int kSexFilterAll = 3;

// The PlayerStatus bits of the bowlers a SexFilter value lists; a value past the table lists all three.
inline WORD SexFilterMask(int filter) {
    constexpr std::array<WORD, 4> kMasks = {PlayerStatus::Male, PlayerStatus::Female, PlayerStatus::Junior,
                                            PlayerStatus::CategoryMask};
    return filter >= 0 && filter < static_cast<int>(kMasks.size()) ? kMasks[static_cast<std::size_t>(filter)]
                                                                   : PlayerStatus::CategoryMask;
}
