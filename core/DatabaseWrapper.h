#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/DatabaseTable.h"
#include "core/Dateischutz.h"
#include "core/SqlDatabase.h"

namespace kwm {

// Base of the databases shared with the suite's other programs: the tables of
// one folder, kept in that folder's "TABLES.SQLITE". Subclasses declare their
// tables through the four slots; their constructor calls CreateTables.
class TDatabaseWrapper {
public:
    using ErrorHandler = std::function<void(const std::exception* exception, const QString& text)>;

    explicit TDatabaseWrapper(ErrorHandler onError = {});
    virtual ~TDatabaseWrapper();
    TDatabaseWrapper(const TDatabaseWrapper&) = delete;
    TDatabaseWrapper& operator=(const TDatabaseWrapper&) = delete;

    std::vector<std::unique_ptr<TDatabaseTable>> Tables;
    std::unique_ptr<SqlDatabase> Database;
    QString LockBase;
    // The libpq connection string of the database server keeping the tables;
    // empty: the SQLite file in the folder.
    QString ServerConnection;
    bool Opened = false;
    ErrorHandler OnError;

    // Creates the folder and missing tables and opens every table. Throws
    // std::runtime_error with the folder when it cannot be created; engine
    // errors go to ReportError and leave the database closed.
    void OpenTables(const QString& folder, bool mode, bool readOnly);
    void CloseTables();
    void RefreshTables();
    QString DatabaseFolder() const;
    static int IndexOfName(const QStringList& list, const QString& name);
    void ReportError(const std::exception& exception, const QString& operation) const;
    // The advisory lock of the whole database (no table) or of one table: a
    // lock file in the folder, or the server's lock of that name.
    std::unique_ptr<HeldLock> LockDBInternal(const QString& userName,
                                             const TDatabaseTable* table = nullptr);
    virtual QString ClassName() const { return QStringLiteral("TDatabaseWrapper"); }
    virtual void AlterTables() = 0;

protected:
    virtual void DefineTable(TDatabaseTable& table) = 0;
    virtual void CreateTables() = 0;
    virtual void AssignTableName() = 0;

private:
    void openDatabase(const QString& dir, bool readOnly);
    void createMissingTables();
    bool missingTables(const QStringList& stored) const;

    QString folder_;
};

}  // namespace kwm
