#include <QApplication>

#include "apps/kwm00002/PrintProgram.h"
#include "core/UserInterface.h"
#include "ui/common/QtUserInterface.h"

// The print program: renders a print-job file to PDF and shows its preview.
// KWM00002 <tenant> <forms folder> <job file> <mode> [-CONTAINER] [-PDF]
// With "-PDF" or KWM_PRINT_PDF_ONLY=1 it writes the PDF without a window; with
// KWM_UNATTENDED=1 it shows no window either and its messages go to standard error.
// KWM_SCREENSHOT=<file.png> saves the preview as a picture and closes it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const kwm::ProgramUserInterface ui(kwm::TPrintProgram::PdfOnlyRequested(arguments));
    int exitCode = 1;
    kwm::TPrintProgram program;
    if (program.Load(arguments)) {
        exitCode = program.WritePdfCopy() ? 0 : 1;
        if (!ui.Unattended()) program.ShowPreview();
    }
    return exitCode;
}
