// The supplier of the current invoice: typed with the type-ahead list or picked
// in the address program, and the payment ways of the supplier's address.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "address/AddressPool.h"
#include "address/KWM00207Helper.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalConfig.h"
#include "ui/common/AutoCompleteControl.h"
#include "ui/common/EditLineContainer.h"
#include "ui/common/PaymentTermList.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"

namespace kwm {

namespace {

void showAddressNotFound(const QString& number) {
    MessageDlg(FormatText(Tr("Adresse \"%s\" nicht gefunden."), {number}), TMsgDlgType::mtError,
               Buttons({mbOK}));
}

}  // namespace

// The (number, display text) pairs of every address that counts as a supplier.
void TInvoiceEditor::loadSupplierEntries() {
    TDBAdress* addresses = addressPool_.Database();
    if (!addresses) return;
    TDoubleStringListObjectList rows;  // (display text, number)
    addresses->SelectionList(config_.praefix, config_.addrgrp, rows);
    TDoubleStringListObjectList entries;
    for (const auto& row : rows)
        entries.Add(std::make_unique<TDoubleString>(TDoubleString{row->Value, row->Key}));
    supplierList_->setEntries(entries);
}

void TInvoiceEditor::supplierEntered() { supplierOnEntry_ = dataTab_->supplier->text(); }

// Runs after the type-ahead list has taken its selection or removed an unknown
// number (which it names through unknownSupplierRemoved). Only an address found
// replaces the supplier; otherwise the invoice keeps the one it has.
void TInvoiceEditor::supplierLeft() {
    QLineEdit* edit = dataTab_->supplier;
    const QString number = edit->text();
    if (number == supplierOnEntry_) return;
    TCustomerAddress* address = number.isEmpty() ? nullptr : addressPool_.Get(number, false);
    if (!editable() || !address) {
        if (editable() && !number.isEmpty()) showAddressNotFound(number);
        edit->setText(item_->lieferer.Key);
        supplierOnEntry_ = item_->lieferer.Key;
        return;
    }
    supplierOnEntry_ = number;
    clearPaymentWayAndTerms();
    item_->lieferer = {number, address->displaytxt};
    dataTab_->supplierText->setText(address->displaytxt);
    address->zahlungsbedingungen.CopyTo(item_->zahlungsbedingungen);
    setDueDateFromTerms();
    showTerms();
    MarkModified();
}

void TInvoiceEditor::unknownSupplierRemoved(const QString& number) {
    if (editable()) showAddressNotFound(number);
}

void TInvoiceEditor::clearPaymentWayAndTerms() {
    item_->zahlungsweg.Clear();
    item_->zahlungsbedingungen.Clear();
    dataTab_->terms->clear();
    dataTab_->paymentMemo->clear();
}

void TInvoiceEditor::SelectSupplier() {
    if (!editable()) return;
    const QString typed = dataTab_->supplier->text();
    QStringList arguments = programArguments_.mid(0, 2);
    if (!typed.isEmpty()) arguments << QStringLiteral("-SA") << typed;
    const TSystemEinstellungen* system = SystemSettings();
    std::unique_ptr<TCustomerAddress> address =
        system ? TKWM00207Helper::SelectAddress(system->BinDir, system->WinTempDir, arguments)
               : nullptr;
    // cancelled in the address program, or no program: the supplier stays
    QString rejection;
    if (address && config_.SupplierAccepted(address->id, address->addrgrp, rejection)) {
        takeSupplierAddress(*address);
        ShowInvoice();
        MarkModified();
    } else if (address) {
        MessageDlg(rejection, TMsgDlgType::mtError, Buttons({mbOK}));
    }
    setCurrentWidget(dataTab_);
    editOrder_->focusFirst();
}

void TInvoiceEditor::takeSupplierAddress(const TCustomerAddress& address) {
    item_->lieferer = {address.id, address.displaytxt};
    item_->zahlungsweg.Clear();
    item_->zahlungsbedingungen.Clear();
    address.zahlungsbedingungen.CopyTo(item_->zahlungsbedingungen);
    item_->rfaellig = item_->zahlungsbedingungen.NetDueDate(item_->vdatum);
    if (!supplierList_->containsNumber(address.id))
        supplierList_->addEntry(address.id, address.displaytxt);
}

// Lists the payment ways of the supplier's address, read afresh, each time the
// list drops down.
void TInvoiceEditor::fillPaymentWays() {
    DropDownList* list = dataTab_->paymentWay;
    list->clear();
    supplierAddress_ = nullptr;
    const QString number = item_->lieferer.Key;
    if (number.isEmpty()) return;
    supplierAddress_ = addressPool_.Get(number, true);
    if (!supplierAddress_) {
        showAddressNotFound(number);
        return;
    }
    QStringList texts;
    supplierAddress_->zahlungswege.FillStrings(texts);
    list->addItems(texts);
}

void TInvoiceEditor::paymentWayChosen(int index) {
    if (!editable() || !supplierAddress_ || index < 0 ||
        index >= supplierAddress_->zahlungswege.Count())
        return;
    item_->zahlungsweg = supplierAddress_->zahlungswege[index];
    dataTab_->paymentMemo->setPlainText(item_->zahlungsweg.DisplayText());
    MarkModified();
}

void TInvoiceEditor::removePaymentWay() {
    if (!editable()) return;
    item_->zahlungsweg.Clear();
    dataTab_->paymentMemo->clear();
    MarkModified();
}

}  // namespace kwm
