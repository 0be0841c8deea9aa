#include "book/InvoiceReferences.h"

#include "journal/InvoiceItem.h"
#include "journal/InvoiceItemList.h"

namespace kwm {

namespace {

// Adds the reference to `other` unless `invoice` already holds one with its number.
bool addReference(TERechnungsjournalItem& invoice, const TERechnungsjournalItem& other) {
    for (const auto& reference : invoice.rgreferenzen)
        if (reference->Key == other.rnr) return false;
    invoice.rgreferenzen.Add(
        std::make_unique<TDoubleString>(TDoubleString{other.rnr, other.fremdbelegnr}));
    return true;
}

}  // namespace

bool AddMutualReferences(TERechnungsjournalItem& current,
                         TERechnungsjournalItemObjectList& selected) {
    bool changed = false;
    for (const auto& invoice : selected) {
        if (invoice->rnr == current.rnr) continue;
        addReference(current, *invoice);
        changed = addReference(*invoice, current) || changed;
    }
    return changed;
}

bool RemoveReferenceTo(TERechnungsjournalItem& invoice, const QString& referencedNumber) {
    int index = 0;
    for (const auto& reference : invoice.rgreferenzen) {
        if (reference->Key == referencedNumber) {
            invoice.rgreferenzen.Delete(index);
            return true;
        }
        ++index;
    }
    return false;
}

}  // namespace kwm
