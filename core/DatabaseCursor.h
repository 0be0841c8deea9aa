#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace kwm {

class TDatabaseTable;

// A position in one table: the rows in the order of the active index (then by
// row id), restricted by a filter. Moving costs one index lookup, whatever the
// table's size. Views follow through beforeMove (the current row is about to be
// left) and afterMove (a new row is current); lookups that only peek use the
// silent forms and leave the position and the views alone.
class TDatabaseCursor : public QObject {
    Q_OBJECT
public:
    struct Filter {
        QString condition;    // SQL over the table's columns with "?" placeholders
        QVariantList values;  // bound to the placeholders in order
        QString countQuery;   // optional faster "SELECT count(*) ..." with the same values
        // Optional: the same test for one known row, without the parts of
        // `condition` that only narrow many rows down through an index.
        QString rowCondition;
        QVariantList rowValues;
    };

    explicit TDatabaseCursor(TDatabaseTable& table);

    // Orders the rows by these columns; the current row stays current.
    void SetOrder(const QStringList& columns);
    const QStringList& Order() const { return order_; }
    // Restricts the visible rows; the current row stays when it is still visible,
    // otherwise the cursor moves to the first row.
    void SetFilter(const Filter& filter);
    bool Filtered() const { return !filter_.condition.isEmpty(); }

    bool First();
    bool Last();
    bool Next();
    bool Prior();
    // False (and no move) when the row is not visible.
    bool MoveToRowId(std::int64_t rowId);
    // The first visible row whose leading order columns equal `values`.
    bool FindKey(const QVariantList& values);
    // The first visible row at or after `values` in order, else the last row.
    void FindNearest(const QVariantList& values);

    bool HasRow() const { return rowId_ != 0; }
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    std::int64_t RowId() const { return rowId_; }
    QVariant Value(const QString& column) const;
    int RecordCount();
    // 1-based position of the current row among the visible rows; 0 without row.
    int RecNo();
    bool MoveToRecNo(int recNo);
    // Reads the current row again; when it is gone or hidden, the next row.
    void Refresh();

    // The visible row found by FindKey without moving; 0 when there is none.
    std::int64_t LookupKey(const QVariantList& values);
    // The first visible row (in order) meeting an SQL condition; 0 when none.
    std::int64_t Lookup(const QString& condition, const QVariantList& values);
    // Moves without notifying views (for an operation that restores the
    // position before it returns, or that positions on its own result).
    void MoveSilently(std::int64_t rowId);

    // One visible row read for a view: the asked columns, and its key (the
    // order columns, then the row id) to continue reading from.
    struct Row {
        std::int64_t rowId = 0;
        QVariantList values;
        QVariantList key;
    };
    // Up to `limit` visible rows in order, without moving: with an empty
    // `fromKey` from the 0-based position `offset`, else those following the
    // row of that key (`backwards`: those preceding it, nearest first).
    std::vector<Row> ReadRows(const QStringList& columns, const QVariantList& fromKey,
                              bool backwards, int offset, int limit);

signals:
    void beforeMove();
    void afterMove();

private:
    QString whereClause(const QString& extra) const;
    QString orderClause(bool descending) const;
    // "(order columns, rowid) <comparison> (?, ..., ?)"
    QString keyComparison(const char* comparison) const;
    QVariantList currentKey() const;
    std::int64_t queryRowId(const QString& extra, const QVariantList& extraValues, bool descending,
                            int offset = 0);
    bool visible(std::int64_t rowId);
    bool moveTo(std::int64_t rowId, bool notify);
    void loadRow(std::int64_t rowId);

    TDatabaseTable& table_;
    QStringList order_;
    Filter filter_;
    std::int64_t rowId_ = 0;
    QStringList columns_;
    QVariantList values_;
    bool eof_ = true;
    bool bof_ = true;
};

}  // namespace kwm
