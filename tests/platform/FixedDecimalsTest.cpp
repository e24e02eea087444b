#include <gtest/gtest.h>

#include <QLocale>
#include <cstdio>

#include "platform/FixedDecimals.h"
#include "support/ScopedLocale.h"

namespace {

struct Case {
    double value;
    int width;
    int precision;
    const char* text;
};

// Exact binary ties go to the even digit; values a hair off a tie in binary go the way the hair points.
TEST(FixedDecimals, WritesWhatPrintfWritesTiesIncluded) {
    const Case cases[] = {
        {56.25, 4, 1, "56.2"},   // an exact tie, down to the even 2
        {56.75, 4, 1, "56.8"},   // an exact tie, up to the even 8
        {0.125, 5, 2, " 0.12"},  // exact in binary
        {0.375, 5, 2, " 0.38"},        {62.5, 4, 0, "  62"},   {63.5, 4, 0, "  64"}, {-0.25, 4, 1, "-0.2"},
        {-2.5, 5, 0, "   -2"},         {56.35, 4, 1, "56.4"},  // 56.35000000000000142... in binary
        {1.005, 5, 2, " 1.00"},                                // 1.00499999999999989...
        {0.05, 4, 1, " 0.1"},                                  // 0.05000000000000000277...
        {-0.04, 5, 1, " -0.0"},  // the sign of a negative value that rounds to nothing stays
        {0.0, 5, 2, " 0.00"},          {100.0, 4, 1, "100.0"},  // wider than the width: nothing cut
        {187.0 / 3.0, 6, 2, " 62.33"}, {12.0, 0, 2, "12.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedDecimals(c.value, c.width, c.precision), QString::fromLatin1(c.text))
            << c.value << " as %" << c.width << '.' << c.precision << 'f';
}

// Every quarter and eighth between -100 and 100, the ties among them, against the C library itself
// (the tests run in the C locale, where its decimal mark is a point).
TEST(FixedDecimals, AgreesWithTheCLibraryOnEveryEighth) {
    for (int eighths = -800; eighths <= 800; ++eighths) {
        const double value = eighths / 8.0;
        for (int precision = 0; precision <= 3; ++precision) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%6.*f", precision, value);
            ASSERT_EQ(FixedDecimals(value, 6, precision), QString::fromLatin1(expected))
                << value << " to " << precision << " decimals";
        }
    }
}

TEST(FixedDecimals, ThePointStaysAPointInEveryLocale) {
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FixedDecimals(1234.5, 8, 2), QStringLiteral(" 1234.50"));
}

}  // namespace
