#pragma once

#include <QString>
#include <vector>

#include "einvoice/EInvoice.h"

namespace kwm {

struct XmlNode;

// The EN 16931 business terms and groups the import reads. Terms of a group
// are read relative to one element of that group.
enum class Term {
    Number,           // BT-1
    IssueDate,        // BT-2
    TypeCode,         // BT-3
    Currency,         // BT-5
    DueDate,          // BT-9
    PaymentTerms,     // BT-20
    SellerName,       // BT-27
    SellerTradeName,  // BT-28
    SellerVatId,      // BT-31
    SellerTaxNumber,  // BT-32
    SellerStreet,     // BT-35
    SellerCity,       // BT-37
    SellerPostcode,   // BT-38
    SellerCountry,    // BT-40
    BuyerName,        // BT-44
    BuyerStreet,      // BT-50
    BuyerCity,        // BT-52
    BuyerPostcode,    // BT-53
    BuyerCountry,     // BT-55
    PaymentMeans,     // BG-16
    PaymentCode,      // BT-81
    PaymentIban,      // BT-84
    PaymentHolder,    // BT-85
    PaymentBic,       // BT-86
    LinesTotal,       // BT-106
    AllowancesTotal,  // BT-107
    ChargesTotal,     // BT-108
    TaxBasisTotal,    // BT-109
    VatTotal,         // BT-110
    GrossTotal,       // BT-112
    PrepaidTotal,     // BT-113
    PayableTotal,     // BT-115
    VatBreakdown,     // BG-23
    VatTaxable,       // BT-116
    VatAmount,        // BT-117
    VatCategory,      // BT-118
    VatRate,          // BT-119
    Lines,            // BG-25
    LineQuantity,     // BT-129
    LineUnit,         // BT-130
    LineNetAmount,    // BT-131
    LineName,         // BT-153
};

// One row of the term table: the term's EN 16931 identifier and where each
// syntax keeps it, as a path of prefixed element names below the document (or
// group) element. A step may offer alternatives ("a|b") and a condition on an
// attribute ("[@schemeID=VA]") or on a child's text ("[cac:TaxScheme/cbc:ID=VAT]",
// "!=" for any other text); a final "@name" reads an attribute.
struct BusinessTerm {
    Term term;
    const char* id;
    const char* ubl;
    const char* cii;
};

const std::vector<BusinessTerm>& BusinessTerms();

// The elements the term's path names below `context`, in document order.
std::vector<const XmlNode*> TermNodes(const XmlNode& context, EInvoiceSyntax syntax, Term term);
// The text of the first of them (an attribute's value for an "@" path); empty when none.
QString TermText(const XmlNode& context, EInvoiceSyntax syntax, Term term);

}  // namespace kwm
