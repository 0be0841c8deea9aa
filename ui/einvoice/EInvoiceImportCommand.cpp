#include "ui/einvoice/EInvoiceImportCommand.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMainWindow>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>

#include "address/AddressBook.h"
#include "book/EInvoiceImport.h"
#include "core/Translate.h"
#include "payments/Iban.h"
#include "ui/einvoice/EInvoicePdf.h"
#include "ui/einvoice/EInvoiceResultList.h"

namespace kwm {

EInvoiceImportCommand::EInvoiceImportCommand(InvoiceBook& book, QMainWindow& window,
                                             QPushButton* button, BeforeImport beforeImport,
                                             Select select)
    : QObject(&window),
      book_(book),
      window_(window),
      beforeImport_(std::move(beforeImport)),
      select_(std::move(select)) {
    if (button)
        connect(button, &QPushButton::clicked, this, &EInvoiceImportCommand::ChooseAndImport);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), &window);
    connect(shortcut, &QShortcut::activated, this, &EInvoiceImportCommand::ChooseAndImport);
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void EInvoiceImportCommand::ChooseAndImport() {
    const QStringList files = QFileDialog::getOpenFileNames(
        &window_, Tr("E-Rechnung importieren"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        Tr("E-Rechnungen (*.xml *.pdf *.XML *.PDF)"));
    if (!files.isEmpty()) ImportFiles(files);
}

std::vector<EInvoiceImportResult> EInvoiceImportCommand::ImportFiles(const QStringList& files) {
    std::vector<EInvoiceImportResult> results;
    // A declining hook or an address book that cannot be opened returns an empty vector, with
    // neither a progress dialog nor a result list.
    if (beforeImport_ && !beforeImport_()) return results;
    const auto addresses = AddressBook::OpenForLoggedInUser(&CheckIBAN);
    if (!addresses) return results;  // reported
    EInvoiceImport import(book_, *addresses, &RenderEInvoicePdf);
    QProgressDialog progress(Tr("E-Rechnungen werden importiert ..."), Tr("Abbrechen"), 0,
                             static_cast<int>(files.size()), &window_);
    progress.setWindowModality(Qt::WindowModal);
    // Imports that finish quickly never show the progress dialog; Qt shows it only after 500 ms of
    // work.
    progress.setMinimumDuration(500);
    for (const QString& file : files) {
        // Cancelling stops before the next file, so results hold only the files already processed,
        // and the result list shows just those.
        if (progress.wasCanceled()) break;
        results.push_back(import.Import(file));
        progress.setValue(static_cast<int>(results.size()));
    }
    progress.reset();
    // The last success in file order wins. For example, the outcomes imported, failed, imported
    // select the third file's number, and nothing is selected if none succeeded.
    QString last;
    for (const EInvoiceImportResult& result : results)
        if (result.Imported()) last = result.number;
    if (select_ && !last.isEmpty()) select_(last);
    showResults(results);
    return results;
}

void EInvoiceImportCommand::showResults(const std::vector<EInvoiceImportResult>& results) {
    auto* list = new EInvoiceResultList(results, &window_);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
}

bool EInvoiceImportCommand::eventFilter(QObject* watched, QEvent* event) {
    // A drag is accepted whenever it carries URLs, even remote ones or ones with no importable
    // files; the drop then skips those.
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
        return drag->isAccepted();
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList files;
        for (const QUrl& url : drop->mimeData()->urls())
            if (url.isLocalFile()) files << EInvoiceImport::FilesToImport(url.toLocalFile());
        drop->acceptProposedAction();
        if (!files.isEmpty()) ImportFiles(files);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kwm
