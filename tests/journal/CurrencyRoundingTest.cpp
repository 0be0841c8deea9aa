/*
 * Tests rounding of Currency values to cents and to five cents. Also tests the net, discount and
 * percent helpers, which work through floating point. Expected values are written as decimal texts
 * and parsed exactly, so no double enters the comparison.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "journal/CurrencyRounding.h"

using namespace kwm;

namespace {

Currency money(const char* text) {
    // "12.345" -> ten-thousandths, exactly
    const QString t = QString::fromLatin1(text);
    // The sign is taken off before splitting. "-0.005" thus parses as 0 and 50 and is then negated
    // to -50. Reading the sign with the integer part would lose it for any value between -1 and 0.
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QStringList parts = t.mid(negative ? 1 : 0).split(QLatin1Char('.'));
    std::int64_t raw = parts[0].toLongLong() * Currency::Scale;
    // The fraction is padded on the right to four digits, so "2.3" adds 3000 and "2.345" adds
    // 3450.
    if (parts.size() > 1) raw += parts[1].leftJustified(4, QLatin1Char('0')).toLongLong();
    return Currency::fromRaw(negative ? -raw : raw);
}

struct RoundCase {
    const char* in;
    const char* cents;
    const char* fiveCents;
};

TEST(CurrencyRounding, roundsToCentsAndToFiveCents) {
    // Halves round away from zero, so 2.345 gives 2.35 and -0.005 gives -0.01. The five-cent
    // column matches cutting to whole cents first: 12.3299 gives 12.30 and 100.025 gives 100.00,
    // although cent rounding gives 12.33 and 100.03.
    const RoundCase cases[] = {{"2.345", "2.35", "2.35"},
                               {"-2.345", "-2.35", "-2.35"},
                               {"2.3449", "2.34", "2.35"},
                               {"2.3450", "2.35", "2.35"},
                               {"0.005", "0.01", "0"},
                               {"-0.005", "-0.01", "0"},
                               {"0.0049", "0", "0"},
                               {"12.32", "12.32", "12.30"},
                               {"12.33", "12.33", "12.35"},
                               {"12.37", "12.37", "12.35"},
                               {"12.38", "12.38", "12.40"},
                               {"-12.38", "-12.38", "-12.40"},
                               {"12.3299", "12.33", "12.30"},
                               {"12.99", "12.99", "13.00"},
                               {"-12.33", "-12.33", "-12.35"},
                               {"-0.0001", "0", "0"},
                               {"0", "0", "0"},
                               {"98.03", "98.03", "98.05"},
                               {"100.025", "100.03", "100.00"}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundCurrency(money(c.in)).raw(), money(c.cents).raw()) << c.in;
        // With the second argument true, every input comes back with its raw value unchanged.
        EXPECT_EQ(RoundCurrency(money(c.in), true).raw(), money(c.in).raw()) << c.in;
        EXPECT_EQ(RoundToFiveCents(money(c.in)).raw(), money(c.fiveCents).raw()) << c.in;
    }
}

TEST(CurrencyRounding, netFromGrossAndDiscountRoundTheirFloatingIntermediates) {
    struct Case {
        double rate;
        const char* amount;
        const char* net;
        double percent;
        const char* discounted;
    };
    // Net is the amount divided by 1 plus rate/100, to cents: 119 at 19 percent gives 100. The
    // discounted value is the amount less the percent: 116.62 × 0.98 = 114.2876, which becomes
    // 114.29.
    const Case cases[] = {
        {19, "119", "100", 2, "116.62"},
        {19, "116.62", "98", 2, "114.29"},
        {7, "10", "9.35", 3, "9.70"},
        {19, "10", "8.40", 2, "9.80"},
        {3, "0.99", "0.96", 3, "0.96"},
        {0, "-5.555", "-5.56", 0, "-5.56"},
        {2, "100", "98.04", 2, "98"},
        {19, "-119", "-100", 2, "-116.62"},
        {2.5, "0.50", "0.49", 2.5, "0.49"},
        // 1.15 - 0.115 lies just below 1.035 in floating point; four decimals first make it 1.035
        {15, "1.15", "1", 10, "1.04"}};
    for (const Case& c : cases) {
        // The row's amount feeds both helpers; only the rate and the percent differ between the
        // two calls.
        EXPECT_EQ(NetFromGross(c.rate, money(c.amount)).raw(), money(c.net).raw()) << c.amount;
        EXPECT_EQ(ApplyDiscount(c.percent, money(c.amount)).raw(), money(c.discounted).raw())
            << c.amount;
    }
    // 10 / 1.19 = 8.403361..., kept to four decimals ties-to-even
    EXPECT_EQ(NetFromGross(19, money("10"), true).raw(), 84034);
    // 10 × 52.6548…% = 5.2654…, which rounds to 5.27.
    EXPECT_EQ(PercentOf(money("10"), 52.65486725663717).raw(), money("5.27").raw());
}

}  // namespace
