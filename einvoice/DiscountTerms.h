#pragma once

#include <QString>

#include "journal/PaymentTerm.h"

namespace kwm {

// The payment terms text of an e-invoice split into the cash-discount steps
// of the XRechnung convention ("#SKONTO#TAGE=14#PROZENT=2.00#", one line per
// step, optionally with "BASISBETRAG=..#") and the remaining lines.
struct DiscountTerms {
    TPaymentTermObjectList steps;
    QString remark;
};

DiscountTerms ReadDiscountTerms(const QString& paymentTerms);

}  // namespace kwm
