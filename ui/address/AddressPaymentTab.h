#pragma once

#include <QWidget>

#include "journal/PaymentTerm.h"

class QLabel;
class QListWidget;

namespace kwm {

class AddressBook;
class AddressGrid;
class TCustomerAddress;

// The editor's tab of payment ways and payment terms. Each IBAN and BIC is
// checked as it is typed; the terms are edited in the payment-term dialog.
class AddressPaymentTab : public QWidget {
    Q_OBJECT
public:
    explicit AddressPaymentTab(const AddressBook& book, QWidget* parent = nullptr);

    void Show(const TCustomerAddress& address);
    void Take(TCustomerAddress& address) const;
    // What the check says of the payment way being edited; empty when it is fine.
    QString Problem() const;
    // Appends a term edited in the payment-term dialog (true on OK), or edits the current one.
    bool AddTerm();
    bool EditTerm();

private:
    QWidget* buildTerms();
    void checkCurrentWay();
    void showTerms();

    const AddressBook& book_;
    AddressGrid* ways_;
    QLabel* problem_;
    QListWidget* termList_ = nullptr;
    TPaymentTermObjectList terms_;
};

}  // namespace kwm
