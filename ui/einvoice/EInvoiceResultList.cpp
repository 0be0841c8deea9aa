/*
 * A read-only dialog with a three-column table, one row per import result in the given order: the
 * file name without directory, the internal number and the outcome text. outcomeText gives the
 * failure reason for a file that was not imported. Otherwise it gives "importiert" followed by any
 * new-supplier note and the warnings, joined with semicolons.
 */
#include "ui/einvoice/EInvoiceResultList.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "book/EInvoiceImport.h"
#include "core/Translate.h"

namespace kwm {

namespace {

QString outcomeText(const EInvoiceImportResult& result) {
    if (!result.Imported()) return result.reason;
    QStringList parts = {Tr("importiert")};
    if (result.newSupplier)
        parts << FormatText(Tr("neuer Lieferant \"%s\" (%s)"),
                            {result.supplier, result.newSupplierName});
    // With a new supplier and two warnings, for example, the text has four parts separated by ";
    // ".
    parts << result.warnings;
    return parts.join(QStringLiteral("; "));
}

}  // namespace

EInvoiceResultList::EInvoiceResultList(const std::vector<EInvoiceImportResult>& results,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("EInvoiceResultList"));
    setWindowTitle(QStringLiteral("[0607 - 08] - ") + Tr("E-Rechnung importieren"));
    auto* layout = new QVBoxLayout(this);
    // The row count is fixed from results.size(), so the loop below can index results by row.
    auto* table = new QTableWidget(static_cast<int>(results.size()), 3, this);
    table->setObjectName(QStringLiteral("Results"));
    table->setHorizontalHeaderLabels({Tr("Datei"), Tr("Interne Nr."), Tr("Ergebnis")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        const EInvoiceImportResult& result = results.at(row);
        table->setItem(row, 0, new QTableWidgetItem(QFileInfo(result.file).fileName()));
        table->setItem(row, 1, new QTableWidgetItem(result.number));
        table->setItem(row, 2, new QTableWidgetItem(outcomeText(result)));
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(this);
    // The only button has the reject role, so Close and Escape both just reject the dialog.
    buttons->addButton(Tr("Schliessen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(800, 360);
}

}  // namespace kwm
