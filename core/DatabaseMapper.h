#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/DatabaseTable.h"
#include "core/Dateischutz.h"
#include "core/SqlDatabase.h"

namespace kwm {

// Base of the program's own databases. A folder database is the one file
// "TABLES.SQLITE" in its folder holding all tables; a single-file database is
// the named file. Subclasses declare their tables through the four slots; their
// constructor calls CreateTables (a base constructor cannot reach them).
class TDatabaseMapper {
public:
    explicit TDatabaseMapper(bool singleFile);
    virtual ~TDatabaseMapper();
    TDatabaseMapper(const TDatabaseMapper&) = delete;
    TDatabaseMapper& operator=(const TDatabaseMapper&) = delete;

    std::function<void()> OnAfterOpen;
    std::vector<std::unique_ptr<TDatabaseTable>> Tables;
    const bool SingleFile;
    std::unique_ptr<SqlDatabase> Database;
    QString ErrorPrefix;
    QString DatabaseDir;
    QString LockFileName;
    // The libpq connection string of the database server keeping the tables;
    // empty: the SQLite file in DatabaseDir.
    QString ServerConnection;

    // 0 on success, -1 on failure (reported). Throws the engine error when a
    // table stays busy through every attempt.
    int OpenTables(bool exclusive, const QString& folder, const QString& databaseName,
                   bool readOnly, const QString& unused = {});
    void CloseTables();
    void RefreshTables();
    void DisableControls();
    void EnableControls();
    // The advisory lock of the whole database, or nothing when the user gave
    // up waiting. Throws std::logic_error before OpenTables.
    std::unique_ptr<TDateischutzWF> LockDBInternal(const QString& userName);
    // The protocol text of an engine error: the prefix and the engine's codes.
    QString DBErrorText(const SqlError& error) const;
    void ReportDBError(const SqlError& error) const;
    virtual QString ClassName() const { return QStringLiteral("TDatabaseMapper"); }
    // Adds missing fields to existing tables; called by the owner after opening.
    virtual void AlterTables() = 0;

protected:
    virtual void DefineTable(int index) = 0;
    virtual void CreateTables() = 0;
    virtual void AssignTableName(int index) = 0;

private:
    bool openDatabase(bool exclusive, const QString& location, bool readOnly);
    bool openEveryTable();
};

}  // namespace kwm
