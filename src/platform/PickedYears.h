#pragma once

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
