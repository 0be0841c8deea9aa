#pragma once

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

}  // namespace kwm
