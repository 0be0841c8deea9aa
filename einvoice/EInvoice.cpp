#include "einvoice/EInvoice.h"

namespace kwm {

bool EInvoice::IsCreditNote() const {
    // German trade calls a credit "Gutschrift" and sends it as 389 as often as 381
    static const QStringList creditCodes = {QStringLiteral("381"), QStringLiteral("389"),
                                            QStringLiteral("396")};
    return creditNoteRoot || creditCodes.contains(typeCode);
}

}  // namespace kwm
