/*
 * Turns calendar fields into seconds since 1970 and back, and writes a time as English text.
 * Building goes through mktime and keeps the result only if it can be broken down again. Reading
 * goes through BreakDown, which the getters and Format share, so they agree on the fields of one
 * time. Nothing is cached: a getter asks the C library afresh, and both directions depend on the
 * process's local time zone.
 */
#include "platform/CTime.h"

#include <array>
#include <climits>
#include <ctime>
#include <optional>

#include "platform/Clock.h"

// Times before 1970 and after 2038 are everyday dates (birthdays, fixture lists), so a 32-bit time_t
// would not do.
static_assert(sizeof(std::time_t) >= sizeof(std::int64_t), "CTime needs a 64-bit time_t");

namespace {

constexpr int kTmYearBase = 1900;
constexpr int kFirstValidYear = 1;
constexpr int kHoursPerHalfDay = 12;
constexpr int kCenturyYears = 100;

// Indexed straight by tm_wday, which counts from Sunday as 0; the month tables below are indexed
// by tm_mon, which counts from January as 0. The order of the entries therefore matters.
constexpr std::array<const char*, 7> kShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The local breakdown of a time, or nothing when the C library cannot give one or its year does not
// fit an int once 1900 is added back.
std::optional<std::tm> TryBreakDown(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    // The limit is tested by subtraction, since adding 1900 to a tm_year near INT_MAX would itself
    // overflow.
    if (!localtime_r(&time, &fields) || fields.tm_year > INT_MAX - kTmYearBase) return std::nullopt;
    return fields;
}

// Falls back to second 0, which the C library can break down, so the second dereference has a
// value and the getters need no failure path.
std::tm BreakDown(std::int64_t seconds) {
    if (auto fields = TryBreakDown(seconds)) return *fields;
    return *TryBreakDown(CTime::kInvalidTime);
}

// Leaves out the weekday, day of the year and daylight flag: date and clock time are enough to
// recognise the one second this is used for.
bool SameLocalFields(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// Pads to at least two digits: 5 gives "05", or "5" with the zeros dropped. A longer number is not
// cut.
QString Number(int value, bool dropLeadingZeros) {
    if (dropLeadingZeros) return QString::number(value);
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The text of one conversion, or nothing when the conversion is not one we know.
std::optional<QString> Convert(const std::tm& fields, QChar conversion, bool dropLeadingZeros) {
    const int year = fields.tm_year + kTmYearBase;
    // Hours 0 and 12 both read 12 on a 12-hour clock, and 13 reads 1.
    const int hour12 = fields.tm_hour % kHoursPerHalfDay == 0 ? kHoursPerHalfDay : fields.tm_hour % kHoursPerHalfDay;
    switch (conversion.unicode()) {
        case u'a':
            return QString::fromLatin1(kShortDayNames[fields.tm_wday]);
        case u'A':
            return QString::fromLatin1(kDayNames[fields.tm_wday]);
        case u'b':
            return QString::fromLatin1(kShortMonthNames[fields.tm_mon]);
        case u'B':
            return QString::fromLatin1(kMonthNames[fields.tm_mon]);
        case u'd':
            return Number(fields.tm_mday, dropLeadingZeros);
        case u'm':
            return Number(fields.tm_mon + 1, dropLeadingZeros);
        case u'y':
            // Years before 1 come out of a negative remainder; keep the two digits positive.
            return Number((year % kCenturyYears + kCenturyYears) % kCenturyYears, dropLeadingZeros);
        case u'Y':
            return QString::number(year);
        case u'H':
            return Number(fields.tm_hour, dropLeadingZeros);
        case u'I':
            return Number(hour12, dropLeadingZeros);
        case u'M':
            return Number(fields.tm_min, dropLeadingZeros);
        case u'S':
            return Number(fields.tm_sec, dropLeadingZeros);
        case u'p':
            return fields.tm_hour < kHoursPerHalfDay ? QStringLiteral("AM") : QStringLiteral("PM");
        case u'%':
            return QStringLiteral("%");
        default:
            return std::nullopt;
    }
}

}  // namespace

// The time starts as kInvalidTime and is replaced only by the last statement, so an early return
// leaves it invalid.
CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) : m_Time(kInvalidTime) {
    // month - 1 must not overflow either.
    if (year < kFirstValidYear || month == INT_MIN) return;
    std::tm fields{};
    fields.tm_year = year - kTmYearBase;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = dst < 0 ? -1 : (dst > 0 ? 1 : 0);
    // mktime also rewrites the fields in normal form, which the comparison below needs: day 32 of
    // January comes back as tm_mon 1, tm_mday 1.
    const std::time_t result = std::mktime(&fields);

    // mktime's failure value is also one second before 1970: it is a real result only when mktime's
    // normalised fields are that second's own.
    const auto check = TryBreakDown(result);
    if (!check) return;
    if (result == static_cast<std::time_t>(-1) && !SameLocalFields(fields, *check)) return;
    m_Time = result;
}

CTime CTime::GetCurrentTime() {
    return CTime(ClockNowSeconds());
}

int CTime::GetYear() const {
    return BreakDown(m_Time).tm_year + kTmYearBase;
}
int CTime::GetMonth() const {
    return BreakDown(m_Time).tm_mon + 1;
}
int CTime::GetDay() const {
    return BreakDown(m_Time).tm_mday;
}
int CTime::GetHour() const {
    return BreakDown(m_Time).tm_hour;
}
int CTime::GetMinute() const {
    return BreakDown(m_Time).tm_min;
}
int CTime::GetSecond() const {
    return BreakDown(m_Time).tm_sec;
}
int CTime::GetDayOfWeek() const {
    return BreakDown(m_Time).tm_wday + 1;
}

QString CTime::Format(const QString& format) const {
    const std::tm fields = BreakDown(m_Time);
    QString out;
    out.reserve(format.size());
    qsizetype i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            out += format[i++];
            continue;
        }
        // i stays on the '%' while next moves past an optional '#' to the conversion letter, so an
        // unknown conversion can still be copied from its start.
        qsizetype next = i + 1;
        const bool dropLeadingZeros = next < format.size() && format[next] == u'#';
        if (dropLeadingZeros) ++next;
        // A "%" or "%#" at the very end has no letter to convert, so it is copied and the loop
        // ends.
        if (next >= format.size()) {
            out += format.mid(i);
            break;
        }
        if (auto text = Convert(fields, format[next], dropLeadingZeros)) {
            out += *text;
        } else {
            // For "%#q" at the start, next is 2 and the length is 2 - 0 + 1 = 3, so all three
            // characters are kept.
            out += format.mid(i, next - i + 1);
        }
        i = next + 1;
    }
    return out;
}
