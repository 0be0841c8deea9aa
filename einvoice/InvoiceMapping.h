#pragma once

#include <QStringList>

#include "einvoice/EInvoice.h"

namespace kwm {

class TERechnungsjournalItem;
class TPaymentTermObjectList;
class TPaymentWay;

// The payment way the seller asks for: its kind from the payment means code
// (58 SEPA transfer, 30/42 transfer, 59/49 direct debit, ...), the account
// holder (the seller when the file names none), IBAN and BIC.
TPaymentWay PaymentWayOf(const EInvoice& invoice);

// Fills the invoice's journal fields from the e-invoice: supplier document
// number, dates, amounts (negative for a credit note, which becomes the
// document type "Gutschrift"), VAT rows per category and rate, net and open
// amount by the record's rules, currency, description from the first line,
// payment way, cash-discount steps (the supplier's terms when the file has
// none) and the rest of the terms as remark; the due date from the file, else from the terms.
// Totals of the file that do not add up are returned as warnings (and noted in
// the remark); nothing is corrected. Number, supplier and stamps stay as they are.
QStringList MapEInvoice(const EInvoice& invoice, const TPaymentTermObjectList& supplierTerms,
                        TERechnungsjournalItem& item);

}  // namespace kwm
