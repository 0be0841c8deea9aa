#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// The table store's connection to its engine (an SQLite file or a PostgreSQL
// server), seen the same way by every table, cursor and query above it.
// Statements are written with "?" or "?N" placeholders; every value is bound.
namespace kwm {

enum class SqlEngine { SQLite, PostgreSQL };

// An error of the table store. what() holds a German description followed by
// the engine's own message; CodeText() the engine's codes for the protocol.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Another connection holds what the statement needs: the design's "table busy".
    virtual bool busy() const = 0;
    // The connection to the engine is gone (a server that stopped or dropped it).
    virtual bool connectionLost() const { return false; }
    virtual QString CodeText() const = 0;
};

// One prepared statement of an engine; SqlStatement is its handle.
class SqlStatementEngine {
public:
    virtual ~SqlStatementEngine() = default;
    virtual void bindText(int index, const QString& text) = 0;
    virtual void bindDouble(int index, double value) = 0;
    virtual void bindInt64(int index, std::int64_t value) = 0;
    virtual void bindNull(int index) = 0;
    virtual bool step() = 0;
    // The rows changed by the statement's last run.
    virtual int changes() const = 0;
    virtual void reset() noexcept = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    virtual QString columnText(int column) const = 0;
    virtual double columnDouble(int column) const = 0;
    virtual std::int64_t columnInt64(int column) const = 0;
    // The value in its stored kind: text, floating value, integer or invalid for NULL.
    virtual QVariant columnValue(int column) const = 0;
};

class SqlStatement {
public:
    explicit SqlStatement(std::unique_ptr<SqlStatementEngine> engine)
        : engine_(std::move(engine)) {}

    SqlStatement& bind(int index, const QString& text) {  // a null QString binds ''
        engine_->bindText(index, text);
        return *this;
    }
    SqlStatement& bind(int index, double value) {
        engine_->bindDouble(index, value);
        return *this;
    }
    SqlStatement& bind(int index, std::int64_t value) {
        engine_->bindInt64(index, value);
        return *this;
    }
    SqlStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    SqlStatement& bind(int index, bool value) { return bind(index, std::int64_t{value ? 1 : 0}); }
    SqlStatement& bindNull(int index) {
        engine_->bindNull(index);
        return *this;
    }
    // Texts, floating values, integers and booleans; an invalid QVariant binds NULL.
    SqlStatement& bind(int index, const QVariant& value);

    // Advances to the next row: true while there is one.
    bool step() { return engine_->step(); }
    // Runs the statement to its end and returns the number of changed rows.
    int exec();
    // Makes the statement ready to run again and clears its parameters.
    void reset() noexcept { engine_->reset(); }

    int columnCount() const { return engine_->columnCount(); }
    QString columnName(int column) const { return engine_->columnName(column); }
    bool isNull(int column) const { return engine_->isNull(column); }
    QString columnText(int column) const { return engine_->columnText(column); }
    double columnDouble(int column) const { return engine_->columnDouble(column); }
    std::int64_t columnInt64(int column) const { return engine_->columnInt64(column); }
    QVariant columnValue(int column) const { return engine_->columnValue(column); }

private:
    std::unique_ptr<SqlStatementEngine> engine_;
};

// A column and an index as the engine keeps them.
struct SqlStoredColumn {
    QString name;
    QString declaredType;  // upper case, as written when the table was made
    bool notNull = false;
};
struct SqlStoredIndex {
    QString name;
    QString fields;  // separated by ";"
    bool unique = false;
};

// One connection. Every table of a folder database shares it.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    virtual SqlEngine Engine() const = 0;

    virtual SqlStatement prepare(const QString& sql) const = 0;
    virtual void exec(const QString& sql) = 0;
    // Runs without reporting failures (rolling back in a destructor).
    virtual void execQuietly(const char* sql) noexcept = 0;
    // Makes every commit durable; reads the schema, so it reports busy while
    // another connection holds the store locked.
    virtual void applyDurableSettings() = 0;
    // How long a statement waits for another connection's lock before it
    // reports busy; 0 reports busy at once.
    virtual void setBusyTimeout(int milliseconds) = 0;
    virtual bool inTransaction() const = 0;
    // Inside a write transaction: waits until no other connection changes
    // tables or indexes, so that what is found missing can be created.
    virtual void SerializeSchemaChanges() = 0;
    // The statement that starts a write transaction.
    virtual QString beginWriteSql() const = 0;
    // The row id the last insert without a given row id received.
    virtual std::int64_t lastInsertRowId() const = 0;
    // The file or server database, for messages.
    virtual QString fileName() const = 0;
    virtual bool readOnly() const = 0;

    // The few words in which the engines' SQL differs.
    // "column contains the bound text" (case-sensitive)
    virtual QString ContainsTest(const QString& column) const = 0;
    // "=" that also holds between two NULLs, and its negation
    virtual QString NullSafeEqual() const = 0;
    virtual QString NullSafeUnequal() const = 0;
    // "the text holds digits only" (or nothing)
    virtual QString OnlyDigitsTest(const QString& expression) const = 0;
    // Writes the row of the given row id (the first column), replacing one of
    // the same row id; one "?" per column.
    virtual QString ReplaceRowSql(const QString& table, const QStringList& columns) const = 0;
    // The column in a condition that must not pick the index over the column.
    virtual QString Unindexed(const QString& column) const = 0;
    // The name of a table of this connection alone.
    virtual QString TemporaryTable(const QString& table) const = 0;

    virtual QStringList TableNames() const = 0;
    virtual bool TableExists(const QString& table) const;
    virtual std::vector<SqlStoredColumn> StoredColumns(const QString& table) const = 0;
    // The indexes made from table definitions (none the engine made itself).
    std::vector<SqlStoredIndex> StoredIndexes(const QString& table) const;

protected:
    // The query of StoredIndexes: name, unique flag and the fields joined by
    // ";" of each index of the table bound as its one parameter.
    virtual QString storedIndexesSql() const = 0;
};

// A write transaction that rolls back unless committed. Inside an outer
// transaction it becomes a savepoint, so that nested writes stay atomic.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void commit();

private:
    SqlDatabase& db_;
    bool nested_;
    bool open_ = true;
};

// "?, ?, ..." with `count` placeholders.
QString SqlPlaceholders(qsizetype count);

// Quotes an identifier for SQL text: names come from table definitions, never
// from input, but are quoted all the same.
QString QuoteIdentifier(const QString& name);

}  // namespace kwm
