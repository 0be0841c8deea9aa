// The menus of the VAT list and of the payment-terms list.
#include <QAction>
#include <QListWidget>

#include "address/AddressPool.h"
#include "book/InvoiceCommands.h"
#include "core/IniFile.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "ui/common/PaymentTermList.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/payments/MwStSatzEditForm.h"
#include "ui/payments/PaymentTermDialog.h"

namespace kwm {

namespace {

// INI section and key that hold the last VAT rate used, the default for the next row.
const QString kVatSection = QStringLiteral("MSED01");
const QString kVatRateKey = QStringLiteral("MSSatz");

// The action is parented to the list and added to its actions, so it lives as long as the list.
QAction* addMenuEntry(QWidget* list, const char* caption, std::function<void()> command) {
    auto* action = new QAction(Tr(caption), list);
    QObject::connect(action, &QAction::triggered, list, std::move(command));
    list->addAction(action);
    return action;
}

void showError(const QString& text) { MessageDlg(text, TMsgDlgType::mtError, Buttons({mbOK})); }

}  // namespace

void TInvoiceEditor::buildVatMenu() {
    QListWidget* list = dataTab_->vatRows;
    addMenuEntry(list, "Hinzufuegen", [this] { addVatRows(); });
    addMenuEntry(list, "Bearbeiten", [this] { editVatRow(); });
    addMenuEntry(list, "Loeschen", [this] { deleteVatRow(); });
    // A double-click edits the current row, the same as the menu entry.
    connect(list, &QListWidget::itemDoubleClicked, this, &TInvoiceEditor::editVatRow);
}

void TInvoiceEditor::buildTermsMenu() {
    QListWidget* list = dataTab_->terms;
    addMenuEntry(list, "Hinzufuegen", [this] { addTerm(); });
    addMenuEntry(list, "Bearbeiten", [this] { editTerm(); });
    addMenuEntry(list, "Loeschen", [this] { deleteTerm(); });
    // The separator sets the single-row commands apart from replacing all terms from the address.
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    list->addAction(separator);
    addMenuEntry(list, "Zahlungsbedingungen aus Adressenstamm uebernehmen",
                 [this] { termsFromAddress(); });
    connect(list, &QListWidget::itemDoubleClicked, this, &TInvoiceEditor::editTerm);
}

// Asks for VAT rows until they cover the gross amount or the user cancels.
void TInvoiceEditor::addVatRows() {
    if (!editable()) return;
    TMwStBetragsObjectList& rows = item_->mwstbetraege;
    // Stops at once only when rows exist and VatRowsTotal equals rgbrutto; an invoice without rows
    // always gets the dialog.
    if (!rows.IsEmpty() && VatRowsTotal(*item_) == item_->rgbrutto) {
        MessageDlg(Tr("Keine weiteren Mehrwertsteuerbetraege erforderlich."),
                   TMsgDlgType::mtInformation, Buttons({mbOK}));
        return;
    }
    do {
        VatRowValues values;
        // Each dialog starts from the rate saved last, or 0 when none is stored.
        values.rate = programIni_.readFloat(kVatSection, kVatRateKey, 0);
        if (!TMwStSatzEditForm1::Execute(item_->roundcurr, values, VatRowsRemaining(*item_), false,
                                         window()))
            return;
        // The rate is saved even when the next check rejects it as a duplicate.
        programIni_.writeString(kVatSection, kVatRateKey, FloatToText(values.rate));
        if (rows.HasRate(values.rate)) {
            showError(FormatText(Tr("Der Mehrwertsteuersatz %s%% existiert bereits."),
                                 {FloatToText(values.rate)}));
            // In a do-while, continue still evaluates the loop condition, so after a duplicate the
            // loop asks again only while an amount remains.
            continue;
        }
        auto row = std::make_unique<TMwStBetrag>();
        row->satz = values.rate;
        row->betrag = values.vat;
        row->zuverst = values.net;
        rows.Add(std::move(row));
        // The net amount, list and modified state are updated after each row, before the remaining
        // amount is checked again.
        afterVatChange();
    } while (VatRowsRemaining(*item_) > Currency());
}

void TInvoiceEditor::editVatRow() {
    const int index = dataTab_->vatRows->currentRow();
    if (!editable() || index < 0 || index >= item_->mwstbetraege.Count()) return;
    TMwStBetrag& row = item_->mwstbetraege[index];
    VatRowValues values{row.satz, row.betrag, row.zuverst};
    // The rate is not written back, so an edited row keeps its rate and rates stay unique without
    // a check.
    if (!TMwStSatzEditForm1::Execute(item_->roundcurr, values, Currency(), true, window())) return;
    row.betrag = values.vat;
    row.zuverst = values.net;
    afterVatChange();
}

void TInvoiceEditor::deleteVatRow() {
    const int index = dataTab_->vatRows->currentRow();
    if (!editable() || index < 0 || index >= item_->mwstbetraege.Count()) return;
    item_->mwstbetraege.Delete(index);
    afterVatChange();
}

void TInvoiceEditor::afterVatChange() {
    // The net is recomputed from the rows before the list and amounts are redrawn, since
    // showAmounts shows rgnetto.
    item_->UpdateNetAmount();
    showVatRows();
    showAmounts();
    MarkModified();
}

void TInvoiceEditor::addTerm() {
    if (!editable()) return;
    auto term = std::make_unique<TPaymentTerm>();
    if (!TKWM00207Form5::Execute(*term, window())) return;
    TPaymentTermObjectList& terms = item_->zahlungsbedingungen;
    // A new term is rejected if its days or its percent occur in any existing term: with 10 days
    // at 2% present, 10 days at 3% is refused.
    if (terms.IndexOfDays(term->days) >= 0 || terms.IndexOfPercent(term->percent) >= 0) {
        showError(Tr("Die Zahlungsbedingung existiert bereits."));
        return;
    }
    terms.Add(std::move(term));
    afterTermsChange();
}

void TInvoiceEditor::editTerm() {
    const int index = dataTab_->terms->currentRow();
    TPaymentTermObjectList& terms = item_->zahlungsbedingungen;
    if (!editable() || index < 0 || index >= terms.Count()) return;
    TPaymentTerm& term = terms[index];
    // The dialog edits the term in place; on a clash only days and percent are restored from this
    // copy, and afterTermsChange runs anyway.
    const TPaymentTerm before = term;
    if (!TKWM00207Form5::Execute(term, window())) return;
    // The edited term counts once itself, so a count above 1 means another term shares the value.
    if (terms.CountDays(term.days) > 1 || terms.CountPercent(term.percent) > 1) {
        term.days = before.days;
        term.percent = before.percent;
        showError(Tr("Die Zahlungsbedingung existiert bereits."));
    }
    afterTermsChange();
}

void TInvoiceEditor::deleteTerm() {
    const int index = dataTab_->terms->currentRow();
    if (!editable() || index < 0 || index >= item_->zahlungsbedingungen.Count()) return;
    item_->zahlungsbedingungen.Delete(index);
    afterTermsChange();
}

void TInvoiceEditor::termsFromAddress() {
    const QString number = item_->lieferer.Key;
    if (!editable() || number.isEmpty()) return;
    // The fetched address is cached in supplierAddress_, which paymentWayChosen also uses.
    supplierAddress_ = addressPool_.Get(number, true);
    if (!supplierAddress_) {
        showError(FormatText(Tr("Adresse \"%s\" nicht gefunden."), {number}));
        return;
    }
    // All current terms are replaced, not merged.
    item_->zahlungsbedingungen.Clear();
    supplierAddress_->zahlungsbedingungen.CopyTo(item_->zahlungsbedingungen);
    afterTermsChange();
}

void TInvoiceEditor::afterTermsChange() {
    // The list is redrawn first; the due date then follows the first net term of the new terms.
    showTerms();
    setDueDateFromTerms();
    MarkModified();
}

}  // namespace kwm
