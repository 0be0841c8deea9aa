#pragma once

#include <QLineEdit>

#include "core/Currency.h"

class QRegularExpressionValidator;

namespace kwm {

// A right-aligned edit for amounts and other numbers in the German form
// (1.234,56): it takes only digits, grouping dots, one decimal comma with at
// most `decimals` places and, when allowed, a leading minus. Leaving the edit
// shows the value in its full form again. An empty edit means 0.
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setNegativeAllowed(bool allowed);

    Currency amount() const;
    void setAmount(Currency amount);
    double number() const;
    void setNumber(double value);

private:
    void updateValidator();
    void reformat();

    QRegularExpressionValidator* validator_ = nullptr;
    int decimals_ = 2;
    bool negativeAllowed_ = true;
};

}  // namespace kwm
