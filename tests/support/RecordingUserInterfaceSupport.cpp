#include "support/RecordingUserInterface.h"

namespace kwm::test {

namespace {
class RecordingWait : public WaitIndicator {
public:
    RecordingWait(QStringList& texts, int cancelAfter) : texts_(texts), remaining_(cancelAfter) {}
    void setText(const QString& text) override { texts_ << text; }
    void processEvents() override {}
    bool cancelled() const override {
        if (remaining_ < 0) return false;
        if (remaining_ == 0) return true;
        --remaining_;
        return false;
    }

private:
    QStringList& texts_;
    mutable int remaining_;
};
}  // namespace

RecordingUserInterface::RecordingUserInterface() { InstallUserInterface(this); }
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

}  // namespace kwm::test
