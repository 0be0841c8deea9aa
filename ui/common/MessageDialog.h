#pragma once

#include <QDialog>

#include "core/UserInterface.h"

namespace kwm {

// The program's own German message box: title and icon by type, one row of
// buttons in fixed order, each closing the dialog with its result (help excepted).
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                  QWidget* parent = nullptr);
    // The button captions in the order shown.
    static QString ButtonCaption(TMsgDlgBtn kind);
    void placeAt(int x, int y);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

// Shows the dialog modally; returns the pressed button's result, 2 for the close box.
int ExecMessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y);

}  // namespace kwm
