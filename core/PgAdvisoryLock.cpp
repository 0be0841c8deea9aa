/*
 * Takes and releases named locks shared by all sessions of one PostgreSQL database. Take tries the
 * server's non-blocking advisory lock. While another session holds it, Take polls behind a wait
 * window that shows the holder's row from KWMSPERREN. Once the lock is got, the PgAdvisoryLock
 * object pins the session and the holder's message is written; the destructor unpins and unlocks.
 * Keys are hashed from the name, so every process finds the same key without asking the server.
 */
#include "core/PgAdvisoryLock.h"

#include <chrono>
#include <thread>

#include "core/Formats.h"
#include "core/PgDatabase.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/UserInterface.h"

namespace kwm {

namespace {

// Returns at once: true only when this session got the lock, whose boolean result is read here as
// 1 or 0.
bool tryLock(PgDatabase& db, qint64 key) {
    auto query = db.prepare(QStringLiteral("SELECT pg_try_advisory_lock(?)"));
    query.bind(1, static_cast<std::int64_t>(key));
    return query.step() && query.columnInt64(0) != 0;
}

// The check first spares a transaction and the schema lock on every take; IF NOT EXISTS still
// covers a session that created the table between the check and the lock.
void ensureHolderTable(PgDatabase& db) {
    if (db.TableExists(QStringLiteral("KWMSPERREN"))) return;
    SqlTransaction transaction(db);
    db.SerializeSchemaChanges();
    db.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS KWMSPERREN (NAME VARCHAR(100) PRIMARY KEY, "
                       "TEXT VARCHAR(1000) NOT NULL, SEIT TIMESTAMPTZ NOT NULL)"));
    transaction.commit();
}

// An upsert keyed by the lock's name, so each new holder overwrites the row of the one before; the
// message is cut to fit the 1000-character column.
void writeHolder(PgDatabase& db, const QString& name, const QString& message) {
    ensureHolderTable(db);
    db.prepare(QStringLiteral("INSERT INTO KWMSPERREN (NAME, TEXT, SEIT) VALUES (?, ?, now()) "
                              "ON CONFLICT (NAME) DO UPDATE SET TEXT = excluded.TEXT, "
                              "SEIT = excluded.SEIT"))
        .bind(1, name)
        .bind(2, message.left(1000))
        .exec();
}

// The holder's message with the time it took the lock; its name alone when
// it wrote none (yet).
QString holderText(PgDatabase& db, const QString& name) {
    if (!db.TableExists(QStringLiteral("KWMSPERREN"))) return name;
    auto query = db.prepare(QStringLiteral(
        "SELECT TEXT, to_char(SEIT, 'DD.MM.YYYY HH24:MI') FROM KWMSPERREN WHERE NAME = ?"));
    query.bind(1, name);
    if (!query.step()) return name;
    return query.columnText(0) + QLatin1Char(' ') +
           FormatText(Tr("(seit %s)"), {query.columnText(1)});
}

}  // namespace

// The name is upper-cased first, so "job" and "JOB" give the same key; the unsigned hash is then
// reinterpreted as the signed 64-bit number the server's lock functions take.
qint64 PgAdvisoryLock::KeyOf(const QString& name) {
    // FNV-1a over the upper-cased name: the same number in every process
    std::uint64_t hash = 14695981039346656037ull;
    for (const QChar c : name.toUpper()) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    return static_cast<qint64>(hash);
}

PgAdvisoryLock::PgAdvisoryLock(PgDatabase& db, const QString& name)
    : db_(db), name_(name), key_(KeyOf(name)) {
    db_.PinSession();
}

PgAdvisoryLock::~PgAdvisoryLock() {
    db_.UnpinSession();
    if (!db_.Connected()) return;  // a lost session has released the lock with it
    try {
        db_.prepare(QStringLiteral("SELECT pg_advisory_unlock(?)"))
            .bind(1, static_cast<std::int64_t>(key_))
            .exec();
    } catch (const SqlError&) {
        // a lost session has released the lock with it
    }
}

std::unique_ptr<PgAdvisoryLock> PgAdvisoryLock::Take(PgDatabase& db, const QString& name,
                                                     const QString& message) {
    const qint64 key = KeyOf(name);
    try {
        if (!tryLock(db, key)) {
            auto wait = ActiveUserInterface().showWait(holderText(db, name), true);
            // Polls every 50 ms and keeps the window responsive until the lock is free, the user
            // cancels or the window gives up; only giving up is logged, with the current holder.
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                wait->processEvents();
                if (wait->gaveUp())
                    Protocol(plError, FormatText(Tr("Die Sperre \"%s\" wird gehalten: %s"),
                                                 {name, holderText(db, name)}));
                if (wait->gaveUp() || wait->cancelled()) return nullptr;
                if (tryLock(db, key)) break;
            }
        }
        // Made before the holder is written: if writeHolder throws, this unique_ptr releases the
        // lock again before the catch below reports the error.
        std::unique_ptr<PgAdvisoryLock> lock(new PgAdvisoryLock(db, name));
        writeHolder(db, name, message);
        return lock;
    } catch (const SqlError& error) {
        Protocol(plError, FormatText(Tr("Die Sperre \"%s\" kann nicht gesetzt werden."), {name}),
                 error);
        return nullptr;
    }
}

}  // namespace kwm
