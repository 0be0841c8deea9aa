#include "einvoice/EInvoice.h"

namespace kwm {

// 389, the self-billed invoice (a "Gutschrift" in the sense of the VAT law), is
// issued by the buyer but remains the supplier's claim: it is an invoice.
bool EInvoice::IsCreditNote() const {
    return creditNoteRoot || typeCode == QLatin1String("381") || typeCode == QLatin1String("396");
}

bool EInvoice::IsSelfBilled() const { return typeCode == QLatin1String("389"); }

}  // namespace kwm
