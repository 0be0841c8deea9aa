#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "core/UserInterface.h"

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
    // Input and selection boxes take their scripted answers in order; without
    // one, the default text and the first entry.
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText, int maxLength) override;
    int selectionBox(const QString& caption, const QStringList& entries) override;

    void answerNext(int result) { answers_.push_back(result); }
    void inputNext(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    void chooseNext(int index) { choices_.push_back(index); }
    // After this many checks of a wait window's cancel state, report "Abbrechen".
    void cancelWaitAfter(int checks) { cancelAfter_ = checks; }

    std::vector<Message> messages;
    QStringList waitTexts;
    QStringList inputCaptions;  // caption and default text of every input box, in turn
    QStringList selectionCaptions;

private:
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<int> choices_;
    int cancelAfter_ = -1;
};

}  // namespace kwm::test
