#pragma once

#include <QString>

#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {

// An XML decimal ("-1234.5", no exponent, no grouping) as an exact amount;
// false for any other text and for more than four significant decimals.
bool ReadXmlAmount(const QString& text, Currency& amount);
// A percentage of the same form.
bool ReadXmlRate(const QString& text, double& rate);
// An e-invoice date: "yyyy-MM-dd" (UBL) or "yyyyMMdd" (CII format 102); 0 when unreadable.
TDateTime ReadXmlDate(const QString& text);

}  // namespace kwm
