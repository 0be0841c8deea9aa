/*
 * Carries out the book's changes to the journal and reports them in a BookResult instead of
 * throwing store errors. Each writing command builds a LockedRun and, when the lock is not held,
 * marks every invoice NotLocked. Otherwise it loads, alters and saves through changeStored and
 * saveOne, which record one outcome per invoice: Conflict for a concurrent edit, Failed for other
 * store errors. Payments run in one batch, so a failed commit turns their Stored outcomes into
 * Failed. The VAT helpers feed the save warning and the data check.
 */
#include "book/InvoiceCommands.h"

#include <QFile>

#include "book/InvoiceDocument.h"
#include "book/InvoiceReferences.h"
#include "core/DatabaseCursor.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/ERgZbReferenz.h"
#include "journal/InvoiceItem.h"
#include "journal/InvoiceItemList.h"
#include "journal/JournalStore.h"
#include "journal/Splitbuchung.h"

namespace kwm {

namespace {

constexpr auto mtError = TMsgDlgType::mtError;
// QT_TR_NOOP only marks these texts for translation; Tr translates them where they are used.
const char* const kNotSaved = QT_TR_NOOP("Konnte Rechnung \"%s\" nicht speichern.");
const char* const kNotLocked =
    QT_TR_NOOP("Konnte Datenbank fuer exklusiven Zugriff nicht sperren.");

// Translates the format and fills its single %s with the number.
QString text(const char* format, const QString& number) { return FormatText(Tr(format), {number}); }

// The texts of a command that did not get the lock: one for the whole run
// (or none) and one for each invoice.
struct NotLockedTexts {
    // Either text may be null: then no run message, or no message for each invoice.
    const char* run;
    const char* invoice;
};

// Tells what to do once the journal lock is held; released on leaving.
class LockedRun {
public:
    // A closed journal is never locked and gets the open error as its run text. A Lock that throws
    // leaves its text as the detail for every message, and one that returns null leaves the detail
    // empty.
    LockedRun(JournalStore& journal, const QString& user) {
        if (!journal.IsOpen()) {
            runText_ = text("Fehler beim Oeffnen der Datenbank \"%s\".", journal.Folder());
            return;
        }
        try {
            lock_ = journal.Lock(user);
        } catch (const std::exception& error) {
            detail_ = QString::fromUtf8(error.what());
        }
        // Refresh runs only once the lock is held, so the command works on the current rows.
        if (lock_) journal.Refresh();
    }
    bool Held() const { return lock_ != nullptr; }
    // Every invoice of the run NotLocked, with the texts for the user.
    void Refuse(const QStringList& numbers, NotLockedTexts texts, BookResult& result) const {
        // The open error takes the place of the run text; the per-invoice messages follow either
        // way.
        if (!runText_.isEmpty())
            result.Tell(mtError, runText_);
        else if (texts.run)
            result.Tell(mtError, Tr(texts.run), detail_);
        for (const QString& number : numbers) {
            result.Add(number, InvoiceOutcome::NotLocked);
            if (texts.invoice) result.Tell(mtError, text(texts.invoice, number), detail_);
        }
    }

private:
    std::unique_ptr<JournalLock> lock_;
    QString runText_;
    QString detail_;
};

// Invoices without a number are skipped, matching SaveSeveral, which writes only numbered ones.
QStringList numbersOf(const TERechnungsjournalItemObjectList& invoices) {
    QStringList numbers;
    for (const auto& invoice : invoices)
        if (!invoice->rnr.isEmpty()) numbers << invoice->rnr;
    return numbers;
}

// VAT rows missing or not adding up to the gross amount: the invoice is
// written all the same.
void warnOfVatRows(const TERechnungsjournalItem& invoice, BookResult& result) {
    if (invoice.mwstbetraege.IsEmpty()) {
        result.Tell(mtError,
                    text("Der Rechnung \"%s\" ist kein MwSt-Betrag zugeordnet.", invoice.rnr));
        return;
    }
    // Example: VAT 19.00 plus taxable 100.00 gives 119.00; with a gross of 120.00 the warning
    // shows both amounts.
    const Currency total = VatRowsTotal(invoice);
    if (total == invoice.rgbrutto) return;
    result.Tell(TMsgDlgType::mtWarning,
                FormatText(Tr("Die MwSt-Betraege der Rechnung \"%s\" ergeben zusammen %s, der "
                              "Bruttobetrag ist %s."),
                           {invoice.rnr, FormatAmount(total), FormatAmount(invoice.rgbrutto)}));
}

}  // namespace

Currency VatRowsTotal(const TERechnungsjournalItem& invoice) {
    // All VAT amounts plus all taxable amounts of the rows, the figure set against the gross.
    return invoice.mwstbetraege.SumVAT() + invoice.mwstbetraege.SumTaxable();
}

Currency VatRowsRemaining(const TERechnungsjournalItem& invoice) {
    // Gross 119 with rows totalling 100 leaves 19; rows totalling 130 leave -11, which has the
    // other sign and gives zero. For a negative gross the test flips, so gross -119 with rows of
    // -100 leaves -19.
    const Currency remaining = invoice.rgbrutto - VatRowsTotal(invoice);
    const bool otherSign =
        invoice.rgbrutto < Currency() ? remaining > Currency() : remaining < Currency();
    return otherSign ? Currency() : remaining;
}

InvoiceCommands::InvoiceCommands(JournalStore& journal, const QString& user)
    : journal_(journal), user_(user) {}

void InvoiceCommands::saveOne(TERechnungsjournalItem& invoice, BookResult& result,
                              InvoiceOutcome done) {
    // Records exactly one outcome per call: done on success, Conflict or Failed on the two store
    // errors; any other exception passes through.
    try {
        journal_.Save(invoice);
        result.Add(invoice.rnr, done);
    } catch (const EJournalConflict& conflict) {
        result.Add(invoice.rnr, InvoiceOutcome::Conflict);
        result.Tell(mtError, FormatText(Tr("Die Rechnung \"%s\" wurde inzwischen von %s am %s "
                                           "geaendert. Ihre Aenderungen wurden nicht gespeichert."),
                                        {conflict.Number(), conflict.ChangedBy(),
                                         FormatDateTime(conflict.ChangedAt())}));
    } catch (const EJournalStoreError& error) {
        result.Add(invoice.rnr, InvoiceOutcome::Failed);
        result.Tell(mtError, text(kNotSaved, invoice.rnr), error.Text());
    }
}

BookResult InvoiceCommands::Save(TERechnungsjournalItem& invoice, bool checkSupplierDocNo) {
    BookResult result;
    // An invoice without a number is reported Unchanged, without locking or writing.
    if (invoice.rnr.isEmpty()) {
        result.Add(invoice.rnr, InvoiceOutcome::Unchanged);
        return result;
    }
    // The VAT warning comes before the lock, so it appears even when saving is refused.
    warnOfVatRows(invoice, result);
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse({invoice.rnr},
                   {nullptr, QT_TR_NOOP("Die Rechnung \"%s\" wurde nicht gespeichert.")}, result);
        return result;
    }
    // A missing service date (0) takes the invoice date before writing.
    if (invoice.vdatum == 0) invoice.vdatum = invoice.rdatum;
    if (checkSupplierDocNo) warnOfSupplierDocNo(invoice, result);
    saveOne(invoice, result, InvoiceOutcome::Stored);
    return result;
}

BookResult InvoiceCommands::CheckSupplierDocNo(const TERechnungsjournalItem& invoice) {
    BookResult result;
    warnOfSupplierDocNo(invoice, result);
    return result;
}

BookResult InvoiceCommands::CheckDueDate(const TERechnungsjournalItem& invoice) {
    BookResult result;
    // No due date (0), or one on or after the invoice date, gives an empty result; only the dates
    // are compared, so an earlier time on the same day is no warning.
    if (invoice.rfaellig == 0 || DateOnly(invoice.rfaellig) >= DateOnly(invoice.rdatum))
        return result;
    result.Tell(
        TMsgDlgType::mtWarning,
        FormatText(Tr("Die Rechnung \"%s\" ist am %s faellig, vor ihrem Rechnungsdatum "
                      "%s."),
                   {invoice.rnr, FormatDate(invoice.rfaellig), FormatDate(invoice.rdatum)}));
    return result;
}

// An empty number is held by no invoice.
void InvoiceCommands::warnOfSupplierDocNo(const TERechnungsjournalItem& invoice,
                                          BookResult& result) {
    // Also called without the lock, from CheckSupplierDocNo; store errors here are reported as
    // warnings, not failures.
    if (invoice.fremdbelegnr.isEmpty() || !journal_.IsOpen()) return;
    try {
        QString message;
        if (journal_.SupplierDocNoTaken(invoice.fremdbelegnr, invoice.rnr, message))
            result.Tell(TMsgDlgType::mtWarning, message);
    } catch (const EJournalStoreError& error) {
        result.Tell(TMsgDlgType::mtWarning, error.Text());
    }
}

BookResult InvoiceCommands::Create(const QString& number, TDateTime invoiceDate) {
    BookResult result;
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse({number}, {nullptr, QT_TR_NOOP("Die Rechnung \"%s\" wurde nicht gespeichert.")},
                   result);
        return result;
    }
    try {
        // The number is checked under the lock, right before the insert.
        if (journal_.NumberTaken(number)) {
            result.Add(number, InvoiceOutcome::NumberTaken);
            result.Tell(mtError, text("Rechnung \"%s\" existiert bereits.", number));
            return result;
        }
    } catch (const EJournalStoreError& error) {
        result.Add(number, InvoiceOutcome::Failed);
        result.Tell(mtError, text(kNotSaved, number), error.Text());
        return result;
    }
    TERechnungsjournalItem invoice;
    invoice.rnr = number;
    invoice.StampCreation(user_);
    // Invoice, service and due date all start at the given date.
    invoice.rdatum = invoice.vdatum = invoice.rfaellig = invoiceDate;
    invoice.rerfasst = Today();
    if (const TSystemEinstellungen* system = SystemSettings()) {
        invoice.waehrk = system->HomeCurrencyShort;
        invoice.roundcurr = system->RoundCurrencyEnabled;
    }
    saveOne(invoice, result, InvoiceOutcome::Inserted);
    return result;
}

BookResult InvoiceCommands::Delete(const QString& number) {
    BookResult result;
    // The number is trimmed once, and that form is used for the delete, the document file and the
    // result.
    const QString wanted = number.trimmed();
    const char* notDeleted = QT_TR_NOOP("Die Rechnung \"%s\" konnte nicht geloescht werden.");
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse({wanted}, {nullptr, notDeleted}, result);
        return result;
    }
    try {
        // false from Delete means there is no such invoice: NotFound.
        if (!journal_.Delete(wanted)) {
            result.Add(wanted, InvoiceOutcome::NotFound);
            result.Tell(mtError, text(notDeleted, wanted));
            return result;
        }
    } catch (const EJournalStoreError& error) {
        result.Add(wanted, InvoiceOutcome::Failed);
        result.Tell(mtError, text(notDeleted, wanted), error.Text());
        return result;
    }
    const QString document = InvoiceDocumentFile(journal_.Folder(), wanted);
    // The document file is removed only after the row is gone; a failed removal is not reported.
    if (!document.isEmpty() && QFile::exists(document)) QFile::remove(document);
    result.Add(wanted, InvoiceOutcome::Deleted);
    return result;
}

BookResult InvoiceCommands::SaveSeveral(TERechnungsjournalItemObjectList& invoices) {
    BookResult result;
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        // The refusal opens with the run-wide lock message and names each numbered invoice.
        run.Refuse(numbersOf(invoices), {kNotLocked, kNotSaved}, result);
        return result;
    }
    for (const auto& invoice : invoices)
        if (!invoice->rnr.isEmpty()) saveOne(*invoice, result, InvoiceOutcome::Stored);
    return result;
}

BookResult InvoiceCommands::RemoveReference(const QString& number,
                                            const QString& referencedNumber) {
    BookResult result;
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse({number}, {kNotLocked, kNotSaved}, result);
        return result;
    }
    // an invoice that is gone holds no reference
    changeStored(number, InvoiceOutcome::Unchanged, result, [&](TERechnungsjournalItem& invoice) {
        return RemoveReferenceTo(invoice, referencedNumber);
    });
    return result;
}

BookResult InvoiceCommands::AddBackReferences(const TERechnungsjournalItem& current,
                                              const QStringList& numbers) {
    BookResult result;
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse(numbers, {kNotLocked, kNotSaved}, result);
        return result;
    }
    for (const QString& number : numbers) {
        // The current invoice is skipped so it never refers to itself. Each other invoice gets a
        // reference to current's number and supplier document number, and missing ones are
        // reported NotFound.
        if (number == current.rnr) continue;
        changeStored(number, InvoiceOutcome::NotFound, result,
                     [&](TERechnungsjournalItem& invoice) {
                         return AddReferenceTo(invoice, current.rnr, current.fremdbelegnr);
                     });
    }
    return result;
}

// Reads the stored invoice afresh, lets `change` alter it (false: nothing to
// write) and writes it; `missing` is the outcome when there is no such invoice.
void InvoiceCommands::changeStored(const QString& number, InvoiceOutcome missing,
                                   BookResult& result,
                                   const std::function<bool(TERechnungsjournalItem&)>& change) {
    TERechnungsjournalItem invoice;
    invoice.rnr = number;
    try {
        if (!journal_.Load(invoice)) {
            result.Add(number, missing);
            // Only NotFound gets a message; a missing invoice passed in as Unchanged stays silent.
            if (missing == InvoiceOutcome::NotFound)
                result.Tell(mtError, text("Rechnung \"%s\" nicht gefunden.", number));
            return;
        }
    } catch (const EJournalStoreError& error) {
        result.Add(number, InvoiceOutcome::Failed);
        result.Tell(mtError, text(kNotSaved, number), error.Text());
        return;
    }
    if (!change(invoice)) {
        result.Add(number, InvoiceOutcome::Unchanged);
        return;
    }
    // The change stamp is set only when change returned true, so an invoice left alone keeps its
    // stamp and is not written.
    invoice.StampChange(user_);
    saveOne(invoice, result, InvoiceOutcome::Stored);
}

BookResult InvoiceCommands::BookPayments(const TERgZbReferenzObjectList& payments) {
    BookResult result;
    QStringList numbers;
    // The numbers are gathered before locking so that a refusal can name each payment's invoice.
    for (const auto& payment : payments) numbers << payment->rnr;
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse(numbers, {kNotLocked, kNotSaved}, result);
        return result;
    }
    std::unique_ptr<JournalBatch> batch;
    try {
        // A batch that cannot begin fails every payment before any invoice is loaded.
        batch = journal_.BeginBatch();
    } catch (const EJournalStoreError& error) {
        for (const QString& number : numbers) result.Add(number, InvoiceOutcome::Failed);
        result.Tell(mtError, Tr(kNotLocked), error.Text());
        return result;
    }
    for (const auto& payment : payments) {
        changeStored(
            payment->rnr, InvoiceOutcome::NotFound, result,
            [&payment](TERechnungsjournalItem& invoice) {
                // Each payment is appended as a new copy and the open amount recalculated; a
                // payment for a missing invoice is NotFound and does not stop the others.
                invoice.zahlungen.Add(std::make_unique<TZahlungsBuchung>(payment->zahlung));
                invoice.UpdateOpenAmount();
                return true;
            });
    }
    // The commit comes after all payments, so the Stored outcomes recorded so far only become
    // final here.
    commitBatch(*batch, result);
    return result;
}

BookResult InvoiceCommands::AddSplit(const TSplitbuchung& split) {
    return changeSplits(split.rgnr, [&] {
        // Adding reports Stored whenever it does not throw.
        journal_.AddSplit(split);
        return true;
    });
}

BookResult InvoiceCommands::UpdateSplit(const TSplitbuchung& stored, const TSplitbuchung& changed) {
    return changeSplits(stored.rgnr, [&] { return journal_.UpdateSplit(stored, changed); });
}

BookResult InvoiceCommands::DeleteSplit(const TSplitbuchung& stored) {
    return changeSplits(stored.rgnr, [&] { return journal_.DeleteSplit(stored); });
}

BookResult InvoiceCommands::changeSplits(const QString& number,
                                         const std::function<bool()>& change) {
    BookResult result;
    const char* notSaved =
        QT_TR_NOOP("Die Kostentraegerbuchung der Rechnung \"%s\" wurde nicht gespeichert.");
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        run.Refuse({number}, {nullptr, notSaved}, result);
        return result;
    }
    try {
        // false from the change means the stored split was changed or deleted meanwhile: NotFound
        // with that message.
        if (change()) {
            result.Add(number, InvoiceOutcome::Stored);
            return result;
        }
        result.Add(number, InvoiceOutcome::NotFound);
        result.Tell(mtError, text("Die Kostentraegerbuchung der Rechnung \"%s\" wurde inzwischen "
                                  "geaendert oder geloescht.",
                                  number));
    } catch (const EJournalStoreError& error) {
        result.Add(number, InvoiceOutcome::Failed);
        result.Tell(mtError, text(notSaved, number), error.Text());
    }
    return result;
}

namespace {

// The first VAT row's taxable amount as the data check repairs it; true when changed.
bool repairFirstVatRow(TERechnungsjournalItem& invoice) {
    if (invoice.mwstbetraege.IsEmpty()) return false;
    TMwStBetrag& first = invoice.mwstbetraege[0];
    // The first row is left alone when its taxable amount is set and either equals the net or has
    // a nonzero rate. Otherwise it is set to the net: with net 100, a first row of rate 0 and
    // taxable 80 becomes 100, and a zero taxable amount always does.
    if (!first.zuverst.isZero() && (first.zuverst == invoice.rgnetto || first.satz != 0))
        return false;
    first.zuverst = invoice.rgnetto;
    return true;
}

bool addsUp(const TERechnungsjournalItem& invoice) {
    const Currency vat = invoice.mwstbetraege.SumVAT();
    // Both net plus VAT and taxable plus VAT must equal the gross: net 100, VAT 19, taxable 100
    // and gross 119 pass; taxable 90 fails.
    return vat + invoice.rgnetto == invoice.rgbrutto &&
           invoice.mwstbetraege.SumTaxable() + vat == invoice.rgbrutto;
}

}  // namespace

BookResult InvoiceCommands::CheckData(QStringList& inconsistent) {
    BookResult result;
    LockedRun run(journal_, user_);
    if (!run.Held()) {
        // The check refuses with the run message only and names no invoice.
        run.Refuse({}, {kNotLocked, nullptr}, result);
        return result;
    }
    QStringList numbers;
    try {
        // Controls are disabled while the cursor walks the whole journal and enabled again on
        // error as well. The numbers are collected first and each invoice is loaded afresh
        // afterwards.
        journal_.DisableControls();
        TDatabaseCursor& cursor = journal_.Cursor();
        for (bool row = cursor.First(); row; row = cursor.Next())
            numbers << journal_.CurrentNumber();
        journal_.EnableControls();
    } catch (const EJournalStoreError& error) {
        journal_.EnableControls();
        result.Tell(mtError, error.Text());
        return result;
    }
    for (const QString& number : numbers) {
        TERechnungsjournalItem invoice;
        invoice.rnr = number;
        try {
            if (!journal_.Load(invoice)) continue;  // deleted meanwhile
        } catch (const EJournalStoreError& error) {
            result.Add(number, InvoiceOutcome::Failed);
            result.Tell(mtError, text(kNotSaved, number), error.Text());
            continue;
        }
        // A repaired invoice is saved, and the add-up test then runs on the repaired values
        // whether or not that save succeeded.
        if (repairFirstVatRow(invoice)) saveOne(invoice, result, InvoiceOutcome::Stored);
        if (!addsUp(invoice)) inconsistent << number;
    }
    return result;
}

// The payments of a run are stored by one commit; when that fails, none is.
void InvoiceCommands::commitBatch(JournalBatch& batch, BookResult& result) {
    try {
        batch.Commit();
    } catch (const EJournalStoreError& error) {
        // Only outcomes marked Stored become Failed, each with its message; NotFound and load
        // failures stay as they were.
        for (InvoiceResult& invoice : result.invoices) {
            if (invoice.outcome != InvoiceOutcome::Stored) continue;
            invoice.outcome = InvoiceOutcome::Failed;
            result.Tell(mtError, text(kNotSaved, invoice.number), error.Text());
        }
    }
}

}  // namespace kwm
