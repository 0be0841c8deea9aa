#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kwm {

// What moving a journal onto a database server did: each table's row count,
// or why nothing was moved.
struct JournalMigrationResult {
    bool moved = false;
    bool targetHeldRows = false;  // refused because the server's journal is not empty
    QString failure;              // German, when not moved
    QStringList counts;           // "ERGJOURNAL: 1200" per table
};

// Copies the SQLite journal in `journalDir` onto the PostgreSQL database of
// the libpq connection string `server`: every row of every journal table with
// its row id, in one transaction, then compares the row counts and every
// invoice's stored XML. A target whose journal holds any row is refused and
// left as it is. `progress` hears the rows copied and checked so far.
JournalMigrationResult MigrateJournalToServer(
    const QString& journalDir, const QString& server,
    const std::function<void(qint64 rows)>& progress = {});

}  // namespace kwm
