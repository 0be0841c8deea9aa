// The commands on whole invoices: save, new, delete and capture a payment.
#include <QFile>

#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalDB.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceDocument.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/invoice/InvoiceNewNumber.h"
#include "ui/common/InvoiceWaitCursor.h"
#include "ui/payments/URGJZahlungenFrame.h"
#include "ui/common/DesktopNotice.h"
#include "ui/common/EditLineContainer.h"

namespace kwm {

namespace {

// How long, in milliseconds, the "already paid" notice stays visible.
constexpr int kNoticeMilliseconds = 3000;

void showError(const char* format, const QString& number) {
    // The format is translated first, then %s is replaced by the number.
    MessageDlg(FormatText(Tr(format), {number}), TMsgDlgType::mtError, Buttons({mbOK}));
}

// Detaches the journal's views while a lookup moves its cursor.
class DetachedViews {
public:
    // Disables the views on construction and enables them on destruction, so they come back even
    // if the lookup throws. Copying is deleted so they cannot be enabled twice.
    explicit DetachedViews(TERechnungsjournalDB& db) : db_(db) { db_.DisableControls(); }
    ~DetachedViews() { db_.EnableControls(); }
    DetachedViews(const DetachedViews&) = delete;
    DetachedViews& operator=(const DetachedViews&) = delete;

private:
    TERechnungsjournalDB& db_;
};

}  // namespace

// The invoice counts as modified until it is stored: a save that cannot take
// the journal lock or fails in the journal leaves it modified for the next try.
bool TInvoiceEditor::SaveInvoice() {
    // Nothing unsaved counts as success, so callers such as NewInvoice carry on.
    if (!modified_) return true;
    const QString number = item_->rnr;
    if (number.isEmpty()) {
        modified_ = false;
        return true;
    }
    // A missing VAT amount only warns; the save continues.
    if (item_->mwstbetraege.IsEmpty())
        showError("Der Rechnung \"%s\" ist kein MwSt-Betrag zugeordnet.", number);
    const auto lock = db_.LockJournal(currentUser());
    if (!lock) {
        showError("Die Rechnung \"%s\" wurde nicht gespeichert.", number);
        return false;
    }
    db_.RefreshTables();
    InvoiceWaitCursor hourglass;
    // A value date of 0 counts as unset and takes the invoice date.
    if (item_->vdatum == 0) item_->vdatum = item_->rdatum;
    // A supplier document number that is already taken only warns; the invoice is still stored.
    if (numberCheck_) {
        QString message;
        bool taken = false;
        {
            // The inner block ends the detach before the warning box opens, so the views are back
            // by then.
            DetachedViews detached(db_);
            taken = db_.SupplierDocNoTaken(item_->fremdbelegnr, number, message);
        }
        if (taken) MessageDlg(message, TMsgDlgType::mtWarning, Buttons({mbOK}));
    }
    // A non-zero result means the journal did not store the row.
    if (db_.Save(*item_) != 0) {
        showError("Konnte Rechnung \"%s\" nicht speichern.", number);
        return false;
    }
    ShowInvoice();
    notify(JournalChange::Stored, item_->rnr);
    // Focus goes to the New button only when it can take it, ready for the next invoice.
    if (newButton_ && newButton_->isEnabled() && newButton_->isVisible()) newButton_->setFocus();
    return true;
}

QString TInvoiceEditor::NewInvoice() {
    // Every abort returns an empty string, including Cancel in the number dialog.
    if (!SaveIfModified()) return {};
    const auto lock = db_.LockJournal(currentUser());
    if (!lock) return {};
    db_.RefreshTables();
    const QString number = AskNewInvoiceNumber(db_, config_, window());
    if (number.isEmpty()) return {};
    // Checked again while the journal is locked, before the new row is written.
    if (db_.NumberTaken(number)) {
        showError("Rechnung \"%s\" existiert bereits.", number);
        return {};
    }
    TERechnungsjournalItem item;
    item.rnr = number;
    item.angelegt = item.geaendert = Now();
    item.angelegtvon = item.geaendertvon = currentUser();
    // All three dates start from lastInvoiceDate_, so invoices entered one after another share a
    // date.
    item.rdatum = item.vdatum = item.rfaellig = lastInvoiceDate_;
    item.rerfasst = Today();
    // Without system settings the currency fields keep their defaults.
    if (const TSystemEinstellungen* system = SystemSettings()) {
        item.waehrk = system->HomeCurrencyShort;
        item.roundcurr = system->RoundCurrencyEnabled;
    }
    if (db_.Save(item) != 0) {
        showError("Konnte Rechnung \"%s\" nicht speichern.", number);
        return {};
    }
    notify(JournalChange::Inserted, item.rnr);
    if (item_->rnr != item.rnr) LoadInvoice(item.rnr);
    setCurrentWidget(dataTab_);
    editOrder_->focusFirst();
    return item.rnr;
}

bool TInvoiceEditor::DeleteInvoice(const QString& number) {
    if (number.trimmed().isEmpty()) return false;
    // The result is ignored; the delete goes ahead whether or not the pending save worked.
    SaveIfModified();
    if (MessageDlg(FormatText(Tr("Soll die Rechnung \"%s\" geloescht werden?"), {number}),
                   TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) != mrYes)
        return false;
    const auto lock = db_.LockJournal(currentUser());
    if (!lock) return false;
    db_.RefreshTables();
    // Compared before the delete and case-insensitively, so "r-1" matches a loaded "R-1".
    const bool current = item_->rnr.compare(number.trimmed(), Qt::CaseInsensitive) == 0;
    if (db_.Delete(number) != 0) {
        Protocol(plError,
                 FormatText(Tr("Die Rechnung \"%s\" konnte nicht geloescht werden."), {number}));
        return false;
    }
    // The invoice's document file is removed only after the journal row is gone.
    const QString document = InvoiceDocumentFile(db_.DatabaseDir, number);
    if (!document.isEmpty() && QFile::exists(document)) QFile::remove(document);
    // An empty number clears the editor.
    if (current) LoadInvoice(QString());
    notify(JournalChange::Deleted, number);
    return true;
}

void TInvoiceEditor::CapturePayment() {
    if (item_->rnr.isEmpty()) return;
    setCurrentWidget(payments_);
    // An exact match of the payments sum and the gross amount only shows a notice; otherwise the
    // capture starts.
    if (item_->zahlungen.SumTotal() == item_->rgbrutto)
        ShowDesktopNotice(Tr("Diese Rechnung ist beglichen."), TMsgDlgType::mtInformation,
                          kNoticeMilliseconds);
    else
        payments_->Capture();
    setFocus();
}

}  // namespace kwm
