#pragma once

#include <QString>
#include <compare>
#include <cstdint>

// A span of seconds between two CTime values.
class CTimeSpan {
public:
    constexpr CTimeSpan() = default;
    constexpr explicit CTimeSpan(std::int64_t seconds) : m_Seconds(seconds) {}
    constexpr CTimeSpan(std::int64_t days, int hours, int minutes, int seconds)
        : m_Seconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    constexpr std::int64_t GetTotalSeconds() const { return m_Seconds; }
    constexpr std::int64_t GetTotalMinutes() const { return m_Seconds / 60; }
    constexpr std::int64_t GetTotalHours() const { return m_Seconds / 3600; }
    constexpr std::int64_t GetDays() const { return m_Seconds / 86400; }

    constexpr auto operator<=>(const CTimeSpan&) const = default;
    constexpr CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(m_Seconds + o.m_Seconds); }
    constexpr CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(m_Seconds - o.m_Seconds); }

private:
    std::int64_t m_Seconds = 0;
};

// A calendar time: signed 64-bit seconds since 1 January 1970 UTC. Broken down and built in local
// time (the C library's, so TZ applies), with daylight saving resolved as the system resolves it.
class CTime {
public:
    // What construction from fields gives when the fields name no time: a year before 1, or fields the
    // system cannot turn into a time or break down again. It is also the documents' "no date".
    static constexpr std::int64_t kInvalidTime = 0;

    constexpr CTime() = default;
    constexpr explicit CTime(std::int64_t seconds) : m_Time(seconds) {}
    // Local time. dst < 0 lets the system decide whether daylight saving is in force; 0 and 1 force it.
    // Out-of-range fields are normalised as mktime does (day 32 of January is 1 February). In the hour
    // that spring skips and the hour autumn repeats, dst < 0 takes whichever instant the system picks.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static CTime GetCurrentTime();

    constexpr std::int64_t GetTime() const { return m_Time; }

    // Local-time fields. A time too far out for the system to break down reads as kInvalidTime does.
    int GetYear() const;
    int GetMonth() const;      // 1..12
    int GetDay() const;        // 1..31
    int GetHour() const;       // 0..23
    int GetMinute() const;     // 0..59
    int GetSecond() const;     // 0..59
    int GetDayOfWeek() const;  // 1 = Sunday .. 7 = Saturday

    // English, locale-independent formatting of %a %A %b %B %d %m %y %Y %H %I %M %S %p and %%.
    // A '#' after the '%' drops leading zeros of a number ("%#d" gives "5"). An unknown conversion
    // and any other character are copied as they stand.
    QString Format(const QString& format) const;

    constexpr auto operator<=>(const CTime&) const = default;
    constexpr CTime operator+(CTimeSpan span) const { return CTime(m_Time + span.GetTotalSeconds()); }
    constexpr CTime operator-(CTimeSpan span) const { return CTime(m_Time - span.GetTotalSeconds()); }
    constexpr CTimeSpan operator-(CTime other) const { return CTimeSpan(m_Time - other.m_Time); }
    CTime& operator+=(CTimeSpan span) {
        m_Time += span.GetTotalSeconds();
        return *this;
    }
    CTime& operator-=(CTimeSpan span) {
        m_Time -= span.GetTotalSeconds();
        return *this;
    }

private:
    std::int64_t m_Time = 0;
};
