#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kwm {

class AmountEdit;
class TPaymentTerm;

// The payment-term dialog: the kind of a term ("Bis x Tage" or half months
// after the next middle or end of month), its number, discount percentage and,
// for days, the days counted per week. The term is changed only on OK.
class TKWM00207Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TKWM00207Form5(TPaymentTerm& term, QWidget* parent = nullptr);
    ~TKWM00207Form5() override;

    // Shows the dialog modally; true when the term was changed with OK.
    static bool Execute(TPaymentTerm& term, QWidget* parent = nullptr);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildKindGroup();
    QWidget* buildTermGroup();
    void showKind();

    TPaymentTerm& term_;
    QRadioButton* days_ = nullptr;
    QRadioButton* halfMonths_ = nullptr;
    QLabel* numberLead_ = nullptr;
    QSpinBox* number_ = nullptr;
    QLabel* numberTrail_ = nullptr;
    AmountEdit* percent_ = nullptr;
    QWidget* weekRow_ = nullptr;
    QSpinBox* daysPerWeek_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kwm
