/*
 * Sums up a command's per-invoice outcomes. It says whether all of them count as success, and
 * looks up the outcome of one invoice number.
 */
#include "book/BookResult.h"

#include <algorithm>

namespace kwm {

bool BookResult::Succeeded() const {
    // An empty list also counts as success.
    return std::all_of(invoices.begin(), invoices.end(), [](const InvoiceResult& result) {
        return result.outcome == InvoiceOutcome::Stored ||
               result.outcome == InvoiceOutcome::Inserted ||
               result.outcome == InvoiceOutcome::Deleted ||
               result.outcome == InvoiceOutcome::Unchanged;
    });
}

InvoiceOutcome BookResult::OutcomeOf(const QString& number) const {
    for (const InvoiceResult& result : invoices)
        if (result.number.compare(number, Qt::CaseInsensitive) == 0) return result.outcome;
    return InvoiceOutcome::NotFound;
}

}  // namespace kwm
