#pragma once

#include <QString>

// A figure as C's printf writes it with "%<width>.<precision>f": rounded to the nearest of the exact
// binary value, an exact tie to the even digit (56.25 to one decimal is 56.2, 0.125 to two is 0.12), a
// point for the decimal mark whatever the locale, and blanks before it up to the width.
//
// Qt's own formatting (QString::number, QString::arg, and QString::asprintf, which does not call the C
// library) rounds a tie away from zero, and the C library's own printf writes the locale's mark once the
// program has taken the user's locale: neither is used for a figure shown with a C format.
QString FixedDecimals(double value, int width, int precision);
