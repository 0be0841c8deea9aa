/*
 * Provides an editable table of string rows with add and delete buttons. Each cell is a plain text
 * item, a check box item for flag columns, or a drop-down for columns given choices. SetRows
 * builds the cells from string lists, and Rows reads them back in the same text form, so callers
 * exchange only QStringLists. SetChoices must be called before SetRows or AddRow, because setRow
 * decides the kind of each cell when it builds the row. User edits, added rows and deleted rows
 * emit rowsChanged; filling by SetRows emits nothing.
 */
#include "ui/address/AddressGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Translate.h"

namespace kwm {

namespace {
constexpr int kMinimumWidth = 100;  // room to type into an empty column
}  // namespace

AddressGrid::AddressGrid(const QStringList& titles, QList<int> flagColumns, QWidget* parent)
    : QWidget(parent),
      table_(new QTableWidget(0, static_cast<int>(titles.size()))),
      flagColumns_(std::move(flagColumns)) {
    table_->setHorizontalHeaderLabels(titles);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* add = new QPushButton(Tr("Neu"));
    add->setObjectName(QStringLiteral("Neu"));
    auto* remove = new QPushButton(Tr("Loeschen"));
    remove->setObjectName(QStringLiteral("Loeschen"));
    connect(add, &QPushButton::clicked, this, &AddressGrid::AddRow);
    connect(remove, &QPushButton::clicked, this, [this] {
        // Without a current row there is nothing to delete and no signal is emitted.
        if (table_->currentRow() < 0) return;
        table_->removeRow(table_->currentRow());
        emit rowsChanged();
    });
    // Fires on every text or check-state change of an item; SetRows and AddRow block it while they
    // build cells.
    connect(table_, &QTableWidget::itemChanged, this, &AddressGrid::rowsChanged);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    layout->addLayout(buttons);
}

void AddressGrid::SetChoices(int column, const QStringList& choices) { choices_[column] = choices; }

void AddressGrid::setRow(int row, const QStringList& values) {
    for (int column = 0; column < table_->columnCount(); ++column) {
        auto* item = new QTableWidgetItem;
        const QString value = values.value(column);
        // Choices take precedence over the flag list when a column is in both.
        if (choices_.contains(column)) {
            auto* box = new QComboBox;
            const QStringList& choices = choices_[column];
            // The data of each entry is its index as text, which is what Rows returns. For
            // example, with choices {"A", "B"}, the value "1" selects "B", the value "7" adds and
            // selects an entry "7", and an empty value selects index 0.
            for (int index = 0; index < choices.size(); ++index)
                box->addItem(choices.at(index), QString::number(index));
            // a value without a choice of its own is kept as it is
            if (box->findData(value) < 0 && !value.isEmpty()) box->addItem(value, value);
            box->setCurrentIndex(std::max(0, box->findData(value)));
            // The box is connected after its initial selection, so building the row emits nothing.
            connect(box, &QComboBox::currentIndexChanged, this, &AddressGrid::rowsChanged);
            table_->setCellWidget(row, column, box);
        } else if (flagColumns_.contains(column)) {
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Only "-1" checks the box; "0", empty or any other text leave it unchecked, and Rows
            // returns "0" for it.
            item->setCheckState(value == QLatin1String("-1") ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setText(value);
        }
        // Every cell gets an item, also under a drop-down, so item(row, column) is not null for
        // rows built here.
        table_->setItem(row, column, item);
    }
}

void AddressGrid::SetRows(const QList<QStringList>& rows) {
    // Blocks itemChanged while all cells are replaced, so one reload does not emit rowsChanged
    // once per cell.
    const QSignalBlocker quiet(table_);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) setRow(row, rows.at(row));
    table_->resizeColumnsToContents();
    // After fitting to the contents, each column is widened to at least kMinimumWidth; for
    // example, a 60-pixel column becomes 100 pixels.
    for (int column = 0; column < table_->columnCount(); ++column)
        table_->setColumnWidth(column, std::max(table_->columnWidth(column), kMinimumWidth));
}

QList<QStringList> AddressGrid::Rows() const {
    QList<QStringList> rows;
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < table_->columnCount(); ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            if (const auto* box = qobject_cast<QComboBox*>(table_->cellWidget(row, column)))
                values << box->currentData().toString();
            else if (flagColumns_.contains(column))
                values << ((item && item->checkState() == Qt::Checked) ? QStringLiteral("-1")
                                                                       : QStringLiteral("0"));
            else
                values << (item ? item->text() : QString());
        }
        rows << values;
    }
    return rows;
}

void AddressGrid::AddRow() {
    const int row = table_->rowCount();
    {
        const QSignalBlocker quiet(table_);
        table_->insertRow(row);
        setRow(row, {});
    }
    // Starts in column 1 when column 0 is a check box, so the first current cell is one to type
    // into.
    table_->setCurrentCell(row, flagColumns_.contains(0) ? 1 : 0);
    emit rowsChanged();
}

}  // namespace kwm
