// Taking the changes of the editor's controls over into the current invoice.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "book/InvoiceBook.h"
#include "journal/InvoiceItem.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/BookReport.h"
#include "ui/common/DateEdit.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/invoice/InvoiceInfoTab.h"

namespace kwm {

void TInvoiceEditor::textFieldChanged(QString& field, const QString& text, bool checksNumber) {
    if (!editable() || field == text) return;
    field = text;
    if (checksNumber) numberCheck_ = true;
    MarkModified();
}

void TInvoiceEditor::dateFieldChanged(TDateTime& field, TDateTime date) {
    if (!editable() || field == date) return;
    field = date;
    MarkModified();
}

// A counter account chosen with its description ("4400 Wareneingang") is stored
// as the account alone.
void TInvoiceEditor::counterAccountChanged(const QString& text) {
    textFieldChanged(item_->gkonto, text.trimmed().section(QLatin1Char(' '), 0, 0));
}

void TInvoiceEditor::grossChanged() {
    if (!editable()) return;
    const Currency gross = dataTab_->gross->amount();
    if (gross == item_->rgbrutto) return;
    item_->rgbrutto = gross;
    item_->UpdateNetAmount();
    item_->UpdateOpenAmount();
    showAmounts();
    MarkModified();
}

// A supplier document number typed since the field was entered is checked
// against the other invoices at once, not only when the invoice is saved.
void TInvoiceEditor::documentNoLeft() {
    QLineEdit* field = dataTab_->documentNo;
    if (!editable() || !field->isModified()) return;
    field->setModified(false);
    ReportBookResult(book_.Commands().CheckSupplierDocNo(*item_));
}

void TInvoiceEditor::invoiceDateLeft() {
    if (!editable() || item_->rdatum == 0) return;
    dateFieldChanged(item_->vdatum, item_->rdatum);
    dataTab_->valueDate->setDate(item_->vdatum);
    valueDateLeft();
}

void TInvoiceEditor::valueDateLeft() {
    if (!editable()) return;
    setDueDateFromTerms();
    showTerms();
}

void TInvoiceEditor::dueDateLeft() {
    showTerms();
    if (editable()) ReportBookResult(InvoiceCommands::CheckDueDate(*item_));
}

// The due date of the first net term counted from the value date; without such
// a term the value date itself.
void TInvoiceEditor::setDueDateFromTerms() {
    dateFieldChanged(item_->rfaellig, item_->zahlungsbedingungen.NetDueDate(item_->vdatum));
    dataTab_->dueDate->setDate(item_->rfaellig);
}

void TInvoiceEditor::addMark() {
    if (!editable()) return;
    QComboBox* choice = infoTab_->markChoice;
    const QString mark = choice->currentText().trimmed();
    choice->setEditText(mark);
    if (mark.isEmpty()) return;
    qsizetype row = item_->kz.indexOf(mark);
    if (row < 0) {
        item_->kz.append(mark);
        infoTab_->marks->addItem(mark);
        row = item_->kz.size() - 1;
        MarkModified();
    }
    infoTab_->marks->setCurrentRow(static_cast<int>(row));
}

void TInvoiceEditor::deleteMark() {
    const int row = infoTab_->marks->currentRow();
    if (!editable() || row < 0 || row >= item_->kz.size()) return;
    item_->kz.removeAt(row);
    delete infoTab_->marks->takeItem(row);
    MarkModified();
}

void TInvoiceEditor::moveMark(int step) {
    const int row = infoTab_->marks->currentRow();
    const int target = row + step;
    if (!editable() || row < 0 || target < 0 || target >= item_->kz.size()) return;
    item_->kz.swapItemsAt(row, target);
    infoTab_->marks->insertItem(target, infoTab_->marks->takeItem(row));
    infoTab_->marks->setCurrentRow(target);
    MarkModified();
}

void TInvoiceEditor::exportClicked(bool checked) {
    if (!editable()) {
        showExport();
        return;
    }
    item_->fibuexp = checked;
    showExport();
    MarkModified();
}

}  // namespace kwm
