#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "address/CustomerAddress.h"
#include "einvoice/EInvoice.h"

namespace kwm {

class TDBAdress;

// How the supplier of an e-invoice was found among the addresses.
enum class SupplierFound { No, ByVatId, ByIban, ByName };

// The supplier addresses (the configuration's prefix and group) of one import
// run, searched by the seller's VAT id, then by the IBAN of its payment ways,
// then by its exact name (display text or a postal address's first name line).
class SupplierDirectory {
public:
    // Reads every supplier address of the table; false when the table failed (reported).
    bool Load(TDBAdress& table, const QString& prefix, const QString& group);
    // Takes in an address stored during the run.
    void Add(std::unique_ptr<TCustomerAddress> address);

    struct Match {
        const TCustomerAddress* address = nullptr;
        SupplierFound how = SupplierFound::No;
    };
    Match Find(const EInvoice& invoice) const;

private:
    std::vector<std::unique_ptr<TCustomerAddress>> suppliers_;
};

// A VAT id or IBAN without blanks, upper-cased, for comparing.
QString CompactId(const QString& text);

// A new supplier address from the seller: display text "name, town", the
// standard postal address, VAT id, tax number, the payment way and the
// cash-discount steps of the file. Number and group are left to the address book.
void FillSupplierAddress(const EInvoice& invoice, TCustomerAddress& address);

}  // namespace kwm
