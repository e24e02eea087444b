#pragma once

#include <cstdint>
#include <optional>

// The program's one source of "now": the system clock, unless a test (or a scripted run) has fixed it.
// CTime::GetCurrentTime reads it, so every "today" the program shows or stores follows it.
std::int64_t ClockNowSeconds();

// Fixes "now" at the given seconds since 1970 while it lives, and puts the previous clock back.
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(std::int64_t secondsSince1970);
    ~ScopedFixedClock();
    ScopedFixedClock(const ScopedFixedClock&) = delete;
    ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;

private:
    std::optional<std::int64_t> m_Previous;
};
