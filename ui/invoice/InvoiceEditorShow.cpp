// Filling the editor's controls from the current invoice.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DoubleStringsEditorFrame.h"
#include "ui/common/InvoiceWaitCursor.h"
#include "ui/common/PaymentTermList.h"
#include "ui/invoice/InvoiceCostCarrierTab.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/invoice/InvoiceInfoTab.h"
#include "ui/payments/URGJZahlungenFrame.h"

namespace kwm {

// The controls are filled while ready_ is false and the wait cursor shows; only afterwards are
// modified_ and numberCheck_ cleared, so the invoice just shown counts as unmodified and without a
// pending number check.
void TInvoiceEditor::ShowInvoice() {
    ready_ = false;
    {
        InvoiceWaitCursor hourglass;
        // Drops the address cached for an earlier supplier; fillPaymentWays reads it again when
        // the list drops down, and until then paymentWayChosen ignores any choice.
        supplierAddress_ = nullptr;
        // An empty internal number means no invoice is loaded, so the controls are emptied instead
        // of filled; cost carriers, document link and status line are refreshed in both cases.
        if (item_->rnr.isEmpty())
            clearControls();
        else
            fillControls();
        showCostCarriers();
        showDocumentLink();
        showStatusLine();
    }
    modified_ = false;
    ready_ = true;
    numberCheck_ = false;
}

void TInvoiceEditor::clearControls() {
    TInvoiceDataTab& tab = *dataTab_;
    // The three date edits are cleared through their QLineEdit base in the same loop as the plain
    // line edits.
    for (QLineEdit* edit :
         {tab.supplier, tab.documentNo, static_cast<QLineEdit*>(tab.invoiceDate),
          static_cast<QLineEdit*>(tab.valueDate), static_cast<QLineEdit*>(tab.dueDate), tab.net})
        edit->clear();
    tab.supplierText->clear();
    supplierOnEntry_.clear();
    for (QComboBox* box : {tab.docType, tab.costType, tab.counterAccount, tab.description})
        box->setEditText(QString());
    // Index -1 leaves the state box with no entry selected.
    tab.state->setCurrentIndex(-1);
    tab.paymentWay->clear();
    tab.paymentMemo->clear();
    tab.gross->setAmount({});
    tab.vatRows->clear();
    tab.terms->clear();
    infoTab_->entryDate->clear();
    infoTab_->marks->clear();
    infoTab_->remarks->clear();
    infoTab_->references->setPairs({});
    payments_->ShowInvoice(nullptr);
    // With an empty number, showExport unchecks the flag and blanks the label.
    showExport();
}

void TInvoiceEditor::fillControls() {
    TInvoiceDataTab& tab = *dataTab_;
    const TERechnungsjournalItem& item = *item_;
    tab.supplier->setText(item.lieferer.Key);
    // Remembered so that supplierLeft treats leaving the field unchanged as no change.
    supplierOnEntry_ = item.lieferer.Key;
    tab.supplierText->setText(item.lieferer.Value);
    tab.description->setEditText(item.at);
    tab.invoiceDate->setDate(item.rdatum);
    tab.valueDate->setDate(item.vdatum);
    tab.dueDate->setDate(item.rfaellig);
    tab.docType->setEditText(item.belegart);
    tab.documentNo->setText(item.fremdbelegnr);
    tab.costType->setEditText(item.kostenart);
    tab.counterAccount->setEditText(item.gkonto);
    tab.paymentMemo->setPlainText(item.zahlungsweg.DisplayText());
    // Only the memo shows the chosen payment way; the drop-down list stays empty until
    // fillPaymentWays fills it.
    tab.paymentWay->clear();
    // A blank status, or one not found in the box (findText gives -1), leaves no entry selected.
    tab.state->setCurrentIndex(item.rgstatus.isEmpty() ? -1 : tab.state->findText(item.rgstatus));
    tab.gross->setAmount(item.rgbrutto);
    // These helpers read item_ rather than the controls, so they do not depend on the setters
    // above.
    showAmounts();
    showVatRows();
    showTerms();
    infoTab_->entryDate->setDate(item.rerfasst);
    infoTab_->marks->clear();
    infoTab_->marks->addItems(item.kz);
    infoTab_->remarks->setPlainText(item.info);
    // item_ keeps ownership; the payments frame only receives a pointer to the current item.
    payments_->ShowInvoice(item_.get());
    infoTab_->references->setPairs(item.rgreferenzen);
    showExport();
}

void TInvoiceEditor::showAmounts() {
    // The net is blank without an invoice; the cost-carrier frame receives both its cached row sum
    // and the net.
    const QString net = item_->rnr.isEmpty() ? QString() : FormatAmount(item_->rgnetto);
    dataTab_->net->setText(net);
    costCarriers_->ShowSums(costCarrierSum_, item_->rgnetto);
}

void TInvoiceEditor::showVatRows() {
    QListWidget* list = dataTab_->vatRows;
    // The selected row is restored only if it still exists after the rebuild: with row 2 selected
    // and two rows left, nothing is selected.
    const int selected = list->currentRow();
    list->clear();
    // One line per VAT row, filled in this order: VAT amount, currency code item_->waehrk, rate,
    // then the net base.
    for (const auto& row : item_->mwstbetraege)
        list->addItem(FormatText(Tr("%n %s (%s%%) auf Netto %n"),
                                 {FormatAmount(row->betrag), item_->waehrk, FloatToText(row->satz),
                                  FormatAmount(row->zuverst)}));
    if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
}

void TInvoiceEditor::showTerms() {
    PaymentTermList* list = dataTab_->terms;
    const int selected = list->currentRow();
    // A null terms list is passed when no invoice is loaded; otherwise the terms go in with the
    // currency, rounding, value date and open amount.
    list->ShowTerms(item_->rnr.isEmpty() ? nullptr : &item_->zahlungsbedingungen, item_->waehrk,
                    item_->roundcurr, item_->vdatum, item_->OpenAmount());
    if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
}

void TInvoiceEditor::showStatusLine() {
    const TERechnungsjournalItem& item = *item_;
    // Two lines give the creation and the last change, each with timestamp and user; the text is
    // blank without an invoice.
    dataTab_->statusLine->setText(
        item.rnr.isEmpty() ? QString()
                           : FormatText(Tr("Angelegt am %s von %s.\nGeaendert am %s von %s."),
                                        {FormatDateTime(item.angelegt), item.angelegtvon,
                                         FormatDateTime(item.geaendert), item.geaendertvon}));
}

void TInvoiceEditor::showExport() {
    const TERechnungsjournalItem& item = *item_;
    // The box is checked only for a loaded invoice with fibuexp set; only then does the label show
    // export date and user, separated by a space.
    const bool exported = !item.rnr.isEmpty() && item.fibuexp;
    infoTab_->exported->setChecked(exported);
    infoTab_->exportedBy->setText(exported ? FormatDateTime(item.fibuexpdate) + QLatin1Char(' ') +
                                                 item.fibuexpby
                                           : QString());
}

void TInvoiceEditor::showCostCarriers() {
    // The sum is cached in costCarrierSum_, so later showAmounts calls after gross or VAT changes
    // do not read the rows again.
    costCarrierSum_ = costCarriers_->ShowRows(journal_, item_->rnr);
    showAmounts();
}

}  // namespace kwm
