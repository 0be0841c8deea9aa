#include "ui/common/AmountEdit.h"

#include <QRegularExpressionValidator>

#include "core/Formats.h"

namespace kwm {

namespace {
// Room for the largest amounts in use, with grouping dots and decimals.
constexpr int kMaxLength = 20;

// In German entry the dot only groups thousands, so it is dropped before reading.
QString withoutGrouping(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('.'));
    return plain;
}
}  // namespace

AmountEdit::AmountEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(kMaxLength);
    validator_ = new QRegularExpressionValidator(this);
    setValidator(validator_);
    updateValidator();
    connect(this, &QLineEdit::editingFinished, this, &AmountEdit::reformat);
}

void AmountEdit::setDecimals(int decimals) {
    decimals_ = decimals;
    updateValidator();
}

void AmountEdit::setNegativeAllowed(bool allowed) {
    negativeAllowed_ = allowed;
    updateValidator();
}

void AmountEdit::updateValidator() {
    // Only the characters of a number, in their places; the reading is tolerant.
    QString pattern = negativeAllowed_ ? QStringLiteral("-?[0-9.]*") : QStringLiteral("[0-9.]*");
    if (decimals_ > 0) pattern += QStringLiteral("(,[0-9]{0,%1})?").arg(decimals_);
    validator_->setRegularExpression(QRegularExpression(pattern));
}

Currency AmountEdit::amount() const { return TextToCurrency(withoutGrouping(text())); }

void AmountEdit::setAmount(Currency amount) {
    setText(decimals_ == 2 ? FormatAmount(amount) : FormatNumber(amount.toDouble(), decimals_));
}

double AmountEdit::number() const { return TextToFloat(withoutGrouping(text())); }

void AmountEdit::setNumber(double value) { setText(FormatNumber(value, decimals_)); }

void AmountEdit::reformat() {
    const QString full = FormatNumber(number(), decimals_);
    if (full != text()) setText(full);
}

}  // namespace kwm
