/*
 * Implements the clickable blank area of the command bar and the data check it starts. The area
 * only turns a left click into its clicked signal. RunDataCheck asks for the code and runs the
 * book's check under a wait cursor. It then reports the result, writes the inconsistent invoice
 * numbers to a file in the temporary folder and opens that file.
 */
#include "ui/main/DataCheck.h"

#include <QDir>
#include <QMouseEvent>

#include "book/InvoiceBook.h"
#include "core/AtomicFile.h"
#include "core/Launch.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "ui/common/BookReport.h"
#include "ui/common/InvoiceWaitCursor.h"

namespace kwm {

DataCheckArea::DataCheckArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DataCheckArea"));
}

void DataCheckArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    // Passes the press on to QWidget so the usual handling still runs after the signal.
    QWidget::mousePressEvent(event);
}

void RunDataCheck(InvoiceBook& book) {
    const TSystemEinstellungen* system = SystemSettings();
    // Without system settings there is no code to compare and no folder to write to, so nothing is
    // asked.
    if (!system) return;
    const std::optional<QString> code =
        ActiveUserInterface().inputBox(QStringLiteral("Pwd"), QString(), QString(), 0);
    if (!code || *code != system->AdminUserName) return;  // any other answer ends it silently
    QStringList inconsistent;
    BookResult result;
    {
        // The scope ends the wait cursor before the result is reported.
        const InvoiceWaitCursor hourglass;
        result = book.Commands().CheckData(inconsistent);
    }
    ReportBookResult(result);
    const QString file = QDir(system->TmpDir).filePath(QStringLiteral("fehlerergj.txt"));
    // An empty list writes an empty file; otherwise each number gets its own line, e.g. {"A", "B"}
    // gives "A\nB\n".
    const QString text = inconsistent.isEmpty() ? QString() : inconsistent.join(u'\n') + u'\n';
    // On a failed save the error is shown and the file is not opened.
    if (const QString failure = SaveFileAtomically(file, text.toUtf8()); !failure.isEmpty()) {
        MessageDlg(failure, TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    ShellOpen(file);
}

}  // namespace kwm
