#include "journal/JournalServerSchema.h"

#include "core/Protocol.h"
#include "core/SqlDatabase.h"
#include "core/Translate.h"

namespace kwm::serverschema {

namespace {

// Read from pg_class by the statement's snapshot, which sees what another
// session created before it released the schema lock (to_regclass may not).
bool relationExists(SqlDatabase& db, const char* name) {
    auto query =
        db.prepare(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = ? AND "
                                  "relnamespace = current_schema()::regnamespace"));
    query.bind(1, QString::fromLatin1(name));
    return query.step() && query.columnInt64(0) != 0;
}

// A row, not a sequence: its new count becomes visible with the write that
// made it, and no sequence call disturbs lastval() of the inserting session.
void ensureChangeCounter(SqlDatabase& db) {
    if (relationExists(db, "ergjournalstand")) return;
    SqlTransaction transaction(db);
    db.SerializeSchemaChanges();
    if (relationExists(db, "ergjournalstand")) return;  // another workstation was quicker
    db.exec(QStringLiteral("CREATE TABLE ERGJOURNALSTAND (N BIGINT NOT NULL)"));
    db.exec(QStringLiteral("INSERT INTO ERGJOURNALSTAND (N) VALUES (0)"));
    db.exec(QStringLiteral(
        "CREATE OR REPLACE FUNCTION ERGJOURNALSTAND_WEITER() RETURNS trigger LANGUAGE plpgsql "
        "AS $body$ BEGIN UPDATE ergjournalstand SET n = n + 1; RETURN NULL; END $body$"));
    db.exec(QStringLiteral(
        "CREATE TRIGGER ERGJOURNALSTAND AFTER INSERT OR UPDATE OR DELETE ON ERGJOURNAL "
        "FOR EACH STATEMENT EXECUTE FUNCTION ERGJOURNALSTAND_WEITER()"));
    transaction.commit();
}

bool ensureTrigramIndex(SqlDatabase& db) {
    if (relationExists(db, "ergjournalsuche_trigramme")) return true;
    try {
        SqlTransaction transaction(db);
        db.SerializeSchemaChanges();
        if (relationExists(db, "ergjournalsuche_trigramme")) return true;
        db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
        db.exec(
            QStringLiteral("CREATE INDEX ERGJOURNALSUCHE_TRIGRAMME ON ERGJOURNALSUCHE "
                           "USING gin (SUCHTEXT gin_trgm_ops)"));
        transaction.commit();
        return true;
    } catch (const SqlError& error) {
        // without the index the journal still works, searching by scanning
        ProtocolLogOnly(plWarning, Tr("Suchindex des Rechnungsjournals nicht angelegt: ") +
                                       QString::fromUtf8(error.what()));
        return false;
    }
}

}  // namespace

bool Ensure(SqlDatabase& db) {
    if (db.readOnly()) return relationExists(db, "ergjournalsuche_trigramme");
    ensureChangeCounter(db);
    return ensureTrigramIndex(db);
}

std::int64_t ChangeCount(SqlDatabase& db) {
    auto query = db.prepare(QStringLiteral("SELECT N FROM ERGJOURNALSTAND"));
    return query.step() ? query.columnInt64(0) : 0;
}

QString ContainsPattern(const QString& word) {
    QString escaped = word;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

}  // namespace kwm::serverschema
