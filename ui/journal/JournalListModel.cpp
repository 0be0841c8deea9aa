/*
 * Serves the journal's invoices to the grid as eight formatted columns on top of PagedTableModel,
 * giving it the journal's cursor, the field list and the journal's position of the current record.
 * One table maps each column to its field, its translated title and the journal index that sorts
 * by it. The field list also carries the row's currency code after the shown columns. Rows of a
 * search that the journal has already numbered are read from the journal by position.
 */
#include "ui/journal/JournalListModel.h"

#include <QFont>

#include "core/Currency.h"
#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/JournalStore.h"
#include "ui/common/BookReport.h"

namespace kwm {

namespace {

struct ColumnInfo {
    const char* field;
    const char* title;
    const char* index;  // empty: not sortable
};

// The index names are compared with the journal's ActiveIndex and passed to SetActiveIndex; the
// three columns without one cannot be sorted.
constexpr ColumnInfo kColumns[JournalListModel::ColumnCount] = {
    {"RGNR", "Interne Nr.", "001"},
    {"FREMDBELEGNR", "Rechnung-Nr.", "002"},
    {"RGDATUM", "Datum", ""},
    {"RGFAELLIG", "faellig am", "004"},
    {"ANZEIGETEXT", "Beschreibung", ""},
    {"ADRLIEFERER", "Lieferer", "003"},
    {"RGBRUTTO", "Summe brutto", ""},
    {"RGOFFEN", "Offener Betrag", "005"},
};
// Read after the shown columns: the currency code of the row's amounts.
constexpr int kCurrencyValue = JournalListModel::ColumnCount;

// Built once: the eight fields in column order plus WAEHRK, so a row's value i belongs to column i
// and the currency code sits at kCurrencyValue.
const QStringList& selectedColumns() {
    static const QStringList columns = [] {
        QStringList names;
        for (const ColumnInfo& column : kColumns) names << QString::fromLatin1(column.field);
        return names << QStringLiteral("WAEHRK");
    }();
    return columns;
}

bool isAmount(int column) {
    return column == JournalListModel::colGross || column == JournalListModel::colOpen;
}

bool isDate(int column) {
    return column == JournalListModel::colDate || column == JournalListModel::colDue;
}

}  // namespace

JournalListModel::JournalListModel(JournalStore& journal, QObject* parent)
    : PagedTableModel(selectedColumns(), parent), journal_(journal) {
    // Rows are read here, before any view is given the model.
    SetCountingLimit(CountingLimit);
    Reload();
}

QString JournalListModel::IndexOfColumn(int column) {
    if (column < 0 || column >= ColumnCount) return {};
    return QString::fromLatin1(kColumns[column].index);
}

TDatabaseCursor* JournalListModel::cursor() const {
    // A closed journal gives no cursor.
    return journal_.IsOpen() ? &journal_.Cursor() : nullptr;
}

int JournalListModel::positionOfCurrent(TDatabaseCursor&) const {
    // The position comes from the journal, not from the cursor passed in.
    return journal_.PositionOfCurrent();
}

// The rows found by a word search, once the journal has numbered them (for a
// position), are read by position; before that through the cursor, which needs
// no walk over the whole list for the first rows or the rows around a key.
std::optional<std::vector<TDatabaseCursor::Row>> JournalListModel::readRowsAt(int first,
                                                                              int count) const {
    if (!journal_.Cursor().Filtered() || !journal_.FoundRowsNumbered()) return std::nullopt;
    return journal_.ReadFoundRows(readColumns(), first, count);
}

void JournalListModel::reportReadFailure(const std::exception& error) const {
    // Store errors get the store's own report; any other failure is logged as a database error.
    if (const auto* store = dynamic_cast<const EJournalStoreError*>(&error))
        ReportStoreError(*store);
    else
        Protocol(plError, Tr("Datenbankfehler."), error);
}

int JournalListModel::columnCount(const QModelIndex& parent) const {
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalListModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes and child indexes give no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Amounts are right-aligned, everything else is left-aligned, and all are centred vertically.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (isAmount(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole) return {};
    const TDatabaseCursor::Row* row = rowAt(index.row());
    // A row that has not been read gives an empty cell.
    return row ? QVariant(displayText(*row, index.column())) : QVariant();
}

QString JournalListModel::displayText(const TDatabaseCursor::Row& row, int column) const {
    const QVariant& value = row.values.at(column);
    if (value.isNull()) return {};
    // Dates and amounts are stored as numbers; an amount is shown with the currency code of its
    // own row.
    if (isDate(column)) return FormatDate(value.toDouble());
    if (isAmount(column))
        return FormatAmountWithCurrency(Currency::fromDouble(value.toDouble()),
                                        row.values.at(kCurrencyValue).toString());
    return value.toString();
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers have text.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    switch (role) {
        case Qt::DisplayRole:
            return Tr(kColumns[section].title);
        case Qt::FontRole: {
            // Sortable columns get a bold title; the others keep the default font.
            if (IndexOfColumn(section).isEmpty()) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (isAmount(section) ? Qt::AlignRight : Qt::AlignLeft));
        default:
            return {};
    }
}

QString JournalListModel::NumberAt(int row) const {
    const TDatabaseCursor::Row* found = rowAt(row);
    // The row's value in column colNumber, or empty when the row has not been read.
    return found ? found->values.at(colNumber).toString() : QString();
}

}  // namespace kwm
