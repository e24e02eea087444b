#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Money is kept in whole hundredths of the currency unit, signed 32 bits in the records; sums of many
// amounts are worked out in 64 bits. Every money text of the program is read and written here, so a
// page, a dialog and a report always agree on what an amount looks like.

// What an edit shows in place of text that is no amount.
inline const QString kUnreadableMoney = QStringLiteral("???.??");

// The amount a typed text stands for: blanks around it, an optional sign, whole units, and optionally a
// point or the locale's own decimal mark with at most two digits after it. What FormatMoney shows reads
// back as the same amount in every locale. Grouped digits ("1,234"), a third decimal, any other text or
// an amount beyond the signed 32-bit range of hundredths give nothing.
std::optional<std::int32_t> ParseMoney(const QString& text);

// Sign, whole units, a point and the two digits of the hundredths, the sign and units right-aligned in
// wholeWidth characters: -1250 is "-12.50", -50 "-0.50", 1250 at width 4 "  12.50".
QString FormatMoney(std::int64_t hundredths, int wholeWidth = 0);
