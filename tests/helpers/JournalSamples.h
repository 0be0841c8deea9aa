/*
 * Builds sample invoices and payments for journal tests, and saves a fresh invoice over a stored
 * one of the same number.
 */
#pragma once

#include <memory>

#include "journal/InvoiceItem.h"
#include "journal/JournalStore.h"

namespace kwm::test {

// A plausible invoice for journal tests.
inline std::unique_ptr<TERechnungsjournalItem> SampleInvoice(
    const QString& number, const QString& supplierKey = {}, const QString& supplierText = {},
    Currency gross = Currency::fromCents(11900)) {
    // The date fields hold day numbers: invoice and service date 46000, due 30 days later,
    // recorded one day after.
    auto item = std::make_unique<TERechnungsjournalItem>();
    item->rnr = number;
    item->rdatum = 46000;
    item->vdatum = 46000;
    item->rfaellig = 46030;
    item->rerfasst = 46001;
    item->at = QStringLiteral("Material");
    item->fremdbelegnr = QStringLiteral("F-") + number;
    item->belegart = QStringLiteral("RE");
    item->gkonto = QStringLiteral("70000");
    item->konto = QStringLiteral("3400");
    item->waehrk = QStringLiteral("EUR");
    item->angelegt = 46001.5;
    item->angelegtvon = QStringLiteral("ANNA");
    item->geaendert = 46001.5;
    item->geaendertvon = QStringLiteral("ANNA");
    item->lieferer.Key = supplierKey;
    item->lieferer.Value = supplierText;
    item->rgbrutto = gross;
    // Net is taken as gross × 100 / 119, with integer truncation. For example, 11900 cents gives
    // 10000 cents.
    item->rgnetto = Currency::fromRaw(gross.raw() * 100 / 119);
    // VAT is the difference, so net plus VAT always equals the gross exactly.
    item->mwstbetraege.AddAmount(19, item->rgnetto, gross - item->rgnetto);
    return item;
}

inline void AddPayment(TERechnungsjournalItem& item, Currency amount, Currency discount = {}) {
    auto payment = std::make_unique<TZahlungsBuchung>();
    payment->fvbetrag = amount;
    payment->skonto = discount;
    payment->buchdatum = 46010;
    item.zahlungen.Add(std::move(payment));
}

// Lets a freshly built `item` replace the stored invoice of its number
// knowingly: it takes over the stored version's revision.
inline void ReplaceStored(JournalStore& journal, TERechnungsjournalItem& item) {
    // The stored version is loaded by number. When one exists, its revision is taken over so Save
    // treats the item as its replacement. When none exists, the item keeps its own revision.
    TERechnungsjournalItem current;
    current.rnr = item.rnr;
    if (journal.Load(current)) item.storedRevision = current.storedRevision;
    journal.Save(item);
}

}  // namespace kwm::test
