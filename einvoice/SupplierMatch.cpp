/*
 * Keeps the supplier addresses of one import run in memory and matches an e-invoice's seller
 * against them in three passes: VAT id, then IBAN, then exact name. Each pass takes the first
 * address, in load-and-add order, that passes its test. Load fills the list from the address
 * table, and Add appends addresses stored later in the run so that Find sees them too. CompactId
 * normalises identifiers on both sides of each comparison, and FillSupplierAddress builds a new
 * address from the invoice's seller, of the kind Add takes in.
 */
#include "einvoice/SupplierMatch.h"

#include <QStringList>

#include "address/DBAdress.h"
#include "einvoice/DiscountTerms.h"
#include "einvoice/InvoiceMapping.h"

namespace kwm {

// Only blanks are removed and letters upper-cased, so "de 123 456 789" becomes "DE123456789";
// dashes, tabs and other separators stay in.
QString CompactId(const QString& text) {
    QString compact = text.toUpper();
    compact.remove(QLatin1Char(' '));
    return compact;
}

bool SupplierDirectory::Load(TDBAdress& table, const QString& prefix, const QString& group) {
    QStringList ids;
    // A nonzero result from IdentifierList counts as failure and returns before any address is
    // read.
    if (table.IdentifierList(prefix, group, ids) != 0) return false;
    for (const QString& id : ids) {
        auto address = std::make_unique<TCustomerAddress>();
        // An address that fails to load is skipped without failing the whole load.
        if (table.LoadAddress(id, *address)) suppliers_.push_back(std::move(address));
    }
    return true;
}

void SupplierDirectory::Add(std::unique_ptr<TCustomerAddress> address) {
    suppliers_.push_back(std::move(address));
}

namespace {

// The IBAN passed in is already compacted; each stored IBAN is compacted here, so blanks or letter
// case in the address book do not prevent a match.
bool hasIban(const TCustomerAddress& address, const QString& iban) {
    for (const auto& way : address.zahlungswege)
        if (CompactId(way->iban) == iban) return true;
    return false;
}

// The comparison is exact and case-sensitive after trimming, against displaytxt and the name1 of
// every postal address.
bool hasName(const TCustomerAddress& address, const QString& name) {
    if (address.displaytxt.trimmed() == name) return true;
    for (const auto& postal : address.anschriften)
        if (postal->name1.trimmed() == name) return true;
    return false;
}

}  // namespace

SupplierDirectory::Match SupplierDirectory::Find(const EInvoice& invoice) const {
    const QString vatId = CompactId(invoice.seller.vatId);
    const QString iban = CompactId(invoice.payment.iban);
    const QString name = invoice.seller.name.trimmed();
    // Returns the first address in list order that passes the test, so among duplicates the
    // earliest one loaded wins; an empty Match has a null address and SupplierFound::No.
    const auto first = [&](SupplierFound how, auto&& test) -> Match {
        for (const auto& address : suppliers_)
            if (test(*address)) return {address.get(), how};
        return {};
    };
    // Each pass runs only when its key is non-empty, so an invoice without a VAT id never matches
    // an address whose ustidnr is empty too; a pass that finds nothing falls through to the next.
    if (!vatId.isEmpty())
        if (Match m =
                first(SupplierFound::ByVatId,
                      [&](const TCustomerAddress& a) { return CompactId(a.ustidnr) == vatId; });
            m.address)
            return m;
    if (!iban.isEmpty())
        if (Match m = first(SupplierFound::ByIban,
                            [&](const TCustomerAddress& a) { return hasIban(a, iban); });
            m.address)
            return m;
    if (name.isEmpty()) return {};
    return first(SupplierFound::ByName,
                 [&](const TCustomerAddress& a) { return hasName(a, name); });
}

// displaytxt becomes "name, city" only when a city is given (e.g. "Muster GmbH, Berlin"), else the
// bare name. A payment way is added only when PaymentWayOf gives a nonzero kind, and the steps
// read from paymentTerms are copied into zahlungsbedingungen.
void FillSupplierAddress(const EInvoice& invoice, TCustomerAddress& address) {
    const EInvoiceParty& seller = invoice.seller;
    address.displaytxt =
        seller.city.isEmpty() ? seller.name : seller.name + QStringLiteral(", ") + seller.city;
    auto postal = std::make_unique<TCustomerAnschrift>();
    postal->name1 = seller.name;
    postal->strasse = seller.street;
    postal->plz = seller.postcode;
    postal->ort = seller.city;
    postal->land = seller.country;
    postal->std = true;
    address.anschriften.Add(std::move(postal));
    address.ustidnr = seller.vatId;
    address.stnr = seller.taxNumber;
    const TPaymentWay way = PaymentWayOf(invoice);
    if (way.kind != 0) address.zahlungswege.Add(std::make_unique<TPaymentWay>(way));
    ReadDiscountTerms(invoice.paymentTerms).steps.CopyTo(address.zahlungsbedingungen);
}

}  // namespace kwm
