/*
 * Tests currency rounding and the German text formats. Currency holds ten-thousandths in an
 * integer, and formatted amounts show two decimals with dot grouping. Number texts for files drop
 * trailing zeros and are read with either decimal separator. Dates count days from 30.12.1899, and
 * FormatText fills printf-like placeholders in order.
 */
#include <gtest/gtest.h>

#include "core/Formats.h"

using namespace kwm;

namespace {

TEST(Currency, FromDoubleRoundsToTenThousandthsTiesToEven) {
    EXPECT_EQ(Currency::fromDouble(1.23455).raw(),
              12346);                                   // not exactly representable: above the tie
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);  // exact tie (after scaling) to even
    // -2.5 scales to exactly -25000, so no rounding takes place.
    EXPECT_EQ(Currency::fromDouble(-2.5).raw(), -25000);
    // NaN becomes raw 0.
    EXPECT_EQ(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()).raw(), 0);
}

TEST(Formats, AmountsInGermanFormat) {
    const struct {
        std::int64_t raw;
        const char* text;
    } cases[] = {{12345600, "1.234,56"},
                 {-12345600, "-1.234,56"},
                 {0, "0,00"},
                 {50, "0,01"},
                 {-50, "-0,01"},
                 {49, "0,00"},
                 {10000000000000, "1.000.000.000,00"}};
    // Raw values are ten-thousandths: 12345600 is 1.234,56. A raw 50 is 0,005 and rounds away from
    // zero to 0,01 (or -0,01), while 49 rounds down to 0,00; this differs from the ties-to-even
    // rounding of fromDouble.
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(Currency::fromRaw(c.raw)), QString::fromLatin1(c.text)) << c.raw;
    EXPECT_EQ(FormatAmountWithCurrency(Currency::fromCents(100), QStringLiteral("EUR")),
              QStringLiteral("1,00 EUR"));
}

TEST(Formats, NumberTextsForFilesRoundTrip) {
    EXPECT_EQ(FloatToText(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(FloatToText(100), QStringLiteral("100"));
    // Raw -1234500 is -123,45. Raw 1000000 is exactly 100 and is written without decimals, while
    // raw 1 keeps all four places as 0,0001.
    EXPECT_EQ(CurrencyToText(Currency::fromRaw(-1234500)), QStringLiteral("-123,45"));
    EXPECT_EQ(CurrencyToText(Currency::fromRaw(1000000)), QStringLiteral("100"));
    EXPECT_EQ(CurrencyToText(Currency::fromRaw(1)), QStringLiteral("0,0001"));
    const struct {
        const char* text;
        double value;
        bool ok;
    } reads[] = {{"12,5", 12.5, true},
                 {" 12.5 ", 12.5, true},
                 {"1.234,56", 1234.56, true},
                 {"1,234.56", 1234.56, true},
                 {"-0,01", -0.01, true},
                 {"abc", -7, false},
                 {"", -7, false},
                 {"1e999", -7, false}};
    // ok starts opposite to the expected result, so both outcomes prove that TextToFloat sets it.
    // On failure the fallback -7 comes back, including for the overflowing "1e999".
    for (const auto& r : reads) {
        bool ok = !r.ok;
        EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(r.text), -7, &ok), r.value) << r.text;
        EXPECT_EQ(ok, r.ok) << r.text;
    }
}

TEST(Formats, DayNumbers) {
    EXPECT_EQ(DayNumberFromDate(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DayNumberFromDate(QDate(2024, 2, 29)), 45351);
    EXPECT_EQ(DateFromDayNumber(45351), QDate(2024, 2, 29));
    EXPECT_FALSE(DateFromDayNumber(0).isValid());
    // The fraction .75 is 18 hours into the day; FormatDateTime shows it and FormatDate drops it.
    EXPECT_EQ(FormatDate(45351.75), QStringLiteral("29.02.2024"));
    EXPECT_EQ(FormatDateTime(45351.75), QStringLiteral("29.02.2024 18:00:00"));
    // Day 0 is not a valid date, so it formats as empty text.
    EXPECT_TRUE(FormatDate(0).isEmpty());
    EXPECT_EQ(ParseDate(QStringLiteral("29.2.2024")), 45351);
    EXPECT_EQ(ParseDate(QStringLiteral("2024-02-29")), 45351);
    // Two-digit years, single-digit parts, ISO order and a bare day number with a fraction all
    // parse. An impossible date or a plain word returns the given default.
    EXPECT_EQ(ParseDate(QStringLiteral("29.02.24")), 45351);
    EXPECT_EQ(ParseDate(QStringLiteral("45351,5")), 45351.5);
    EXPECT_EQ(ParseDate(QStringLiteral("31.02.2024"), -1), -1);
    EXPECT_EQ(ParseDate(QStringLiteral("morgen"), -1), -1);
}

TEST(Formats, PlaceholdersAreFilledInOrder) {
    EXPECT_EQ(FormatText(QStringLiteral("Der Benutzer \"%s\" wurde nicht in \"%s\" gefunden."),
                         {QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("Der Benutzer \"A\" wurde nicht in \"B\" gefunden."));
    EXPECT_EQ(
        FormatText(QStringLiteral("%d%% von %n"), {QStringLiteral("3"), QStringLiteral("1,00")}),
        QStringLiteral("3% von 1,00"));
    // Substituted text is not scanned again, and a placeholder without an argument becomes empty.
    EXPECT_EQ(FormatText(QStringLiteral("%s und %s"), {QStringLiteral("%s")}),
              QStringLiteral("%s und "));
}

}  // namespace
