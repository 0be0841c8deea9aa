#pragma once

#include <QDialog>

#include "core/Currency.h"
#include "core/Formats.h"

class QLabel;
class QLineEdit;
class QListWidgetItem;

namespace kwm {

class AmountEdit;
class DateEdit;
class PaymentTermList;
class TPaymentTermObjectList;
class TZahlungsBuchung;

// What the payment dialog knows of the invoice besides the booking it edits.
struct PaymentDialogContext {
    bool direction = false;  // selects the caption of the first amount
    bool roundcurr = false;
    QString currency;
    TDateTime valueDate = 0;
    const TPaymentTermObjectList* terms = nullptr;
    Currency otherPayments;  // sum of the totals of the invoice's other payments
    Currency gross;
};

// The payment dialog: one booking split into payment, cash discount, warranty
// retention and other deduction, with the open amount shown as it is typed.
// The booking is changed only when the dialog is accepted.
class TURGJZahlungenForm : public QDialog {
    Q_OBJECT
public:
    TURGJZahlungenForm(TZahlungsBuchung& booking, const PaymentDialogContext& context,
                       QWidget* parent = nullptr);
    ~TURGJZahlungenForm() override;

    // Shows the dialog modally; true when it was closed with OK.
    static bool Execute(TZahlungsBuchung& booking, const PaymentDialogContext& context,
                        QWidget* parent = nullptr);

    // Gross minus other payments minus the four amounts as they stand.
    Currency OpenAmount() const;

public slots:
    // Asks before accepting an overpayment; stores the values on OK.
    void accept() override;

private:
    void buildControls();
    void showBooking();
    void showOpenAmount();
    void takeTerm(QListWidgetItem* item);
    void storeBooking();
    Currency dueBeforeThisPayment() const { return context_.gross - context_.otherPayments; }

    TZahlungsBuchung& booking_;
    PaymentDialogContext context_;
    AmountEdit* payment_ = nullptr;
    AmountEdit* discount_ = nullptr;
    AmountEdit* warranty_ = nullptr;
    AmountEdit* other_ = nullptr;
    DateEdit* bookingDate_ = nullptr;
    DateEdit* documentDate_ = nullptr;
    QLineEdit* remark_ = nullptr;
    QLabel* exported_ = nullptr;
    QLineEdit* gross_ = nullptr;
    QLineEdit* open_ = nullptr;
    PaymentTermList* terms_ = nullptr;
};

}  // namespace kwm
