// The commands of the open-liabilities window: search, prepare, edit, export, book.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableView>

#include "book/InvoiceBook.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/JournalStore.h"
#include "payments/SepaExportLines.h"
#include "ui/common/BookReport.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DesktopNotice.h"
#include "ui/common/InvoiceWaitCursor.h"
#include "ui/liabilities/LiabilityListModels.h"
#include "ui/liabilities/OpenLiabilitiesForm.h"
#include "ui/payments/URGJZahlungenForm.h"
#include "ui/print/OpenListPrintDialog.h"
#include "ui/print/PaymentListPrintDialog.h"
#include "ui/sepa/SepaForm.h"

namespace kwm {

namespace {

constexpr int kNoticeMilliseconds = 4000;

// Uses the full name from the user settings when there are settings and the name is not empty.
// Otherwise it falls back to the book's user.
QString paymentUser(const InvoiceBook& book) {
    const TBenutzerEinstellungen* user = UserSettings();
    return user && !user->FullName.isEmpty() ? user->FullName : book.User();
}

}  // namespace

// Every field is read, including disabled ones. When neither date radio is checked, the range is
// All.
OpenLiabilitySearch TKWM00607Form2::searchInput() const {
    OpenLiabilitySearch search;
    search.fromInvoiceDateSet = fromCheck_->isChecked();
    search.fromInvoiceDate = fromDate_->date();
    search.range = toInvoiceRadio_->isChecked() ? OpenLiabilitySearch::Range::ToInvoiceDate
                   : toDueRadio_->isChecked()   ? OpenLiabilitySearch::Range::ToDueDate
                                                : OpenLiabilitySearch::Range::All;
    search.toInvoiceDate = toInvoiceDate_->date();
    search.dueDate = dueDate_->date();
    search.keepDiscountDueLater = discountCheck_->isChecked();
    search.discountCheckDate = checkDate_->date();
    search.oneSupplier = supplierCheck_->isChecked();
    search.supplier = supplierBox_->currentText();
    return search;
}

void TKWM00607Form2::focusRefused(OpenLiabilitySearch::Field field) {
    using Field = OpenLiabilitySearch::Field;
    // Any field other than the two invoice dates sends the focus to the due date.
    DateEdit* edit = field == Field::FromInvoiceDate ? fromDate_
                     : field == Field::ToInvoiceDate ? toInvoiceDate_
                                                     : dueDate_;
    edit->setFocus();
}

void TKWM00607Form2::Search() {
    const OpenLiabilitySearch search = searchInput();
    // On a refusal the search does not run: the message is shown and the focus goes to the refused
    // field.
    if (const auto refusal = search.Validate()) {
        MessageDlg(refusal->message, TMsgDlgType::mtError, Buttons({mbOK}));
        focusRefused(refusal->field);
        return;
    }
    try {
        // The wait display lives only inside the try block, so it is gone before errors or results
        // are shown.
        const auto wait = ActiveUserInterface().showWait(Tr("Bitte warten ..."), false);
        open_.Search(book_.Journal(), search, payments_);
    } catch (const EJournalStoreError& error) {
        ReportStoreError(error);
    }
    // The list is redrawn even after a store error, with whatever open_ then holds.
    showOpenList();
    // This notice also appears after a store error that left the list empty.
    if (open_.Count() == 0)
        MessageDlg(Tr("Keine offenen Verbindlichkeiten gefunden."), TMsgDlgType::mtInformation,
                   Buttons({mbOK}));
}

void TKWM00607Form2::showOpenList() {
    openModel_->Reset();
    showTotals();
}

void TKWM00607Form2::showPayments(int selectRow) {
    paymentModel_->Reset();
    // A row out of range, such as -1, resets the list without selecting anything.
    if (selectRow >= 0 && selectRow < payments_.Count()) {
        paymentTable_->selectRow(selectRow);
        paymentTable_->scrollTo(paymentModel_->index(selectRow, 0));
    }
    showTotals();
}

int TKWM00607Form2::selectedRow(QTableView* table) const {
    const QModelIndex current = table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Paying an invoice whose document number the supplier used twice needs a yes.
bool TKWM00607Form2::confirmDuplicate(int row) {
    if (!open_[row].duplicate) return true;
    return MessageDlg(FormatText(Tr("Der Lieferant \"%s\" hat die Rechnung-Nr. \"%s\" mehrfach "
                                    "verwendet. Soll die Rechnung \"%s\" trotzdem bezahlt werden?"),
                                 {open_[row].invoice->lieferer.Key,
                                  open_[row].invoice->fremdbelegnr, open_[row].invoice->rnr}),
                      TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) == mrYes;
}

void TKWM00607Form2::addRow(int row, bool best, bool withDiscount) {
    // An invalid row or a declined duplicate adds nothing.
    if (row < 0 || row >= open_.Count() || !confirmDuplicate(row)) return;
    const QString user = paymentUser(book_);
    // A best payment ignores withDiscount.
    payments_.Add(best ? open_.TakeForBestPayment(row, Today(), user)
                       : open_.TakeForPayment(row, withDiscount, Today(), user));
    // The open list is reset because the taken invoice may have changed it. The new payment is the
    // last row and is selected.
    openModel_->Reset();
    showPayments(payments_.Count() - 1);
    paymentTable_->setFocus();
}

void TKWM00607Form2::AddPayment(bool withDiscount) {
    addRow(selectedRow(openTable_), false, withDiscount);
}

void TKWM00607Form2::AddAll() {
    const InvoiceWaitCursor hourglass;
    const QString user = paymentUser(book_);
    // The row advances only when a duplicate is declined; after a take the same row is read again.
    // For example, with a declined duplicate A and then B, A stays at row 0, B is taken from row
    // 1, and one row remains.
    for (int row = 0; row < open_.Count();) {
        if (!confirmDuplicate(row)) {
            ++row;
            continue;
        }
        payments_.Add(open_.TakeForBestPayment(row, Today(), user));
    }
    openModel_->Reset();
    showPayments(payments_.Count() - 1);
}

void TKWM00607Form2::RemoveOpen() {
    const int row = selectedRow(openTable_);
    if (row < 0) return;
    // Drops the invoice from the open list only; nothing is changed in the journal.
    open_.Remove(row);
    showOpenList();
}

void TKWM00607Form2::EditPayment() {
    const int row = selectedRow(paymentTable_);
    if (row < 0) return;
    TERgZbReferenz& entry = payments_[row];
    PaymentDialogContext context;
    // Rounding counts as off when the payment has no invoice attached.
    context.roundcurr = entry.rechnung && entry.rechnung->roundcurr;
    context.currency = entry.waehrk;
    context.valueDate = entry.vdatum;
    context.terms = &entry.zahlungsbedingungen;
    context.otherPayments = entry.bisherBezahlt;
    context.gross = entry.rgbrutto;
    // A cancelled dialog leaves the payment unchanged. Otherwise the entry is told that its
    // payment changed and the row stays selected.
    if (!TURGJZahlungenForm::Execute(entry.zahlung, context, this)) return;
    entry.PaymentChanged();
    showPayments(row);
}

void TKWM00607Form2::RemovePayment() {
    const int row = selectedRow(paymentTable_);
    if (row < 0) return;
    payments_.Delete(row);
    // The selection stays at the same position or moves to the new last row. For example, deleting
    // row 4 of 5 selects row 3, and an empty list gives -1 with no selection.
    showPayments(std::min(row, payments_.Count() - 1));
}

void TKWM00607Form2::RemoveAllPayments() {
    payments_.Clear();
    showPayments(-1);
}

void TKWM00607Form2::printList(bool openList) {
    const bool empty = openList ? open_.Count() == 0 : payments_.IsEmpty();
    if (!empty) {
        // the print orders a list of its own: the shown order stays as it is
        if (openList)
            TKWM00607Form3::Execute(book_, open_, this);
        else
            TKWM00607Form7::Execute(book_, payments_, this);
        return;
    }
    // Only the open list adds the hint to search first.
    QString text = Tr("Nichts zum Drucken gefunden.");
    if (openList) text += QLatin1Char('\n') + Tr("Haben Sie schon auf Suchen geklickt?");
    ShowDesktopNotice(text, TMsgDlgType::mtInformation, kNoticeMilliseconds);
}

void TKWM00607Form2::ExportSepa() {
    // The merge question is asked only if BuildSepaExportLines calls the callback.
    const SepaExportLines result = BuildSepaExportLines(payments_, book_.Addresses(), [] {
        return MessageDlg(Tr("Sollen Betraege an den selben Lieferanten in einer "
                             "Ueberweisung zusammengefasst werden?"),
                          TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) == mrYes;
    });
    if (!result.error.isEmpty()) {
        // When the error belongs to one payment, that row is selected before the message is shown.
        if (result.failedEntry >= 0) paymentTable_->selectRow(result.failedEntry);
        MessageDlg(result.error, TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    if (result.lines.IsEmpty()) {
        ShowDesktopNotice(Tr("Nichts zum Exportieren gefunden.") + QLatin1Char('\n') +
                              Tr("Oder es wurden keine Zahlungswege hinterlegt."),
                          TMsgDlgType::mtInformation, kNoticeMilliseconds);
        return;
    }
    TSEPAExportItemObjectList lines = result.lines;
    TSEPAForm::Execute(lines, true, this);
}

void TKWM00607Form2::BookPayments() {
    if (MessageDlg(Tr("Sollen die Zahlungen jetzt verbucht werden?"), TMsgDlgType::mtConfirmation,
                   Buttons({mbYes, mbNo})) != mrYes)
        return;
    BookResult result;
    {
        // The wait cursor is shown only while booking and is gone before the result is reported.
        const InvoiceWaitCursor hourglass;
        result = book_.Commands().BookPayments(payments_);
    }
    ReportBookResult(result);
    // what was not booked stays in the list, to book again or to look at
    for (int row = payments_.Count() - 1; row >= 0; --row) {
        if (result.OutcomeOf(payments_[row].rnr) != InvoiceOutcome::Stored) continue;
        payments_.Delete(row);
        // Once anything is booked, Execute reports success even if the window is then closed.
        booked_ = true;
    }
    showPayments(-1);
    // The window closes by itself only when every payment was booked.
    if (payments_.IsEmpty()) accept();
}

}  // namespace kwm
