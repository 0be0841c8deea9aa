#pragma once

#include <QObject>

class QWidget;

namespace kwm {

// Lets Enter move the focus to the next control of a dialog, and with
// `shiftMovesBack` Shift+Enter to the previous one; the key itself is swallowed.
// Buttons keep Enter for pressing themselves. Watches the controls that exist
// when it is created; it belongs to `dialog`.
class EnterFocusNavigation : public QObject {
    Q_OBJECT
public:
    EnterFocusNavigation(QWidget* dialog, bool shiftMovesBack);

    // Moves the focus from `from` to the next (or previous) control of the dialog
    // that can take it.
    static void MoveFocus(QWidget* dialog, QWidget* from, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* dialog_;
    bool shiftMovesBack_;
};

}  // namespace kwm
