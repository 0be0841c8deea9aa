#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "apps/kwm00002/PrintPages.h"
#include "print/PrintForms.h"
#include "print/PrintJob.h"

namespace kwm {

// One run of the print program: KWM00002 <tenant> <forms folder> <job file>
// <mode> [-CONTAINER] [-PDF]. It reads the job and the forms, lays the pages
// out and writes the PDF copy the job names into the job's PDF folder; then,
// unless "-PDF" is given or KWM_PRINT_PDF_ONLY=1 is set, shows the preview,
// from which the user prints on the system's printers.
class TPrintProgram {
public:
    // False with the German reason reported when the job cannot be printed.
    // A job file named "*.$$$" (an exchange file) is removed once it is read.
    bool Load(const QStringList& arguments);
    // The PDF copy; false when it could not be written (reported).
    bool WritePdfCopy();
    // The preview window, modal; returns when the user closes it. With
    // KWM_SCREENSHOT=<file.png> it is saved as a picture and closed a second after start.
    void ShowPreview();
    // "-PDF" among the arguments or KWM_PRINT_PDF_ONLY=1: no window.
    static bool PdfOnlyRequested(const QStringList& arguments);
    const QString& PdfFile() const { return pdfFile_; }

private:
    bool fail(const QString& text);

    TPrintJob job_;
    TPrintForms forms_;
    std::vector<TPrintPage> pages_;
    QString pdfFile_;
};

}  // namespace kwm
