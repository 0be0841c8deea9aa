/*
 * Edits one address in a modal dialog with five tabs. The constructor builds the tabs and fills
 * them from the caller's address. OK works on a copy: the copy takes what the tabs hold and the
 * address book is asked to save it. A refused save shows the book's message and keeps the dialog
 * open with the entries intact. Only a saved copy, with its new revision, replaces the caller's
 * address.
 */
#include "ui/address/AddressEditDialog.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "address/AddressBook.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "ui/address/AddressGeneralTab.h"
#include "ui/address/AddressGrid.h"
#include "ui/address/AddressInfoTab.h"
#include "ui/address/AddressPaymentTab.h"
#include "ui/address/AddressRows.h"
#include "ui/common/DialogButtons.h"

namespace kwm {

TKWM00207Form2::TKWM00207Form2(AddressBook& book, TEditedAddress& edited, QWidget* parent)
    : QDialog(parent), book_(book), edited_(edited), tabs_(new QTabWidget) {
    setObjectName(QStringLiteral("KWM00207Form2"));
    setWindowTitle(QStringLiteral("[0207 - 02] - ") + Tr("Adresse bearbeiten"));
    general_ = new AddressGeneralTab;
    postal_ = new AddressGrid(addressrows::PostalTitles(), {1});
    postal_->setObjectName(QStringLiteral("Anschriften"));
    contacts_ = new AddressGrid(addressrows::ContactTitles(), {1});
    contacts_->setObjectName(QStringLiteral("Kontakte"));
    payment_ = new AddressPaymentTab(book);
    info_ = new AddressInfoTab;
    tabs_->addTab(general_, Tr("Adresse"));
    tabs_->addTab(postal_, Tr("Anschriften"));
    tabs_->addTab(contacts_, Tr("Kontakte"));
    tabs_->addTab(payment_, Tr("Zahlungswege"));
    tabs_->addTab(info_, Tr("Informationen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(AddOkCancelButtons(this));
    resize(820, 560);
    // The tabs are filled only after all five exist and are in place.
    showAddress(edited);
}

bool TKWM00207Form2::Execute(AddressBook& book, TEditedAddress& edited, QWidget* parent) {
    // The dialog lives on the stack for the length of the modal run.
    TKWM00207Form2 dialog(book, edited, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TKWM00207Form2::showAddress(const TEditedAddress& edited) {
    general_->Show(edited.address, edited.IsNew());
    postal_->SetRows(addressrows::PostalRows(edited.address));
    contacts_->SetRows(addressrows::ContactRows(edited.address));
    payment_->Show(edited.address);
    info_->Show(edited.address);
}

void TKWM00207Form2::takeAddress(TEditedAddress& edited) const {
    general_->Take(edited.address);
    addressrows::TakePostalRows(postal_->Rows(), edited.address);
    addressrows::TakeContactRows(contacts_->Rows(), edited.address);
    payment_->Take(edited.address);
    info_->Take(edited.address);
}

// The edited copy goes to the book; only a saved address replaces the caller's.
void TKWM00207Form2::accept() {
    TEditedAddress attempt;
    // The copy is made through the address's XML, so filling and saving it never touches the
    // caller's address until the save succeeds.
    attempt.address.LoadFromString(edited_.address.GetXML(true));
    attempt.revision = edited_.revision;
    takeAddress(attempt);
    const AddressSaveResult result = book_.Save(attempt);
    // Returning without QDialog::accept keeps the dialog open after the error message.
    if (!result.saved) {
        MessageDlg(result.message, TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    // Once the book has saved, the caller receives the saved address and the revision it ended
    // with.
    edited_.address.LoadFromString(attempt.address.GetXML(true));
    edited_.revision = attempt.revision;
    QDialog::accept();
}

}  // namespace kwm
