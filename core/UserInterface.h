#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

// How lower layers reach the user. The program installs the Qt implementation
// at start; tests install recording ones; without either, the unattended form
// writes to standard error and answers every question with its default.
namespace kwm {

enum class TMsgDlgType {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4
};

enum TMsgDlgBtn {
    mbYes = 0,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};

// Bit n stands for button kind n: the set holding only OK is 4.
using TMsgDlgButtons = std::uint16_t;
constexpr TMsgDlgButtons Buttons(std::initializer_list<TMsgDlgBtn> kinds) {
    TMsgDlgButtons set = 0;
    for (TMsgDlgBtn kind : kinds) set = static_cast<TMsgDlgButtons>(set | (1u << kind));
    return set;
}

enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10
};

// The result a button kind returns; mrNone for help.
int ButtonResult(TMsgDlgBtn kind);
// The answer when nobody can be asked: the first button of the set in table
// order (where the dialog puts the keyboard focus), help excepted.
int DefaultAnswer(TMsgDlgButtons buttons);
QString DialogTitle(TMsgDlgType type, const QString& applicationTitle);

// A window shown during long work or while waiting for another process.
class WaitIndicator {
public:
    virtual ~WaitIndicator() = default;
    virtual void setText(const QString& text) = 0;
    // Lets the window repaint and react to "Abbrechen"; call often while waiting.
    virtual void processEvents() = 0;
    virtual bool cancelled() const = 0;
    // True when the window stopped waiting by itself, with nobody there to
    // press "Abbrechen": the waiter then reports why it could not go on.
    virtual bool gaveUp() const { return false; }
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual int messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x,
                              int y, int helpContext) = 0;
    // A wait window with `text`; with `cancellable` it offers "Abbrechen".
    virtual std::unique_ptr<WaitIndicator> showWait(const QString& text, bool cancellable) = 0;
    // One line of text; nothing when cancelled. `maxLength` 0 means unlimited.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText, int maxLength) = 0;
    // The index of the chosen entry; -1 when cancelled.
    virtual int selectionBox(const QString& caption, const QStringList& entries) = 0;
};

// Replaces the active implementation; nullptr restores the unattended one.
// The caller keeps ownership and must uninstall before destroying it.
void InstallUserInterface(UserInterface* ui);
UserInterface& ActiveUserInterface();

// Writes everything to standard error and takes every default answer. Its
// wait windows give up after `patience`; by default the milliseconds in the
// environment variable KWM_UNATTENDED_WAIT_MS, else ten seconds.
class UnattendedUserInterface : public UserInterface {
public:
    UnattendedUserInterface();
    explicit UnattendedUserInterface(std::chrono::milliseconds patience);
    int messageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y,
                      int helpContext) override;
    std::unique_ptr<WaitIndicator> showWait(const QString& text, bool cancellable) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText, int maxLength) override;
    int selectionBox(const QString& caption, const QStringList& entries) override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace kwm
