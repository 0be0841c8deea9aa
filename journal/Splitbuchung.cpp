/*
 * Totals the cost-carrier rows of an invoice, rounding each row's quantity-times-price before it
 * is added, so the sum can differ from rounding the unrounded total.
 */
#include "journal/Splitbuchung.h"

#include "journal/CurrencyRounding.h"

namespace kwm {

Currency TSplitbuchungObjectList::SumSplits() const {
    Currency sum;
    for (const auto& split : *this)
        sum += RoundCurrency(Currency::fromDouble(split->menge * split->ep.toDouble()));
    return sum;
}

}  // namespace kwm
