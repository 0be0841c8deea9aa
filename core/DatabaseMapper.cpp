/*
 * Opens a mapper's database and binds the tables that subclasses declare. OpenTables creates the
 * folder, picks the database file and opens either a PostgreSQL connection or a SQLite file. It
 * then sets the lock file name and, through openEveryTable, attaches each table to the connection,
 * creating any table that is missing, before calling OnAfterOpen. CloseTables detaches every table
 * before releasing the connection. Engine errors are written to the protocol with ErrorPrefix.
 */
#include "core/DatabaseMapper.h"

#include <stdexcept>

#include "core/Formats.h"
#include "core/Paths.h"
#include "core/PgDatabase.h"
#include "core/Protocol.h"
#include "core/SqliteDatabase.h"
#include "core/Translate.h"

namespace kwm {

TDatabaseMapper::TDatabaseMapper(bool singleFile)
    : SingleFile(singleFile), ErrorPrefix(Tr("Datenbankfehler.")) {}

// Tables are destroyed before the database because each table holds a raw pointer to it.
TDatabaseMapper::~TDatabaseMapper() {
    Tables.clear();
    Database.reset();
}

// Each failure returns -1 after being reported; the fifth parameter is ignored.
int TDatabaseMapper::OpenTables(bool exclusive, const QString& folder, const QString& databaseName,
                                bool readOnly, const QString&) {
    DatabaseDir = NormalizePath(folder, true);
    if (!EnsureDirectory(DatabaseDir)) {
        Protocol(plFatal, FormatText(Tr("Kann Verzeichnis nicht anlegen: %s"), {folder}));
        return -1;
    }
    const QString location =
        ResolveCaseInsensitive(DatabaseDir, SingleFile ? databaseName : FolderDatabaseFile());
    if (!openDatabase(exclusive, location, readOnly)) return -1;
    // A single-file database named KUNDEN gets the lock file DatabaseDir + "KUNDEN.SRW"; every
    // folder database uses LOCKDB.SRW.
    LockFileName = DatabaseDir + (SingleFile ? databaseName + QStringLiteral(".SRW")
                                             : QStringLiteral("LOCKDB.SRW"));
    if (!openEveryTable()) return -1;
    if (OnAfterOpen) OnAfterOpen();
    return 0;
}

// A non-empty ServerConnection selects PostgreSQL and ignores both location and exclusive. Any
// previously open tables are closed first.
bool TDatabaseMapper::openDatabase(bool exclusive, const QString& location, bool readOnly) {
    CloseTables();
    try {
        if (!ServerConnection.isEmpty())
            Database = std::make_unique<PgDatabase>(
                ServerConnection,
                readOnly ? PgDatabase::OpenMode::ReadOnly : PgDatabase::OpenMode::ReadWrite);
        else
            Database = std::make_unique<SqliteDatabase>(
                location,
                readOnly ? SqliteDatabase::OpenMode::ReadOnly
                         : SqliteDatabase::OpenMode::ReadWriteCreate,
                exclusive);
        return true;
    } catch (const SqlError& error) {
        ReportDBError(error);
        return false;
    }
}

bool TDatabaseMapper::openEveryTable() {
    try {
        // Uses the short opening timeout so that a busy table fails quickly into
        // OpenTableWithRetries' retry loop. The longer operation timeout is set once every table
        // is open.
        Database->setBusyTimeout(OpenAttemptBusyTimeoutMs);
        for (int i = 0; i < static_cast<int>(Tables.size()); ++i) {
            TDatabaseTable& table = *Tables[i];
            table.SetDatabase(Database.get());
            AssignTableName(i);
            OpenTableWithRetries(table, [this, &table, i] {
                Database->applyDurableSettings();
                if (table.Exists()) return;
                // Checked again under the write lock: another process may create it first.
                SqlTransaction transaction(*Database);
                Database->SerializeSchemaChanges();
                if (table.Exists()) return;
                // The definitions are cleared so that DefineTable fills them from scratch rather
                // than appending to what a previous open left behind.
                table.FieldDefs.Clear();
                table.IndexDefs.clear();
                DefineTable(i);
                table.CreateTable();
                transaction.commit();
            });
        }
        Database->setBusyTimeout(OperationBusyTimeoutMs);
        return true;
    } catch (const SqlError& error) {
        CloseTables();
        // Busy errors propagate with the tables already closed; any other engine error is reported
        // and turns into false.
        if (error.busy()) throw;  // reported with its attempt number
        ReportDBError(error);
        return false;
    }
}

void TDatabaseMapper::CloseTables() {
    for (auto& table : Tables) {
        table->Close();
        table->SetDatabase(nullptr);  // the database goes: no table may keep reaching it
    }
    Database.reset();
}

void TDatabaseMapper::RefreshTables() {
    for (auto& table : Tables) table->Refresh();
}

void TDatabaseMapper::DisableControls() {
    for (auto& table : Tables) table->DisableControls();
}

void TDatabaseMapper::EnableControls() {
    for (auto& table : Tables) table->EnableControls();
}

// LockFileName is set only by OpenTables, so calling this earlier throws.
std::unique_ptr<TDateischutzWF> TDatabaseMapper::LockDBInternal(const QString& userName) {
    if (LockFileName.isEmpty())
        throw std::logic_error(("LockDBInternal " + ClassName()).toStdString());
    return LockDatabaseFile(LockFileName, userName);
}

QString TDatabaseMapper::DBErrorText(const SqlError& error) const {
    return ErrorPrefix + QStringLiteral(" ( %1 )").arg(error.CodeText());
}

void TDatabaseMapper::ReportDBError(const SqlError& error) const {
    Protocol(plError, DBErrorText(error), error);
}

}  // namespace kwm
