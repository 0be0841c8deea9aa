#include <QTimer>

#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/UserInterface.h"
#include "ui/common/KwmApplication.h"
#include "ui/common/QtUserInterface.h"
#include "ui/einvoice/UnattendedImport.h"
#include "ui/main/MainWindow.h"

// KWM00607 <tenant> <user> [-SR <invoice number>] [-IMPORT <e-invoice file or folder>]
// -IMPORT imports without a window, one line per file, exit code 1 when a file failed.
// With KWM_UNATTENDED=1 every message goes to standard error, every question
// takes its default answer, and the window closes as soon as it has started.
// With KWM_SCREENSHOT=<file.png> the started window is saved as a picture and closed
// a second after start, when the first invoice has been loaded.
int main(int argc, char* argv[]) {
    kwm::KwmApplication app(argc, argv);
    kwm::ApplyGermanFormats();
    const kwm::ProgramUserInterface ui(kwm::HasCmdSwitch(QStringLiteral("-IMPORT")));
    int exitCode = 1;  // a start that was refused (the user was told why)
    const QStringList arguments = QCoreApplication::arguments();
    const auto book = kwm::StartInvoiceBook(arguments, QCoreApplication::applicationDirPath());
    if (book && kwm::HasCmdSwitch(QStringLiteral("-IMPORT"), arguments)) {
        exitCode = kwm::RunUnattendedImport(
            *book, kwm::GetCmdSwitchValue(QStringLiteral("-IMPORT"), arguments));
    } else if (book) {
        kwm::TKWM00607Form1 window(*book);
        window.FormCreate(arguments);
        window.show();
        const QString screenshot = qEnvironmentVariable("KWM_SCREENSHOT");
        if (!screenshot.isEmpty())
            QTimer::singleShot(1000, &window, [&window, screenshot] {
                window.grab().save(screenshot);
                window.close();
            });
        else if (ui.Unattended())
            QTimer::singleShot(0, &window, &QWidget::close);
        exitCode = app.exec();
    }
    kwm::ReleaseSettings();
    return exitCode;
}
