#include "book/ProgramStart.h"

#include "book/InvoiceBook.h"
#include "core/Protocol.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "core/UserInterface.h"

namespace kwm {

std::unique_ptr<InvoiceBook> StartInvoiceBook(const QStringList& arguments,
                                              const QString& executableFolder) {
    if (!InitSystem(TInitMode::BinFolder, executableFolder)) return nullptr;
    if (!Login(arguments.value(1), arguments.value(2))) return nullptr;
    const auto wait = ActiveUserInterface().showWait(Tr("Bitte warten..."), false);
    try {
        return InvoiceBook::OpenForLoggedInUser();
    } catch (const std::exception& error) {
        Protocol(plError, Tr("Das Eingangsrechnungsbuch konnte nicht geoeffnet werden."), error);
        return nullptr;
    }
}

}  // namespace kwm
