#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "core/SqlDatabase.h"

struct sqlite3;

// The table store in one SQLite file. Result codes become exceptions in one
// place (`check`); destructors never throw.
namespace kwm {

// An error of SQLite with its result code.
class SqliteError : public SqlError {
public:
    SqliteError(int extendedCode, const QString& engineMessage);
    int code() const { return extendedCode_ & 0xff; }
    // The refinement of the primary code (SQLite's extended code shifted down).
    int subCode() const { return extendedCode_ >> 8; }
    int extendedCode() const { return extendedCode_; }
    bool busy() const override;
    QString CodeText() const override;

private:
    int extendedCode_;
};

// Returns rc when it means success (OK, ROW, DONE); throws SqliteError otherwise.
int check(sqlite3* db, int rc);

struct SqliteCloser {
    void operator()(sqlite3* db) const noexcept;
};

// One connection to a database file, set up for durable commits: a rollback
// journal (which, unlike WAL, also works on a folder shared over the network)
// and synchronous=FULL, so that a committed transaction survives a power cut.
class SqliteDatabase : public SqlDatabase {
public:
    enum class OpenMode { ReadWriteCreate, ReadOnly };

    // Throws SqliteError when the file cannot be opened. Does not read the file
    // yet, so that a store locked by another process is met by the first statement.
    SqliteDatabase(const QString& fileName, OpenMode mode, bool exclusive = false);

    SqlEngine Engine() const override { return SqlEngine::SQLite; }
    SqlStatement prepare(const QString& sql) const override;
    void exec(const QString& sql) override;
    void execQuietly(const char* sql) noexcept override;
    void applyDurableSettings() override;
    void setBusyTimeout(int milliseconds) override;
    bool inTransaction() const override;
    // BEGIN IMMEDIATE already excludes every other writer.
    void SerializeSchemaChanges() override {}
    QString beginWriteSql() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    std::int64_t lastInsertRowId() const override;
    QString fileName() const override { return fileName_; }
    bool readOnly() const override { return readOnly_; }
    QString ContainsTest(const QString& column) const override {
        return QStringLiteral("instr(%1, ?) > 0").arg(column);
    }
    QString NullSafeEqual() const override { return QStringLiteral("IS"); }
    QString NullSafeUnequal() const override { return QStringLiteral("IS NOT"); }
    QString OnlyDigitsTest(const QString& expression) const override {
        return expression + QStringLiteral(" NOT GLOB '*[^0-9]*'");
    }
    QString ReplaceRowSql(const QString& table, const QStringList& columns) const override;
    QString Unindexed(const QString& column) const override { return QLatin1Char('+') + column; }
    QString TemporaryTable(const QString& table) const override {
        return QStringLiteral("temp.") + table;
    }
    QStringList TableNames() const override;
    std::vector<SqlStoredColumn> StoredColumns(const QString& table) const override;

    sqlite3* handle() const { return db_.get(); }

protected:
    QString storedIndexesSql() const override;

private:
    std::unique_ptr<sqlite3, SqliteCloser> db_;
    QString fileName_;
    bool readOnly_;
};

}  // namespace kwm
