#pragma once

#include <QString>

namespace kwm {

// The document file of invoice `number`: "<number>.PDF" in the folder "DOC" of
// the journal's table folder `journalTablesDir`. Empty when the number cannot
// name a file of that folder.
QString InvoiceDocumentFile(const QString& journalTablesDir, const QString& number);

// What attaching a file as an invoice's document did, with the texts to show.
struct DocumentAttachment {
    bool attached = false;
    QString notice;  // information before the copy, empty when nothing is copied
    QString error;   // German, empty on success
};
// The chosen file becomes the invoice's document: copied (replacing an older
// one, made writable) unless it is the document file itself; the notice says
// where the copy went.
DocumentAttachment AttachInvoiceDocument(const QString& journalTablesDir, const QString& number,
                                         const QString& chosenFile);

}  // namespace kwm
