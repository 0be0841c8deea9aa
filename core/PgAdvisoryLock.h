#pragma once

#include <QString>
#include <memory>

#include "core/HeldLock.h"

namespace kwm {

class PgDatabase;

// A lock of all sessions of one PostgreSQL database, named like a lock file:
// a session-level advisory lock, which the server releases when the session
// ends, whatever ended it. The holder's message (who, since when) is kept in
// the small table KWMSPERREN for the waiters' wait window. While held, the
// session is pinned: a dropped connection is reported, not silently replaced
// by a session without the lock.
class PgAdvisoryLock : public HeldLock {
public:
    // Takes the lock, showing the holder's message in the wait window with
    // "Abbrechen" while another session holds it; nothing when the user gave
    // up waiting or the server failed (then reported).
    static std::unique_ptr<PgAdvisoryLock> Take(PgDatabase& db, const QString& name,
                                                const QString& message);
    ~PgAdvisoryLock() override;
    QString Name() const override { return name_; }
    PgAdvisoryLock(const PgAdvisoryLock&) = delete;
    PgAdvisoryLock& operator=(const PgAdvisoryLock&) = delete;

    // The number the server knows the lock by.
    static qint64 KeyOf(const QString& name);

private:
    PgAdvisoryLock(PgDatabase& db, const QString& name);

    PgDatabase& db_;
    QString name_;
    qint64 key_;
};

}  // namespace kwm
