#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace kwm {

class TCustomerAddress;

// The editor's tab of texts and partner data: information texts, the alarm,
// creditor and debtor data and the flag list.
class AddressInfoTab : public QWidget {
    Q_OBJECT
public:
    explicit AddressInfoTab(QWidget* parent = nullptr);

    void Show(const TCustomerAddress& address);
    void Take(TCustomerAddress& address) const;

private:
    QPlainTextEdit *info_, *zinfo_, *flags_;
    QCheckBox* alarm_;
    QLineEdit *alarmText_, *at_, *creditorNumber_, *creditorClerk_, *debtorNumber_, *debtorLimit_,
        *debtorInsurance_, *debtorRating_;
};

}  // namespace kwm
