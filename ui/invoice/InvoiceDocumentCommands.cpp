// The document of the current invoice: open, attach from a file or the
// scanner, delete.
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>

#include "book/InvoiceBook.h"
#include "book/InvoiceDocument.h"
#include "core/Launch.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalStore.h"
#include "journal/SiblingPrograms.h"
#include "ui/common/DesktopNotice.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"

namespace kwm {

namespace {

// The link keeps one of these two tags in its "tag" property, so a click knows whether the
// document exists without checking the file again.
constexpr int kOpenTag = 100;
constexpr int kAddTag = 101;
const TSiblingProgram kScanProgram{"KWM00110.EXE", ""};

}  // namespace

// The path comes from the journal folder and the invoice's internal number rnr; callers treat an
// empty result as no document.
QString TInvoiceEditor::documentFile() const {
    return InvoiceDocumentFile(journal_.Folder(), item_->rnr);
}

// Checks again whether the file exists and sets the link, the delete button and the listener to
// match; it runs after each attach, scan and delete.
void TInvoiceEditor::showDocumentLink() {
    const QString file = documentFile();
    const bool exists = !file.isEmpty() && QFileInfo(file).isFile();
    QLabel* link = dataTab_->documentLink;
    link->setProperty("tag", exists ? kOpenTag : kAddTag);
    link->setText(QStringLiteral("<a href=\"#\">") +
                  (exists ? Tr("Dokument zu dieser Rechnung oeffnen.")
                          : Tr("Dokument zu dieser Rechnung hinzufuegen.")) +
                  QStringLiteral("</a>"));
    // An invoice without an internal number has no place for a document, so the link is hidden
    // altogether.
    link->setVisible(!item_->rnr.isEmpty());
    dataTab_->deleteDocument->setVisible(exists);
    // The listener gets the file only when it exists, otherwise an empty string.
    if (documentShown_) documentShown_(exists ? file : QString());
}

void TInvoiceEditor::DocumentLinkClicked() {
    if (item_->rnr.isEmpty()) return;
    // The tag set by showDocumentLink decides: an existing document is opened, otherwise a menu
    // offers a file or the scanner.
    if (dataTab_->documentLink->property("tag").toInt() == kOpenTag) {
        OpenDocument(documentFile());
        return;
    }
    QMenu menu(this);
    QAction* file = menu.addAction(Tr("Datei"));
    QAction* scanner = menu.addAction(Tr("Scanner"));
    // exec returns null when the menu is dismissed, which matches neither action.
    const QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == file) {
        // Starts in the folder of the last attached file while it still exists, else in the user's
        // documents folder.
        const QString start =
            QFileInfo(lastDocumentFolder_).isDir()
                ? lastDocumentFolder_
                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString chosenFile =
            QFileDialog::getOpenFileName(this, Tr("Waehlen Sie eine Datei aus!"), start,
                                         Tr("PDF-Dateien") + QStringLiteral(" (*.PDF *.pdf)"));
        if (!chosenFile.isEmpty()) AttachDocumentFile(chosenFile);
    } else if (chosen == scanner) {
        scanDocument();
    }
}

void TInvoiceEditor::AttachDocumentFile(const QString& file) {
    // Remembered before attaching, so the next dialog starts here even when the attach fails.
    lastDocumentFolder_ = QFileInfo(file).absolutePath();
    const DocumentAttachment result = AttachInvoiceDocument(journal_.Folder(), item_->rnr, file);
    // A notice and an error can both come back; each gets its own box.
    if (!result.notice.isEmpty())
        MessageDlg(result.notice, TMsgDlgType::mtInformation, Buttons({mbOK}));
    if (!result.error.isEmpty()) MessageDlg(result.error, TMsgDlgType::mtError, Buttons({mbOK}));
    showDocumentLink();
}

// The scan companion writes the PDF straight to the document's place.
void TInvoiceEditor::scanDocument() {
    const TSystemEinstellungen* system = SystemSettings();
    const QString program =
        system ? FindProgram(system->BinDir, QLatin1String(kScanProgram.ProgramFile)) : QString();
    if (program.isEmpty()) {
        Protocol(plError, MissingProgramText(kScanProgram, system ? system->BinDir : QString()));
        return;
    }
    // The companion gets the program's arguments, then "-FD" and the document path; the link is
    // refreshed afterwards so a written PDF switches it to opening.
    RunAndWait(program, programArguments_ + QStringList{QStringLiteral("-FD"), documentFile()});
    showDocumentLink();
}

void TInvoiceEditor::DeleteDocument() {
    const QString file = documentFile();
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    if (MessageDlg(Tr("Moechten Sie das Dokument wirklich loeschen?"), TMsgDlgType::mtConfirmation,
                   Buttons({mbYes, mbNo})) != mrYes)
        return;
    // The notice appears only when the removal succeeded; the link is refreshed either way.
    if (QFile::remove(file))
        ShowDesktopNotice(Tr("Dokument wurde geloescht."), TMsgDlgType::mtInformation, 3000);
    showDocumentLink();
}

}  // namespace kwm
