#include "journal/JournalServerSchema.h"

#include "core/Protocol.h"
#include "core/SqlDatabase.h"
#include "core/Translate.h"

namespace kwm::serverschema {

namespace {

bool relationExists(SqlDatabase& db, const char* name) {
    auto query = db.prepare(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"));
    query.bind(1, QString::fromLatin1(name));
    return query.step() && query.columnInt64(0) != 0;
}

void ensureChangeCounter(SqlDatabase& db) {
    if (relationExists(db, "ergjournal_stand")) return;
    SqlTransaction transaction(db);
    db.exec(QStringLiteral("CREATE SEQUENCE ERGJOURNAL_STAND"));
    db.exec(QStringLiteral(
        "CREATE OR REPLACE FUNCTION ERGJOURNAL_STAND_WEITER() RETURNS trigger LANGUAGE plpgsql "
        "AS $body$ BEGIN PERFORM nextval('ergjournal_stand'); RETURN NULL; END $body$"));
    db.exec(QStringLiteral(
        "CREATE TRIGGER ERGJOURNAL_STAND AFTER INSERT OR UPDATE OR DELETE ON ERGJOURNAL "
        "FOR EACH STATEMENT EXECUTE FUNCTION ERGJOURNAL_STAND_WEITER()"));
    transaction.commit();
}

bool ensureTrigramIndex(SqlDatabase& db) {
    if (relationExists(db, "ergjournalsuche_trigramme")) return true;
    try {
        SqlTransaction transaction(db);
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
    auto query = db.prepare(QStringLiteral("SELECT last_value, is_called FROM ERGJOURNAL_STAND"));
    return query.step() ? query.columnInt64(0) + query.columnInt64(1) : 0;
}

QString ContainsPattern(const QString& word) {
    QString escaped = word;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

}  // namespace kwm::serverschema
