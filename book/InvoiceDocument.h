#pragma once

#include <QString>

namespace kwm {

// The document file of invoice `number`: "<number>.PDF" in the folder "DOC" of
// the journal's table folder `journalTablesDir`. Empty when the number cannot
// name a file of that folder.
QString InvoiceDocumentFile(const QString& journalTablesDir, const QString& number);

}  // namespace kwm
