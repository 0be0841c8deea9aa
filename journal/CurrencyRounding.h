#pragma once

#include "core/Currency.h"

// The shared currency routines of payments, VAT and payment terms. Where a
// routine computes a floating product or quotient, that value is first turned
// into a currency value (nearest 0.0001, ties to even) and only then rounded.
namespace kwm {

// With keepFourDecimals false: whole cents, half away from zero (2.345 -> 2.35,
// -2.345 -> -2.35, 2.3449 -> 2.34); otherwise unchanged.
Currency RoundCurrency(Currency amount, bool keepFourDecimals = false);
// Multiples of 0.05 by the second decimal digit: 0-2 down, 3-7 to 5, 8-9 up
// (12.32 -> 12.30, 12.33 -> 12.35, 12.38 -> 12.40), away from zero for negatives.
Currency RoundToFiveCents(Currency amount);
// RoundCurrency(gross / (1 + rate / 100)).
Currency NetFromGross(double ratePercent, Currency gross, bool keepFourDecimals = false);
// RoundCurrency(amount - amount / 100 * percent).
Currency ApplyDiscount(double percent, Currency amount, bool keepFourDecimals = false);
// RoundCurrency(amount / 100 * percent): the share of an amount.
Currency PercentOf(Currency amount, double percent);

}  // namespace kwm
