#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "address/CustomerAddress.h"

namespace kwm {

class TDBAddressBook;
class TPaymentWay;

// An address as the editor holds it: the record and the revision of the row
// it was read from (empty while it was never stored).
struct TEditedAddress {
    TCustomerAddress address;
    QByteArray revision;
    bool IsNew() const { return revision.isEmpty(); }
};

// What a save did; `message` says in German why nothing was written.
struct AddressSaveResult {
    bool saved = false;
    QString message;
};

// The address book of one run: the tenant's address table, the supplier
// numbering of the journal configuration (prefix and group) and the user. It
// checks and writes addresses under the address folder's lock; windows ask it
// and show its answer.
class AddressBook {
public:
    using IbanCheck = std::function<bool(const QString& iban)>;

    AddressBook(std::unique_ptr<TDBAddressBook> table, const QString& supplierPrefix,
                const QString& supplierGroup, const QString& user, IbanCheck ibanCheck);
    ~AddressBook();
    AddressBook(const AddressBook&) = delete;
    AddressBook& operator=(const AddressBook&) = delete;

    // The book of the logged-in user's tenant: its address folder and the
    // supplier numbering of its journal configuration. Nothing when the
    // address table cannot be opened (reported).
    static std::unique_ptr<AddressBook> OpenForLoggedInUser(IbanCheck ibanCheck);

    TDBAddressBook& Table() const { return *table_; }
    const QString& User() const { return user_; }

    // A new address of the supplier group with the next free supplier number.
    void NewAddress(TEditedAddress& edited) const;
    // The next supplier number: the prefix followed by the highest number so far plus one.
    QString NextNumber() const;
    // Reads the stored address; false when there is none.
    bool Load(const QString& id, TEditedAddress& edited) const;
    // Why the payment way cannot be stored (an IBAN failing its check, a BIC
    // of the wrong form); empty when it can.
    QString PaymentWayProblem(const TPaymentWay& way) const;
    // Why the address cannot be stored; empty when it can.
    QString Problem(const TCustomerAddress& address) const;
    // Checks the address, takes the address folder's lock and writes it with
    // the change stamps, IBANs and BICs without blanks. Refused, writing
    // nothing, when another workstation stored the address since it was read,
    // or when a new address's number is taken.
    AddressSaveResult Save(TEditedAddress& edited) const;

private:
    AddressSaveResult write(TEditedAddress& edited) const;

    std::unique_ptr<TDBAddressBook> table_;
    QString supplierPrefix_;
    QString supplierGroup_;
    QString user_;
    IbanCheck ibanCheck_;
};

// A BIC has 8 or 11 characters: four letters of the bank, two of the
// country, two letters or digits of the place and optionally three of the branch.
bool BicFormValid(const QString& bic);

}  // namespace kwm
