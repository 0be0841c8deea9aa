#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kwm {

// What moving a tenant onto a database server did: each table's row count,
// or why nothing was moved.
struct TenantMigrationResult {
    bool moved = false;
    bool targetHeldRows = false;  // refused because the server's tables are not empty
    QString failure;              // German, when not moved
    QStringList counts;           // "ERGJOURNAL: 1200" per table
};

// Copies the tenant's SQLite journal in `journalDir` and its addresses in
// `addressDir` onto the PostgreSQL database of the libpq
// connection string `server`: every row of every table with its row id, all
// in one transaction, then compares the row counts and every invoice's and
// address's stored XML. A target holding any row in these tables is refused
// and left as it is. `progress` hears the rows copied and checked so far.
TenantMigrationResult MigrateTenantToServer(const QString& journalDir, const QString& addressDir,
                                            const QString& server,
                                            const std::function<void(qint64 rows)>& progress = {});

}  // namespace kwm
