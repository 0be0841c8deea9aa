#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// Thin owners of SQLite's C handles. Result codes become exceptions in one
// place (`check`); destructors never throw.
namespace kwm {

// An error of the table store with SQLite's result code. what() holds a German
// description followed by SQLite's own message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int extendedCode, const QString& engineMessage);
    int code() const { return extendedCode_ & 0xff; }
    // The refinement of the primary code (SQLite's extended code shifted down).
    int subCode() const { return extendedCode_ >> 8; }
    int extendedCode() const { return extendedCode_; }
    // The store is locked by another connection: the design's "table busy".
    bool busy() const;

private:
    int extendedCode_;
};

// Returns rc when it means success (OK, ROW, DONE); throws SqliteError otherwise.
int check(sqlite3* db, int rc);

struct SqliteCloser {
    void operator()(sqlite3* db) const noexcept;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);

    SqliteStatement& bind(int index, const QString& text);  // a null QString binds ''
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    SqliteStatement& bind(int index, bool value) {
        return bind(index, std::int64_t{value ? 1 : 0});
    }
    SqliteStatement& bindNull(int index);
    // Texts, floating values, integers and booleans; an invalid QVariant binds NULL.
    SqliteStatement& bind(int index, const QVariant& value);

    // Advances to the next row: true while there is one.
    bool step();
    // Runs the statement to its end and returns the number of changed rows.
    int exec();
    // Makes the statement ready to run again and clears its parameters.
    void reset() noexcept;

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    QString columnText(int column) const;
    double columnDouble(int column) const;
    std::int64_t columnInt64(int column) const;
    // The value in its stored kind: text, floating value, integer or invalid for NULL.
    QVariant columnValue(int column) const;

private:
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, SqliteFinalizer> statement_;
};

// One connection to a database file, set up for durable commits: a rollback
// journal (which, unlike WAL, also works on a folder shared over the network)
// and synchronous=FULL, so that a committed transaction survives a power cut.
class SqliteDatabase {
public:
    enum class OpenMode { ReadWriteCreate, ReadOnly };

    // Throws SqliteError when the file cannot be opened. Does not read the file
    // yet, so that a store locked by another process is met by the first statement.
    SqliteDatabase(const QString& fileName, OpenMode mode, bool exclusive = false);

    // Makes every commit durable (synchronous=FULL). Reads the schema, so it
    // reports busy while another connection holds the store locked.
    void applyDurableSettings();

    sqlite3* handle() const { return db_.get(); }
    const QString& fileName() const { return fileName_; }
    bool readOnly() const { return readOnly_; }

    void exec(const QString& sql);
    SqliteStatement prepare(const QString& sql) const { return SqliteStatement(db_.get(), sql); }
    // How long a statement waits for another connection's lock before it
    // reports busy; 0 reports busy at once.
    void setBusyTimeout(int milliseconds);
    bool inTransaction() const;
    std::int64_t lastInsertRowId() const;

private:
    std::unique_ptr<sqlite3, SqliteCloser> db_;
    QString fileName_;
    bool readOnly_;
};

// A write transaction that rolls back unless committed. Inside an outer
// transaction it becomes a savepoint, so that nested writes stay atomic.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDatabase& db_;
    bool nested_;
    bool open_ = true;
};

// Quotes an identifier for SQL text: names come from table definitions, never
// from input, but are quoted all the same.
QString QuoteIdentifier(const QString& name);

}  // namespace kwm
