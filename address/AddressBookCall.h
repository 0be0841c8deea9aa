#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kwm {

class AddressBook;
class TCustomerAddress;

// The command line of the address book:
// KWM00207 <tenant> <user> [-SA <number>] [-ONE -GA -TEMP <exchange file>].
// With -TEMP it is a chooser that hands the chosen address over in the
// exchange file; -SA opens (or, in the chooser, looks for) that address.
struct AddressBookCall {
    QString tenant;
    QString user;
    QString showKey;       // -SA
    QString exchangeFile;  // -TEMP; empty outside the chooser

    // `arguments` without the program itself.
    static AddressBookCall Parse(const QStringList& arguments);
    bool Selection() const { return !exchangeFile.isEmpty(); }
};

// Start-up of the address book from the program in `executableFolder` with
// its command line (program, tenant, user, ...): the folders and language, the
// call, the login, then the tenant's address book. Nothing when the program
// must end (the user was told why).
std::unique_ptr<AddressBook> StartAddressBook(const QStringList& arguments,
                                              const QString& executableFolder,
                                              std::function<bool(const QString&)> ibanCheck);

// Why nothing may be written to the exchange file: it must be a file directly
// in `privateDir`, the user's private temporary folder. Empty when it may.
QString ExchangeFileProblem(const QString& exchangeFile, const QString& privateDir);
// Writes the address as a list of one address in the full form, as a whole or
// not at all; the German failure, empty when written.
QString WriteExchangeFile(const QString& exchangeFile, TCustomerAddress& address);

}  // namespace kwm
