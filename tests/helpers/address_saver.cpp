// Another workstation's address book: opens the address folder given as the
// first argument, loads the address given as the second, sets its display text
// to the third and saves it; a fourth argument names the database server
// keeping the addresses. Exit code 0 when saved, 1 when refused (the reason on
// standard error), 2 when the address is missing.
#include <QCoreApplication>
#include <cstdio>

#include "address/AddressBook.h"
#include "address/DBAddressBook.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) return 3;
    auto table = std::make_unique<kwm::TDBAddressBook>();
    table->ServerConnection = arguments.value(4);
    if (!table->Open(arguments.at(1))) return 3;
    const kwm::AddressBook book(std::move(table), QStringLiteral("L"), QStringLiteral("LIEF"),
                                QStringLiteral("BERT"), {});
    kwm::TEditedAddress edited;
    if (!book.Load(arguments.at(2), edited)) return 2;
    edited.address.displaytxt = arguments.at(3);
    const kwm::AddressSaveResult result = book.Save(edited);
    if (!result.saved) std::fprintf(stderr, "%s\n", result.message.toUtf8().constData());
    return result.saved ? 0 : 1;
}
