#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "core/DatabaseCursor.h"

namespace kwm {

// The visible rows of a table cursor as a read-only table model, in the
// cursor's order and under its filter; subclasses give the columns. Rows are
// read on demand a page at a time: rows the subclass numbers are read by their
// position; otherwise the page after (or before) a cached page continues from
// that page's last (first) key, the page of the row positioned on is read by
// key around it, any other page is read by its position; only a few pages are
// kept. Under a filter the rows are not counted up front (that would test the
// whole table): the list grows by FetchPages pages whenever the view reaches
// its end. Nothing is read without a cursor.
//
// A long unfiltered list (more rows than a counting limit) is not counted
// up front either, nor the rows before a row jumped to: after a reload or a
// jump the rows around the current row are shown first, numbered from the
// page before it (or from the first row), and SettlePositions() counts them a
// moment later (from the event loop) and renumbers them by their positions,
// as rowsShifted tells views; until then the list grows at its end.
class PagedTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 250;
    static constexpr int MaxPages = 8;
    static constexpr int FetchPages = 1;

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Counts the rows again and forgets every cached row (a model reset).
    void Reload();
    // The row id of a row; 0 outside the rows.
    std::int64_t RowIdAt(int row) const;
    // The row of the cursor's current row (the rows known grow up to it, and
    // on the last row they are complete); -1 without one.
    int RowOfCurrent();
    // How many pages were read by position and by key since the last reload.
    int PagesReadByOffset() const { return readByOffset_; }
    int PagesReadByKey() const { return readByKey_; }
    // Unfiltered lists of more rows than this are counted after their rows
    // are shown (the view then follows rowsShifted); by default none.
    void SetCountingLimit(int rows) { countingLimit_ = rows; }
    // Whether the rows are numbered by their positions (not around a jump).
    bool PositionsCounted() const { return !provisional_; }
    // Counts the position of the rows shown around a jump and renumbers them;
    // nothing when they are numbered by their positions already.
    void SettlePositions();

signals:
    // The rows shown were renumbered, each by `shift` rows onward.
    void rowsShifted(int shift);

protected:
    // `readColumns` are the columns read for each row, in the order of
    // TDatabaseCursor::Row::values. Subclasses call Reload() once built.
    PagedTableModel(QStringList readColumns, QObject* parent);

    // The cursor whose rows are listed; nullptr while there is none.
    virtual TDatabaseCursor* cursor() const = 0;
    // Reports a failure to read; only the first after a reload is reported.
    virtual void reportReadFailure(const std::exception& error) const = 0;
    // The row read for `row`; nullptr outside the rows or when it could not be read.
    const TDatabaseCursor::Row* rowAt(int row) const;
    // The 0-based position of the cursor's current row; by default counted
    // through the cursor.
    virtual int positionOfCurrent(TDatabaseCursor& cursor) const { return cursor.RecNo() - 1; }
    // The rows from a 0-based position where the subclass reads them by
    // position cheaper than the cursor (numbered rows); nothing: read through
    // the cursor.
    virtual std::optional<std::vector<TDatabaseCursor::Row>> readRowsAt(int /*first*/,
                                                                        int /*count*/) const {
        return std::nullopt;
    }
    const QStringList& readColumns() const { return readColumns_; }

private:
    struct Page {
        std::vector<TDatabaseCursor::Row> rows;
        std::uint64_t lastUse = 0;
    };

    // The current row as last positioned on: its pages are read by key from it.
    struct Anchor {
        int row = -1;
        QVariantList key;  // the cursor's key of the row
    };

    void countRows();
    bool isLong(TDatabaseCursor& cursor) const;
    bool countsSlowly(const TDatabaseCursor& cursor) const;
    int jumpInLongList(TDatabaseCursor& cursor);
    void showAroundCurrent(TDatabaseCursor& cursor);
    void forgetProvisionalRows();
    void renumber(int shift, int count, const QVariantList& key, int row);
    bool mayForget() const {
        return !provisional_ && pages_.size() >= static_cast<std::size_t>(MaxPages);
    }
    int cachedRowOf(std::int64_t rowId) const;
    std::vector<TDatabaseCursor::Row> readAroundAnchor(TDatabaseCursor& cursor,
                                                       int pageNumber) const;
    // Reads the rows from `first` (the first row of a page) onward into the
    // cache, FetchPages pages at most; returns how many were read.
    int readAhead(int first);
    void growTo(int count);
    const Page& pageAt(int pageNumber) const;
    std::vector<TDatabaseCursor::Row> readPage(TDatabaseCursor& cursor, int pageNumber) const;
    void forgetOldestPage() const;
    void failed(const std::exception& error) const;

    const QStringList readColumns_;
    int count_ = 0;
    bool countComplete_ = true;
    bool changing_ = false;  // views must not fetch while they learn of a change
    int countingLimit_ = std::numeric_limits<int>::max();
    // Rows numbered from a page before a jump until SettlePositions(); all of
    // them stay cached meanwhile.
    bool provisional_ = false;
    bool settling_ = false;  // SettlePositions() is due from the event loop
    mutable std::map<int, Page> pages_;
    Anchor anchor_;
    mutable std::uint64_t useClock_ = 0;
    mutable int readByOffset_ = 0;
    mutable int readByKey_ = 0;
    mutable bool failureReported_ = false;
};

}  // namespace kwm
