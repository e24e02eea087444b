#pragma once

#include <QString>
#include <optional>

// Every decimal number a person types (an average, points, an amount) is read by one rule: the program
// shows a point in every locale, so a point is always the decimal mark, and the locale's own mark (a
// comma in many) is taken too, as that is what its users type. Group separators are not: in one locale
// or another each of them is a decimal mark.

// The length of the decimal mark at text[i]: 1 for a point, the mark's length for the locale's own, 0
// when there is none.
qsizetype DecimalMarkAt(const QString& text, qsizetype i);

// The number the text starts with: blanks, an optional sign, digits with an optional decimal mark, at
// least one digit. end, when given, gets where the number ends. Nothing when the text starts otherwise.
std::optional<double> ReadLeadingDecimal(const QString& text, qsizetype* end = nullptr);

// The text as one number, with nothing but blanks after it; nothing for any other text.
std::optional<double> ReadDecimal(const QString& text);
