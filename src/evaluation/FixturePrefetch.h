#pragma once

#include <cstddef>

#include "league/CFixture.h"
#include "platform/ObjectList.h"

// The fixtures lie apart in memory, and a walk of the whole season that does little with each one waits
// on its cells as it comes to them. Such a walk asks for the cells it reads of the fixture a few places
// ahead, so that they are on their way while it works on the one in hand.
namespace FixturePrefetch {

inline constexpr int kAhead = 4;

template <typename T>
void Range(const T& cells) {
    constexpr std::size_t kLine = 64;
    const auto* first = reinterpret_cast<const char*>(&cells);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(first + offset);
}

// The scores of both sides, the averages, the bowlers and the slot flags: what the season's walks over
// results read.
inline void Results(const ObjectList<CFixture>& fixtures, int index) {
    if (index + kAhead >= fixtures.GetCount()) return;
    const CFixture& f = *fixtures[index + kAhead];
    Range(f.m_Score);
    Range(f.m_Average);
    Range(f.m_pPlayer);
    Range(f.m_SlotFlagsA);
    Range(f.m_SlotFlagsB);
}

}  // namespace FixturePrefetch
