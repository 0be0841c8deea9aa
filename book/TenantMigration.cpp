/*
 * Copies a tenant's journal and address tables from their SQLite files onto a PostgreSQL server
 * and verifies the copy. MigrateTenantToServer opens both sides, refuses a target with any rows,
 * then copies every table through copyTable and insertBatch inside one transaction on the journal
 * target's session. After the commit it compares row counts per table and, through
 * firstDifferentRow, the key and XML of each row of the journal and address tables. Progress is a
 * running row total while copying and a per-table count while comparing.
 */
#include "book/TenantMigration.h"

#include "address/DBAddressBook.h"
#include "core/Formats.h"
#include "core/SqlDatabase.h"
#include "core/Translate.h"
#include "journal/JournalDB.h"

namespace kwm {

namespace {

// Rows per INSERT statement and per comparison step: few round trips to the
// server, bounded memory on either side.
constexpr int kBatchRows = 200;

QString columnList(const QStringList& columns) {
    // The row id comes first, so a read row holds it at index 0 followed by the named columns.
    QStringList quoted{QStringLiteral("rowid")};
    for (const QString& column : columns) quoted << QuoteIdentifier(column);
    return quoted.join(QStringLiteral(", "));
}

qint64 rowCount(SqlDatabase& db, const QString& table) {
    auto count = db.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table)));
    // No result row counts as zero.
    return count.step() ? count.columnInt64(0) : 0;
}

void insertBatch(SqlDatabase& target, const QString& table, const QStringList& columns,
                 const std::vector<QVariantList>& rows) {
    if (rows.empty()) return;
    // One placeholder group per row, sized for the row id plus the columns; with 3 columns and 2
    // rows the statement carries two groups of 4 and binds parameters 1 to 8 in row order.
    const QString marks = QLatin1Char('(') + SqlPlaceholders(columns.size() + 1) + QLatin1Char(')');
    auto insert = target.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(QuoteIdentifier(table), columnList(columns),
                 QStringList(static_cast<qsizetype>(rows.size()), marks).join(QLatin1Char(','))));
    int parameter = 1;
    for (const QVariantList& row : rows)
        for (const QVariant& value : row) insert.bind(parameter++, value);
    insert.exec();
}

qint64 copyTable(SqlDatabase& source, SqlDatabase& target, const TDatabaseTable& table, qint64 done,
                 const std::function<void(qint64)>& progress) {
    QStringList columns;
    for (const SqlStoredColumn& column : source.StoredColumns(table.TableName))
        columns << column.name;
    auto read = source.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                   .arg(columnList(columns), QuoteIdentifier(table.TableName)));
    std::vector<QVariantList> batch;
    while (read.step()) {
        QVariantList row;
        // The bound is inclusive because index 0 is the row id.
        for (int i = 0; i <= columns.size(); ++i) row << read.columnValue(i);
        batch.push_back(std::move(row));
        if (static_cast<int>(batch.size()) == kBatchRows) {
            insertBatch(target, table.TableName, columns, batch);
            done += kBatchRows;
            batch.clear();
            // Only full batches report progress: 450 rows report at 200 and 400 beyond the prior
            // total, and the final 50 are added to the returned total without a call.
            if (progress) progress(done);
        }
    }
    // After this last partial batch, setval with false makes the next generated row id exactly the
    // maximum plus one: a maximum of 1200 gives 1201, an empty table 1.
    insertBatch(target, table.TableName, columns, batch);
    // new rows continue after the copied row ids
    target.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'rowid'), "
                               "coalesce((SELECT max(rowid) FROM %1), 0) + 1, false)")
                    .arg(table.TableName.toLower()));
    return done + static_cast<qint64>(batch.size());
}

// The first row whose key or XML differs between the two, by row id; empty
// when all are equal.
QString firstDifferentRow(SqlDatabase& source, SqlDatabase& target, const QString& table,
                          const QString& key, const std::function<void(qint64)>& progress) {
    // Both sides run the same statement in pages of 2000 rows after the last row id seen, so rows
    // pair up by position within a page.
    const QString sql =
        QStringLiteral("SELECT rowid, %1, XMLDATA FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT ?")
            .arg(key, table);
    auto left = source.prepare(sql);
    auto right = target.prepare(sql);
    qint64 checked = 0;
    for (std::int64_t after = 0;;) {
        left.bind(1, after).bind(2, kBatchRows * 10);
        right.bind(1, after).bind(2, kBatchRows * 10);
        int rows = 0;
        while (left.step()) {
            ++rows;
            // A target that ends early, or a differing row id, key or XML, returns the source
            // row's key.
            if (!right.step() || right.columnInt64(0) != left.columnInt64(0) ||
                right.columnText(1) != left.columnText(1) ||
                right.columnText(2) != left.columnText(2))
                return left.columnText(1);
            after = left.columnInt64(0);
        }
        // A target row beyond the source's within a page has no source key to name, so "?" is
        // returned.
        const bool extra = right.step();
        left.reset();
        right.reset();
        if (extra) return QStringLiteral("?");
        // An empty page means every source row matched.
        if (rows == 0) return {};
        checked += rows;
        // The count restarts at zero for each compared table.
        if (progress) progress(checked);
    }
}

// Sets moved and targetHeldRows false, the failure text, and no counts.
TenantMigrationResult failed(const QString& text) { return {false, false, text, {}}; }

// The tables of one database of the tenant, read from the SQLite file and
// written onto the server.
struct MovedTables {
    // References into the opened databases, which live until MigrateTenantToServer returns.
    SqlDatabase& source;
    const std::vector<std::unique_ptr<TDatabaseTable>>& tables;
    QString xmlTable;  // whose XML is compared row by row
    QString key;
};

}  // namespace

TenantMigrationResult MigrateTenantToServer(const QString& journalDir, const QString& addressDir,
                                            const QString& server,
                                            const std::function<void(qint64)>& progress) {
    TERechnungsjournalDB journal;
    if (!journal.Open(journalDir, JournalOpening::ExistingOnly))
        return failed(
            FormatText(Tr("Das Journal in \"%s\" kann nicht geoeffnet werden."), {journalDir}));
    TDBAddressBook addresses;
    if (!addresses.Open(addressDir))
        return failed(
            FormatText(Tr("Die Adressen in \"%s\" koennen nicht geoeffnet werden."), {addressDir}));
    // opening creates the tables on the server; one session writes them all
    TERechnungsjournalDB target;
    target.ServerConnection = server;
    TDBAddressBook targetAddresses;
    targetAddresses.ServerConnection = server;
    if (!target.Open(journalDir) || !targetAddresses.Open(addressDir))
        return failed(Tr("Die Zieldatenbank kann nicht geoeffnet werden."));
    const MovedTables moved[] = {
        {*journal.Database, journal.Tables, QStringLiteral("ERGJOURNAL"), QStringLiteral("RGNR")},
        {*addresses.Database, addresses.Tables, QStringLiteral("ADDRESS"), QStringLiteral("ID")},
    };
    // Every table, the address tables included, is checked and written through the journal
    // target's database.
    SqlDatabase& serverDb = *target.Database;
    TenantMigrationResult result;
    try {
        // All tables are checked before anything is written, so a refusal leaves the server
        // untouched.
        for (const MovedTables& part : moved)
            for (const auto& table : part.tables)
                if (rowCount(serverDb, table->TableName) > 0) {
                    result =
                        failed(FormatText(Tr("Die Zieldatenbank enthaelt bereits Zeilen in %s; "
                                             "sie wird nicht ueberschrieben."),
                                          {table->TableName}));
                    result.targetHeldRows = true;
                    return result;
                }
        // An SqlError while copying leaves the function before commit().
        SqlTransaction transaction(serverDb);
        qint64 done = 0;
        for (const MovedTables& part : moved)
            for (const auto& table : part.tables)
                done = copyTable(part.source, serverDb, *table, done, progress);
        transaction.commit();
        serverDb.exec(QStringLiteral("ANALYZE"));  // plans fit the copied rows at once
        // These checks run after the commit, so a mismatch is reported with the copied rows
        // already on the server.
        for (const MovedTables& part : moved) {
            for (const auto& table : part.tables) {
                // A failure returns without counts; they are only kept when every table matches.
                const qint64 expected = rowCount(part.source, table->TableName);
                const qint64 copied = rowCount(serverDb, table->TableName);
                if (copied != expected)
                    return failed(FormatText(
                        Tr("%s: %s Zeilen kopiert, %s erwartet."),
                        {table->TableName, QString::number(copied), QString::number(expected)}));
                result.counts << QStringLiteral("%1: %2").arg(table->TableName).arg(copied);
            }
            const QString different =
                firstDifferentRow(part.source, serverDb, part.xmlTable, part.key, progress);
            if (!different.isEmpty())
                return failed(FormatText(Tr("\"%s\" weicht nach dem Kopieren ab."), {different}));
        }
    } catch (const SqlError& error) {
        return failed(Tr("Fehler der Datenbank.") + QLatin1Char(' ') +
                      QString::fromUtf8(error.what()));
    }
    result.moved = true;
    return result;
}

}  // namespace kwm
