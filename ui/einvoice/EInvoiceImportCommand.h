#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMainWindow;
class QPushButton;

namespace kwm {

class InvoiceBook;
struct EInvoiceImportResult;

// "E-Rechnung importieren" of the main window: the command bar's button and
// Ctrl+I open a file dialog for several XML and PDF files, files dropped onto
// the window are imported as well. A progress window follows the files, a
// result list shows per file the internal number or the reason, and the last
// imported invoice is selected.
class EInvoiceImportCommand : public QObject {
    Q_OBJECT
public:
    using BeforeImport = std::function<bool()>;  // false: the import does not start
    using Select = std::function<void(const QString& number)>;

    EInvoiceImportCommand(InvoiceBook& book, QMainWindow& window, QPushButton* button,
                          BeforeImport beforeImport, Select select);

    // Imports the files; returns the results in order.
    std::vector<EInvoiceImportResult> ImportFiles(const QStringList& files);
    void ChooseAndImport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResults(const std::vector<EInvoiceImportResult>& results);

    InvoiceBook& book_;
    QMainWindow& window_;
    BeforeImport beforeImport_;
    Select select_;
};

}  // namespace kwm
