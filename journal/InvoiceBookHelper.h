#pragma once

#include "journal/InvoiceItem.h"
#include "journal/InvoiceItemList.h"
#include "journal/SiblingPrograms.h"

namespace kwm {

// The incoming-invoice book itself as a sibling program: showing an invoice in
// another instance, and writing back-references into other invoices.
struct TUERGJHelper : TSiblingProgramHelper<6> {
    // Makes the references between `current` and each selected invoice mutual:
    // each side gets the other's number with its supplier document number,
    // unless it already refers to it. Returns whether a selected invoice changed
    // (those must then be saved with SaveInvoices).
    static bool AddMutualReferences(TERechnungsjournalItem& current,
                                    TERechnungsjournalItemObjectList& selected);
};

}  // namespace kwm
