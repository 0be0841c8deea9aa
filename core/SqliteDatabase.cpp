#include "core/SqliteDatabase.h"

#include <sqlite3.h>

#include "core/Translate.h"

namespace kwm {

namespace {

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

QString engineMessage(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) == (rc & 0xff)) return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

void execRaw(sqlite3* db, const char* sql) noexcept {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace

SqliteError::SqliteError(int extendedCode, const QString& message)
    : std::runtime_error(errorText(extendedCode, message)), extendedCode_(extendedCode) {}

bool SqliteError::busy() const { return code() == SQLITE_BUSY || code() == SQLITE_LOCKED; }

int check(sqlite3* db, int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const int code = (extended & 0xff) == (rc & 0xff) ? extended : rc;
    throw SqliteError(code, engineMessage(db, rc));
}

void SqliteCloser::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare16_v3(db, sql.utf16(), static_cast<int>(sql.size() * 2),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement_.reset(raw);
    check(db, rc);
}

SqliteStatement& SqliteStatement::bind(int index, const QString& text) {
    static const char16_t empty[] = u"";
    const void* data = text.isNull() ? empty : static_cast<const void*>(text.utf16());
    check(db_, sqlite3_bind_text16(statement_.get(), index, data, static_cast<int>(text.size() * 2),
                                   SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    check(db_, sqlite3_bind_double(statement_.get(), index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(statement_.get(), index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    check(db_, sqlite3_bind_null(statement_.get(), index));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QVariant& value) {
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

bool SqliteStatement::step() { return check(db_, sqlite3_step(statement_.get())) == SQLITE_ROW; }

int SqliteStatement::exec() {
    while (step()) {
    }
    return sqlite3_changes(db_);
}

void SqliteStatement::reset() noexcept {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(statement_.get()); }

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(statement_.get(), column));
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

QString SqliteStatement::columnText(int column) const {
    const void* data = sqlite3_column_text16(statement_.get(), column);
    if (!data) return {};
    const int bytes = sqlite3_column_bytes16(statement_.get(), column);
    return QString::fromUtf16(static_cast<const char16_t*>(data), bytes / 2);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

QVariant SqliteStatement::columnValue(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant::fromValue<qlonglong>(columnInt64(column));
        case SQLITE_FLOAT:
            return columnDouble(column);
        default:
            return columnText(column);
    }
}

SqliteDatabase::SqliteDatabase(const QString& fileName, OpenMode mode, bool exclusive)
    : fileName_(fileName), readOnly_(mode == OpenMode::ReadOnly) {
    const int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(fileName.toUtf8().constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    check(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    if (exclusive) exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
}

void SqliteDatabase::applyDurableSettings() { exec(QStringLiteral("PRAGMA synchronous=FULL")); }

void SqliteDatabase::exec(const QString& sql) {
    check(db_.get(), sqlite3_exec(db_.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    check(db_.get(), sqlite3_busy_timeout(db_.get(), milliseconds));
}

bool SqliteDatabase::inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }

std::int64_t SqliteDatabase::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_.get());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db), nested_(db.inTransaction()) {
    db_.exec(nested_ ? QStringLiteral("SAVEPOINT kwm_nested") : QStringLiteral("BEGIN IMMEDIATE"));
}

SqliteTransaction::~SqliteTransaction() {
    if (!open_) return;
    if (nested_) {
        execRaw(db_.handle(), "ROLLBACK TO kwm_nested");
        execRaw(db_.handle(), "RELEASE kwm_nested");
    } else if (db_.inTransaction()) {
        execRaw(db_.handle(), "ROLLBACK");
    }
}

void SqliteTransaction::commit() {
    db_.exec(nested_ ? QStringLiteral("RELEASE kwm_nested") : QStringLiteral("COMMIT"));
    open_ = false;
}

QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace kwm
