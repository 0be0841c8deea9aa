#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kwm {

class InvoiceBook;

// Start-up of the invoice book from the program in `executableFolder` with
// its command line (program, tenant, user, ...): the folders and language,
// the login, then the book of the tenant under the wait window. Nothing when
// the program must end (the user was told why). Failures after the login are
// reported and leave what could be opened.
std::unique_ptr<InvoiceBook> StartInvoiceBook(const QStringList& arguments,
                                              const QString& executableFolder);

}  // namespace kwm
