#include "league/Money.h"

#include <limits>

#include "platform/DecimalText.h"

namespace {

constexpr int kCents = 100;
constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int32_t>::min();

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

std::optional<std::int32_t> ParseMoney(const QString& text) {
    // The decimal mark as every decimal edit reads it. "1,234" or "1.234" must never become a thousand
    // times another amount, hence no more than two digits after the mark either.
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
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
        whole = whole * 10 + (s[i].unicode() - '0');
        if (whole * kCents > limit) return std::nullopt;
    }
    std::int64_t cents = 0;
    if (const qsizetype markSize = DecimalMarkAt(s, i)) {
        i += markSize;
        for (int place = 0; place < 2 && i < s.size() && IsDigit(s[i]); ++i, ++place, ++digits)
            cents += (s[i].unicode() - '0') * (place == 0 ? 10 : 1);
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
