#pragma once

#include <QString>
#include <memory>

#include "address/AddressBook.h"
#include "address/DBAddressBook.h"
#include "payments/Iban.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

namespace kwm::test {

// An address book on a fresh address folder (or, with `server` set before
// Reopen, on that database server), numbering suppliers "L" + number in the
// group LIEF, with the IBAN check of the payments.
class AddressBookFixture {
public:
    AddressBookFixture() { Reopen(); }

    void Reopen() {
        book.reset();
        auto table = std::make_unique<TDBAddressBook>();
        table->ServerConnection = server;
        table->Open(folder.path());
        book = std::make_unique<AddressBook>(std::move(table), QStringLiteral("L"),
                                             QStringLiteral("LIEF"), QStringLiteral("ANNA"),
                                             &CheckIBAN);
    }

    // A new supplier with the next number and this display text, saved.
    QString AddSupplier(const QString& display, const QString& town = {},
                        const QString& iban = {}) {
        TEditedAddress edited;
        book->NewAddress(edited);
        edited.address.displaytxt = display;
        auto postal = std::make_unique<TCustomerAnschrift>();
        postal->name1 = display;
        postal->ort = town;
        postal->std = true;
        edited.address.anschriften.Add(std::move(postal));
        if (!iban.isEmpty()) {
            auto way = std::make_unique<TPaymentWay>();
            way->kind = 3;
            way->iban = iban;
            edited.address.zahlungswege.Add(std::move(way));
        }
        const AddressSaveResult result = book->Save(edited);
        EXPECT_TRUE(result.saved) << result.message.toStdString();
        return edited.address.id;
    }

    RecordingUserInterface ui;
    TestFolder folder;
    QString server;
    std::unique_ptr<AddressBook> book;
};

}  // namespace kwm::test
