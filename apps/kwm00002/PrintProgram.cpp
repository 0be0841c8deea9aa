/*
 * Drives one run of the print program. Load checks the positional arguments, reads the job and the
 * forms, lays the pages out and decides the PDF path. WritePdfCopy and ShowPreview then use the
 * pages Load stored. Failures are written to the protocol as errors through fail.
 */
#include "apps/kwm00002/PrintProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include "apps/kwm00002/PrintOutput.h"
#include "core/Formats.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "print/PrintLayout.h"

namespace kwm {

namespace {

constexpr int kPositionalArguments = 4;
constexpr int kScreenshotDelayMs = 1000;
constexpr int kPreviewWidth = 900;  // a whole page readable at first sight
constexpr int kPreviewHeight = 1000;

// Skips the program name and every argument starting with '-', so switches may stand anywhere.
QStringList positional(const QStringList& arguments) {
    QStringList values;
    for (const QString& argument : arguments.mid(1))
        if (!argument.startsWith(QLatin1Char('-'))) values << argument;
    return values;
}

}  // namespace

// Returns false so callers can report and fail in one return statement.
bool TPrintProgram::fail(const QString& text) {
    Protocol(plError, text);
    return false;
}

bool TPrintProgram::PdfOnlyRequested(const QStringList& arguments) {
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only the
    // value 1 turns the window off.
    return HasCmdSwitch(QStringLiteral("-PDF"), arguments) ||
           qEnvironmentVariableIntValue("KWM_PRINT_PDF_ONLY") == 1;
}

bool TPrintProgram::Load(const QStringList& arguments) {
    const QStringList values = positional(arguments);
    // Of the positional values, index 1 is the forms folder and index 2 the job file.
    if (values.size() < kPositionalArguments)
        return fail(Tr("Aufruf: KWM00002 Mandant Formularordner Druckauftrag Modus"));
    const QString jobFile = values.at(2);
    if (!QFileInfo::exists(jobFile))
        return fail(FormatText(Tr("Kann die angegebene Datei nicht finden: %s"), {jobFile}));
    job_.LoadFromFile(jobFile);
    if (job_.HasError() || !job_.Complete)
        return fail(FormatText(Tr("Der Druckauftrag \"%s\" ist unvollstaendig oder beschaedigt."),
                               {jobFile}));
    const QString formsFile =
        ResolveCaseInsensitive(NormalizePath(values.at(1), true), QLatin1String(kFormsFile));
    forms_.LoadFromFile(formsFile);
    const TPrintForm* first = forms_.Find(job_.Form1);
    const TPrintForm* following = forms_.Find(job_.Form2);
    // Both forms must exist; the first missing one is named in the error.
    for (const auto& [form, name] : {std::pair{first, job_.Form1}, {following, job_.Form2}})
        if (!form)
            return fail(
                FormatText(Tr("Formular \"%s\" nicht gefunden in \"%s\"."), {name, formsFile}));
    pages_ = LayOutPages(job_, *first, *following);
    // A job handed over as an exchange file is read once: it goes now.
    if (jobFile.endsWith(QLatin1String(".$$$"))) QFile::remove(jobFile);
    const QString name =
        IsPlainFileName(job_.PdfFileName) ? job_.PdfFileName : job_.Title + QStringLiteral(".PDF");
    // Without a PDF folder, pdfFile_ stays empty and WritePdfCopy writes nothing.
    if (!job_.PdfFolder.isEmpty()) pdfFile_ = JoinPath(NormalizePath(job_.PdfFolder, true), name);
    return true;
}

bool TPrintProgram::WritePdfCopy() {
    if (pdfFile_.isEmpty()) return true;
    const QString failure = WritePdf(pdfFile_, pages_, job_.Title);
    // Reports only on failure; true both when written and when no PDF was asked for.
    return failure.isEmpty() || fail(failure);
}

void TPrintProgram::ShowPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job_.Title);
    QPrintPreviewDialog preview(&printer);
    preview.setWindowTitle(job_.Title);
    preview.resize(kPreviewWidth, kPreviewHeight);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this](QPrinter* target) { RenderPages(*target, pages_); });
    const QString screenshot = qEnvironmentVariable("KWM_SCREENSHOT");
    if (!screenshot.isEmpty())
        QTimer::singleShot(kScreenshotDelayMs, &preview, [&preview, screenshot] {
            preview.grab().save(screenshot);
            preview.reject();
        });
    preview.exec();
}

}  // namespace kwm
