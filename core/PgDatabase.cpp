/*
 * Connects to a PostgreSQL server through libpq and fits it to the SqlDatabase interface that the
 * rest of the code shares with SQLite. The constructor checks the connection string, connects,
 * applies the session settings and, for writing, creates the kwm_ domains. Statements pass through
 * Translate, which turns "?" placeholders into "$n" and folds quoted names. Both RunOnServer and
 * the statements reach the server only after EnsureConnected, which reconnects a dropped session
 * unless a lock has pinned it. Server errors become PgError, whose message is picked from the
 * SQLSTATE class.
 */
#include "core/PgDatabase.h"

#include <libpq-fe.h>

#include <vector>

#include "core/PgStatement.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Picks the message by SQLSTATE: class 08 is a connection failure, 28 a refused login, 23 or 22001
// a broken rule (for example "23505", a duplicate key), and 55P03, 40P01 and 40001 a lock timeout,
// deadlock or serialization failure. The busy codes must stay in step with PgError::busy.
QString describe(const QString& sqlState, bool connectionLost) {
    if (connectionLost || sqlState.startsWith(QLatin1String("08")))
        return Tr("Keine Verbindung zum Datenbankserver.");
    if (sqlState.startsWith(QLatin1String("28")))
        return Tr("Der Datenbankserver hat die Anmeldung abgelehnt.");
    if (sqlState == QLatin1String("42501"))
        return Tr("Keine Berechtigung fuer diese Tabelle auf dem Datenbankserver.");
    if (sqlState.startsWith(QLatin1String("23")) || sqlState == QLatin1String("22001"))
        return Tr("Der Wert verletzt eine Regel der Tabelle.");
    if (sqlState == QLatin1String("55P03") || sqlState == QLatin1String("40P01") ||
        sqlState == QLatin1String("40001"))
        return Tr("Die Tabelle ist belegt.");
    if (sqlState == QLatin1String("53100")) return Tr("Der Datentraeger ist voll.");
    if (sqlState == QLatin1String("25006")) return Tr("Die Datenbank ist schreibgeschuetzt.");
    return Tr("Fehler der Datenbank.");
}

// The server's own text follows the chosen message in brackets, for example "Die Tabelle ist
// belegt. (…)".
std::string errorText(const QString& sqlState, const QString& message, bool connectionLost) {
    return (describe(sqlState, connectionLost) + QStringLiteral(" (") + message.trimmed() +
            QLatin1Char(')'))
        .toStdString();
}

// A password written into the connection would stand in the clear in the
// tenant's settings: libpq reads it from ~/.pgpass instead.
bool namesPassword(const QByteArray& conninfo) {
    char* error = nullptr;
    // When parsing fails, options is null and the loop finds nothing, so the connection attempt
    // below reports the faulty string.
    PQconninfoOption* options = PQconninfoParse(conninfo.constData(), &error);
    PQfreemem(error);
    bool found = false;
    for (PQconninfoOption* option = options; option && option->keyword; ++option)
        if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val) found = true;
    PQconninfoFree(options);
    return found;
}

[[noreturn]] void throwConnectionError(PGconn* connection) {
    throw PgError({}, QString::fromUtf8(PQerrorMessage(connection)), true);
}

// The designed kind of a stored column, written as SQLite's tables declare it.
QString declaredType(const QString& domain, const QString& type, int length) {
    // Domains are checked before the base type, since kwm_date is a double precision column that
    // would otherwise come out as FLOAT.
    if (domain == QLatin1String("kwm_date")) return QStringLiteral("DATE REAL");
    if (domain == QLatin1String("kwm_datetime")) return QStringLiteral("DATETIME REAL");
    if (domain == QLatin1String("kwm_boolean")) return QStringLiteral("BOOLEAN INTEGER");
    if (type == QLatin1String("character varying"))
        return QStringLiteral("VARCHAR(%1)").arg(length);
    if (type == QLatin1String("double precision") || type == QLatin1String("real"))
        return QStringLiteral("FLOAT");
    // Matches every type name containing "int", such as "integer", "bigint" and "smallint".
    if (type.contains(QLatin1String("int"))) return QStringLiteral("INTEGER");
    return QStringLiteral("TEXT");
}

}  // namespace

// A lost connection is also inferred from SQLSTATE class 08, so callers see it even when libpq
// still reported the connection as up.
PgError::PgError(const QString& sqlState, const QString& message, bool connectionLost)
    : SqlError(errorText(sqlState, message, connectionLost)),
      sqlState_(sqlState),
      connectionLost_(connectionLost || sqlState.startsWith(QLatin1String("08"))) {}

bool PgError::busy() const {
    return sqlState_ == QLatin1String("55P03") || sqlState_ == QLatin1String("40P01") ||
           sqlState_ == QLatin1String("40001");
}

void PgCloser::operator()(pg_conn* connection) const noexcept { PQfinish(connection); }

PgDatabase::PgDatabase(const QString& connection, OpenMode mode)
    : readOnly_(mode == OpenMode::ReadOnly) {
    // Our defaults first: what the connection string says wins over them.
    const QByteArray conninfo = connection.toUtf8();
    if (namesPassword(conninfo))
        throw PgError({},
                      Tr("Die Verbindung zum Datenbankserver darf kein Kennwort enthalten; es "
                         "gehoert in die Datei ~/.pgpass."),
                      true);
    // The dbname entry comes last and, with expand_dbname set to 1, may hold a whole connection
    // string or URI, whose settings then override the defaults listed before it.
    const char* const keywords[] = {"connect_timeout", "application_name", "client_encoding",
                                    "keepalives",      "dbname",           nullptr};
    const char* const values[] = {"10", "kwm", "UTF8", "1", conninfo.constData(), nullptr};
    connection_.reset(PQconnectdbParams(keywords, values, 1));
    if (!connection_) throw PgError({}, QStringLiteral("out of memory"), true);
    if (PQstatus(connection_.get()) != CONNECTION_OK) throwConnectionError(connection_.get());
    // The domains are created only when writing, because a read-only session could not create
    // them.
    applySessionSettings();
    if (!readOnly_) createDomains();
}

// What a session is set to, again after the connection was made anew.
void PgDatabase::applySessionSettings() const {
    RunOnServer(*this, "SET client_min_messages = warning", {});
    // The stored timeout is used, so a value set by setBusyTimeout survives a reconnection.
    RunOnServer(*this, "SET lock_timeout = " + QByteArray::number(lockTimeoutMs_), {});
    if (readOnly_) RunOnServer(*this, "SET default_transaction_read_only = on", {});
}

// A transaction with the schema lock makes the check and the creation one step, so two sessions
// starting together cannot both create the same domain; the lookup is limited to the current
// schema.
void PgDatabase::createDomains() {
    static const char* const domains[][2] = {
        {"kwm_date", "double precision"},
        {"kwm_datetime", "double precision"},
        {"kwm_boolean", "bigint"},
    };
    SqlTransaction transaction(*this);
    SerializeSchemaChanges();
    for (const auto& domain : domains) {
        auto known =
            prepare(QStringLiteral("SELECT 1 FROM pg_type WHERE typname = ? AND typnamespace = "
                                   "current_schema()::regnamespace"));
        known.bind(1, QString::fromLatin1(domain[0]));
        if (known.step()) continue;
        exec(QStringLiteral("CREATE DOMAIN %1 AS %2")
                 .arg(QLatin1String(domain[0]), QLatin1String(domain[1])));
    }
    transaction.commit();
}

void PgDatabase::SerializeSchemaChanges() {
    // a lock of the transaction, whatever the journal lock does
    constexpr std::int64_t kSchemaLock = 0x4b574d534348454dll;  // "KWMSCHEM"
    // The lock is held until the surrounding transaction ends, so callers call this inside an open
    // transaction; outside one it would end with this statement.
    prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)")).bind(1, kSchemaLock).exec();
}

bool PgDatabase::Connected() const { return PQstatus(connection_.get()) == CONNECTION_OK; }

void PgDatabase::EnsureConnected() const {
    if (PQstatus(connection_.get()) == CONNECTION_OK) return;
    // A new session would lack the advisory locks taken by the old one, so a pinned session fails
    // instead of reconnecting.
    if (pins_ > 0) throw PgError({}, QStringLiteral("the session holding the lock was lost"), true);
    // PQreset reconnects with the original parameters; the new session starts from server
    // defaults, hence the settings are applied again.
    PQreset(connection_.get());
    if (PQstatus(connection_.get()) != CONNECTION_OK) throwConnectionError(connection_.get());
    applySessionSettings();
}

// Single-quoted literals are copied unchanged and double-quoted names are lowered. A bare "?"
// takes the next number of its own counter, and "?n" keeps n: "SELECT \"Name\" FROM T WHERE A = ?
// AND B = ?" becomes "SELECT \"name\" FROM T WHERE A = $1 AND B = $2". An unclosed quote copies
// the rest of the text and stops.
QByteArray PgDatabase::Translate(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    int running = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            const QString quoted = sql.mid(i, end < 0 ? -1 : end - i + 1);
            out += c == QLatin1Char('"') ? quoted.toLower() : quoted;
            if (end < 0) break;
            i = end;
        } else if (c == QLatin1Char('?')) {
            qsizetype digits = i + 1;
            while (digits < sql.size() && sql.at(digits).isDigit()) ++digits;
            out += QLatin1Char('$') +
                   (digits > i + 1 ? sql.mid(i + 1, digits - i - 1) : QString::number(++running));
            i = digits - 1;
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

SqlStatement PgDatabase::prepare(const QString& sql) const {
    return SqlStatement(MakePgStatement(*this, sql));
}

void PgDatabase::exec(const QString& sql) { RunOnServer(*this, Translate(sql), {}); }

void PgDatabase::execQuietly(const char* sql) noexcept {
    // Does not reconnect and ignores the result, so it can run from cleanup paths without
    // throwing.
    if (PQstatus(connection_.get()) == CONNECTION_OK) PQclear(PQexec(connection_.get(), sql));
}

void PgDatabase::setBusyTimeout(int milliseconds) {
    // Stored before the SET, so a reconnection applies the new value even when this statement
    // fails.
    lockTimeoutMs_ = milliseconds;
    exec(QStringLiteral("SET lock_timeout = %1").arg(milliseconds));
}

bool PgDatabase::inTransaction() const {
    const PGTransactionStatusType status = PQtransactionStatus(connection_.get());
    // A failed transaction (INERROR) still counts, because it stays open until it is rolled back.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

std::int64_t PgDatabase::lastInsertRowId() const {
    auto query = prepare(QStringLiteral("SELECT lastval()"));
    query.step();
    return query.columnInt64(0);
}

QString PgDatabase::fileName() const {
    return QStringLiteral("postgresql://%1/%2")
        .arg(QString::fromUtf8(PQhost(connection_.get())),
             QString::fromUtf8(PQdb(connection_.get())));
}

// The first column is the conflict key and every other column is overwritten: ID, A, B in table T
// give "INSERT INTO T (ID, A, B) VALUES (…) ON CONFLICT (ID) DO UPDATE SET A = excluded.A, B =
// excluded.B". Columns must not be empty.
QString PgDatabase::ReplaceRowSql(const QString& table, const QStringList& columns) const {
    QStringList assignments;
    for (const QString& column : columns.mid(1))
        assignments << QStringLiteral("%1 = excluded.%1").arg(column);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
        .arg(table, columns.join(QStringLiteral(", ")), SqlPlaceholders(columns.size()),
             columns.first(), assignments.join(QStringLiteral(", ")));
}

// Names are upper-cased to match the letter case of the rest of the code; views and tables of
// other schemas are left out.
QStringList PgDatabase::TableNames() const {
    QStringList names;
    auto query = prepare(QStringLiteral(
        "SELECT upper(table_name) FROM information_schema.tables WHERE table_schema = "
        "current_schema() AND table_type = 'BASE TABLE'"));
    while (query.step()) names << query.columnText(0);
    return names;
}

// The name is lowered because the server stores names folded to lower case; the rowid column is
// skipped, and the last value is true when the column is declared NOT NULL.
std::vector<SqlStoredColumn> PgDatabase::StoredColumns(const QString& table) const {
    std::vector<SqlStoredColumn> columns;
    auto query = prepare(QStringLiteral(
        "SELECT upper(column_name), coalesce(domain_name, ''), data_type, "
        "coalesce(character_maximum_length, 0), is_nullable = 'NO' FROM "
        "information_schema.columns WHERE table_schema = current_schema() AND table_name = "
        "lower(?) AND column_name <> 'rowid' ORDER BY ordinal_position"));
    query.bind(1, table);
    while (query.step())
        columns.push_back({query.columnText(0),
                           declaredType(query.columnText(1), query.columnText(2),
                                        static_cast<int>(query.columnInt64(3))),
                           query.columnInt64(4) != 0});
    return columns;
}

// Lists each non-primary index of the table with its uniqueness and its columns upper-cased and
// joined by ";" in key order; WITH ORDINALITY keeps that order.
QString PgDatabase::storedIndexesSql() const {
    return QStringLiteral(
        "SELECT upper(i.relname), x.indisunique, string_agg(upper(a.attname), ';' ORDER BY k.n) "
        "FROM pg_index AS x JOIN pg_class AS i ON i.oid = x.indexrelid "
        "JOIN pg_class AS t ON t.oid = x.indrelid "
        "CROSS JOIN LATERAL unnest(x.indkey) WITH ORDINALITY AS k(attnum, n) "
        "JOIN pg_attribute AS a ON a.attrelid = t.oid AND a.attnum = k.attnum "
        "WHERE t.relname = lower(?) AND t.relnamespace = current_schema()::regnamespace "
        "AND NOT x.indisprimary GROUP BY i.relname, x.indisunique ORDER BY i.relname");
}

}  // namespace kwm
