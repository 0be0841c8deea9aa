#include "core/SqliteDatabase.h"

#include <sqlite3.h>

#include "core/Translate.h"

namespace kwm {

namespace {

// Takes a primary code (the low byte); BUSY and LOCKED share a text, and every unlisted code gets
// the general one.
QString describe(int primaryCode) {
    switch (primaryCode) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Tr("Die Tabelle ist belegt.");
        case SQLITE_NOTADB:
            return Tr("Die Datei ist keine Datenbank.");
        case SQLITE_CORRUPT:
            return Tr("Die Datenbankdatei ist beschaedigt.");
        case SQLITE_FULL:
            return Tr("Der Datentraeger ist voll.");
        case SQLITE_READONLY:
            return Tr("Die Datenbank ist schreibgeschuetzt.");
        case SQLITE_CANTOPEN:
            return Tr("Die Datenbankdatei kann nicht geoeffnet werden.");
        case SQLITE_PERM:
            return Tr("Keine Berechtigung fuer die Datenbankdatei.");
        case SQLITE_IOERR:
            return Tr("Lese- oder Schreibfehler in der Datenbankdatei.");
        case SQLITE_CONSTRAINT:
            return Tr("Der Wert verletzt eine Regel der Tabelle.");
        default:
            return Tr("Fehler der Datenbank.");
    }
}

std::string errorText(int extendedCode, const QString& engineMessage) {
    return (describe(extendedCode & 0xff) + QStringLiteral(" (") + engineMessage + QLatin1Char(')'))
        .toStdString();
}

// The connection's detailed message is used only when its latest error has rc's primary code,
// since otherwise it may describe another failure; then SQLite's fixed text for rc is used
// instead.
QString engineMessage(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) == (rc & 0xff)) return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

}  // namespace

SqliteError::SqliteError(int extendedCode, const QString& message)
    : SqlError(errorText(extendedCode, message)), extendedCode_(extendedCode) {}

bool SqliteError::busy() const { return code() == SQLITE_BUSY || code() == SQLITE_LOCKED; }

QString SqliteError::CodeText() const { return QStringLiteral("%1 %2").arg(code()).arg(subCode()); }

// Keeps the connection's extended code only when its primary byte matches rc: rc 19 with the
// connection at 2067 throws 2067, so code() is 19 and subCode() 8; otherwise rc itself is kept.
int check(sqlite3* db, int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const int code = (extended & 0xff) == (rc & 0xff) ? extended : rc;
    throw SqliteError(code, engineMessage(db, rc));
}

void SqliteCloser::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

namespace {

struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

class SqliteStatement : public SqlStatementEngine {
public:
    SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare16_v3(db, sql.utf16(), static_cast<int>(sql.size() * 2),
                                            SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        // Owned before check, so a failed prepare that throws still finalizes whatever SQLite
        // handed back.
        statement_.reset(raw);
        check(db, rc);
    }

    void bindText(int index, const QString& text) override {
        static const char16_t empty[] = u"";
        // A null data pointer would bind SQL NULL, so null text gets an empty literal and binds
        // ''; TRANSIENT makes SQLite copy the text.
        const void* data = text.isNull() ? empty : static_cast<const void*>(text.utf16());
        check(db_, sqlite3_bind_text16(statement_.get(), index, data,
                                       static_cast<int>(text.size() * 2), SQLITE_TRANSIENT));
    }
    void bindDouble(int index, double value) override {
        check(db_, sqlite3_bind_double(statement_.get(), index, value));
    }
    void bindInt64(int index, std::int64_t value) override {
        check(db_, sqlite3_bind_int64(statement_.get(), index, value));
    }
    void bindNull(int index) override { check(db_, sqlite3_bind_null(statement_.get(), index)); }
    // ROW gives true and DONE false; every other code throws in check.
    bool step() override { return check(db_, sqlite3_step(statement_.get())) == SQLITE_ROW; }
    // Counts for the connection's latest finished INSERT, UPDATE or DELETE, whichever statement
    // ran it.
    int changes() const override { return sqlite3_changes(db_); }
    void reset() noexcept override {
        // The return only repeats the last step's error and is dropped; clearing the bindings
        // makes every parameter NULL again, so no value carries over to the next run.
        sqlite3_reset(statement_.get());
        sqlite3_clear_bindings(statement_.get());
    }
    int columnCount() const override { return sqlite3_column_count(statement_.get()); }
    QString columnName(int column) const override {
        return QString::fromUtf8(sqlite3_column_name(statement_.get(), column));
    }
    bool isNull(int column) const override {
        return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
    }
    QString columnText(int column) const override {
        const void* data = sqlite3_column_text16(statement_.get(), column);
        if (!data) return {};
        // Read after the text, since fetching may convert the value and change its length; bytes /
        // 2 gives code units.
        const int bytes = sqlite3_column_bytes16(statement_.get(), column);
        return QString::fromUtf16(static_cast<const char16_t*>(data), bytes / 2);
    }
    double columnDouble(int column) const override {
        return sqlite3_column_double(statement_.get(), column);
    }
    std::int64_t columnInt64(int column) const override {
        return sqlite3_column_int64(statement_.get(), column);
    }
    QVariant columnValue(int column) const override {
        switch (sqlite3_column_type(statement_.get(), column)) {
            case SQLITE_NULL:
                return {};
            case SQLITE_INTEGER:
                return QVariant::fromValue<qlonglong>(columnInt64(column));
            case SQLITE_FLOAT:
                return columnDouble(column);
            // BLOB values also land here and are read as text.
            default:
                return columnText(column);
        }
    }

private:
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, SqliteFinalizer> statement_;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const QString& fileName, OpenMode mode, bool exclusive)
    : fileName_(fileName), readOnly_(mode == OpenMode::ReadOnly) {
    const int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(fileName.toUtf8().constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before check: open_v2 usually returns a handle even on failure, which check reads the
    // message from and the owner then closes.
    db_.reset(raw);
    check(raw, rc);
    // Later codes arrive in extended form, as check and SqliteError expect.
    sqlite3_extended_result_codes(raw, 1);
    if (exclusive) exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
}

SqlStatement SqliteDatabase::prepare(const QString& sql) const {
    return SqlStatement(std::make_unique<SqliteStatement>(db_.get(), sql));
}

void SqliteDatabase::execQuietly(const char* sql) noexcept {
    sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

void SqliteDatabase::applyDurableSettings() { exec(QStringLiteral("PRAGMA synchronous=FULL")); }

void SqliteDatabase::exec(const QString& sql) {
    check(db_.get(), sqlite3_exec(db_.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    check(db_.get(), sqlite3_busy_timeout(db_.get(), milliseconds));
}

// Autocommit is off exactly while a transaction is open.
bool SqliteDatabase::inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }

std::int64_t SqliteDatabase::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_.get());
}

QString SqliteDatabase::ReplaceRowSql(const QString& table, const QStringList& columns) const {
    // Names go in unquoted: table t with columns a, b gives INSERT OR REPLACE INTO t (a, b) VALUES
    // (...), with SqlPlaceholders(2) inside.
    return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), SqlPlaceholders(columns.size()));
}

QStringList SqliteDatabase::TableNames() const {
    QStringList names;
    auto query = prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
    while (query.step()) names << query.columnText(0);
    return names;
}

std::vector<SqlStoredColumn> SqliteDatabase::StoredColumns(const QString& table) const {
    std::vector<SqlStoredColumn> columns;
    // The table name is bound as ?1; cid keeps declaration order, "notnull" is quoted as a
    // keyword, and types are normalized, e.g. " varchar(20)" to "VARCHAR(20)".
    auto query = prepare(
        QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?1) ORDER BY cid"));
    query.bind(1, table);
    while (query.step())
        columns.push_back({query.columnText(0), query.columnText(1).trimmed().toUpper(),
                           query.columnInt64(2) != 0});
    return columns;
}

// Gives per index its name, unique flag and columns joined by ';' in key order; origin 'c' keeps
// only CREATE INDEX indexes, not those made for UNIQUE or PRIMARY KEY.
QString SqliteDatabase::storedIndexesSql() const {
    return QStringLiteral(
        "SELECT l.name, l.\"unique\", (SELECT group_concat(c.name, ';') FROM (SELECT name FROM "
        "pragma_index_info(l.name) ORDER BY seqno) AS c) FROM pragma_index_list(?1) AS l "
        "WHERE l.origin = 'c' ORDER BY l.name");
}

}  // namespace kwm
