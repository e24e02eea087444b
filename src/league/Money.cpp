#include "league/Money.h"

#include <QLocale>
#include <limits>

namespace {

constexpr int kCents = 100;
constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int32_t>::min();

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

std::optional<std::int32_t> ParseMoney(const QString& text) {
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    // The magnitude may reach one past the largest positive amount, the smallest negative one.
    const std::int64_t limit = negative ? -kSmallest : kLargest;
    std::int64_t whole = 0;
    int digits = 0;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            whole = whole * 10 + (s[i].unicode() - '0');
            if (whole * kCents > limit) return std::nullopt;
            ++digits;
        } else if (!group.isEmpty() && digits > 0 && s.mid(i, group.size()) == group && group != point) {
            i += group.size() - 1;
        } else {
            break;
        }
    }
    std::int64_t cents = 0;
    if (i < s.size() && s.mid(i, point.size()) == point) {
        i += point.size();
        int place = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++place) {
            ++digits;
            if (place == 0) cents += (s[i].unicode() - '0') * 10;
            if (place == 1) cents += s[i].unicode() - '0';
        }
    }
    if (digits == 0 || i != s.size()) return std::nullopt;
    const std::int64_t magnitude = whole * kCents + cents;
    if (magnitude > limit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

QString FormatMoney(std::int64_t hundredths, int wholeWidth) {
    const bool negative = hundredths < 0;
    // Built from the magnitude so that the sign of an amount under one unit is never lost.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths) : hundredths;
    QString units = QString::number(magnitude / kCents);
    if (negative) units.prepend(QLatin1Char('-'));
    return QStringLiteral("%1.%2")
        .arg(units, wholeWidth)
        .arg(static_cast<unsigned>(magnitude % kCents), 2, 10, QLatin1Char('0'));
}
