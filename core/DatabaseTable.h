#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kwm {

class SqlDatabase;

// Column kinds of the table store and how they are kept in SQLite: texts and
// memos as TEXT, dates and amounts as REAL day numbers and floating values,
// booleans and integers as INTEGER.
enum class TFieldType { Text, Date, DateTime, Float, Boolean, Integer, Memo };

struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::Text;
    int Size = 0;  // length of a text column, checked on every write
    bool Required = false;
};

class TFieldDefs {
public:
    // Position of the field, ignoring letter case; -1 when there is none.
    int IndexOf(const QString& name) const;
    void Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void MoveFieldDef(int from, int to);
    void Clear() { fields_.clear(); }
    int Count() const { return static_cast<int>(fields_.size()); }
    const TFieldDef& at(int index) const { return fields_.at(index); }
    QStringList Names() const;

private:
    std::vector<TFieldDef> fields_;
};

struct TIndexDef {
    QString Name;    // as designed ("001"); SQLite's name is table + "_" + Name
    QString Fields;  // field names separated by ";"
    bool Unique = false;
};

// One table of a database: its designed definition, creation, upgrade and the
// open state that views follow. Views are notified when controls are disabled
// and enabled again (nested) and when the table was refreshed.
class TDatabaseTable : public QObject {
    Q_OBJECT
public:
    QString TableName;
    QString IndexName;  // the active index
    TFieldDefs FieldDefs;
    std::vector<TIndexDef> IndexDefs;

    void SetDatabase(SqlDatabase* database) { database_ = database; }
    SqlDatabase& Database() const;
    bool HasDatabase() const { return database_ != nullptr; }

    bool Exists() const;
    // Creates the table and its indexes from the definitions.
    void CreateTable();
    // Replaces the definitions with those of the stored table.
    void ReadFieldDefs();
    // Rebuilds the stored table to the current definitions in one transaction,
    // keeping every row and its row id; columns new to the table start empty.
    void AlterTable();
    // Opens the table: reads it once, which reports "busy" while another
    // connection holds the store locked.
    void Open();
    void Close() { active_ = false; }
    bool Active() const { return active_; }
    void Refresh();
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disabledCount_ > 0; }
    // The database file and the table name, for messages.
    QString TableFileName() const;
    // SQLite's name of a designed index.
    QString SqlIndexName(const QString& indexName) const;

signals:
    void controlsDisabled();
    void controlsEnabled();
    void refreshed();

private:
    QString createStatement(const QString& tableName) const;
    // `condition` is "" or "IF NOT EXISTS ".
    void createIndexes(const QString& condition = {});
    QStringList storedFieldNames() const;
    void addMissingColumns();
    void rebuildTable();

    SqlDatabase* database_ = nullptr;
    bool active_ = false;
    int disabledCount_ = 0;
};

// The file of a folder database, holding all tables of its folder.
inline QString FolderDatabaseFile() { return QStringLiteral("TABLES.SQLITE"); }
// How long a statement of an open database waits for another process's lock.
constexpr int OperationBusyTimeoutMs = 10000;
// How long one attempt to open a table waits for another process's lock: a
// store that other processes keep writing is busy now and then, and the nine
// attempts must outlast a few of their commits.
constexpr int OpenAttemptBusyTimeoutMs = 500;

// Opens one table with the rule for a busy store: up to nine attempts 50 ms
// apart (each waiting up to OpenAttemptBusyTimeoutMs); the report after the last failure carries
// attempt number 10, and the error is passed on. `prepare` runs before each attempt (creating a
// missing table). Errors other than busy are passed on at once.
void OpenTableWithRetries(TDatabaseTable& table, const std::function<void()>& prepare);

}  // namespace kwm
