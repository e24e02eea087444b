#pragma once

#include <array>

#include "platform/CTime.h"

// How often the league meets: the index the user picks in "Set Fixture List".
enum RoundInterval { kWeekly = 0, kFortnightly = 1, kEveryFourWeeks = 2 };

// Days between league nights, by RoundInterval.
inline constexpr std::array<int, 3> kRoundIntervalDays{7, 14, 28};

// The season the user chose: how many rounds, how often, from when, and how many rounds a night.
struct ScheduleChoice {
    int rounds = 0;
    int frequency = kWeekly;  // RoundInterval
    CTime start;              // date and local time of round 1
    int roundsPerDate = 1;    // 0 counts as 1
};
