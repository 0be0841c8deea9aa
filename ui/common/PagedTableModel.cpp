#include "ui/common/PagedTableModel.h"

#include <QTimer>
#include <algorithm>

namespace kwm {

namespace {

// The cursor's key of its current row: the order columns, then the row id.
QVariantList currentKey(const TDatabaseCursor& cursor) {
    QVariantList key;
    for (const QString& column : cursor.Order()) key << cursor.Value(column);
    return key << QVariant::fromValue<qlonglong>(cursor.RowId());
}

}  // namespace

PagedTableModel::PagedTableModel(QStringList readColumns, QObject* parent)
    : QAbstractTableModel(parent), readColumns_(std::move(readColumns)) {}

void PagedTableModel::countRows() {
    count_ = 0;
    countComplete_ = true;
    TDatabaseCursor* rows = cursor();
    if (!rows) return;
    try {
        if (!rows->Filtered()) {
            if (isLong(*rows))
                showAroundCurrent(*rows);
            else
                count_ = rows->RecordCount();
            return;
        }
    } catch (const std::exception& error) {
        failed(error);
        return;
    }
    countComplete_ = false;
    count_ = readAhead(0);
}

// Whether a row follows the first countingLimit_ rows: one walk over those.
bool PagedTableModel::isLong(TDatabaseCursor& cursor) const {
    return !cursor.ReadRows({}, {}, false, countingLimit_, 1).empty();
}

int PagedTableModel::readAhead(int first) {
    const int wanted = FetchPages * PageSize;
    std::vector<TDatabaseCursor::Row> rows;
    try {
        if (auto numbered = readRowsAt(first, wanted)) {
            ++readByOffset_;
            rows = std::move(*numbered);
        } else {
            QVariantList after;
            if (first > 0) {
                const TDatabaseCursor::Row* last = rowAt(first - 1);
                if (!last) return 0;
                after = last->key;
            }
            ++(first > 0 ? readByKey_ : readByOffset_);
            rows = cursor()->ReadRows(readColumns_, after, false, 0, wanted);
        }
    } catch (const std::exception& error) {
        failed(error);
    }
    if (static_cast<int>(rows.size()) < wanted) countComplete_ = true;
    const int read = static_cast<int>(rows.size());
    for (int start = 0; start < read; start += PageSize) {
        const auto from = rows.begin() + start;
        Page page{{std::make_move_iterator(from),
                   std::make_move_iterator(from + std::min(PageSize, read - start))},
                  ++useClock_};
        if (mayForget()) forgetOldestPage();
        pages_.insert_or_assign((first + start) / PageSize, std::move(page));
    }
    return read;
}

bool PagedTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !countComplete_ && !changing_;
}

void PagedTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const int first = count_ / PageSize * PageSize;
    growTo(first + readAhead(first));
}

void PagedTableModel::growTo(int count) {
    if (count <= count_) return;
    changing_ = true;
    beginInsertRows({}, count_, count - 1);
    count_ = count;
    endInsertRows();
    changing_ = false;
}

int PagedTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

void PagedTableModel::Reload() {
    beginResetModel();
    pages_.clear();
    anchor_ = {};
    provisional_ = false;
    readByOffset_ = readByKey_ = 0;
    failureReported_ = false;
    countRows();
    changing_ = true;
    endResetModel();
    changing_ = false;
}

std::int64_t PagedTableModel::RowIdAt(int row) const {
    const TDatabaseCursor::Row* found = rowAt(row);
    return found ? found->rowId : 0;
}

int PagedTableModel::RowOfCurrent() {
    TDatabaseCursor* rows = cursor();
    if (!rows || !rows->HasRow()) return -1;
    try {
        // On the last row the number of rows is known as well, and counting
        // them all is cheaper than counting those before it; a row read
        // already needs no counting at all.
        const bool last = rows->Eof();
        int row = last ? -1 : cachedRowOf(rows->RowId());
        if (row >= 0) return row;
        if (!last && anchor_.row >= 0 && anchor_.key == currentKey(*rows)) return anchor_.row;
        if (provisional_) forgetProvisionalRows();
        if (!last && countsSlowly(*rows)) return jumpInLongList(*rows);
        row = last ? rows->RecordCount() - 1 : positionOfCurrent(*rows);
        anchor_ = {row, currentKey(*rows)};
        if (!countComplete_) {
            growTo(row + 1);
            countComplete_ = last;
        }
        return row < count_ ? row : -1;
    } catch (const std::exception& error) {
        failed(error);
        return -1;
    }
}

bool PagedTableModel::countsSlowly(const TDatabaseCursor& cursor) const {
    return !cursor.Filtered() && countComplete_ && count_ > countingLimit_;
}

// The rows around the current row, for a jump within the rows numbered by
// their positions: a row among the first page has its position counted so.
int PagedTableModel::jumpInLongList(TDatabaseCursor& cursor) {
    const QVariantList key = currentKey(cursor);
    ++readByKey_;
    const int before = static_cast<int>(cursor.ReadRows({}, key, true, 0, PageSize).size());
    if (before < PageSize) {
        anchor_ = {before, key};
        return before;
    }
    beginResetModel();
    showAroundCurrent(cursor);
    changing_ = true;
    endResetModel();
    changing_ = false;
    return anchor_.row;
}

// The page before the current row and the page from it on, numbered from the
// first of them (the first two pages when the current row is among the first
// or there is none), cached until SettlePositions() counts their position
// and the rows.
void PagedTableModel::showAroundCurrent(TDatabaseCursor& cursor) {
    pages_.clear();
    provisional_ = true;
    anchor_ = {};
    std::vector<TDatabaseCursor::Row> first, second;
    if (cursor.HasRow()) {
        anchor_.key = currentKey(cursor);
        ++readByKey_;
        first = cursor.ReadRows(readColumns_, anchor_.key, true, 0, PageSize);
        std::reverse(first.begin(), first.end());
    }
    if (static_cast<int>(first.size()) == PageSize) {
        anchor_.row = PageSize;
        ++readByKey_;
        second = readAroundAnchor(cursor, 1);
    } else {
        if (cursor.HasRow()) anchor_.row = static_cast<int>(first.size());
        ++readByOffset_;
        first = cursor.ReadRows(readColumns_, {}, false, 0, PageSize);
        if (static_cast<int>(first.size()) == PageSize)
            second = cursor.ReadRows(readColumns_, first.back().key, false, 0, PageSize);
    }
    count_ = static_cast<int>(first.size() + second.size());
    countComplete_ = static_cast<int>(second.size()) < PageSize;
    pages_.emplace(0, Page{std::move(first), ++useClock_});
    pages_.emplace(1, Page{std::move(second), ++useClock_});
    if (settling_) return;
    settling_ = true;
    QTimer::singleShot(0, this, [this] {
        settling_ = false;
        SettlePositions();
    });
}

// The rows shown around a jump, given up for all rows numbered by position.
void PagedTableModel::forgetProvisionalRows() {
    beginResetModel();
    pages_.clear();
    anchor_ = {};
    provisional_ = false;
    try {
        count_ = cursor() ? cursor()->RecordCount() : 0;
    } catch (const std::exception& error) {
        failed(error);
        count_ = 0;
    }
    countComplete_ = true;
    changing_ = true;
    endResetModel();
    changing_ = false;
}

void PagedTableModel::SettlePositions() {
    if (!provisional_) return;
    TDatabaseCursor* rows = cursor();
    const int row = rows && rows->HasRow() ? cachedRowOf(rows->RowId()) : -1;
    if (row < 0) {
        forgetProvisionalRows();
        return;
    }
    try {
        const int position = positionOfCurrent(*rows);
        renumber(position - row, rows->RecordCount(), currentKey(*rows), position);
    } catch (const std::exception& error) {
        failed(error);
        forgetProvisionalRows();
    }
}

// The shown rows move `shift` rows onward among `count` rows; the current
// row, at `row`, is read by its key again, the others as they are needed.
void PagedTableModel::renumber(int shift, int count, const QVariantList& key, int row) {
    changing_ = true;
    if (shift > 0) beginInsertRows({}, 0, shift - 1);
    pages_.clear();
    provisional_ = false;
    countComplete_ = false;  // no page is read from the end before the count is right
    anchor_ = {row, key};
    count_ += shift;
    if (shift > 0) endInsertRows();
    if (count > count_) {
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    } else if (count < count_) {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
    countComplete_ = true;
    changing_ = false;
    emit rowsShifted(shift);
}

int PagedTableModel::cachedRowOf(std::int64_t rowId) const {
    for (const auto& [pageNumber, page] : pages_)
        for (std::size_t i = 0; i < page.rows.size(); ++i)
            if (page.rows[i].rowId == rowId) return pageNumber * PageSize + static_cast<int>(i);
    return -1;
}

const TDatabaseCursor::Row* PagedTableModel::rowAt(int row) const {
    if (row < 0 || row >= count_ || !cursor()) return nullptr;
    const Page& page = pageAt(row / PageSize);
    const auto offset = static_cast<std::size_t>(row % PageSize);
    return offset < page.rows.size() ? &page.rows[offset] : nullptr;
}

const PagedTableModel::Page& PagedTableModel::pageAt(int pageNumber) const {
    auto found = pages_.find(pageNumber);
    if (found == pages_.end()) {
        std::vector<TDatabaseCursor::Row> rows = readPage(*cursor(), pageNumber);
        if (mayForget()) forgetOldestPage();
        found = pages_.emplace(pageNumber, Page{std::move(rows), 0}).first;
    }
    found->second.lastUse = ++useClock_;
    return found->second;
}

std::vector<TDatabaseCursor::Row> PagedTableModel::readPage(TDatabaseCursor& cursor,
                                                            int pageNumber) const {
    const QStringList& columns = readColumns_;
    try {
        const int first = pageNumber * PageSize;
        if (auto numbered = readRowsAt(first, PageSize)) {
            ++readByOffset_;
            return std::move(*numbered);
        }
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
        if (anchor_.row >= first && anchor_.row < first + PageSize) {
            ++readByKey_;
            return readAroundAnchor(cursor, pageNumber);
        }
        if (provisional_) return {};  // every row numbered so is cached
        ++readByOffset_;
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
        failed(error);
        return {};
    }
}

// The rows before the anchor are read backwards from its key, the anchor and
// those after it forwards from just before it: no walk over the rows before.
std::vector<TDatabaseCursor::Row> PagedTableModel::readAroundAnchor(TDatabaseCursor& cursor,
                                                                    int pageNumber) const {
    const int before = anchor_.row - pageNumber * PageSize;
    auto rows = cursor.ReadRows(readColumns_, anchor_.key, true, 0, before);
    if (static_cast<int>(rows.size()) != before)  // the rows changed since: by position
        return cursor.ReadRows(readColumns_, {}, false, pageNumber * PageSize, PageSize);
    std::reverse(rows.begin(), rows.end());
    QVariantList justBefore = anchor_.key;
    justBefore.back() = QVariant::fromValue<qlonglong>(justBefore.back().toLongLong() - 1);
    auto from = cursor.ReadRows(readColumns_, justBefore, false, 0, PageSize - before);
    rows.insert(rows.end(), std::make_move_iterator(from.begin()),
                std::make_move_iterator(from.end()));
    return rows;
}

void PagedTableModel::forgetOldestPage() const {
    auto oldest = pages_.begin();
    for (auto page = pages_.begin(); page != pages_.end(); ++page)
        if (page->second.lastUse < oldest->second.lastUse) oldest = page;
    pages_.erase(oldest);
}

void PagedTableModel::failed(const std::exception& error) const {
    if (failureReported_) return;
    failureReported_ = true;
    reportReadFailure(error);
}

}  // namespace kwm
