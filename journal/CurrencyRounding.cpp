/*
 * Implements the rounding routines on Currency's raw integer with truncating division, so every
 * rounding decision is an exact integer comparison.
 */
#include "journal/CurrencyRounding.h"

#include <cstdint>
#include <cstdlib>

namespace kwm {

namespace {
constexpr std::int64_t kCent = Currency::Scale / 100;
constexpr std::int64_t kTenCents = Currency::Scale / 10;
}  // namespace

Currency RoundCurrency(Currency amount, bool keepFourDecimals) {
    if (keepFourDecimals) return amount;
    const std::int64_t raw = amount.raw();
    // With four decimals, kCent is 100: raw 23450 (2.345) truncates to 23400, and the remainder 50
    // reaches kCent/2, giving 23500 (2.35).
    std::int64_t cents = raw / kCent * kCent;  // truncated toward zero
    if (std::llabs(raw - cents) >= kCent / 2) cents += raw >= 0 ? kCent : -kCent;
    return Currency::fromRaw(cents);
}

Currency RoundToFiveCents(Currency amount) {
    const std::int64_t raw = amount.raw();
    const std::int64_t tenths = raw / kTenCents * kTenCents;      // truncated toward zero
    // For 12.33 (raw 123300), tenths is 123000 and digit is 3, so the step is half a tenth and the
    // result is 12.35; later decimals are dropped, so 12.329 counts as digit 2 and gives 12.30.
    const std::int64_t digit = std::llabs(raw - tenths) / kCent;  // second decimal, 0..9
    const std::int64_t step = digit <= 2 ? 0 : digit <= 7 ? kTenCents / 2 : kTenCents;
    return Currency::fromRaw(raw >= 0 ? tenths + step : tenths - step);
}

Currency NetFromGross(double ratePercent, Currency gross, bool keepFourDecimals) {
    return RoundCurrency(Currency::fromDouble(gross.toDouble() / (1 + ratePercent / 100)),
                         keepFourDecimals);
}

Currency ApplyDiscount(double percent, Currency amount, bool keepFourDecimals) {
    const double value = amount.toDouble();
    return RoundCurrency(Currency::fromDouble(value - value / 100 * percent), keepFourDecimals);
}

Currency PercentOf(Currency amount, double percent) {
    return RoundCurrency(Currency::fromDouble(amount.toDouble() / 100 * percent));
}

}  // namespace kwm
