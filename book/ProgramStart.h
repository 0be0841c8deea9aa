#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kwm {

class InvoiceBook;

// Start-up of the invoice book from the program in `executableFolder` with
// its command line (program, tenant, user, ...): the folders and language,
// the call, the login, then the book of the tenant under the wait window.
// Nothing when the program must end (the user was told why): a call without
// tenant or user, a refused login, a journal that could not be opened. Other
// failures after the login are reported and leave what could be opened.
std::unique_ptr<InvoiceBook> StartInvoiceBook(const QStringList& arguments,
                                              const QString& executableFolder);

}  // namespace kwm
