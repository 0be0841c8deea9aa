/*
 * Shows the program's messages as a message dialog at the given position, ignoring the last
 * parameter, and its waits as a WaitWindow that the caller owns.
 */
#include "ui/QtUserInterface.h"

#include "ui/common/MessageDialog.h"
#include "ui/common/WaitWindow.h"

namespace kwm {

int QtUserInterface::messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                   int x, int y, int) {
    return ExecMessageDialog(text, type, buttons, x, y);
}

std::unique_ptr<WaitIndicator> QtUserInterface::showWait(const QString& text, bool cancellable) {
    return std::make_unique<WaitWindow>(text, cancellable);
}

}  // namespace kwm
