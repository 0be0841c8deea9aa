#include "book/ProgramStart.h"

#include "book/InvoiceBook.h"
#include "core/Protocol.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "core/UserInterface.h"

namespace kwm {

namespace {

// The tenant and the user are the least the program needs; without them the
// user is shown how to call it.
bool callComplete(const QStringList& arguments) {
    if (arguments.size() >= 3) return true;
    MessageDlg(Tr("Aufruf: KWM00607 <Mandant> <Benutzer> [-SR <Rechnungs-Nr.>]"),
               TMsgDlgType::mtError, Buttons({mbOK}));
    return false;
}

}  // namespace

std::unique_ptr<InvoiceBook> StartInvoiceBook(const QStringList& arguments,
                                              const QString& executableFolder) {
    if (!InitSystem(TInitMode::BinFolder, executableFolder)) return nullptr;
    if (!callComplete(arguments)) return nullptr;
    if (!Login(arguments.value(1), arguments.value(2))) return nullptr;
    const auto wait = ActiveUserInterface().showWait(Tr("Bitte warten..."), false);
    try {
        auto book = InvoiceBook::OpenForLoggedInUser();
        if (!book->Journal().IsOpen()) return nullptr;  // reported by the journal
        return book;
    } catch (const std::exception& error) {
        Protocol(plError, Tr("Das Eingangsrechnungsbuch konnte nicht geoeffnet werden."), error);
        return nullptr;
    }
}

}  // namespace kwm
