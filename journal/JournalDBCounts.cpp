/*
 * Keeps the row counts of ERGJOURNAL and ERGJOURNALSUCHE in a side table that triggers raise on
 * each insert and lower on each delete. Ensure makes that table once, inside a transaction,
 * seeding each count with count(*) before adding that table's two triggers. Read returns whatever
 * counts are stored.
 */
#include "journal/JournalDBCounts.h"

#include "core/Protocol.h"
#include "core/SqlDatabase.h"
#include "core/Translate.h"
#include "journal/JournalSearchIndex.h"

namespace kwm::journalcounts {

const QString kTable = QStringLiteral("ERGJOURNALANZAHL");

namespace {

const char* const kCountedTables[] = {"ERGJOURNAL", "ERGJOURNALSUCHE"};

bool exists(SqlDatabase& db) {
    auto query = db.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"));
    query.bind(1, kTable);
    return query.step();
}

void createTableAndTriggers(SqlDatabase& db) {
    db.exec(QStringLiteral("CREATE TABLE %1 (TABELLE VARCHAR(30) PRIMARY KEY, "
                           "ANZAHL INTEGER NOT NULL)")
                .arg(kTable));
    for (const char* name : kCountedTables) {
        const QString table = QString::fromLatin1(name);
        // Each counted table gets exactly one row here, and the triggers only UPDATE that row, so
        // a count is kept only for the tables seeded in this loop.
        db.exec(QStringLiteral("INSERT INTO %1 (TABELLE, ANZAHL) SELECT '%2', count(*) FROM %2")
                    .arg(kTable, table));
        db.exec(QStringLiteral("CREATE TRIGGER %2_ANZAHL_AI AFTER INSERT ON %2 BEGIN UPDATE %1 "
                               "SET ANZAHL = ANZAHL + 1 WHERE TABELLE = '%2'; END")
                    .arg(kTable, table));
        db.exec(QStringLiteral("CREATE TRIGGER %2_ANZAHL_AD AFTER DELETE ON %2 BEGIN UPDATE %1 "
                               "SET ANZAHL = ANZAHL - 1 WHERE TABELLE = '%2'; END")
                    .arg(kTable, table));
    }
}

}  // namespace

void Ensure(SqlDatabase& db) {
    if (exists(db) || db.readOnly()) return;
    const auto transaction = searchindex::BeginUnlessLongBusy(db);
    // Checked again inside the transaction, because another connection may have made the table
    // after the first check. A null transaction means the write lock could not be had soon enough.
    if (!transaction || exists(db)) return;
    // Without the kept counts the journal counts its tables when it opens.
    try {
        createTableAndTriggers(db);
        transaction->commit();
    } catch (const SqlError& error) {
        ProtocolLogOnly(plWarning, Tr("Zaehler des Rechnungsjournals nicht angelegt: ") +
                                       QString::fromUtf8(error.what()));
    }
}

std::optional<Counts> Read(SqlDatabase& db) {
    if (!exists(db)) return std::nullopt;
    auto query = db.prepare(QStringLiteral("SELECT TABELLE, ANZAHL FROM %1").arg(kTable));
    Counts counts;
    while (query.step()) {
        const QString table = query.columnText(0);
        (table == QLatin1String(kCountedTables[0]) ? counts.invoices : counts.searchTexts) =
            query.columnInt64(1);
    }
    return counts;
}

}  // namespace kwm::journalcounts
