#include "ui/common/DateEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <cmath>
#include <limits>

#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Focus taken by a popup, another window or nobody is no moving on.
bool movesOn(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

}  // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(\\.[0-9]{0,2}(\\.[0-9]{0,4})?)?")), this));
    setMaxLength(10);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::takeText);
}

std::optional<TDateTime> DateEdit::typedDate() const {
    const QString typed = text().trimmed();
    if (typed.isEmpty()) return 0;
    if (typed == FormatDate(date_)) return date_;
    // only a whole day.month.year counts; ParseDate would also take a bare day number
    if (typed.count(QLatin1Char('.')) != 2) return std::nullopt;
    const TDateTime day = ParseDate(typed, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(day)) return std::nullopt;
    return day;
}

TDateTime DateEdit::date() const { return typedDate().value_or(date_); }

void DateEdit::setDate(TDateTime day) {
    date_ = day;
    setText(FormatDate(day));
}

void DateEdit::takeText() {
    if (const auto day = typedDate()) setDate(*day);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!movesOn(event->reason())) return;
    if (typedDate())
        emit left();
    else if (stillReachable())
        refuse();
}

// Enter on a text that is no date goes no further (in a dialog it would also
// press the default button).
void DateEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !typedDate()) {
        refuse();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The focus went to another control of the window while the edit can still be
// typed into (not when its page was hidden or the window lost its focus).
bool DateEdit::stillReachable() const {
    const QWidget* now = QApplication::focusWidget();
    return now && now->window() == window() && isVisible() && isEnabled();
}

// The focus comes back before anyone else hears of it: the control that was to
// get it is told nothing.
void DateEdit::refuse() {
    if (!hasFocus()) {
        setFocus(Qt::NoFocusReason);
        QFocusEvent back(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&back);
    }
    selectAll();
    MessageDlg(FormatText(Tr("\"%s\" ist kein gueltiges Datum."), {text().trimmed()}),
               TMsgDlgType::mtError, Buttons({mbOK}));
}

}  // namespace kwm
