/*
 * Shows the cost-carrier bookings of one invoice in a read-only grid, with three amounts in a
 * header above it. The context menu and double-click only emit signals, and the editor does the
 * work. ShowRows reloads rows_ from the JournalStore and draws one grid row per booking in the
 * same order, so grid row i is rows_[i], which CurrentRow depends on. ShowRows returns the
 * bookings' sum, which the caller passes to ShowSums together with the net amount.
 */
#include "ui/invoice/InvoiceCostCarrierTab.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Formats.h"
#include "core/Translate.h"
#include "journal/JournalStore.h"
#include "ui/common/BookReport.h"

namespace kwm {

namespace {

// Each column's title is translated when the header is built; the width is in pixels. The order
// must match the setItem columns in ShowRows.
struct GridColumn {
    const char* title;
    int width;
};
constexpr GridColumn kColumns[] = {{"Auftrag", 100},     {"Menge", 100},   {"ME", 50},
                                   {"Einzelpreis", 100}, {"Katalog", 100}, {"Artikel-Nr.", 100},
                                   {"Beschreibung", 200}};
constexpr int kQuantityColumn = 1;
constexpr int kPriceColumn = 3;

// `number` right-aligns the text for amount columns.
QTableWidgetItem* cell(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

TInvoiceCostCarrierTab::TInvoiceCostCarrierTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kostentraegerbuchungen"));
    grid = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
    grid->setObjectName(QStringLiteral("KostentraegerGrid"));
    // Cells are never edited in place; changes go through the signals.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    for (int column = 0; column < grid->columnCount(); ++column) {
        grid->setHorizontalHeaderItem(column, new QTableWidgetItem(Tr(kColumns[column].title)));
        grid->setColumnWidth(column, kColumns[column].width);
    }
    buildMenu();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(grid, 1);
    // Fills the header labels at once so they are never blank.
    ShowSums({}, {});
}

QWidget* TInvoiceCostCarrierTab::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    // Right alignment and a minimum width keep the three amounts lined up.
    const auto value = [header](const char* name) {
        QLabel* label = boldLabel(QString(), header);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(90);
        return label;
    };
    bookingsSum = value("SummeDerBuchungen");
    netAmount = value("NettobetragDerRechnung");
    difference = value("Differenz");
    for (const auto& [caption, label] :
         {std::pair{"Summe der Buchungen:", bookingsSum},
          std::pair{"Nettobetrag der Rechnung:", netAmount}, std::pair{"Differenz:", difference}}) {
        row->addWidget(boldLabel(Tr(caption), header));
        row->addWidget(label);
        row->addSpacing(24);
    }
    row->addStretch(1);
    return header;
}

void TInvoiceCostCarrierTab::buildMenu() {
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each action belongs to the grid; with ActionsContextMenu a right-click lists the grid's
    // actions.
    const auto add = [this](const QString& caption, void (TInvoiceCostCarrierTab::*request)()) {
        auto* action = new QAction(caption, grid);
        connect(action, &QAction::triggered, this, request);
        grid->addAction(action);
    };
    add(Tr("Kostentraeger hinzufuegen"), &TInvoiceCostCarrierTab::addRequested);
    add(Tr("Kostentraeger bearbeiten"), &TInvoiceCostCarrierTab::editRequested);
    add(Tr("Kostentraeger loeschen"), &TInvoiceCostCarrierTab::deleteRequested);
    // Double-clicking a cell asks for the same edit as the menu entry.
    connect(grid, &QTableWidget::cellDoubleClicked, this, &TInvoiceCostCarrierTab::editRequested);
}

const TSplitbuchung* TInvoiceCostCarrierTab::CurrentRow() const {
    const int row = grid->currentRow();
    // The pointer is valid only until the next ShowRows rebuilds rows_.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[row] : nullptr;
}

Currency TInvoiceCostCarrierTab::ShowRows(JournalStore& journal, const QString& number) {
    // Cleared before the empty check, so an empty number leaves an empty grid and no current row.
    grid->setRowCount(0);
    rows_.clear();
    if (number.isEmpty()) return {};
    // If loading throws, rows_ stays empty after the error report, and the grid and sum show
    // nothing.
    try {
        rows_ = journal.LoadSplits(number);
    } catch (const EJournalStoreError& error) {
        ReportStoreError(error);
    }
    // Owning copies are made so the list's SumSplits can compute the total.
    TSplitbuchungObjectList rows;
    for (const TSplitbuchung& split : rows_) rows.Add(std::make_unique<TSplitbuchung>(split));
    for (const auto& split : rows) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        grid->setItem(row, 0, cell(split->projektref));
        grid->setItem(row, kQuantityColumn, cell(FloatToText(split->menge), true));
        grid->setItem(row, 2, cell(split->me));
        grid->setItem(row, kPriceColumn, cell(FormatAmount(split->ep), true));
        grid->setItem(row, 4, cell(split->katalog));
        grid->setItem(row, 5, cell(split->katalogartikelnr));
        grid->setItem(row, 6, cell(split->beschreibung));
    }
    return rows.SumSplits();
}

void TInvoiceCostCarrierTab::ShowSums(Currency bookings, Currency net) {
    bookingsSum->setText(FormatAmount(bookings));
    netAmount->setText(FormatAmount(net));
    // For example, net 1000 with bookings 600 shows 400, the amount AddCostCarrier proposes next.
    difference->setText(FormatAmount(net - bookings));
}

}  // namespace kwm
