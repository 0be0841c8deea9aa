#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

#include "core/DatabaseCursor.h"

namespace kwm {

class JournalStore;

// The invoices of the journal as a read-only table, in the order and under the
// word filter of the journal's cursor. Rows are read on demand a page at a
// time: the page after (or before) a cached page continues from that page's
// last (first) key, any other page is read by its position; only a few pages
// are kept. Under a word filter the rows are not counted up front (that would
// search the whole journal): the list grows by FetchPages pages whenever the
// view reaches its end. Nothing is read while the journal is not open.
class JournalListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        colNumber,
        colSupplierDocNo,
        colDate,
        colDue,
        colDescription,
        colSupplier,
        colGross,
        colOpen,
        ColumnCount
    };
    static constexpr int PageSize = 250;
    static constexpr int MaxPages = 8;
    static constexpr int FetchPages = 1;

    explicit JournalListModel(JournalStore& journal, QObject* parent = nullptr);

    // The journal index that sorts by the column; empty for the other columns.
    static QString IndexOfColumn(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Counts the rows again and forgets every cached row (a model reset).
    void Reload();
    // The row id and internal number of a row; 0 and empty outside the rows.
    std::int64_t RowIdAt(int row) const;
    QString NumberAt(int row) const;
    // The row of the cursor's current invoice (the rows known grow up to it,
    // and on the last row they are complete); -1 without one.
    int RowOfCurrent();
    // How many pages were read by position and by key since the last reload.
    int PagesReadByOffset() const { return readByOffset_; }
    int PagesReadByKey() const { return readByKey_; }

private:
    struct Page {
        std::vector<TDatabaseCursor::Row> rows;
        std::uint64_t lastUse = 0;
    };

    bool journalOpen() const;
    void countRows();
    // Reads the rows from `first` (the first row of a page) onward into the
    // cache, FetchPages pages at most; returns how many were read.
    int readAhead(int first);
    void growTo(int count);
    const TDatabaseCursor::Row* rowAt(int row) const;
    const Page& pageAt(int pageNumber) const;
    std::vector<TDatabaseCursor::Row> readPage(int pageNumber) const;
    void forgetOldestPage() const;
    QString displayText(const TDatabaseCursor::Row& row, int column) const;
    void reportFailure(const std::exception& error) const;

    JournalStore& journal_;
    int count_ = 0;
    bool countComplete_ = true;
    bool changing_ = false;  // views must not fetch while they learn of a change
    mutable std::map<int, Page> pages_;
    mutable std::uint64_t useClock_ = 0;
    mutable int readByOffset_ = 0;
    mutable int readByKey_ = 0;
    mutable bool failureReported_ = false;
};

}  // namespace kwm
