#include <QTimer>

#include "address/AddressBook.h"
#include "address/AddressBookCall.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/UserInterface.h"
#include "payments/Iban.h"
#include "ui/address/AddressListForm.h"
#include "ui/common/KwmApplication.h"
#include "ui/common/QtUserInterface.h"

namespace {

// The chooser's answer for tests run without a display: the first address
// found for the text of KWM_ADDRESS_PICK is handed over.
void pickForTest(kwm::TKWM00207Form1& window, const QString& text) {
    QTimer::singleShot(0, &window, [&window, text] {
        window.Search(text);
        if (!window.Choose()) window.reject();
    });
}

// Opens the address of -SA: in the chooser as the search text, else in the editor.
void showKey(kwm::TKWM00207Form1& window, const kwm::AddressBookCall& call) {
    if (call.showKey.isEmpty()) return;
    if (call.Selection()) {
        window.Search(call.showKey);
    } else if (window.SelectAddress(call.showKey)) {
        QTimer::singleShot(0, &window, [&window] { window.EditCurrent(); });
    }
}

}  // namespace

// KWM00207 <tenant> <user> [-SA <address number>] [-ONE -GA -TEMP <exchange file>]
// With KWM_UNATTENDED=1 every message goes to standard error and every question
// takes its default answer. With KWM_ADDRESS_PICK=<text> the chooser takes the
// first address found for the text. With KWM_SCREENSHOT=<file.png> the window
// is saved as a picture a second after start and closed.
int main(int argc, char* argv[]) {
    kwm::KwmApplication app(argc, argv);
    kwm::ApplyGermanFormats();
    const kwm::ProgramUserInterface ui;
    int exitCode = 1;  // a start that was refused (the user was told why)
    const QStringList arguments = QCoreApplication::arguments();
    const kwm::AddressBookCall call = kwm::AddressBookCall::Parse(arguments.mid(1));
    auto book =
        kwm::StartAddressBook(arguments, QCoreApplication::applicationDirPath(), &kwm::CheckIBAN);
    const QString refusal = book && call.Selection()
                                ? kwm::ExchangeFileProblem(call.exchangeFile, kwm::PrivateTempDir())
                                : QString();
    if (!refusal.isEmpty()) {
        kwm::MessageDlg(refusal, kwm::TMsgDlgType::mtError, kwm::Buttons({kwm::mbOK}));
    } else if (book) {
        kwm::TKWM00207Form1 window(*book, call.exchangeFile);
        showKey(window, call);
        const QString pick = qEnvironmentVariable("KWM_ADDRESS_PICK");
        const QString screenshot = qEnvironmentVariable("KWM_SCREENSHOT");
        if (call.Selection() && !pick.isEmpty()) pickForTest(window, pick);
        if (!screenshot.isEmpty())
            QTimer::singleShot(1000, &window, [&window, screenshot] {
                window.grab().save(screenshot);
                window.reject();
            });
        window.exec();
        exitCode = 0;
    }
    book.reset();
    kwm::ReleaseSettings();
    return exitCode;
}
