#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "book/BookResult.h"
#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {

class JournalBatch;
class JournalStore;
class TERechnungsjournalItem;
class TERechnungsjournalItemObjectList;
class TERgZbReferenzObjectList;
struct TSplitbuchung;

// The commands that write invoices. Each takes the journal lock for the
// user (waiting while another holds it), reads what others stored meanwhile,
// applies the record's rules and writes; it tells per invoice what happened.
// Nothing is reported here: the caller reports the result's messages once.
class InvoiceCommands {
public:
    InvoiceCommands(JournalStore& journal, const QString& user);

    // Writes the invoice back. An invoice without VAT rows, or whose VAT rows
    // do not add up to its gross amount, is written with a warning; a value
    // date not set takes the invoice date; with `checkSupplierDocNo` a supplier
    // document number that another invoice holds is warned of and written
    // anyway. An invoice without number is Unchanged.
    BookResult Save(TERechnungsjournalItem& invoice, bool checkSupplierDocNo);
    // The warning Save gives when another invoice holds the invoice's supplier
    // document number, asked for as soon as the number is entered; read without
    // the lock, nothing written.
    BookResult CheckSupplierDocNo(const TERechnungsjournalItem& invoice);
    // A warning when the invoice falls due before its invoice date.
    static BookResult CheckDueDate(const TERechnungsjournalItem& invoice);
    // A new invoice under `number`, dated `invoiceDate` (invoice, value and due
    // date), entered today, stamped for the user, in the home currency;
    // NumberTaken when an invoice or a non-empty document folder has the number.
    BookResult Create(const QString& number, TDateTime invoiceDate);
    // Deletes the invoice, its cost-carrier rows and its document file.
    BookResult Delete(const QString& number);
    // Writes every invoice with a number under one lock (the write-back of
    // references); a failure does not stop the others.
    BookResult SaveSeveral(TERechnungsjournalItemObjectList& invoices);
    // Removes from the stored invoice `number` its reference to `referencedNumber`.
    BookResult RemoveReference(const QString& number, const QString& referencedNumber);
    // Adds to each stored invoice of `numbers`, read afresh under one lock, the
    // reference back to `current` (the current invoice itself is left out).
    BookResult AddBackReferences(const TERechnungsjournalItem& current, const QStringList& numbers);
    // The cost-carrier rows of an invoice (`rgnr` of the row): add one, replace
    // or delete the stored row equal to `stored`; a row another user changed or
    // deleted meanwhile is NotFound and nothing is written.
    BookResult AddSplit(const TSplitbuchung& split);
    BookResult UpdateSplit(const TSplitbuchung& stored, const TSplitbuchung& changed);
    BookResult DeleteSplit(const TSplitbuchung& stored);
    // The data check over the whole journal: a first VAT row without a taxable
    // amount (or at 0 % with another one) takes the invoice's net amount and is
    // written; the numbers of invoices whose VAT rows and net amount do not add
    // up to the gross amount are listed in `inconsistent`, in journal order.
    BookResult CheckData(QStringList& inconsistent);
    // Adds each prepared payment to its invoice as stored now, under one lock,
    // with the open amount following; an invoice that vanished is NotFound.
    BookResult BookPayments(const TERgZbReferenzObjectList& payments);

private:
    void warnOfSupplierDocNo(const TERechnungsjournalItem& invoice, BookResult& result);
    void saveOne(TERechnungsjournalItem& invoice, BookResult& result, InvoiceOutcome done);
    void commitBatch(JournalBatch& batch, BookResult& result);
    BookResult changeSplits(const QString& number, const std::function<bool()>& change);
    void changeStored(const QString& number, InvoiceOutcome missing, BookResult& result,
                      const std::function<bool(TERechnungsjournalItem&)>& change);

    JournalStore& journal_;
    const QString& user_;
};

// The taxable amounts and the VAT of the invoice's VAT rows together.
Currency VatRowsTotal(const TERechnungsjournalItem& invoice);
// What of the gross amount the VAT rows leave for another row: never of the
// other sign than the gross amount (zero when the rows cover more than it).
Currency VatRowsRemaining(const TERechnungsjournalItem& invoice);

}  // namespace kwm
