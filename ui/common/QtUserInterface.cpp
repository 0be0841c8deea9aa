/*
 * Connects the abstract user-interface calls to Qt dialogs and ties their installation to the
 * lifetime of one ProgramUserInterface. Each QtUserInterface method passes its arguments to one
 * dialog helper and returns that helper's result. ProgramUserInterface creates the on-screen
 * object only for an attended run and hands it to InstallUserInterface.
 */
#include "ui/common/QtUserInterface.h"

#include "ui/common/InputBox.h"
#include "ui/common/MessageDialog.h"
#include "ui/common/SelectionBox.h"
#include "ui/common/WaitWindow.h"

namespace kwm {

int QtUserInterface::messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                   int x, int y, int) {
    return ExecMessageDialog(text, type, buttons, x, y);
}

std::unique_ptr<WaitIndicator> QtUserInterface::showWait(const QString& text, bool cancellable) {
    return std::make_unique<WaitWindow>(text, cancellable);
}

std::optional<QString> QtUserInterface::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultText, int maxLength) {
    return ExecInputBox(caption, prompt, defaultText, maxLength);
}

int QtUserInterface::selectionBox(const QString& caption, const QStringList& entries) {
    return ExecSelectionBox(caption, entries);
}

// Any value other than exactly 1, including an unset or non-numeric variable (read as 0), keeps
// the run attended.
bool UnattendedRun() { return qEnvironmentVariableIntValue("KWM_UNATTENDED") == 1; }

ProgramUserInterface::ProgramUserInterface(bool withoutWindows) {
    if (withoutWindows || UnattendedRun()) return;
    onScreen_ = std::make_unique<QtUserInterface>();
    InstallUserInterface(onScreen_.get());
}

ProgramUserInterface::~ProgramUserInterface() {
    // The destructor body runs before onScreen_ is destroyed, so nullptr is installed while the
    // object still exists.
    if (onScreen_) InstallUserInterface(nullptr);
}

}  // namespace kwm
