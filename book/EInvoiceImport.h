#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "einvoice/EInvoice.h"
#include "einvoice/SupplierMatch.h"

namespace kwm {

class AddressBook;
class InvoiceBook;
class JournalStore;
struct EInvoiceRead;

// What importing one file did.
struct EInvoiceImportResult {
    QString file;
    QString number;            // the new invoice's internal number; empty when not imported
    QString reason;            // German: why the file was not imported
    QStringList warnings;      // totals of the file that do not add up
    QString supplier;          // the supplier's address number
    bool newSupplier = false;  // the supplier address was created for this file
    QString newSupplierName;   // then: its display text
    bool Imported() const { return !number.isEmpty(); }
};

// Renders the readable PDF of an invoice that came as XML only; empty when it
// could not be made.
using EInvoiceRenderer = std::function<QByteArray(const EInvoice&)>;

// Imports e-invoice files (XRechnung UBL or CII, ZUGFeRD / Factur-X PDF) into the
// invoice book: finds or creates the supplier, refuses a supplier document
// number the supplier already has in the journal, creates the invoice under the
// journal lock with the next number and keeps the original beside it: a PDF
// becomes the invoice's document; an XML file is kept as "<Nr>.XML" with its
// rendered PDF as the document. Nothing is stored for a file that fails.
class EInvoiceImport {
public:
    EInvoiceImport(InvoiceBook& book, AddressBook& addresses, EInvoiceRenderer render);
    ~EInvoiceImport();

    EInvoiceImportResult Import(const QString& file);
    // The XML and PDF files of a folder in name order, or the file itself.
    static QStringList FilesToImport(const QString& fileOrFolder);

private:
    bool findSupplier(const EInvoice& invoice, EInvoiceImportResult& result);
    bool createSupplier(const EInvoice& invoice, EInvoiceImportResult& result);
    QString existingNumber(const QString& supplier, const QString& documentNumber);
    void store(const EInvoiceRead& read, const QByteArray& document, EInvoiceImportResult& result);

    InvoiceBook& book_;
    AddressBook& addresses_;
    EInvoiceRenderer render_;
    std::unique_ptr<SupplierDirectory> suppliers_;
    const TCustomerAddress* supplier_ = nullptr;
};

}  // namespace kwm
