#include "platform/FixedDecimals.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The widest figure: DBL_MAX has 309 digits before the point; the precisions asked for are a few digits.
constexpr int kMostPrecision = 20;
constexpr std::size_t kBufferSize = 1 + 309 + 1 + kMostPrecision;

}  // namespace

QString FixedDecimals(double value, int width, int precision) {
    std::array<char, kBufferSize> buffer{};
    // In fixed notation std::to_chars writes the correctly rounded digits, an exact tie to even, as printf
    // does (and "inf", "nan" as it does), bound to no locale.
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                      std::clamp(precision, 0, kMostPrecision));
    const QString text = QString::fromLatin1(buffer.data(), static_cast<qsizetype>(written.ptr - buffer.data()));
    return text.rightJustified(width, QLatin1Char(' '));
}
