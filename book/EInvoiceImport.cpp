/*
 * Imports one e-invoice file at a time. Import reads the file and takes the PDF as it came, or
 * renders one from the XML. It then resolves the supplier through findSupplier or, failing that,
 * createSupplier, and hands over to store. Both supplier steps leave the matched address in
 * supplier_, which store reads, so store may run only after one of them returned true. The
 * supplier directory is loaded on the first findSupplier and kept for later files, and
 * createSupplier adds each new address to it. Every failure ends with a reason in the result and
 * no number.
 */
#include "book/EInvoiceImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "address/AddressBook.h"
#include "address/DBAddressBook.h"
#include "book/ImportNumber.h"
#include "book/InvoiceBook.h"
#include "book/InvoiceDocument.h"
#include "core/AtomicFile.h"
#include "core/DatabaseCursor.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "einvoice/EInvoiceReader.h"
#include "einvoice/InvoiceMapping.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalConfig.h"
#include "journal/JournalStore.h"

namespace kwm {

EInvoiceImport::EInvoiceImport(InvoiceBook& book, AddressBook& addresses, EInvoiceRenderer render)
    : book_(book), addresses_(addresses), render_(std::move(render)) {}

EInvoiceImport::~EInvoiceImport() = default;

// A path that is not a directory, including one that does not exist, comes back alone and
// unchecked. A folder yields its readable plain files matching the XML and PDF patterns, without
// descending into subfolders, sorted by name with case ignored: a.xml and B.pdf come in that
// order.
QStringList EInvoiceImport::FilesToImport(const QString& fileOrFolder) {
    const QFileInfo info(fileOrFolder);
    if (!info.isDir()) return {fileOrFolder};
    QStringList files;
    const QDir folder(fileOrFolder);
    for (const QString& name :
         folder.entryList({QStringLiteral("*.xml"), QStringLiteral("*.pdf")},
                          QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        files << folder.filePath(name);
    return files;
}

EInvoiceImportResult EInvoiceImport::Import(const QString& file) {
    EInvoiceImportResult result;
    result.file = file;
    // A failed read carries its own error text, which becomes the reason unchanged.
    const EInvoiceRead read = ReadEInvoiceFile(file);
    if (!read.Ok()) {
        result.reason = read.error;
        return result;
    }
    // A PDF input keeps its original bytes as the document; an XML-only input gets its PDF from
    // the renderer, which returns empty when it cannot make one.
    const QByteArray document = read.pdf ? read.original : render_(read.invoice);
    if (document.isEmpty()) {
        result.reason = Tr("Die lesbare PDF-Datei der Rechnung konnte nicht erzeugt werden.");
        return result;
    }
    // createSupplier runs only when no existing supplier matched. findSupplier sets no reason on a
    // miss, so when both fail the reason comes from createSupplier and store is never reached.
    if (!findSupplier(read.invoice, result) && !createSupplier(read.invoice, result)) return result;
    store(read, document, result);
    return result;
}

bool EInvoiceImport::findSupplier(const EInvoice& invoice, EInvoiceImportResult& result) {
    // The directory is built once per importer, on the first file, from the address table with the
    // journal configuration's praefix and addrgrp; later files reuse it.
    if (!suppliers_) {
        suppliers_ = std::make_unique<SupplierDirectory>();
        suppliers_->Load(addresses_.Table(), book_.Config().praefix, book_.Config().addrgrp);
    }
    // supplier_ is overwritten on every call, so a miss also clears the supplier left from the
    // previous file.
    supplier_ = suppliers_->Find(invoice).address;
    if (supplier_) result.supplier = supplier_->id;
    return supplier_ != nullptr;
}

bool EInvoiceImport::createSupplier(const EInvoice& invoice, EInvoiceImportResult& result) {
    TEditedAddress edited;
    // A fresh address is filled from the invoice's seller and saved; a failed save leaves
    // supplier_ null and the reason set.
    addresses_.NewAddress(edited);
    FillSupplierAddress(invoice, edited.address);
    const AddressSaveResult saved = addresses_.Save(edited);
    if (!saved.saved) {
        result.reason = FormatText(Tr("Der Lieferant \"%s\" konnte nicht angelegt werden: %s"),
                                   {invoice.seller.name, saved.message});
        return false;
    }
    auto stored = std::make_unique<TCustomerAddress>();
    // The saved row is read back by its new id so the kept copy holds what the table stored.
    addresses_.Table().LoadAddress(edited.address.id, *stored);
    supplier_ = stored.get();
    // The directory takes ownership of the loaded address while supplier_ keeps pointing at it;
    // suppliers_ exists here because findSupplier always runs first in Import.
    suppliers_->Add(std::move(stored));
    result.supplier = edited.address.id;
    result.newSupplier = true;
    result.newSupplierName = edited.address.displaytxt;
    return true;
}

// The internal number of the supplier's invoice with that document number,
// read through a journal view of its own so that the list keeps its position.
QString EInvoiceImport::existingNumber(const QString& supplier, const QString& documentNumber) {
    const auto view = book_.OpenJournalView();
    if (!view || !view->IsOpen()) return {};
    TDatabaseCursor& cursor = view->Cursor();
    // Lookup yields a row id, 0 meaning no match; the document number is trimmed before comparing,
    // the supplier id is not.
    const std::int64_t row = cursor.Lookup(QStringLiteral("FREMDBELEGNR = ? AND ADRLIEFERER = ?"),
                                           {documentNumber.trimmed(), supplier});
    if (row == 0) return {};
    // The view's cursor is moved onto the found row so that Value reads that row's RGNR.
    cursor.MoveSilently(row);
    return cursor.Value(QStringLiteral("RGNR")).toString();
}

namespace {

// The new invoice of the import: number, supplier, stamps and the file's data.
void fillInvoice(const EInvoice& invoice, const TCustomerAddress& supplier, const QString& user,
                 TERechnungsjournalItem& item, QStringList& warnings) {
    // Stamps and supplier are set first, and the home currency and rounding come from the system
    // settings when there are any. MapEInvoice then fills the rest from the file using the
    // supplier's payment terms, and its warnings replace the list passed in.
    item.StampCreation(user);
    item.rerfasst = Today();
    item.lieferer = {supplier.id, supplier.displaytxt};
    if (const TSystemEinstellungen* system = SystemSettings()) {
        item.waehrk = system->HomeCurrencyShort;
        item.roundcurr = system->RoundCurrencyEnabled;
    }
    warnings = MapEInvoice(invoice, supplier.zahlungsbedingungen, item);
    // The home currency is applied again after mapping, so an invoice whose file names no currency
    // ends with the home currency.
    if (invoice.currency.isEmpty() && SystemSettings())
        item.waehrk = SystemSettings()->HomeCurrencyShort;
}

// Writes the document (and the XML beside it); the German failure, empty on success.
QString writeDocuments(const QString& documentFile, const QByteArray& document,
                       const QByteArray* xml) {
    // An empty path means the invoice number could not form a file name; nothing is written.
    if (documentFile.isEmpty()) return Tr("Die Rechnungsnummer kann keine Datei benennen.");
    // mkpath creates any missing parent folders; its result is not checked, so a failure shows up
    // as the save error.
    QDir().mkpath(QFileInfo(documentFile).absolutePath());
    if (QString error = SaveFileAtomically(documentFile, document); !error.isEmpty()) return error;
    if (!xml) return {};
    // The XML name replaces the last four characters of the document path, so a path of the form
    // X.pdf gives X.XML.
    const QString xmlFile = documentFile.left(documentFile.size() - 4) + QStringLiteral(".XML");
    QString error = SaveFileAtomically(xmlFile, *xml);
    // When the XML cannot be written the document is removed again, so either both files exist or
    // neither.
    if (!error.isEmpty()) QFile::remove(documentFile);
    return error;
}

// Removes the document and its XML sibling by the same name rule; a file that is not there is
// simply not removed, so this also serves PDF imports.
void removeDocuments(const QString& documentFile) {
    QFile::remove(documentFile);
    QFile::remove(documentFile.left(documentFile.size() - 4) + QStringLiteral(".XML"));
}

}  // namespace

void EInvoiceImport::store(const EInvoiceRead& read, const QByteArray& document,
                           EInvoiceImportResult& result) {
    JournalStore& journal = book_.Journal();
    const EInvoice& invoice = read.invoice;
    try {
        // A closed journal yields no lock and gets the same message as a lock that failed. The
        // lock is released when it leaves scope, on every return and every throw.
        const auto lock = journal.IsOpen() ? journal.Lock(book_.User()) : nullptr;
        if (!lock) {
            result.reason = Tr("Konnte Datenbank fuer exklusiven Zugriff nicht sperren.");
            return;
        }
        journal.Refresh();
        // The duplicate check runs after Refresh and under the lock, so it counts the current
        // rows. existingNumber only supplies the internal number for the message.
        if (journal.CountSupplierDocNo(supplier_->id, invoice.number) > 0) {
            result.reason = FormatText(
                Tr("Die Rechnung \"%s\" des Lieferanten \"%s\" ist bereits erfasst (interne "
                   "Nr. \"%s\")."),
                {invoice.number, supplier_->id, existingNumber(supplier_->id, invoice.number)});
            return;
        }
        TERechnungsjournalItem item;
        // On failure NextImportNumber leaves its reason in result.reason and returns empty.
        item.rnr = NextImportNumber(journal, book_.Config(), result.reason);
        if (item.rnr.isEmpty()) return;
        fillInvoice(invoice, *supplier_, book_.User(), item, result.warnings);
        const QString documentFile = InvoiceDocumentFile(journal.Folder(), item.rnr);
        // An XML input passes its XML bytes to be kept beside the rendered PDF, and a PDF input
        // passes none. Success returns empty, which leaves reason empty.
        result.reason = writeDocuments(documentFile, document, read.pdf ? nullptr : &read.xml);
        if (!result.reason.isEmpty()) return;
        try {
            // When saving the row throws anything, the files just written are removed and the
            // exception goes on. An EJournalStoreError then becomes the reason below; other
            // exceptions leave Import.
            journal.Save(item);
        } catch (...) {
            removeDocuments(documentFile);
            throw;
        }
        // The number is set only after the save, so Imported() stays false after every earlier
        // return.
        result.number = item.rnr;
    } catch (const EJournalStoreError& error) {
        result.reason =
            FormatText(Tr("Konnte Rechnung \"%s\" nicht speichern."), {invoice.number}) +
            QLatin1Char(' ') + error.Text();
    }
}

}  // namespace kwm
