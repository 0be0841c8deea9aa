#include "journal/JournalSearchIndex.h"

#include <QSet>

#include "core/DatabaseTable.h"
#include "core/Protocol.h"
#include "core/SqlDatabase.h"
#include "core/Translate.h"
#include "core/UserInterface.h"

namespace kwm::searchindex {

const QString kTable = QStringLiteral("ERGJOURNALSUCHINDEX");

namespace {

// Rows indexed per statement while filling, between two repaints of the wait window.
constexpr int kFillChunk = 20000;

bool exists(SqlDatabase& db) {
    auto query = db.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"));
    query.bind(1, kTable);
    return query.step();
}

// Triggers, because INSERT OR REPLACE would skip the delete trigger: every
// writer of ERGJOURNALSUCHE updates or inserts explicitly.
void createIndexAndTriggers(SqlDatabase& db) {
    db.exec(
        QStringLiteral("CREATE VIRTUAL TABLE ERGJOURNALSUCHINDEX USING fts5(SUCHTEXT, "
                       "content='ERGJOURNALSUCHE', tokenize='trigram case_sensitive 1', "
                       "detail='none')"));
    db.exec(QStringLiteral(
        "CREATE TRIGGER ERGJOURNALSUCHE_AI AFTER INSERT ON ERGJOURNALSUCHE BEGIN "
        "INSERT INTO ERGJOURNALSUCHINDEX (rowid, SUCHTEXT) VALUES (new.rowid, new.SUCHTEXT); END"));
    db.exec(
        QStringLiteral("CREATE TRIGGER ERGJOURNALSUCHE_AD AFTER DELETE ON ERGJOURNALSUCHE BEGIN "
                       "INSERT INTO ERGJOURNALSUCHINDEX (ERGJOURNALSUCHINDEX, rowid, SUCHTEXT) "
                       "VALUES ('delete', old.rowid, old.SUCHTEXT); END"));
    db.exec(QStringLiteral(
        "CREATE TRIGGER ERGJOURNALSUCHE_AU AFTER UPDATE ON ERGJOURNALSUCHE BEGIN "
        "INSERT INTO ERGJOURNALSUCHINDEX (ERGJOURNALSUCHINDEX, rowid, SUCHTEXT) "
        "VALUES ('delete', old.rowid, old.SUCHTEXT); "
        "INSERT INTO ERGJOURNALSUCHINDEX (rowid, SUCHTEXT) VALUES (new.rowid, new.SUCHTEXT); END"));
}

// Indexes the texts written before the index existed, in chunks so that the
// wait window stays alive on a large journal.
void fill(SqlDatabase& db) {
    std::unique_ptr<WaitIndicator> wait;
    if (TextCount(db) > kFillChunk)
        wait = ActiveUserInterface().showWait(
            Tr("Suchindex des Rechnungsjournals wird aufgebaut..."), false);
    auto chunkEnd = db.prepare(
        QStringLiteral("SELECT max(rowid) FROM (SELECT rowid FROM ERGJOURNALSUCHE WHERE rowid > ? "
                       "ORDER BY rowid LIMIT ?)"));
    auto chunk = db.prepare(
        QStringLiteral("INSERT INTO ERGJOURNALSUCHINDEX (rowid, SUCHTEXT) SELECT rowid, SUCHTEXT "
                       "FROM ERGJOURNALSUCHE WHERE rowid > ? AND rowid <= ?"));
    for (std::int64_t after = 0;;) {
        chunkEnd.bind(1, after).bind(2, kFillChunk);
        const bool more = chunkEnd.step() && !chunkEnd.isNull(0);
        const std::int64_t upTo = more ? chunkEnd.columnInt64(0) : 0;
        chunkEnd.reset();
        if (!more) break;
        chunk.bind(1, after).bind(2, upTo).exec();
        chunk.reset();
        after = upTo;
        if (wait) wait->processEvents();
    }
}

}  // namespace

// A workstation holding the journal's write lock for long, such as one building
// this index, is not waited for: searches then scan until the next start.
std::unique_ptr<SqlTransaction> BeginUnlessLongBusy(SqlDatabase& db) {
    db.setBusyTimeout(OpenAttemptBusyTimeoutMs);
    std::unique_ptr<SqlTransaction> transaction;
    try {
        transaction = std::make_unique<SqlTransaction>(db);
    } catch (const SqlError& error) {
        db.setBusyTimeout(OperationBusyTimeoutMs);
        if (!error.busy()) throw;
    }
    db.setBusyTimeout(OperationBusyTimeoutMs);
    return transaction;
}

namespace {

QString quotedPiece(const char32_t* piece) {
    QString text = QString::fromUcs4(piece, 3);
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

bool Ensure(SqlDatabase& db) {
    if (exists(db)) return true;
    if (db.readOnly()) return false;
    const auto transaction = BeginUnlessLongBusy(db);
    if (!transaction) return false;
    if (exists(db)) return true;  // another workstation was quicker
    // Without the index the journal still works, searching by scanning: an
    // engine without the trigram tokenizer or a full disk must not keep the
    // journal from opening.
    try {
        createIndexAndTriggers(db);
        fill(db);
        transaction->commit();
        return true;
    } catch (const SqlError& error) {
        ProtocolLogOnly(plWarning, Tr("Suchindex des Rechnungsjournals nicht angelegt: ") +
                                       QString::fromUtf8(error.what()));
        return false;
    }
}

std::int64_t TextCount(SqlDatabase& db) {
    auto count = db.prepare(QStringLiteral("SELECT count(*) FROM ERGJOURNALSUCHE"));
    return count.step() ? count.columnInt64(0) : 0;
}

std::int64_t IndexedCount(SqlDatabase& db) {
    auto count = db.prepare(QStringLiteral("SELECT count(*) FROM %1_docsize").arg(kTable));
    return count.step() ? count.columnInt64(0) : 0;
}

QString TrigramQuery(const QStringList& words) {
    QStringList pieces;
    QSet<QString> seen;
    for (const QString& word : words) {
        const std::u32string characters = word.toStdU32String();
        for (std::size_t i = 0; i + 3 <= characters.size(); ++i) {
            const QString piece = quotedPiece(characters.data() + i);
            if (!seen.contains(piece)) {
                seen.insert(piece);
                pieces << piece;
            }
        }
    }
    return pieces.join(QStringLiteral(" AND "));
}

}  // namespace kwm::searchindex
