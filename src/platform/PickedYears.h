#pragma once

#include <cstdint>

#include "platform/CTime.h"

// The years of the dates a secretary picks: every date picker holds its dates to them, and the league
// reader takes every date in them (and more: see Archive), so no date picked is one a league refuses.
inline constexpr int kFirstPickedYear = 1900;
inline constexpr int kLastPickedYear = 9999;

// A date as a date picker takes it: one before the first picked year becomes that year's first day, one
// after the last picked year that year's last day, each at the time of day it had, as the picker on
// screen holds its dates.
inline CTime WithinPickedYears(const CTime& date) {
    constexpr int kDecember = 12;
    constexpr int kLastDayOfDecember = 31;
    const int year = date.GetYear();
    if (year >= kFirstPickedYear && year <= kLastPickedYear) return date;
    if (year < kFirstPickedYear)
        return CTime(kFirstPickedYear, 1, 1, date.GetHour(), date.GetMinute(), date.GetSecond());
    return CTime(kLastPickedYear, kDecember, kLastDayOfDecember, date.GetHour(), date.GetMinute(), date.GetSecond());
}

// The first and last moments of the picked years in local time, as the pickers hold them.
inline CTime FirstPickedTime() {
    return CTime(kFirstPickedYear, 1, 1, 0, 0, 0);
}
inline CTime LastPickedTime() {
    constexpr int kDecember = 12;
    constexpr int kLastDayOfDecember = 31;
    return CTime(kLastPickedYear, kDecember, kLastDayOfDecember, 23, 59, 59);
}

// The furthest a match is timed past its round's date, which the commands keep in the picked years: the
// later rounds of a night (at most 254 after the first, at most 255 minutes apart) and a squad's delay (at
// most 65,535 minutes), some 91 days in all. The league reader takes match times that far past the last
// picked day.
inline constexpr std::int64_t kFurthestMatchPastItsRound = (std::int64_t{254} * 255 + 65535) * 60;
