#pragma once

#include <memory>

#include "core/UserInterface.h"

namespace kwm {

// The on-screen form of the user interface: German message boxes and wait windows.
class QtUserInterface : public UserInterface {
public:
    int messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y,
                      int helpContext) override;
    std::unique_ptr<WaitIndicator> showWait(const QString& text, bool cancellable) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText, int maxLength) override;
    int selectionBox(const QString& caption, const QStringList& entries) override;
};

// True when the environment asks for a run without dialogs (KWM_UNATTENDED=1).
bool UnattendedRun();

// The user interface of one program run, for its lifetime: the on-screen form,
// unless the run is unattended (`withoutWindows` or KWM_UNATTENDED=1); then the
// unattended one writes every message to standard error and takes every
// default answer.
class ProgramUserInterface {
public:
    explicit ProgramUserInterface(bool withoutWindows = false);
    ~ProgramUserInterface();
    ProgramUserInterface(const ProgramUserInterface&) = delete;
    ProgramUserInterface& operator=(const ProgramUserInterface&) = delete;
    bool Unattended() const { return !onScreen_; }

private:
    std::unique_ptr<QtUserInterface> onScreen_;
};

}  // namespace kwm
