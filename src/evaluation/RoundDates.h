#pragma once

#include <vector>

#include "platform/CTime.h"

class League;

// The date on which each round's window opens: entry r (r from 1) for round r, and the entry after the
// last fixture's round 100 days after that round's date. A round without a dated fixture has no entry.
struct RoundDates {
    std::vector<CTime> m_Dates;
    bool m_SeasonComplete = true;  // both sides of every fixture have bowled

    static RoundDates Build(const League& league);
    // The date of an entry, or no date (0) for one outside the list.
    CTime At(int round) const;
};
