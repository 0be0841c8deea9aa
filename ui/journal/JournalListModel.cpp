#include "ui/journal/JournalListModel.h"

#include <QFont>
#include <algorithm>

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
    : QAbstractTableModel(parent), journal_(journal) {
    countRows();
}

QString JournalListModel::IndexOfColumn(int column) {
    if (column < 0 || column >= ColumnCount) return {};
    return QString::fromLatin1(kColumns[column].index);
}

bool JournalListModel::journalOpen() const { return journal_.IsOpen(); }

void JournalListModel::countRows() {
    count_ = 0;
    countComplete_ = true;
    if (!journalOpen()) return;
    if (!journal_.Cursor().Filtered()) {
        count_ = journal_.RecordCount();
        return;
    }
    countComplete_ = false;
    count_ = readAhead(0);
}

int JournalListModel::readAhead(int first) {
    QVariantList after;
    if (first > 0) {
        const TDatabaseCursor::Row* last = rowAt(first - 1);
        if (!last) return 0;
        after = last->key;
    }
    const int wanted = FetchPages * PageSize;
    std::vector<TDatabaseCursor::Row> rows;
    try {
        ++(first > 0 ? readByKey_ : readByOffset_);
        rows = journal_.Cursor().ReadRows(selectedColumns(), after, false, 0, wanted);
    } catch (const std::exception& error) {
        reportFailure(error);
    }
    if (static_cast<int>(rows.size()) < wanted) countComplete_ = true;
    const int read = static_cast<int>(rows.size());
    for (int start = 0; start < read; start += PageSize) {
        const auto from = rows.begin() + start;
        Page page{{std::make_move_iterator(from),
                   std::make_move_iterator(from + std::min(PageSize, read - start))},
                  ++useClock_};
        if (pages_.size() >= static_cast<std::size_t>(MaxPages)) forgetOldestPage();
        pages_.insert_or_assign((first + start) / PageSize, std::move(page));
    }
    return read;
}

bool JournalListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !countComplete_ && !changing_;
}

void JournalListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const int first = count_ / PageSize * PageSize;
    growTo(first + readAhead(first));
}

void JournalListModel::growTo(int count) {
    if (count <= count_) return;
    changing_ = true;
    beginInsertRows({}, count_, count - 1);
    count_ = count;
    endInsertRows();
    changing_ = false;
}

int JournalListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int JournalListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (isAmount(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole) return {};
    const TDatabaseCursor::Row* row = rowAt(index.row());
    return row ? QVariant(displayText(*row, index.column())) : QVariant();
}

QString JournalListModel::displayText(const TDatabaseCursor::Row& row, int column) const {
    const QVariant& value = row.values.at(column);
    if (value.isNull()) return {};
    if (isDate(column)) return FormatDate(value.toDouble());
    if (isAmount(column))
        return FormatAmountWithCurrency(Currency::fromDouble(value.toDouble()),
                                        row.values.at(kCurrencyValue).toString());
    return value.toString();
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    switch (role) {
        case Qt::DisplayRole:
            return Tr(kColumns[section].title);
        case Qt::FontRole: {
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

void JournalListModel::Reload() {
    beginResetModel();
    pages_.clear();
    readByOffset_ = readByKey_ = 0;
    failureReported_ = false;
    countRows();
    changing_ = true;
    endResetModel();
    changing_ = false;
}

std::int64_t JournalListModel::RowIdAt(int row) const {
    const TDatabaseCursor::Row* found = rowAt(row);
    return found ? found->rowId : 0;
}

QString JournalListModel::NumberAt(int row) const {
    const TDatabaseCursor::Row* found = rowAt(row);
    return found ? found->values.at(colNumber).toString() : QString();
}

int JournalListModel::RowOfCurrent() {
    if (!journalOpen() || !journal_.Cursor().HasRow()) return -1;
    try {
        // On the last row the number of rows is known as well, and counting
        // them all is cheaper than counting those before it.
        const bool last = journal_.Cursor().Eof();
        const int row = (last ? journal_.RecordCount() : journal_.Cursor().RecNo()) - 1;
        if (!countComplete_) {
            growTo(row + 1);
            countComplete_ = last;
        }
        return row < count_ ? row : -1;
    } catch (const std::exception& error) {
        reportFailure(error);
        return -1;
    }
}

const TDatabaseCursor::Row* JournalListModel::rowAt(int row) const {
    if (row < 0 || row >= count_ || !journalOpen()) return nullptr;
    const Page& page = pageAt(row / PageSize);
    const auto offset = static_cast<std::size_t>(row % PageSize);
    return offset < page.rows.size() ? &page.rows[offset] : nullptr;
}

const JournalListModel::Page& JournalListModel::pageAt(int pageNumber) const {
    auto found = pages_.find(pageNumber);
    if (found == pages_.end()) {
        std::vector<TDatabaseCursor::Row> rows = readPage(pageNumber);
        if (pages_.size() >= static_cast<std::size_t>(MaxPages)) forgetOldestPage();
        found = pages_.emplace(pageNumber, Page{std::move(rows), 0}).first;
    }
    found->second.lastUse = ++useClock_;
    return found->second;
}

std::vector<TDatabaseCursor::Row> JournalListModel::readPage(int pageNumber) const {
    const QStringList& columns = selectedColumns();
    TDatabaseCursor& cursor = journal_.Cursor();
    try {
        const auto before = pages_.find(pageNumber - 1);
        if (before != pages_.end() && before->second.rows.size() == PageSize) {
            ++readByKey_;
            return cursor.ReadRows(columns, before->second.rows.back().key, false, 0, PageSize);
        }
        const auto after = pages_.find(pageNumber + 1);
        if (after != pages_.end() && !after->second.rows.empty()) {
            ++readByKey_;
            auto rows = cursor.ReadRows(columns, after->second.rows.front().key, true, 0, PageSize);
            std::reverse(rows.begin(), rows.end());
            return rows;
        }
        ++readByOffset_;
        const int first = pageNumber * PageSize;
        if (countComplete_ && first > count_ / 2) {
            // A page in the back half is counted from the end: no walk over
            // every row before it.
            const int size = std::min(PageSize, count_ - first);
            auto rows = cursor.ReadRows(columns, {}, true, count_ - first - size, size);
            std::reverse(rows.begin(), rows.end());
            return rows;
        }
        return cursor.ReadRows(columns, {}, false, first, PageSize);
    } catch (const std::exception& error) {
        reportFailure(error);
        return {};
    }
}

void JournalListModel::forgetOldestPage() const {
    auto oldest = pages_.begin();
    for (auto page = pages_.begin(); page != pages_.end(); ++page)
        if (page->second.lastUse < oldest->second.lastUse) oldest = page;
    pages_.erase(oldest);
}

void JournalListModel::reportFailure(const std::exception& error) const {
    if (failureReported_) return;
    failureReported_ = true;
    if (const auto* store = dynamic_cast<const EJournalStoreError*>(&error))
        ReportStoreError(*store);
    else
        Protocol(plError, Tr("Datenbankfehler."), error);
}

}  // namespace kwm
