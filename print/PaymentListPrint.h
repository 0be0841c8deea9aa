#pragma once

#include <cstdint>
#include <vector>

#include "print/ListPrintRun.h"

namespace kwm {

class TERgZbReferenz;

// "Zahlungsliste" printed as payment list and remittance advice: one section
// per supplier, payment-way kind and IBAN.
class TPaymentListPrint : public TListPrintRun {
public:
    struct TSupplierSumm {
        QString key;
        QString iban;
        std::uint8_t kind = 0;
        std::vector<const TERgZbReferenz*> entries;  // not owned
    };

    using TListPrintRun::TListPrintRun;

    // Prints the entries ordered by supplier and internal number; an entry
    // without its invoice is reported and left out. The caller's list keeps its order.
    TListPrintResult Run(std::vector<const TERgZbReferenz*> entries);

    static void SortForPrint(std::vector<const TERgZbReferenz*>& entries);
    // The groups in the order they first appear; entries without invoice are left out.
    static std::vector<TSupplierSumm> BuildGroups(
        const std::vector<const TERgZbReferenz*>& entries);

    // Variable 1900: the remittance text of the entry's payment, chosen by the
    // payment-way kind of its invoice.
    static QString RemittanceText(const TERgZbReferenz& entry);
    // The entry's variables: 1900, the prepared payment as booking row 1
    // (1400 to 1445), else the invoice's.
    static bool GetValue(TPrintRequest& request, const TERgZbReferenz& entry);
};

}  // namespace kwm
