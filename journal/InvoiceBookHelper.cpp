/*
 * Writes invoices and cross-references into an incoming-invoice journal on disk, each write under
 * an exclusive journal lock. SaveInvoices and RemoveReference first check the folder, then open
 * the journal and take the lock through LockedJournal. They report failures to the protocol and
 * hold the lock for as long as they write. AddMutualReferences only edits invoices in memory and
 * leaves the writing to SaveInvoices.
 */
#include "journal/InvoiceBookHelper.h"

#include <QDir>

#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/JournalDB.h"

namespace kwm {

namespace {

// Adds the reference to `other` unless `invoice` already holds one with its number.
bool addReference(TERechnungsjournalItem& invoice, const TERechnungsjournalItem& other) {
    // References are keyed by invoice number, so a second reference to the same number is never
    // added, even when its fremdbelegnr differs.
    for (const auto& reference : invoice.rgreferenzen)
        if (reference->Key == other.rnr) return false;
    invoice.rgreferenzen.Add(
        std::make_unique<TDoubleString>(TDoubleString{other.rnr, other.fremdbelegnr}));
    return true;
}

void reportMissingFolder(const QString& folder) {
    Protocol(plError, FormatText(Tr("Verzeichnis \"%s\" nicht gefunden."), {folder}));
}

void reportNotSaved(const QString& number) {
    Protocol(plError, FormatText(Tr("Konnte Rechnung \"%s\" nicht speichern."), {number}));
}

// Invoices without a number are neither saved nor reported.
void reportNotSaved(const TERechnungsjournalItemObjectList& invoices) {
    for (const auto& invoice : invoices)
        if (!invoice->rnr.isEmpty()) reportNotSaved(invoice->rnr);
}

// Opens the journal in `journalDir` and takes its lock for `user`; nothing
// (reported) when the journal cannot be opened or the lock was not given.
struct LockedJournal {
    TERechnungsjournalDB db;
    // Declared after db, so the lock object is destroyed before the journal object.
    std::unique_ptr<TDateischutzWF> lock;

    bool open(const QString& journalDir, const QString& user) {
        if (db.Open(journalDir) != 0) return false;
        lock = db.LockJournal(user);
        if (lock) return true;
        Protocol(plError, Tr("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."));
        return false;
    }
};

// Only the first reference with that number is deleted; returning right after Delete keeps the
// loop from going on over the changed list.
bool removeReferenceTo(TERechnungsjournalItem& invoice, const QString& referencedNumber) {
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

}  // namespace

bool TUERGJHelper::AddMutualReferences(TERechnungsjournalItem& current,
                                       TERechnungsjournalItemObjectList& selected) {
    bool changed = false;
    for (const auto& invoice : selected) {
        // The current invoice is skipped when it is among the selection, so it never refers to
        // itself.
        if (invoice->rnr == current.rnr) continue;
        addReference(current, *invoice);
        // changed stands on the right of ||, so addReference runs for every invoice; a new
        // reference in current alone does not count toward the result.
        changed = addReference(*invoice, current) || changed;
    }
    return changed;
}

bool TUERGJHelper::SaveInvoices(const QString& journalDir,
                                TERechnungsjournalItemObjectList& invoices, const QString& user) {
    if (journalDir.isEmpty() || !QDir(journalDir).exists()) {
        reportMissingFolder(journalDir);
        reportNotSaved(invoices);
        return false;
    }
    LockedJournal journal;
    if (!journal.open(journalDir, user)) {
        reportNotSaved(invoices);
        return false;
    }
    bool allSaved = true;
    for (const auto& invoice : invoices) {
        // The loop goes on after a failed save, so every failing invoice is reported; an invoice
        // without a number is skipped and counts as saved.
        if (invoice->rnr.isEmpty() || journal.db.Save(*invoice) == 0) continue;
        reportNotSaved(invoice->rnr);
        allSaved = false;
    }
    return allSaved;
}

bool TUERGJHelper::RemoveReference(const QString& journalDir, const QString& number,
                                   const QString& referencedNumber, const QString& user) {
    if (journalDir.isEmpty() || !QDir(journalDir).exists()) {
        reportMissingFolder(journalDir);
        return false;
    }
    LockedJournal journal;
    if (!journal.open(journalDir, user)) {
        reportNotSaved(number);
        return false;
    }
    TERechnungsjournalItem invoice;
    invoice.rnr = number;
    const int loaded = journal.db.Load(invoice);
    // A Load result of 1 counts as success without writing anything; any other nonzero result
    // fails without a report.
    if (loaded != 0) return loaded == 1;  // an invoice that is gone holds no reference
    // The invoice is written back even when it held no such reference.
    removeReferenceTo(invoice, referencedNumber);
    if (journal.db.Save(invoice) == 0) return true;
    reportNotSaved(invoice.rnr);
    return false;
}

}  // namespace kwm
