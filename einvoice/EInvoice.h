#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {

// The seller or the buyer of an e-invoice.
struct EInvoiceParty {
    QString name;
    QString street;
    QString postcode;
    QString city;
    QString country;
    QString vatId;      // seller: BT-31
    QString taxNumber;  // seller: BT-32
};

// One row of the VAT breakdown: category and rate with the taxable amount and the VAT.
struct EInvoiceVat {
    QString category;
    double rate = 0;
    Currency taxable;
    Currency vat;
};

struct EInvoiceLine {
    QString name;
    QString quantity;  // as written, with its unit
    Currency netAmount;
};

// How the seller wants to be paid (the first payment means of the file).
struct EInvoicePayment {
    QString code;  // UNTDID 4461, 58 = SEPA credit transfer
    QString iban;
    QString bic;
    QString holder;
};

// The totals as the file states them; `present` tells which were given.
struct EInvoiceTotals {
    Currency lines;       // BT-106
    Currency allowances;  // BT-107
    Currency charges;     // BT-108
    Currency taxBasis;    // BT-109
    Currency vat;         // BT-110
    Currency gross;       // BT-112
    Currency prepaid;     // BT-113
    Currency payable;     // BT-115
    bool vatGiven = false;
};

enum class EInvoiceSyntax { Ubl, Cii };

// An electronic invoice as read from its XML, amounts as written in the file
// (a credit note's amounts are positive here).
struct EInvoice {
    EInvoiceSyntax syntax = EInvoiceSyntax::Ubl;
    bool creditNoteRoot = false;  // UBL CreditNote
    QString number;               // BT-1
    TDateTime issueDate = 0;      // BT-2
    QString typeCode;             // BT-3
    QString currency;             // BT-5
    TDateTime dueDate = 0;        // BT-9
    QString paymentTerms;         // BT-20, lines joined by "\n"
    EInvoiceParty seller;
    EInvoiceParty buyer;
    EInvoicePayment payment;
    EInvoiceTotals totals;
    std::vector<EInvoiceVat> vatRows;
    std::vector<EInvoiceLine> lines;

    // A credit note: UBL CreditNote or type 381 or 396 (booked with negative amounts).
    bool IsCreditNote() const;
    // A self-billed invoice (type 389): issued by the buyer, booked as an invoice.
    bool IsSelfBilled() const;
};

}  // namespace kwm
