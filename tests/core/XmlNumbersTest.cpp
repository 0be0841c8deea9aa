/*
 * Checks how XML text becomes float, currency, integer and flag values, and how flags are written
 * back. Numbers use a comma for decimals and a dot for thousands, and text that does not read
 * gives the fallback argument.
 */
#include <gtest/gtest.h>

#include "core/XmlNumbers.h"

using namespace kwm;

namespace {

TEST(XmlNumbers, readsNumbersTolerantly) {
    struct Case {
        const char* text;
        double value;
    };
    // "119.50" reads as 11950 because the dot separates thousands; text that is not one number,
    // like "1,2,3" or "5-3", gives the fallback -7.
    for (const Case c : {Case{"119,5", 119.5}, Case{" 45123,25 ", 45123.25}, Case{"119.50", 11950},
                         Case{"1.234,5", 1234.5}, Case{"-2,5", -2.5}, Case{"19 %", 19},
                         Case{"", -7}, Case{"abc", -7}, Case{"1,2,3", -7}, Case{"5-3", -7}}) {
        EXPECT_DOUBLE_EQ(XmlTextToFloat(QString::fromUtf8(c.text), -7), c.value) << c.text;
    }
}

TEST(XmlNumbers, readsCurrencyToTenThousandths) {
    // raw() counts ten-thousandths: 119,50 is 1195000, and 119.50, read as 11950, is 119500000.
    EXPECT_EQ(XmlTextToCurrency(QStringLiteral("119,50")).raw(), 1195000);
    EXPECT_EQ(XmlTextToCurrency(QStringLiteral("119.50")).raw(), 119500000);
    EXPECT_EQ(XmlTextToCurrency(QStringLiteral("-0,0001")).raw(), -1);
    EXPECT_EQ(XmlTextToCurrency(QStringLiteral("x"), Currency::fromCents(5)).raw(), 500);
    // With no fallback given, a value too large to read yields raw 0.
    EXPECT_EQ(XmlTextToCurrency(QStringLiteral("99999999999999999999")).raw(), 0);
}

TEST(XmlNumbers, readsIntegersOrTheFallback) {
    EXPECT_EQ(XmlTextToInt(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(XmlTextToInt(QStringLiteral("-1")), -1);
    EXPECT_EQ(XmlTextToInt(QStringLiteral("1,5"), -1), -1);
    EXPECT_EQ(XmlTextToInt(QStringLiteral("99999999999"), -1), -1);
    EXPECT_EQ(XmlTextToInt(QString(), 7), 7);
}

TEST(XmlNumbers, readsFlags) {
    struct Case {
        const char* text;
        bool value;
    };
    // Any nonzero number and "true" in any case count as true; everything else is false.
    for (const Case c : {Case{"-1", true}, Case{"0", false}, Case{"2", true}, Case{"true", true},
                         Case{"TrUe", true}, Case{"FALSE", false}, Case{"", false},
                         Case{"ja", false}, Case{"nan", false}}) {
        EXPECT_EQ(XmlTextToBool(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // True is written as -1.
    EXPECT_EQ(XmlBoolText(true), QStringLiteral("-1"));
    EXPECT_EQ(XmlBoolText(false), QStringLiteral("0"));
}

}  // namespace
