/*
 * Implements a keyset cursor over one table. Each move asks SQLite for one row id: the filter's
 * condition goes into WHERE, the order columns plus rowid go into ORDER BY, and the result is
 * limited to one row at an offset. loadRow then copies that row's columns into columns_ and
 * values_. Next, Prior, RecNo and ReadRows compare the tuple (order columns, rowid) against a
 * known key, so they never have to count or skip the preceding rows. A rowId_ of 0 means there is
 * no current row. Placeholders are always bound in SQL order: filter values first, then extra
 * values, then limit and offset.
 */
#include "core/DatabaseCursor.h"

#include "core/DatabaseTable.h"
#include "core/SqlDatabase.h"

namespace kwm {

namespace {

// Placeholders are 1-based and numbered from `first`; for example, after two filter values the
// extra values are bound from 3.
void bindAll(SqlStatement& statement, const QVariantList& values, int first = 1) {
    for (int i = 0; i < values.size(); ++i) statement.bind(first + i, values.at(i));
}

}  // namespace

TDatabaseCursor::TDatabaseCursor(TDatabaseTable& table) : table_(table) {}

// The filter condition is parenthesised so that an OR inside it stays under the AND; "a=? OR b=?"
// plus "rowid = ?" gives " WHERE (a=? OR b=?) AND rowid = ?". Without either part the result is
// empty.
QString TDatabaseCursor::whereClause(const QString& extra) const {
    QStringList conditions;
    if (Filtered()) conditions << QLatin1Char('(') + filter_.condition + QLatin1Char(')');
    if (!extra.isEmpty()) conditions << extra;
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// rowid is always the last term, so rows with equal order columns still have a fixed successor.
// The direction applies to every term, so descending is the exact reverse of ascending.
QString TDatabaseCursor::orderClause(bool descending) const {
    QStringList terms;
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    for (const QString& column : order_) terms << QuoteIdentifier(column) + direction;
    terms << QStringLiteral("rowid") + direction;
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

// The row-value tuple has one placeholder per order column plus one for rowid, matching the values
// and their order in currentKey.
QString TDatabaseCursor::keyComparison(const char* comparison) const {
    QStringList columns;
    for (const QString& column : order_) columns << QuoteIdentifier(column);
    columns << QStringLiteral("rowid");
    return QStringLiteral("(%1) %2 (%3)")
        .arg(columns.join(QStringLiteral(", ")), QLatin1String(comparison),
             SqlPlaceholders(columns.size()));
}

// Builds the current row's key from the cached values; an order column missing from the row yields
// an invalid QVariant.
QVariantList TDatabaseCursor::currentKey() const {
    QVariantList key;
    for (const QString& column : order_) key << Value(column);
    key << QVariant::fromValue<qlonglong>(rowId_);
    return key;
}

// Returns 0 when no visible row matches; `offset` skips that many matching rows in order.
std::int64_t TDatabaseCursor::queryRowId(const QString& extra, const QVariantList& extraValues,
                                         bool descending, int offset) {
    auto query = table_.Database().prepare(
        QStringLiteral("SELECT rowid FROM %1").arg(QuoteIdentifier(table_.TableName)) +
        whereClause(extra) + orderClause(descending) + QStringLiteral(" LIMIT 1 OFFSET ?"));
    bindAll(query, filter_.values);
    bindAll(query, extraValues, static_cast<int>(filter_.values.size()) + 1);
    query.bind(static_cast<int>(filter_.values.size() + extraValues.size()) + 1, offset);
    return query.step() ? query.columnInt64(0) : 0;
}

// Without a rowCondition the full filter is reused with "rowid = ?", which also serves as a plain
// existence test when nothing is filtered. With one, the cheaper per-row test binds the id at 1
// and rowValues from 2.
bool TDatabaseCursor::visible(std::int64_t rowId) {
    const QVariant id = QVariant::fromValue<qlonglong>(rowId);
    if (!Filtered() || filter_.rowCondition.isEmpty())
        return queryRowId(QStringLiteral("rowid = ?"), {id}, false) != 0;
    auto query = table_.Database().prepare(
        QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND (%2)")
            .arg(QuoteIdentifier(table_.TableName), filter_.rowCondition));
    query.bind(1, id);
    bindAll(query, filter_.rowValues, 2);
    return query.step();
}

// The cache is cleared before the lookup, so a row that cannot be read leaves rowId_ at 0 and no
// stale values.
void TDatabaseCursor::loadRow(std::int64_t rowId) {
    rowId_ = rowId;
    columns_.clear();
    values_.clear();
    if (rowId == 0) return;
    auto query = table_.Database().prepare(
        QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(table_.TableName)));
    query.bind(1, QVariant::fromValue<qlonglong>(rowId));
    if (!query.step()) {
        rowId_ = 0;
        return;
    }
    for (int i = 0; i < query.columnCount(); ++i) {
        columns_ << query.columnName(i);
        values_ << query.columnValue(i);
    }
}

// Views are notified only when the row changes, and beforeMove only when a row was current.
// Callers such as First and Last set eof_ and bof_ afterwards.
bool TDatabaseCursor::moveTo(std::int64_t rowId, bool notify) {
    if (rowId == 0) return false;
    const bool leaving = rowId != rowId_;
    if (notify && leaving && rowId_ != 0) emit beforeMove();
    loadRow(rowId);
    eof_ = bof_ = false;
    if (notify && leaving) emit afterMove();
    return true;
}

void TDatabaseCursor::MoveSilently(std::int64_t rowId) {
    if (rowId == 0 || !moveTo(rowId, false)) loadRow(0);
}

void TDatabaseCursor::SetOrder(const QStringList& columns) { order_ = columns; }

// When the new filter hides the current row, First moves and notifies. When no row is visible at
// all, First has not notified, so this block clears the row and announces the move itself.
void TDatabaseCursor::SetFilter(const Filter& filter) {
    filter_ = filter;
    if (rowId_ != 0 && visible(rowId_)) return;
    if (!First()) {
        if (rowId_ != 0) emit beforeMove();
        loadRow(0);
        eof_ = bof_ = true;
        emit afterMove();
    }
}

// bof_ is set whether or not a row was found; on an empty result both flags end up true.
bool TDatabaseCursor::First() {
    const bool moved = moveTo(queryRowId({}, {}, false), true);
    bof_ = true;
    eof_ = !moved;
    return moved;
}

bool TDatabaseCursor::Last() {
    const bool moved = moveTo(queryRowId({}, {}, true), true);
    eof_ = true;
    bof_ = !moved;
    return moved;
}

// The successor is the first row whose key is greater than the current key. At the end, eof_ is
// set and the current row stays.
bool TDatabaseCursor::Next() {
    if (rowId_ == 0) return First();
    const std::int64_t next = queryRowId(keyComparison(">"), currentKey(), false);
    if (next == 0) {
        eof_ = true;
        return false;
    }
    return moveTo(next, true);
}

// Descending order returns the nearest preceding row first.
bool TDatabaseCursor::Prior() {
    if (rowId_ == 0) return Last();
    const std::int64_t prior = queryRowId(keyComparison("<"), currentKey(), true);
    if (prior == 0) {
        bof_ = true;
        return false;
    }
    return moveTo(prior, true);
}

bool TDatabaseCursor::MoveToRowId(std::int64_t rowId) {
    return visible(rowId) && moveTo(rowId, true);
}

// Compares only as many leading order columns as values were given. With no values the condition
// is empty and the first visible row is returned.
std::int64_t TDatabaseCursor::LookupKey(const QVariantList& values) {
    QStringList conditions;
    for (int i = 0; i < values.size() && i < order_.size(); ++i)
        conditions << QuoteIdentifier(order_.at(i)) + QStringLiteral(" = ?");
    return Lookup(conditions.join(QStringLiteral(" AND ")), values);
}

std::int64_t TDatabaseCursor::Lookup(const QString& condition, const QVariantList& values) {
    return queryRowId(condition, values, false);
}

bool TDatabaseCursor::FindKey(const QVariantList& values) {
    return moveTo(LookupKey(values), true);
}

// The values are cut to the compared columns so that the placeholders and the bound values match.
// If no row is at or after the key, the cursor falls back to the last row.
void TDatabaseCursor::FindNearest(const QVariantList& values) {
    QStringList columns;
    for (int i = 0; i < values.size() && i < order_.size(); ++i)
        columns << QuoteIdentifier(order_.at(i));
    const QString condition =
        QStringLiteral("(%1) >= (%2)")
            .arg(columns.join(QStringLiteral(", ")), SqlPlaceholders(columns.size()));
    const std::int64_t nearest = queryRowId(condition, values.mid(0, columns.size()), false);
    if (nearest != 0)
        moveTo(nearest, true);
    else
        Last();
}

// Column names are matched case-insensitively; the result is an invalid QVariant when there is no
// row or no such column.
QVariant TDatabaseCursor::Value(const QString& column) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(column, Qt::CaseInsensitive) == 0) return values_.at(i);
    return {};
}

// The select list is the asked columns, then the order columns, then rowid. With columns [A,B] and
// order [N] the query selects A,B,N,rowid. A and B go into values, and N and rowid go into key,
// which can be passed back unchanged as fromKey to continue reading.
std::vector<TDatabaseCursor::Row> TDatabaseCursor::ReadRows(const QStringList& columns,
                                                            const QVariantList& fromKey,
                                                            bool backwards, int offset, int limit) {
    QStringList selected;
    for (const QString& column : columns + order_) selected << QuoteIdentifier(column);
    selected << QStringLiteral("rowid");
    const QString after = fromKey.isEmpty() ? QString() : keyComparison(backwards ? "<" : ">");
    auto query = table_.Database().prepare(
        QStringLiteral("SELECT %1 FROM %2")
            .arg(selected.join(QStringLiteral(", ")), QuoteIdentifier(table_.TableName)) +
        whereClause(after) + orderClause(backwards) + QStringLiteral(" LIMIT ? OFFSET ?"));
    bindAll(query, filter_.values);
    int next = static_cast<int>(filter_.values.size()) + 1;
    bindAll(query, fromKey, next);
    next += static_cast<int>(fromKey.size());
    query.bind(next, limit);
    query.bind(next + 1, offset);
    std::vector<Row> rows;
    const int valueCount = static_cast<int>(columns.size());
    while (query.step()) {
        Row row;
        for (int i = 0; i < query.columnCount(); ++i)
            (i < valueCount ? row.values : row.key) << query.columnValue(i);
        row.rowId = query.columnInt64(query.columnCount() - 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

// countQuery replaces the generated count only while a filter is active; the filter values are
// bound to it either way.
int TDatabaseCursor::RecordCount() {
    const QString sql =
        Filtered() && !filter_.countQuery.isEmpty()
            ? filter_.countQuery
            : QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table_.TableName)) +
                  whereClause({});
    auto query = table_.Database().prepare(sql);
    bindAll(query, filter_.values);
    return query.step() ? static_cast<int>(query.columnInt64(0)) : 0;
}

// Counts the visible rows with a smaller key and adds one; with two rows before it, the current
// row is number 3.
int TDatabaseCursor::RecNo() {
    if (rowId_ == 0) return 0;
    auto query = table_.Database().prepare(
        QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table_.TableName)) +
        whereClause(keyComparison("<")));
    bindAll(query, filter_.values);
    bindAll(query, currentKey(), static_cast<int>(filter_.values.size()) + 1);
    return query.step() ? static_cast<int>(query.columnInt64(0)) + 1 : 0;
}

// The 1-based number becomes a 0-based offset. A number past the end finds row id 0 and returns
// false without moving.
bool TDatabaseCursor::MoveToRecNo(int recNo) {
    if (recNo < 1) return false;
    return moveTo(queryRowId({}, {}, false, recNo - 1), true);
}

// A row that is still visible is only re-read, without notifying views.
void TDatabaseCursor::Refresh() {
    if (rowId_ != 0 && visible(rowId_)) {
        loadRow(rowId_);
        return;
    }
    if (rowId_ == 0) {
        First();
        return;
    }
    // The row vanished or left the filter: stand on the row that followed it.
    const std::int64_t next = queryRowId(keyComparison(">"), currentKey(), false);
    // currentKey still holds the vanished row's cached values, so the comparison above found the
    // row after it. If there is none, the cursor goes to the last row, and an empty result leaves
    // both eof and bof set.
    if (next != 0)
        moveTo(next, true);
    else if (!Last()) {
        loadRow(0);
        eof_ = bof_ = true;
    }
}

}  // namespace kwm
