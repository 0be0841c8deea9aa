/*
 * Turns Enter into Tab for a dialog by installing an event filter on its focusable children that
 * are not buttons. The filter swallows Return and Enter key presses and calls MoveFocus, which
 * walks the dialog's focus chain to the next control that Tab could reach.
 */
#include "ui/common/EnterFocusNavigation.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace kwm {

namespace {
bool takesTabFocus(const QWidget* widget, const QWidget* dialog) {
    return dialog->isAncestorOf(widget) && widget->isVisibleTo(dialog) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}
}  // namespace

EnterFocusNavigation::EnterFocusNavigation(QWidget* dialog, bool shiftMovesBack)
    : QObject(dialog), dialog_(dialog), shiftMovesBack_(shiftMovesBack) {
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(child))
            child->installEventFilter(this);
}

void EnterFocusNavigation::MoveFocus(QWidget* dialog, QWidget* from, bool forward) {
    QWidget* next = from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from && !takesTabFocus(next, dialog));
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool EnterFocusNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Shift only reverses the direction when enabled; otherwise Shift+Enter moves forward too.
    const bool back = shiftMovesBack_ && (key->modifiers() & Qt::ShiftModifier);
    MoveFocus(dialog_, static_cast<QWidget*>(watched), !back);
    return true;
}

}  // namespace kwm
