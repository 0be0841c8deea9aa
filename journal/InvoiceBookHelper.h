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

    // Writes every invoice of `invoices` with a number into the journal in
    // `journalDir` under the journal lock taken for `user`. Every invoice that
    // could not be written is reported, also when the folder is missing or the
    // lock could not be taken. True when all of them were written.
    static bool SaveInvoices(const QString& journalDir, TERechnungsjournalItemObjectList& invoices,
                             const QString& user);
    // Removes from the invoice `number` its reference to `referencedNumber`
    // under the journal lock. False when the invoice could not be written.
    static bool RemoveReference(const QString& journalDir, const QString& number,
                                const QString& referencedNumber, const QString& user);
};

}  // namespace kwm
