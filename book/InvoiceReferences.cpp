/*
 * Keeps invoice references, keyed by invoice number, free of duplicates and mutual between a
 * current invoice and selected ones.
 */
#include "book/InvoiceReferences.h"

#include "journal/InvoiceItem.h"
#include "journal/InvoiceItemList.h"

namespace kwm {

bool AddReferenceTo(TERechnungsjournalItem& invoice, const QString& number,
                    const QString& documentNumber) {
    // Only the key is compared; an existing reference keeps its old document number.
    for (const auto& reference : invoice.rgreferenzen)
        if (reference->Key == number) return false;
    invoice.rgreferenzen.Add(
        std::make_unique<TDoubleString>(TDoubleString{number, documentNumber}));
    return true;
}

bool AddMutualReferences(TERechnungsjournalItem& current,
                         TERechnungsjournalItemObjectList& selected) {
    bool changed = false;
    for (const auto& invoice : selected) {
        if (invoice->rnr == current.rnr) continue;
        AddReferenceTo(current, invoice->rnr, invoice->fremdbelegnr);
        // Changes to current do not count toward the result, only changes to selected invoices.
        changed = AddReferenceTo(*invoice, current.rnr, current.fremdbelegnr) || changed;
    }
    return changed;
}

bool RemoveReferenceTo(TERechnungsjournalItem& invoice, const QString& referencedNumber) {
    int index = 0;
    for (const auto& reference : invoice.rgreferenzen) {
        if (reference->Key == referencedNumber) {
            // Only the first matching reference is removed; the index counter gives Delete its
            // position.
            invoice.rgreferenzen.Delete(index);
            return true;
        }
        ++index;
    }
    return false;
}

}  // namespace kwm
