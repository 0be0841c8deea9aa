#pragma once

#include <QDialog>

class QTabWidget;

namespace kwm {

class AddressBook;
class AddressGeneralTab;
class AddressGrid;
class AddressInfoTab;
class AddressPaymentTab;
struct TEditedAddress;

// The editor of one address: "Adresse", "Anschriften", "Kontakte",
// "Zahlungswege" and "Informationen". OK asks the address book to save; a
// refused save is shown and keeps the dialog open with what was entered.
class TKWM00207Form2 : public QDialog {
    Q_OBJECT
public:
    TKWM00207Form2(AddressBook& book, TEditedAddress& edited, QWidget* parent = nullptr);

    // Shows the editor modally; true when the address was saved.
    static bool Execute(AddressBook& book, TEditedAddress& edited, QWidget* parent = nullptr);
    QTabWidget* Tabs() const { return tabs_; }
    AddressPaymentTab* PaymentTab() const { return payment_; }

public slots:
    void accept() override;

private:
    void showAddress(const TEditedAddress& edited);
    void takeAddress(TEditedAddress& edited) const;

    AddressBook& book_;
    TEditedAddress& edited_;
    QTabWidget* tabs_;
    AddressGeneralTab* general_;
    AddressGrid* postal_;
    AddressGrid* contacts_;
    AddressPaymentTab* payment_;
    AddressInfoTab* info_;
};

}  // namespace kwm
