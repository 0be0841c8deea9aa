#include "ui/common/PagedTableModel.h"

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
        if (pages_.size() >= static_cast<std::size_t>(MaxPages)) forgetOldestPage();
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
        if (row < 0) {
            row = last ? rows->RecordCount() - 1 : positionOfCurrent(*rows);
            anchor_ = {row, currentKey(*rows)};
        }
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
        if (pages_.size() >= static_cast<std::size_t>(MaxPages)) forgetOldestPage();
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
