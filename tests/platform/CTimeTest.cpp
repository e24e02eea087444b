// Local times here are in the zone the test main pins: GMT in winter, BST (UTC+1) from 01:00 UTC on the
// last Sunday of March to 01:00 UTC on the last Sunday of October. Expected seconds were worked out
// from the UTC calendar by hand, not by the C library under test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLocale>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/CTime.h"

namespace {

// Members stand in the order of CTime's constructor arguments, so a braced row reads from year
// down to second. Months count from 1. Nothing checks a range, because some tests fill it with
// values such as month 13 or day 0.
struct LocalFields {
    int year, month, day, hour, minute, second;
};

// The checks are EXPECTs, so one wrong field does not hide the rest, and a failure shows at once
// whether the date, the hour or both are off.
void ExpectFields(const CTime& time, const LocalFields& f) {
    EXPECT_EQ(time.GetYear(), f.year);
    EXPECT_EQ(time.GetMonth(), f.month);
    EXPECT_EQ(time.GetDay(), f.day);
    EXPECT_EQ(time.GetHour(), f.hour);
    EXPECT_EQ(time.GetMinute(), f.minute);
    EXPECT_EQ(time.GetSecond(), f.second);
}

// The default flag of -1 lets the system decide between winter and summer time; 0 forces winter
// time and a positive value forces summer time.
CTime Make(const LocalFields& f, int dst = -1) {
    return CTime(f.year, f.month, f.day, f.hour, f.minute, f.second, dst);
}

TEST(CTimeTest, KnownInstantsBreakDownAndBuildBothWays) {
    struct Case {
        LocalFields local;
        // Signed and 64 bits wide, because the rows run from year 1 (-62135596800) to year 3000
        // (32535215999), both outside the 32-bit range.
        std::int64_t utcSeconds;
        // Counts from 1 for Sunday: 31 March 2024, a Sunday, is 1, and 1 January 1970, a Thursday,
        // is 5.
        int dayOfWeek;
    };
    const std::vector<Case> cases = {
        {{2024, 1, 15, 12, 34, 56}, 1705322096, 2},    // winter: local is UTC
        {{2024, 7, 1, 12, 0, 0}, 1719831600, 2},       // summer: 11:00 UTC
        {{2000, 2, 29, 0, 0, 0}, 951782400, 3},        // leap day
        {{1970, 1, 1, 0, 0, 0}, 0, 5},                 //
        {{1969, 12, 31, 23, 59, 59}, -1, 4},           // also mktime's failure value
        {{1950, 1, 15, 12, 0, 0}, -629899200, 1},      //
        {{1900, 1, 1, 0, 0, 0}, -2208988800, 2},       //
        {{1, 1, 1, 0, 0, 0}, -62135596800, 2},         // first valid year
        {{2038, 1, 19, 3, 14, 8}, 2147483648, 3},      // one second past 32-bit time
        {{2100, 7, 4, 12, 0, 0}, 4118382000, 1},       // summer time far ahead
        {{3000, 12, 31, 23, 59, 59}, 32535215999, 4},  //
        {{2024, 3, 31, 0, 59, 59}, 1711846799, 1},     // last second of winter time
        {{2024, 3, 31, 2, 0, 0}, 1711846800, 1},       // first second of summer time
        {{2024, 10, 27, 0, 59, 59}, 1729987199, 1},    // summer time, the evening before
        {{2024, 10, 27, 2, 0, 0}, 1729994400, 1},      // winter time again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utcSeconds);
        const CTime fromSeconds(c.utcSeconds);
        ExpectFields(fromSeconds, c.local);
        EXPECT_EQ(fromSeconds.GetDayOfWeek(), c.dayOfWeek);
        // The way back from fields to seconds has one right answer for each row, because no row
        // lies in the skipped or the repeated hour. A new row there would need an explicit flag or
        // a set of allowed results.
        EXPECT_EQ(Make(c.local).GetTime(), c.utcSeconds);
    }
}

TEST(CTimeTest, DaylightSavingFlagChoosesTheOffsetInGapOverlapAndOrdinaryTimes) {
    struct Case {
        const char* what;
        LocalFields local;
        int dst;
        std::vector<std::int64_t> allowed;  // more than one where the system may pick
    };
    // Clocks jump from 01:00 to 02:00 on this day, so no clock ever shows 01:30. The instant
    // depends entirely on the offset used to read it.
    const LocalFields springGap{2024, 3, 31, 1, 30, 0};
    // Clocks go back from 02:00 to 01:00 on this day, so 01:30 comes round twice, 3600 seconds
    // apart.
    const LocalFields autumnRepeat{2024, 10, 27, 1, 30, 0};
    // Read with no offset, 01:30 is half an hour after the change at 1711846800: 1711846800 +
    // 1800. By then summer time is running, so it reads back as 02:30.
    const std::int64_t gapAsWinter = 1711848600;     // 01:30 UTC
    // Read with the one-hour summer offset, the same fields fall half an hour before the change:
    // 1711846800 - 1800.
    const std::int64_t gapAsSummer = 1711845000;     // 00:30 UTC
    const std::int64_t repeatAsSummer = 1729989000;  // 00:30 UTC, the first 01:30
    const std::int64_t repeatAsWinter = 1729992600;  // 01:30 UTC, the second 01:30
    // A forced flag holds even where the calendar disagrees. Noon on 1 July is 1719831600 in
    // summer time; forced to winter time it becomes 1719835200, an hour later. Noon on 15 January
    // forced to summer time becomes an hour earlier.
    const std::vector<Case> cases = {
        {"gap, winter forced", springGap, 0, {gapAsWinter}},
        {"gap, summer forced", springGap, 1, {gapAsSummer}},
        {"gap, system decides", springGap, -1, {gapAsWinter, gapAsSummer}},
        {"repeat, winter forced", autumnRepeat, 0, {repeatAsWinter}},
        {"repeat, summer forced", autumnRepeat, 1, {repeatAsSummer}},
        {"repeat, system decides", autumnRepeat, -1, {repeatAsWinter, repeatAsSummer}},
        {"summer noon read as winter", {2024, 7, 1, 12, 0, 0}, 0, {1719835200}},
        {"winter noon read as summer", {2024, 1, 15, 12, 0, 0}, 1, {1705316400}},
        {"any positive flag forces summer", {2024, 1, 15, 12, 0, 0}, 7, {1705316400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With one allowed value this is a plain equality. The two rows with flag -1 list both
        // instants, since either is a valid reading.
        EXPECT_THAT(Make(c.local, c.dst).GetTime(), ::testing::AnyOfArray(c.allowed));
    }
    // Either instant of the repeated hour reads back as 01:30.
    ExpectFields(Make(autumnRepeat, -1), autumnRepeat);
    ExpectFields(CTime(repeatAsSummer), autumnRepeat);
    ExpectFields(CTime(gapAsWinter), {2024, 3, 31, 2, 30, 0});
}

TEST(CTimeTest, OutOfRangeFieldsNormalise) {
    struct Case {
        LocalFields given;
        LocalFields expected;
    };
    // A field that is too large or too small carries into the next one up, across several levels
    // if need be. Minute -1 on 1 January 2024 borrows from hour, day, month and year and gives
    // 23:59 on 31 December 2023. Day 0 of March is the last day of February, the 29th in a leap
    // year.
    const std::vector<Case> cases = {
        {{2024, 1, 32, 0, 0, 0}, {2024, 2, 1, 0, 0, 0}},    {{2024, 3, 0, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
        {{2024, 13, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}},    {{2024, 0, 1, 0, 0, 0}, {2023, 12, 1, 0, 0, 0}},
        {{2024, 1, 1, 24, 0, 0}, {2024, 1, 2, 0, 0, 0}},    {{2024, 1, 1, 0, -1, 0}, {2023, 12, 31, 23, 59, 0}},
        {{2024, 6, 30, 23, 59, 60}, {2024, 7, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.year << "-" << c.given.month << "-" << c.given.day);
        ExpectFields(Make(c.given), c.expected);
    }
}

TEST(CTimeTest, FieldsThatNameNoTimeGiveTheInvalidTime) {
    // Month 0 and day 0 carry and are accepted, but a year below 1 is refused, whether given
    // directly or reached by carrying. INT_MIN months lead back some 179 million years, far before
    // year 1. INT_MAX days push the year past the largest int even from month 12.
    const std::vector<LocalFields> cases = {
        {0, 6, 1, 0, 0, 0},               // no year 0
        {-5, 6, 1, 0, 0, 0},              //
        {INT_MAX, 13, 1, 0, 0, 0},        // year overflows when the month carries
        {INT_MAX, 12, INT_MAX, 0, 0, 0},  //
        {2024, INT_MIN, 1, 0, 0, 0},      //
    };
    for (const LocalFields& f : cases) {
        SCOPED_TRACE(testing::Message() << f.year << "-" << f.month << "-" << f.day);
        EXPECT_EQ(Make(f).GetTime(), CTime::kInvalidTime);
    }
}

TEST(CTimeTest, TimeTooFarOutToBreakDownReadsAsTheInvalidTime) {
    // Either extreme is about 292 billion years from 1970, more than an int year can hold. The
    // getters and Format must fall back to the same date, so both are checked.
    for (std::int64_t seconds : {INT64_MAX, INT64_MIN}) {
        const CTime time(seconds);
        ExpectFields(time, {1970, 1, 1, 0, 0, 0});
        EXPECT_EQ(time.Format(QStringLiteral("%a %d %b %Y")), QStringLiteral("Thu 01 Jan 1970"));
    }
}

TEST(CTimeTest, FormatConvertsEverySpecifier) {
    // Day, month, hour, minute and second are all below ten, so a padding zero shows in each of
    // them, as does its removal by the # flag.
    const CTime morning(2024, 7, 5, 9, 5, 3);  // a Friday in summer time
    struct Case {
        const char* format;
        const char* expected;
    };
    // Conversions are taken from left to right, so in "%%d" the first two characters become one
    // percent sign and the d is plain text. A lone % or %# at the end has nothing to convert and
    // is kept.
    const std::vector<Case> cases = {
        {"%a|%A|%b|%B", "Fri|Friday|Jul|July"},
        {"%d|%m|%y|%Y", "05|07|24|2024"},
        {"%H|%I|%M|%S|%p", "09|09|05|03|AM"},
        {"%#d|%#m|%#y|%#H|%#I|%#M|%#S", "5|7|24|9|9|5|3"},
        {"%#a %#Y %#p", "Fri 2024 AM"},  // the flag leaves words and full years alone
        {"%a %d %b %Y %I:%M %p", "Fri 05 Jul 2024 09:05 AM"},
        {"%A, %B %#d, %Y", "Friday, July 5, 2024"},
        {"100%% sure", "100% sure"},
        {"%%d", "%d"},
        {"%q %E %#q", "%q %E %#q"},  // unknown conversions stay as written
        {"ends with %", "ends with %"},
        {"ends with %#", "ends with %#"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(morning.Format(QString::fromUtf8(c.format)), QString::fromUtf8(c.expected));
    }
    // Text around a conversion must pass through unchanged. The euro sign is outside Latin-1, so a
    // detour through that encoding would lose it.
    EXPECT_EQ(morning.Format(QStringLiteral("Zeit \u00fc\u20ac %H")), QStringLiteral("Zeit \u00fc\u20ac 09"));
}

TEST(CTimeTest, FormatTwelveHourClockAroundMidnightAndNoon) {
    struct Case {
        int hour, minute;
        const char* expected;
    };
    // The twelve-hour value is the hour modulo 12, with 0 shown as 12: hour 0 gives 12 AM, hour 12
    // gives 12 PM and hour 13 gives 01 PM. The rows at 0:59 and 12:30 show that minutes play no
    // part.
    const std::vector<Case> cases = {
        {0, 0, "00 12 AM 12"},  {0, 59, "00 12 AM 12"},  {1, 0, "01 01 AM 1"},  {11, 59, "11 11 AM 11"},
        {12, 0, "12 12 PM 12"}, {12, 30, "12 12 PM 12"}, {13, 0, "13 01 PM 1"}, {23, 59, "23 11 PM 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        EXPECT_EQ(CTime(2024, 1, 15, c.hour, c.minute, 0).Format(QStringLiteral("%H %I %p %#I")),
                  QString::fromLatin1(c.expected));
    }
}

TEST(CTimeTest, FormatNamesEveryDayAndMonthInEnglish) {
    // Another default locale must not leak into the names.
    const QLocale previous;
    // The default locale belongs to the whole process, so it must be put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure and so still reach that line.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const char* const days[] = {"Sun Sunday",   "Mon Monday", "Tue Tuesday", "Wed Wednesday",
                                "Thu Thursday", "Fri Friday", "Sat Saturday"};
    for (int i = 0; i < 7; ++i) {
        const CTime day(2024, 7, 7 + i, 12, 0, 0);  // 7 July 2024 was a Sunday
        EXPECT_EQ(day.GetDayOfWeek(), i + 1);
        EXPECT_EQ(day.Format(QStringLiteral("%a %A")), QString::fromLatin1(days[i]));
    }
    const char* const months[] = {"Jan January",   "Feb February", "Mar March",    "Apr April",
                                  "May May",       "Jun June",     "Jul July",     "Aug August",
                                  "Sep September", "Oct October",  "Nov November", "Dec December"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(CTime(2024, i + 1, 15, 12, 0, 0).Format(QStringLiteral("%b %B")), QString::fromLatin1(months[i]));
    }
    QLocale::setDefault(previous);
}

TEST(CTimeTest, FormatTwoDigitYear) {
    struct Case {
        int year;
        const char* expected;
    };
    // The two digits are the year modulo 100, so 2000 and 2100 both give 00. The # flag shortens
    // that to a single 0, not to nothing, and %Y does not pad year 1.
    const std::vector<Case> cases = {
        {2000, "00 0 2000"}, {2005, "05 5 2005"}, {1999, "99 99 1999"}, {1, "01 1 1"}, {2100, "00 0 2100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(CTime(c.year, 6, 1, 0, 0, 0).Format(QStringLiteral("%y %#y %Y")), QString::fromLatin1(c.expected));
    }
}

TEST(CTimeTest, SpanArithmeticCountsElapsedSeconds) {
    const CTime start(2024, 1, 15, 12, 0, 0);
    // A span's arguments are days, hours, minutes and seconds: 12:00:00 plus 1 day and 2:03:04 is
    // 14:03:04 on the next day.
    ExpectFields(start + CTimeSpan(1, 2, 3, 4), {2024, 1, 16, 14, 3, 4});
    ExpectFields(start - CTimeSpan(15, 0, 0, 0), {2023, 12, 31, 12, 0, 0});

    // Half a year spans the spring change: one hour fewer than 182 whole days.
    const CTimeSpan halfYear = CTime(2024, 7, 15, 12, 0, 0) - start;
    EXPECT_EQ(halfYear.GetTotalSeconds(), 182LL * 86400 - 3600);
    EXPECT_EQ(halfYear.GetTotalHours(), 182 * 24 - 1);
    // 4367 hours are 181 days and 23 hours, and the unfinished day is dropped.
    EXPECT_EQ(halfYear.GetDays(), 181);
    EXPECT_EQ(start + halfYear, CTime(2024, 7, 15, 12, 0, 0));

    // A day of elapsed time over the spring change moves the local clock by 25 hours.
    ExpectFields(CTime(2024, 3, 30, 12, 0, 0) + CTimeSpan(1, 0, 0, 0), {2024, 3, 31, 13, 0, 0});

    const CTimeSpan backwards = start - CTime(2024, 1, 17, 0, 0, 0);
    EXPECT_EQ(backwards.GetTotalSeconds(), -(36LL * 3600));
    // Minus 36 hours is minus one and a half days; the count is cut towards zero, giving -1 and
    // not -2.
    EXPECT_EQ(backwards.GetDays(), -1);
    EXPECT_LT(backwards, CTimeSpan());
    // A single argument means seconds: -30 + 60 = 30.
    EXPECT_EQ(CTimeSpan(0, 0, 0, -30) + CTimeSpan(0, 0, 1, 0), CTimeSpan(30));
    // Span parts may exceed their usual range: 90 minutes are 5400 seconds, and 3600 - 5400 =
    // -1800.
    EXPECT_EQ(CTimeSpan(0, 1, 0, 0) - CTimeSpan(0, 0, 90, 0), CTimeSpan(-1800));

    CTime moving = start;
    moving += CTimeSpan(0, 0, 90, 0);
    EXPECT_GT(moving, start);
    ExpectFields(moving, {2024, 1, 15, 13, 30, 0});
    moving -= CTimeSpan(0, 0, 90, 0);
    EXPECT_EQ(moving, start);
}

}  // namespace
