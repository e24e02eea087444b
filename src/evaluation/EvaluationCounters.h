#pragma once

#include <algorithm>

#include "platform/Types.h"

// The season counters and highs of bowlers and teams are 16 bits: they stop at the ends of their range
// rather than wrap round.
namespace EvaluationCounters {

inline constexpr long long kMaxWord = 0xFFFF;

inline void Add(WORD& counter, long long amount) {
    counter = static_cast<WORD>(std::clamp<long long>(counter + amount, 0, kMaxWord));
}

// A high is replaced only by a strictly larger value; TRUE when it was.
inline bool Raise(WORD& high, long long value) {
    if (value <= high) return false;
    high = static_cast<WORD>(std::min(value, kMaxWord));
    return true;
}

// The venue of a high is the one where it was set.
inline void RaiseWithVenue(WORD& high, BYTE& venue, long long value, BYTE venueId) {
    if (Raise(high, value)) venue = venueId;
}

}  // namespace EvaluationCounters
