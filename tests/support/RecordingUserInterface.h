#pragma once

#include "core/UserInterface.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace kwm::test {

// Records every message and answers from a script (or with the default answer),
// installed for the lifetime of the object.
class RecordingUserInterface : public UserInterface {
public:
    struct Message {
        QString text;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
    };

    RecordingUserInterface();
    ~RecordingUserInterface() override;

    int messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y,
                      int helpContext) override;
    std::unique_ptr<WaitIndicator> showWait(const QString& text, bool cancellable) override;

    void answerNext(int result) { answers_.push_back(result); }
    // After this many checks of a wait window's cancel state, report "Abbrechen".
    void cancelWaitAfter(int checks) { cancelAfter_ = checks; }

    std::vector<Message> messages;
    QStringList waitTexts;

private:
    std::deque<int> answers_;
    int cancelAfter_ = -1;
};

}  // namespace kwm::test
