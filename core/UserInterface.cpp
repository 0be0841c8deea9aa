/*
 * Chooses the active UserInterface: a pointer set by InstallUserInterface, or else a
 * function-local unattended instance that logs to standard error and answers with defaults. The
 * helpers turn a button set into the result the unattended form returns.
 */
#include "core/UserInterface.h"

#include <QTextStream>
#include <QtGlobal>
#include <cstdio>

#include "core/Translate.h"

namespace kwm {

namespace {

UserInterface*& installed() {
    static UserInterface* ui = nullptr;
    return ui;
}

class SilentWait : public WaitIndicator {
public:
    explicit SilentWait(std::chrono::milliseconds patience)
        : deadline_(std::chrono::steady_clock::now() + patience) {}
    void setText(const QString&) override {}
    void processEvents() override {}
    bool cancelled() const override { return false; }
    // Measured on the steady clock from creation; with patience 0 it gives up at once.
    bool gaveUp() const override { return std::chrono::steady_clock::now() >= deadline_; }

private:
    std::chrono::steady_clock::time_point deadline_;
};

std::chrono::milliseconds patienceFromEnvironment() {
    bool given = false;
    const int milliseconds = qEnvironmentVariableIntValue("KWM_UNATTENDED_WAIT_MS", &given);
    // An unset, non-numeric or negative value falls back to 10000.
    return std::chrono::milliseconds(given && milliseconds >= 0 ? milliseconds : 10000);
}

}  // namespace

int ButtonResult(TMsgDlgBtn kind) {
    // Indexed by TMsgDlgBtn, so the order must match that enum: mbYes gives mrYes, mbHelp mrNone.
    static constexpr int results[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                      mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};
    return results[kind];
}

int DefaultAnswer(TMsgDlgButtons buttons) {
    // Buttons({mbOK, mbCancel}) is 12; bits 0 and 1 are clear and bit 2 is set, so mrOk. mbHelp
    // lies outside the loop, and an empty set gives mrNone.
    for (int kind = mbYes; kind < mbHelp; ++kind)
        if (buttons & (1u << kind)) return ButtonResult(static_cast<TMsgDlgBtn>(kind));
    return mrNone;
}

QString DialogTitle(TMsgDlgType type, const QString& applicationTitle) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            return Tr("Warnung");
        case TMsgDlgType::mtError:
            return Tr("Fehler");
        case TMsgDlgType::mtInformation:
            return Tr("Information");
        case TMsgDlgType::mtConfirmation:
            return Tr("Bestaetigung");
        case TMsgDlgType::mtCustom:
            break;
    }
    return applicationTitle;
}

void InstallUserInterface(UserInterface* ui) { installed() = ui; }

UserInterface& ActiveUserInterface() {
    // Built on first use, so the environment is read then.
    static UnattendedUserInterface unattended;
    UserInterface* ui = installed();
    return ui ? *ui : unattended;
}

UnattendedUserInterface::UnattendedUserInterface()
    : UnattendedUserInterface(patienceFromEnvironment()) {}

UnattendedUserInterface::UnattendedUserInterface(std::chrono::milliseconds patience)
    : patience_(patience) {}

int UnattendedUserInterface::messageDlgPos(const QString& text, TMsgDlgType type,
                                           TMsgDlgButtons buttons, int, int, int) {
    QTextStream err(stderr);
    err << '[' << DialogTitle(type, Tr("Eingangsrechnungsbuch")) << "] " << text << '\n';
    // Position and help context are ignored.
    return DefaultAnswer(buttons);
}

std::unique_ptr<WaitIndicator> UnattendedUserInterface::showWait(const QString&, bool) {
    return std::make_unique<SilentWait>(patience_);
}

std::optional<QString> UnattendedUserInterface::inputBox(const QString& caption, const QString&,
                                                         const QString& defaultText, int) {
    QTextStream(stderr) << '[' << caption << "] " << defaultText << '\n';
    // Never returns an empty optional: the default stands as the answer.
    return defaultText;
}

int UnattendedUserInterface::selectionBox(const QString& caption, const QStringList& entries) {
    QTextStream(stderr) << '[' << caption << "] " << entries.value(0) << '\n';
    // The first entry is taken; an empty list prints an empty name and gives -1.
    return entries.isEmpty() ? -1 : 0;
}

}  // namespace kwm
