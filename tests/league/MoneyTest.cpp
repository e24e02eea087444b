#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "league/Money.h"
#include "support/ScopedLocale.h"

namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> hundredths;
};

TEST(Money, ReadsDigitByDigitUpToTheHundredths) {
    const ParseCase cases[] = {
        {"12.5", 1250},
        {"0.29", 29},  // no binary fraction between the digits and the hundredths
        {"1.15", 115},
        {"-0.5", -50},
        {" 7 ", 700},
        {"+3", 300},
        {".05", 5},
        {"12.", 1200},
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
        {"12.499", std::nullopt},  // a third decimal is a grouped thousand somewhere
        {"1,234.56", std::nullopt},
        {"5,00", std::nullopt},  // not the C locale's mark
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseMoney(QString::fromLatin1(c.text)), c.hundredths) << "text \"" << c.text << '"';
}

// Every locale shows amounts with a point; each reads back what it shows, and the mark its users type.
TEST(Money, WhatIsShownReadsBackAsTheSameAmountInEveryLocale) {
    const std::int32_t amounts[] = {0, 5, 500, 1250, 99999, 123456789, -250};
    for (const char* name : {"C", "en_GB", "de_DE", "fr_FR", "nl_NL", "pl_PL"}) {
        const ScopedLocale locale(QLocale(QString::fromLatin1(name)));
        for (std::int32_t amount : amounts)
            EXPECT_EQ(ParseMoney(FormatMoney(amount)), amount) << name << ' ' << FormatMoney(amount).toStdString();
    }

    const struct {
        const char* locale;
        const char* text;
        std::optional<std::int32_t> hundredths;
    } typed[] = {
        {"de_DE", "5,00", 500},           {"de_DE", "5.00", 500},           {"fr_FR", "5,00", 500},
        {"pl_PL", "-2,5", -250},          {"de_DE", "1.234", std::nullopt}, {"de_DE", "1.234,56", std::nullopt},
        {"en_GB", "1,234", std::nullopt}, {"en_GB", "5,00", std::nullopt},  {"nl_NL", "12,345", std::nullopt},
    };
    for (const auto& c : typed) {
        const ScopedLocale locale(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ParseMoney(QString::fromLatin1(c.text)), c.hundredths) << c.locale << " \"" << c.text << '"';
    }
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
