#include <gtest/gtest.h>

#include <optional>

#include "league/Money.h"

namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> hundredths;
};

TEST(Money, ReadsDigitByDigitAndDropsWhatLiesPastTheHundredths) {
    const ParseCase cases[] = {
        {"12.5", 1250},
        {"12.499", 1249},  // truncated, never rounded
        {"0.29", 29},      // no binary fraction between the digits and the hundredths
        {"1.15", 115},
        {"-0.5", -50},
        {" 7 ", 700},
        {"+3", 300},
        {".05", 5},
        {"12.", 1200},
        {"1,234.56", 123456},  // the locale's group separator
        {"21474836.47", 2147483647},
        {"-21474836.48", -2147483647 - 1},
        {"21474836.48", std::nullopt},  // one past the largest amount
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseMoney(QString::fromLatin1(c.text)), c.hundredths) << "text \"" << c.text << '"';
}

TEST(Money, FormatsTheSignUnitsAndTwoDigits) {
    EXPECT_EQ(FormatMoney(1250), "12.50");
    EXPECT_EQ(FormatMoney(-1250), "-12.50");
    EXPECT_EQ(FormatMoney(-50), "-0.50");
    EXPECT_EQ(FormatMoney(5), "0.05");
    EXPECT_EQ(FormatMoney(0), "0.00");
    EXPECT_EQ(FormatMoney(-5375, 7), "    -53.75");  // "%7ld" of -53
    EXPECT_EQ(FormatMoney(8450, 8), "      84.50");
    // Sums of a season are wider than one amount.
    EXPECT_EQ(FormatMoney(500000000000LL), "5000000000.00");
    EXPECT_EQ(FormatMoney(-2147483648LL), "-21474836.48");
}

}  // namespace
