#include "ui/common/DateEdit.h"

#include <QFontMetrics>
#include <QRegularExpressionValidator>

namespace kwm {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(\\.[0-9]{0,2}(\\.[0-9]{0,4})?)?")), this));
    setMaxLength(10);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::takeText);
}

TDateTime DateEdit::date() const {
    const QString typed = text().trimmed();
    if (typed.isEmpty()) return 0;
    if (typed == FormatDate(date_)) return date_;
    // only a whole day.month.year counts; ParseDate would also take a bare day number
    if (typed.count(QLatin1Char('.')) != 2) return date_;
    return ParseDate(typed, date_);
}

void DateEdit::setDate(TDateTime day) {
    date_ = day;
    setText(FormatDate(day));
}

void DateEdit::takeText() { setDate(date()); }

}  // namespace kwm
