/*
 * Builds payment proposals from open journal invoices and keeps each proposal's rest and VAT split
 * in step with its edited payment. The list sorts, finds and sums the proposals. ForInvoice takes
 * ownership of the invoice and stores it only after reading everything it needs from it.
 */
#include "journal/ERgZbReferenz.h"

#include <tuple>

namespace kwm {

std::unique_ptr<TERgZbReferenz> TERgZbReferenz::ForInvoice(
    std::unique_ptr<TERechnungsjournalItem> invoice, const TPaymentTerm* discountStep,
    TDateTime today, const QString& user) {
    auto proposal = std::make_unique<TERgZbReferenz>();
    const TERechnungsjournalItem& item = *invoice;
    proposal->rnr = item.rnr;
    proposal->fremdbelegnr = item.fremdbelegnr;
    proposal->beschreibung = item.lieferer.Key + QLatin1Char(' ') + item.at;
    proposal->vdatum = item.vdatum;
    proposal->waehrk = item.waehrk;
    proposal->rgbrutto = item.rgbrutto;
    proposal->bisherBezahlt = item.zahlungen.SumTotal();
    item.zahlungsbedingungen.CopyTo(proposal->zahlungsbedingungen);

    TZahlungsBuchung& payment = proposal->zahlung;
    payment.buchdatum = payment.bvdatum = today;
    payment.user = user;
    // With a step, fvbetrag is what the step makes payable from rgoffen and skonto is the
    // difference, so fvbetrag plus skonto equals rgoffen. Without a step the whole open amount is
    // paid. Either way restOffen starts at zero.
    payment.fvbetrag =
        discountStep ? discountStep->PayableAmount(item.roundcurr, item.rgoffen) : item.rgoffen;
    payment.skonto = discountStep ? item.rgoffen - payment.fvbetrag : Currency();
    proposal->restOffen = item.rgoffen - payment.fvbetrag - payment.skonto;
    payment.DistributeVAT(item.mwstbetraege, item.roundcurr, item.rgbrutto);
    proposal->rechnung = std::move(invoice);
    return proposal;
}

void TERgZbReferenz::PaymentChanged() {
    // Here the rest is derived from rgbrutto, bisherBezahlt and zahlung.Total() rather than
    // rgoffen; the VAT split is redone only while an invoice is held.
    restOffen = rgbrutto - bisherBezahlt - zahlung.Total();
    if (rechnung) zahlung.DistributeVAT(rechnung->mwstbetraege, rechnung->roundcurr, rgbrutto);
}

void TERgZbReferenzObjectList::SortBySupplierAndNumber() {
    SortBy([](const TERgZbReferenz& a, const TERgZbReferenz& b) {
        // A proposal without an invoice sorts under an empty supplier key, ahead of all others,
        // and then by rnr.
        const QString keyA = a.rechnung ? a.rechnung->lieferer.Key : QString();
        const QString keyB = b.rechnung ? b.rechnung->lieferer.Key : QString();
        return std::tie(keyA, a.rnr) < std::tie(keyB, b.rnr);
    });
}

int TERgZbReferenzObjectList::IndexOfNumber(const QString& number) const {
    // Linear search: the first match wins, and -1 is returned when there is none.
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].rnr == number) return i;
    return -1;
}

Currency TERgZbReferenzObjectList::SumPayments() const {
    Currency sum;
    // Only fvbetrag is summed; skonto is left out.
    for (const auto& proposal : *this) sum += proposal->zahlung.fvbetrag;
    return sum;
}

}  // namespace kwm
