#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace kwm {

class DateEdit;
class TCustomerAddress;

// The first tab of the address editor: number, display text, group, tax data,
// our customer number, forwarding and resubmission.
class AddressGeneralTab : public QWidget {
    Q_OBJECT
public:
    explicit AddressGeneralTab(QWidget* parent = nullptr);

    // `numberEditable`: the number of an address never stored may be changed.
    void Show(const TCustomerAddress& address, bool numberEditable);
    void Take(TCustomerAddress& address) const;

private:
    QLineEdit* line(QFormLayout* form, const char* name, const QString& label, int maxLength);

    QLineEdit *number_, *display_, *group_, *language_, *vatId_, *taxNumber_, *ownId_, *forward_,
        *resubmissionText_, *resubmissionUser_;
    DateEdit* resubmission_;
    QComboBox* vatDisplay_;
    QCheckBox *paragr13b_, *paragr14b_, *paragr6a_;
};

}  // namespace kwm
