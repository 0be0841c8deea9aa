/*
 * Imports a file or folder without windows, reporting each file on standard output and the overall
 * outcome as an exit code. The address book is opened first, the input is expanded by
 * FilesToImport, and each file is imported in order, continuing past failures.
 */
#include "ui/einvoice/UnattendedImport.h"

#include <cstdio>

#include "address/AddressBook.h"
#include "book/EInvoiceImport.h"
#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "payments/Iban.h"
#include "ui/einvoice/EInvoicePdf.h"

namespace kwm {

int RunUnattendedImport(InvoiceBook& book, const QString& fileOrFolder) {
    const auto addresses = AddressBook::OpenForLoggedInUser(&CheckIBAN);
    if (!addresses) return 1;  // reported
    EInvoiceImport import(book, *addresses, &RenderEInvoicePdf);
    const QStringList files = EInvoiceImport::FilesToImport(fileOrFolder);
    // An input that expands to no files counts as a failure with exit code 1, reported through
    // MessageDlg.
    if (files.isEmpty()) {
        MessageDlg(FormatText(Tr("In \"%s\" wurde keine E-Rechnung (.xml, .pdf) gefunden."),
                              {fileOrFolder}),
                   TMsgDlgType::mtError, Buttons({mbOK}));
        return 1;
    }
    bool allImported = true;
    for (const QString& file : files) {
        const EInvoiceImportResult result = import.Import(file);
        const QString outcome = result.Imported()
                                    ? FormatText(Tr("importiert als \"%s\""), {result.number})
                                    : result.reason;
        std::printf("%s: %s\n", qPrintable(file), outcome.toUtf8().constData());
        // One failed file makes the result 1, but the remaining files are still imported.
        allImported = allImported && result.Imported();
    }
    std::fflush(stdout);
    return allImported ? 0 : 1;
}

}  // namespace kwm
