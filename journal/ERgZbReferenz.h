#pragma once

#include <memory>

#include "core/ObjectList.h"
#include "journal/InvoiceItem.h"

namespace kwm {

// A payment proposal for one open invoice: the prepared payment, a copy of the
// invoice's payment terms and the invoice itself, all owned by the proposal.
class TERgZbReferenz {
public:
    QString rnr;
    QString fremdbelegnr;
    QString beschreibung;  // supplier key, a blank and the invoice description
    TDateTime vdatum = 0;
    QString waehrk;
    Currency rgbrutto;
    Currency restOffen;      // what stays open after the prepared payment
    Currency bisherBezahlt;  // sum of the totals of the invoice's bookings
    TZahlungsBuchung zahlung;
    TPaymentTermObjectList zahlungsbedingungen;
    std::unique_ptr<TERechnungsjournalItem> rechnung;

    // Proposes paying the invoice's open amount on `today`: in full, or with
    // `discountStep` the discounted amount plus the discount as cash discount.
    static std::unique_ptr<TERgZbReferenz> ForInvoice(
        std::unique_ptr<TERechnungsjournalItem> invoice, const TPaymentTerm* discountStep,
        TDateTime today, const QString& user);
    // After the payment was edited: the rest and the payment's VAT follow it.
    void PaymentChanged();
};

class TERgZbReferenzObjectList : public TObjectList<TERgZbReferenz> {
public:
    // By the invoice's supplier key, then by invoice number.
    void SortBySupplierAndNumber();
    int IndexOfNumber(const QString& number) const;
    // Sum of the payment amounts of the prepared payments.
    Currency SumPayments() const;
};

}  // namespace kwm
