/*
 * Implements the recording user interface. It installs itself as the active interface for its
 * lifetime and records every dialog text or caption. Answers are taken from queues that the test
 * fills in advance, and when a queue is empty a default is used. Wait windows share the recorder's
 * waitTexts list and report cancellation after a set number of checks.
 */
#include "support/RecordingUserInterface.h"

namespace kwm::test {

namespace {
class RecordingWait : public WaitIndicator {
public:
    RecordingWait(QStringList& texts, int cancelAfter) : texts_(texts), remaining_(cancelAfter) {}
    void setText(const QString& text) override { texts_ << text; }
    void processEvents() override {}
    bool cancelled() const override {
        // A negative count means never cancel. With a count of 2, the checks return false, false
        // and then true from then on.
        if (remaining_ < 0) return false;
        if (remaining_ == 0) return true;
        --remaining_;
        return false;
    }

private:
    QStringList& texts_;
    // It is mutable because cancelled is const but has to count down.
    mutable int remaining_;
};
}  // namespace

RecordingUserInterface::RecordingUserInterface() { InstallUserInterface(this); }
// Installing null on destruction leaves no pointer to the destroyed recorder behind.
RecordingUserInterface::~RecordingUserInterface() { InstallUserInterface(nullptr); }

int RecordingUserInterface::messageDlgPos(const QString& text, TMsgDlgType type,
                                          TMsgDlgButtons buttons, int, int, int) {
    messages.push_back({text, type, buttons});
    if (answers_.empty()) return DefaultAnswer(buttons);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::unique_ptr<WaitIndicator> RecordingUserInterface::showWait(const QString& text, bool) {
    waitTexts << text;
    return std::make_unique<RecordingWait>(waitTexts, cancelAfter_);
}

std::optional<QString> RecordingUserInterface::inputBox(const QString& caption, const QString&,
                                                        const QString& defaultText, int) {
    inputCaptions << caption << defaultText;
    // An empty queue returns the default text, but a queued nullopt is returned as it stands.
    if (inputs_.empty()) return defaultText;
    std::optional<QString> answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

int RecordingUserInterface::selectionBox(const QString& caption, const QStringList& entries) {
    selectionCaptions << caption;
    // -1 signals that there was nothing to choose from.
    if (choices_.empty()) return entries.isEmpty() ? -1 : 0;
    const int choice = choices_.front();
    choices_.pop_front();
    return choice;
}

}  // namespace kwm::test
