/*
 * Sorting, lookup and totals over a list of incoming invoices. The sorts hand SortBy a strict
 * less-than. The sums read the stored rgoffen instead of recomputing it, so UpdateOpenAmount must
 * have run on each item for the totals to be current.
 */
#include "journal/InvoiceItemList.h"

#include <tuple>

namespace kwm {

void TERechnungsjournalItemObjectList::SortBySupplierAndDocNo() {
    SortBy([](const TERechnungsjournalItem& a, const TERechnungsjournalItem& b) {
        // std::tie compares the supplier key first, and the document number only between invoices
        // of the same supplier.
        return std::tie(a.lieferer.Key, a.fremdbelegnr) < std::tie(b.lieferer.Key, b.fremdbelegnr);
    });
}

void TERechnungsjournalItemObjectList::SortBySupplierAndDate() {
    SortBy([](const TERechnungsjournalItem& a, const TERechnungsjournalItem& b) {
        return std::tie(a.lieferer.Key, a.rdatum) < std::tie(b.lieferer.Key, b.rdatum);
    });
}

void TERechnungsjournalItemObjectList::SortByNumber() {
    SortBy([](const TERechnungsjournalItem& a, const TERechnungsjournalItem& b) {
        return a.rnr < b.rnr;
    });
}

int TERechnungsjournalItemObjectList::IndexOfNumber(const QString& number) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].rnr == number) return i;
    // The comparison is exact, so "er1" does not find "ER1".
    return -1;
}

Currency TERechnungsjournalItemObjectList::SumOpen() const {
    Currency sum;
    for (const auto& item : *this) sum += item->rgoffen;
    return sum;
}

Currency TERechnungsjournalItemObjectList::SumPayableAt(TDateTime date) const {
    Currency sum;
    for (const auto& item : *this) {
        const TPaymentTerm* step = item->zahlungsbedingungen.SelectForDate(date, item->vdatum);
        // An invoice with no term step for that date counts with its whole open amount.
        sum += step ? step->PayableAmount(item->roundcurr, item->rgoffen) : item->rgoffen;
    }
    return sum;
}

}  // namespace kwm
