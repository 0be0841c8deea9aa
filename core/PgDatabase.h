#pragma once

#include <QString>
#include <memory>

#include "core/SqlDatabase.h"

struct pg_conn;

namespace kwm {

// An error of the PostgreSQL server or of the connection to it, with the
// server's SQLSTATE (empty when no connection could be made).
class PgError : public SqlError {
public:
    PgError(const QString& sqlState, const QString& engineMessage, bool connectionLost);
    const QString& SqlState() const { return sqlState_; }
    bool busy() const override;
    bool connectionLost() const override { return connectionLost_; }
    QString CodeText() const override { return sqlState_; }

private:
    QString sqlState_;
    bool connectionLost_;
};

struct PgCloser {
    void operator()(pg_conn* connection) const noexcept;
};

// One session with a PostgreSQL database, given by a libpq connection string
// (credentials come from libpq's own sources: ~/.pgpass, the service file,
// Kerberos or peer authentication, never from our files). Statements use the
// same placeholders as SQLite's; quoted names are folded to lower case as
// PostgreSQL folds unquoted ones, so that names keep SQLite's indifference to
// letter case. A connection the server dropped is made again before the next
// statement, unless the session holds something a new session would lose.
class PgDatabase : public SqlDatabase {
public:
    enum class OpenMode { ReadWrite, ReadOnly };

    // Throws PgError when the server cannot be reached or refuses the login.
    PgDatabase(const QString& connection, OpenMode mode);

    SqlEngine Engine() const override { return SqlEngine::PostgreSQL; }
    SqlStatement prepare(const QString& sql) const override;
    void exec(const QString& sql) override;
    void execQuietly(const char* sql) noexcept override;
    void applyDurableSettings() override {}
    void setBusyTimeout(int milliseconds) override;
    bool inTransaction() const override;
    void SerializeSchemaChanges() override;
    QString beginWriteSql() const override { return QStringLiteral("BEGIN"); }
    std::int64_t lastInsertRowId() const override;
    QString fileName() const override;
    bool readOnly() const override { return readOnly_; }
    QString ContainsTest(const QString& column) const override {
        return QStringLiteral("strpos(%1, ?) > 0").arg(column);
    }
    QString NullSafeEqual() const override { return QStringLiteral("IS NOT DISTINCT FROM"); }
    QString NullSafeUnequal() const override { return QStringLiteral("IS DISTINCT FROM"); }
    QString OnlyDigitsTest(const QString& expression) const override {
        return expression + QStringLiteral(" ~ '^[0-9]*$'");
    }
    QString ReplaceRowSql(const QString& table, const QStringList& columns) const override;
    QString Unindexed(const QString& column) const override { return column; }
    QString TemporaryTable(const QString& table) const override {
        return QStringLiteral("pg_temp.") + table;
    }
    QStringList TableNames() const override;
    std::vector<SqlStoredColumn> StoredColumns(const QString& table) const override;

    // While pinned (nested), a dropped connection is reported instead of being
    // made again: session locks would be gone without anyone noticing.
    void PinSession() { ++pins_; }
    void UnpinSession() { --pins_; }

    // The statement text PostgreSQL runs for one of ours: "$n" placeholders,
    // quoted names in lower case.
    static QByteArray Translate(const QString& sql);

    pg_conn* handle() const { return connection_.get(); }
    bool Connected() const;
    // Makes the connection again when the server dropped it; throws PgError
    // when that fails or the session is pinned.
    void EnsureConnected() const;

protected:
    QString storedIndexesSql() const override;

private:
    void createDomains();
    void applySessionSettings() const;

    std::unique_ptr<pg_conn, PgCloser> connection_;
    bool readOnly_;
    int pins_ = 0;
    int lockTimeoutMs_ = 10000;  // until the owner sets its own
};

}  // namespace kwm
