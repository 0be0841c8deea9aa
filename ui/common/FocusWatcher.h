#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace kwm {

// Calls back when the watched control gains or loses the keyboard focus.
// Focus moving to or back from a popup or another window does not count.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* control, std::function<void()> entered, std::function<void()> left)
        : QObject(control), entered_(std::move(entered)), left_(std::move(left)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        const auto& notify = event->type() == QEvent::FocusIn ? entered_ : left_;
        if (notify) notify();
        return false;
    }

private:
    std::function<void()> entered_;
    std::function<void()> left_;
};

}  // namespace kwm
