#pragma once

#include <utility>
#include <vector>

#include "core/Currency.h"
#include "print/ListPrintRun.h"

namespace kwm {

class TERechnungsjournalItem;

// "Offene Verbindlichkeiten" printed: one section per supplier with its open
// invoices and what is to pay on the discount check date.
class TOpenListPrint : public TListPrintRun {
public:
    struct TSupplierSumm {
        QString key;
        QString currency;  // of the supplier's first invoice
        Currency payable;  // the amounts to pay, after an applying discount
        std::vector<std::pair<double, Currency>> discounts;  // per percentage
        Currency gross;
    };

    using TListPrintRun::TListPrintRun;

    // Prints the invoices, ordered by supplier and then document number or
    // invoice date; the caller's list is left in its order.
    TListPrintResult Run(std::vector<const TERechnungsjournalItem*> invoices, TDateTime checkDate);

    static void SortForPrint(std::vector<const TERechnungsjournalItem*>& invoices, bool byDate);
    // The sums per supplier key, in the order the suppliers first appear.
    static std::vector<TSupplierSumm> BuildSums(
        const std::vector<const TERechnungsjournalItem*>& invoices, TDateTime checkDate);
    // The section variables "$1062000$" to "$1062002$" of a supplier's sums.
    static void SetSumVariables(TPrintVariables& variables, const TSupplierSumm& sums);
};

}  // namespace kwm
