#include <QTimer>

#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "ui/common/KwmApplication.h"
#include "ui/common/QtUserInterface.h"
#include "ui/scanner/ScannerForm.h"

namespace {

// Saves the window as a picture when the first scan ended (or at once without
// a scanner) and closes it.
void screenshotAfterScan(kwm::TKWM00110Form1& window, bool scannerFound, const QString& file) {
    QObject::connect(&window, &kwm::TKWM00110Form1::scanEnded, &window, [&window, file] {
        window.grab().save(file);
        window.reject();
    });
    if (scannerFound)
        window.Scan();
    else
        QTimer::singleShot(500, &window, [&window] { emit window.scanEnded(); });
}

// 0 when the document was written, 2 when the user cancelled.
int scanInto(const QString& document) {
    if (document.isEmpty()) {
        kwm::MessageDlg(kwm::Tr("Aufruf: KWM00110 <Mandant> <Benutzer> -FD <Dokument.PDF>"),
                        kwm::TMsgDlgType::mtError, kwm::Buttons({kwm::mbOK}));
        return 1;
    }
    kwm::TKWM00110Form1 window(document);
    window.show();
    const bool found = window.FindScanners();
    const QString screenshot = qEnvironmentVariable("KWM_SCREENSHOT");
    if (!screenshot.isEmpty()) screenshotAfterScan(window, found, screenshot);
    return window.exec() == QDialog::Accepted ? 0 : 2;
}

}  // namespace

// KWM00110 <tenant> <user> -FD <document file>
// Scans into the document file (a PDF) and writes nowhere else. With
// KWM_SCREENSHOT=<file.png> the window is saved as a picture after the first
// page was scanned (or no scanner was found) and closed; KWM_SCANIMAGE names
// another scanimage program.
int main(int argc, char* argv[]) {
    kwm::KwmApplication app(argc, argv);
    kwm::ApplyGermanFormats();
    const kwm::ProgramUserInterface ui;
    int exitCode = 1;
    if (kwm::InitSystem(kwm::TInitMode::BinFolder, QCoreApplication::applicationDirPath()))
        exitCode = scanInto(kwm::GetCmdSwitchValue(QStringLiteral("-FD"), app.arguments()));
    kwm::ReleaseSettings();
    return exitCode;
}
