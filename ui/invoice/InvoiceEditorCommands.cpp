// The commands on whole invoices: save, new, delete and capture a payment.
#include "book/InvoiceBook.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "ui/common/BookReport.h"
#include "ui/common/DesktopNotice.h"
#include "ui/common/EditLineContainer.h"
#include "ui/common/InvoiceWaitCursor.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/invoice/InvoiceNewNumber.h"
#include "ui/payments/URGJZahlungenFrame.h"

namespace kwm {

namespace {

constexpr int kNoticeMilliseconds = 3000;

}  // namespace

// The invoice counts as modified until it is stored: a save that cannot take
// the journal lock or fails in the journal leaves it modified for the next try.
bool TInvoiceEditor::SaveInvoice() {
    if (!modified_) return true;
    BookResult result;
    {
        InvoiceWaitCursor hourglass;
        result = book_.Commands().Save(*item_, numberCheck_);
    }
    ReportBookResult(result);
    const InvoiceOutcome outcome = result.OutcomeOf(item_->rnr);
    if (outcome == InvoiceOutcome::Unchanged) {
        modified_ = false;
        return true;
    }
    if (outcome == InvoiceOutcome::Conflict) return reloadAfterConflict();
    if (outcome != InvoiceOutcome::Stored) return false;
    ShowInvoice();
    notify(JournalChange::Stored, item_->rnr);
    if (newButton_ && newButton_->isEnabled() && newButton_->isVisible()) newButton_->setFocus();
    return true;
}

// Another workstation stored the invoice meanwhile: either its version replaces
// the window's, or the window keeps its state (still unsaved) to copy from.
bool TInvoiceEditor::reloadAfterConflict() {
    if (MessageDlg(FormatText(Tr("Soll die gespeicherte Fassung der Rechnung \"%s\" geladen "
                                 "werden? Ihre Aenderungen gehen dabei verloren."),
                              {item_->rnr}),
                   TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) != mrYes)
        return false;
    LoadInvoice(item_->rnr);
    return true;
}

QString TInvoiceEditor::NewInvoice() {
    if (!SaveIfModified()) return {};
    const QString number = AskNewInvoiceNumber(book_, window());
    if (number.isEmpty()) return {};
    const BookResult result = book_.Commands().Create(number, lastInvoiceDate_);
    ReportBookResult(result);
    if (result.OutcomeOf(number) != InvoiceOutcome::Inserted) return {};
    const QString stored = result.invoices.front().number;
    notify(JournalChange::Inserted, stored);
    if (item_->rnr != stored) LoadInvoice(stored);
    setCurrentWidget(dataTab_);
    editOrder_->focusFirst();
    return stored;
}

bool TInvoiceEditor::DeleteInvoice(const QString& number) {
    if (number.trimmed().isEmpty()) return false;
    SaveIfModified();
    if (MessageDlg(FormatText(Tr("Soll die Rechnung \"%s\" geloescht werden?"), {number}),
                   TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) != mrYes)
        return false;
    const bool current = item_->rnr.compare(number.trimmed(), Qt::CaseInsensitive) == 0;
    const BookResult result = book_.Commands().Delete(number);
    ReportBookResult(result);
    if (!result.Succeeded()) return false;
    if (current) LoadInvoice(QString());
    notify(JournalChange::Deleted, number);
    return true;
}

void TInvoiceEditor::CapturePayment() {
    if (item_->rnr.isEmpty()) return;
    setCurrentWidget(payments_);
    if (item_->OpenAmount().isZero())
        ShowDesktopNotice(Tr("Diese Rechnung ist beglichen."), TMsgDlgType::mtInformation,
                          kNoticeMilliseconds);
    else
        payments_->Capture();
    setFocus();
}

}  // namespace kwm
