/*
 * Holds the engine-independent parts of the table store. SqlStatement maps QVariant values onto
 * the engine's four bind kinds and runs statements to their end. SqlDatabase adds a table lookup
 * and an index listing on top of engine-supplied SQL. SqlTransaction opens a write transaction, or
 * a savepoint inside an existing one, and rolls it back unless committed.
 */
#include "core/SqlDatabase.h"

namespace kwm {

SqlStatement& SqlStatement::bind(int index, const QVariant& value) {
    // Booleans and every integer type bind as 64-bit integers (true as 1), and float types as
    // double. Any other type, such as a date, binds as its toString text.
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return bindNull(index);
        case QMetaType::Double:
        case QMetaType::Float:
            return bind(index, value.toDouble());
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return bind(index, static_cast<std::int64_t>(value.toLongLong()));
        default:
            return bind(index, value.toString());
    }
}

int SqlStatement::exec() {
    // Result rows are stepped over and discarded; only the change count of the last run is
    // returned.
    while (step()) {
    }
    return engine_->changes();
}

bool SqlDatabase::TableExists(const QString& table) const {
    const QStringList names = TableNames();
    // The match ignores case, so "Artikel" finds a stored "ARTIKEL".
    for (const QString& name : names)
        if (name.compare(table, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::vector<SqlStoredIndex> SqlDatabase::StoredIndexes(const QString& table) const {
    std::vector<SqlStoredIndex> indexes;
    auto query = prepare(storedIndexesSql());
    query.bind(1, table);
    while (query.step())
        indexes.push_back({query.columnText(0), query.columnText(2), query.columnInt64(1) != 0});
    return indexes;
}

SqlTransaction::SqlTransaction(SqlDatabase& db) : db_(db), nested_(db.inTransaction()) {
    // Whether to nest is decided once, at construction: an open transaction means a savepoint
    // instead of a new transaction.
    db_.exec(nested_ ? QStringLiteral("SAVEPOINT kwm_nested") : db_.beginWriteSql());
}

SqlTransaction::~SqlTransaction() {
    // A committed transaction leaves nothing to undo. The quiet calls below keep the destructor
    // from throwing during unwinding.
    if (!open_) return;
    if (nested_) {
        // Rolling back to the savepoint and then releasing it undoes only the nested writes and
        // leaves the outer transaction running.
        db_.execQuietly("ROLLBACK TO kwm_nested");
        db_.execQuietly("RELEASE kwm_nested");
    } else if (db_.inTransaction()) {
        db_.execQuietly("ROLLBACK");
    }
}

void SqlTransaction::commit() {
    db_.exec(nested_ ? QStringLiteral("RELEASE kwm_nested") : QStringLiteral("COMMIT"));
    // open_ is cleared only after the statement succeeds, so a failed commit is still rolled back
    // by the destructor.
    open_ = false;
}

QString SqlPlaceholders(qsizetype count) {
    // A count of 3 gives "?, ?, ?", and 0 gives an empty string.
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    // Embedded quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace kwm
