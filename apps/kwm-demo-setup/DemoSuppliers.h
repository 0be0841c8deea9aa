#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "address/CustomerAddress.h"

namespace kwm::demo {

// Every supplier of the demo has an address number with this beginning and this
// address group; the journal configuration asks for both.
inline const QString kSupplierPrefix = QStringLiteral("L");
inline const QString kSupplierGroup = QStringLiteral("LIEFERANT");

// What a supplier sells, which decides the invoice texts and VAT rates.
// Goods and services carry 19 % VAT, reduced-rate goods (food, books) 7 %,
// mixed deliveries both; insurance premiums carry none.
enum class SupplierTrade { Goods, Reduced, Mixed, Services, Insurance };

struct DemoSupplier {
    std::unique_ptr<TCustomerAddress> address;
    SupplierTrade trade = SupplierTrade::Goods;
    QString documentPrefix;  // beginning of the supplier's own invoice numbers
    QString article;         // what the supplier's invoices are for
    int booking = 0;         // index into the cost types and the counter accounts
};

// The demo's suppliers: postal address, contact, bank account (IBAN with its
// check digits) and payment terms, the same on every call.
std::vector<DemoSupplier> DemoSuppliers(TDateTime created);

// The German IBAN of a bank code and account number.
QString GermanIban(const QString& bankCode, const QString& account);

// Writes the suppliers into the address table of `addressDir` when the table
// holds no address yet. Returns the problems met.
QStringList CreateDemoSuppliers(const QString& addressDir,
                                const std::vector<DemoSupplier>& suppliers);

}  // namespace kwm::demo
