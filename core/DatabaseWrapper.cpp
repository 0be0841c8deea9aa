/*
 * Opens a folder's tables on one connection: the SQLite file in the folder, or a PgDatabase when
 * ServerConnection is set. OpenTables works in a fixed order. It closes any earlier state,
 * connects, applies the durable settings, creates the missing tables and runs AssignTableName. It
 * then opens each table with the short per-attempt busy timeout and restores the long one.
 * CloseTables clears Opened and LockBase and drops the connection, so LockDBInternal throws until
 * the next successful open. SqlErrors go through ReportError to OnError, or are logged as fatal
 * when no handler is set.
 */
#include "core/DatabaseWrapper.h"

#include <stdexcept>

#include "core/Paths.h"
#include "core/PgAdvisoryLock.h"
#include "core/PgDatabase.h"
#include "core/Protocol.h"
#include "core/SqliteDatabase.h"

namespace kwm {

TDatabaseWrapper::TDatabaseWrapper(ErrorHandler onError) : OnError(std::move(onError)) {}

// Tables go first because each holds a raw pointer to the connection given through SetDatabase.
TDatabaseWrapper::~TDatabaseWrapper() {
    Tables.clear();
    Database.reset();
}

void TDatabaseWrapper::OpenTables(const QString& folder, bool, bool readOnly) {
    CloseTables();
    const QString dir = NormalizePath(folder, true);
    // This is outside the try, so a folder that cannot be made reaches the caller as
    // std::runtime_error, not through ReportError.
    if (!EnsureDirectory(dir)) throw std::runtime_error(dir.toStdString());
    folder_ = dir;
    try {
        openDatabase(dir, readOnly);
        Database->setBusyTimeout(OperationBusyTimeoutMs);
        Database->applyDurableSettings();
        createMissingTables();
        AssignTableName();
        // While tables open, each attempt waits only this long, so OpenTableWithRetries can space
        // out its nine tries instead of one long wait.
        Database->setBusyTimeout(OpenAttemptBusyTimeoutMs);
        for (auto& table : Tables) {
            table->SetDatabase(Database.get());
            // Missing tables were created above, so there is nothing to prepare before each
            // attempt.
            OpenTableWithRetries(*table, [] {});
        }
        Database->setBusyTimeout(OperationBusyTimeoutMs);
        Opened = true;
    } catch (const SqlError& error) {
        // Closing here leaves Opened false and the connection released before the error is
        // reported.
        CloseTables();
        ReportError(error, QStringLiteral("OpenTables"));
    }
}

// A server's lock names are those of the lock files without the folder: the
// database's first table names the database.
void TDatabaseWrapper::openDatabase(const QString& dir, bool readOnly) {
    if (ServerConnection.isEmpty()) {
        Database =
            std::make_unique<SqliteDatabase>(ResolveCaseInsensitive(dir, FolderDatabaseFile()),
                                             readOnly ? SqliteDatabase::OpenMode::ReadOnly
                                                      : SqliteDatabase::OpenMode::ReadWriteCreate);
        LockBase = dir + QStringLiteral("LOCKDB.");
    } else {
        Database = std::make_unique<PgDatabase>(
            ServerConnection,
            readOnly ? PgDatabase::OpenMode::ReadOnly : PgDatabase::OpenMode::ReadWrite);
        // With a server, Tables must not be empty: its first table names the locks, e.g. table
        // "KUNDEN" gives the base "KUNDEN.LOCKDB.".
        LockBase = Tables.front()->TableName + QStringLiteral(".LOCKDB.");
    }
}

void TDatabaseWrapper::createMissingTables() {
    // A cheap check outside any transaction, so that the usual case of a complete database takes
    // no schema lock.
    if (!missingTables(Database->TableNames())) return;
    // several workstations opening at once: one creates, the others find
    SqlTransaction transaction(*Database);
    Database->SerializeSchemaChanges();
    // The names are read again after serialising, because another workstation may have created
    // tables between the first check and the lock.
    const QStringList stored = Database->TableNames();
    for (auto& table : Tables) {
        if (IndexOfName(stored, table->TableName) >= 0) continue;
        // A separate definition object is filled by DefineTable, so the open table object's own
        // state is not touched by creation.
        TDatabaseTable definition;
        definition.TableName = table->TableName;
        definition.SetDatabase(Database.get());
        DefineTable(definition);
        definition.CreateTable();
    }
    transaction.commit();
}

bool TDatabaseWrapper::missingTables(const QStringList& stored) const {
    for (const auto& table : Tables)
        if (IndexOfName(stored, table->TableName) < 0) return true;
    return false;
}

void TDatabaseWrapper::CloseTables() {
    Opened = false;
    LockBase.clear();
    for (auto& table : Tables) table->Close();
    Database.reset();
}

void TDatabaseWrapper::RefreshTables() {
    for (auto& table : Tables) table->Refresh();
}

QString TDatabaseWrapper::DatabaseFolder() const { return folder_; }

int TDatabaseWrapper::IndexOfName(const QStringList& list, const QString& name) {
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TDatabaseWrapper::ReportError(const std::exception& exception,
                                   const QString& operation) const {
    // For example "TDatabaseWrapper.OpenTables"; subclasses put their own ClassName in front.
    const QString text = ClassName() + QLatin1Char('.') + operation;
    if (OnError)
        OnError(&exception, text);
    else
        Protocol(plFatal, text, exception);
}

std::unique_ptr<HeldLock> TDatabaseWrapper::LockDBInternal(const QString& userName,
                                                           const TDatabaseTable* table) {
    // An empty LockBase means the tables are not open.
    if (LockBase.isEmpty()) throw std::logic_error(("LockDBInternal " + ClassName()).toStdString());
    if (auto* server = dynamic_cast<PgDatabase*>(Database.get()))
        return PgAdvisoryLock::Take(*server,
                                    LockBase + (table ? table->TableName : QStringLiteral("SRW")),
                                    DatabaseLockMessage(userName));
    // For example, base "/data/LOCKDB." gives "/data/LOCKDB.KUNDEN.SRW" for table KUNDEN and
    // "/data/LOCKDB.SRW" for the whole database. The lock itself upper-cases the file's own name,
    // and a refused or given-up lock yields nullptr.
    const QString fileName =
        LockBase + (table ? table->TableName + QStringLiteral(".SRW") : QStringLiteral("SRW"));
    return LockDatabaseFile(fileName, userName);
}

}  // namespace kwm
