#pragma once

#include <libpq-fe.h>
#include <sys/types.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace kwm::test {

// The libpq connection string of the PostgreSQL server the tests share (KWM_TEST_PG),
// when one is configured.
std::optional<QString> TestServerConnection();

// The shared server for a test that needs it. Without one the test is skipped, or fails
// when KWM_REQUIRE_PG=1 demands a server. Called from SetUp, gtest then leaves out the
// test body; called in the body, the test returns when it gives nothing.
std::optional<QString> TestServerOrSkip();

using PgConnection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
PgConnection PgConnect(const QString& connection);

// True when the process has ended, even if nobody has collected its exit status yet.
bool ProcessEnded(pid_t pid);

// A fresh database of its own with pg_trgm on the server `serverConnection` names,
// dropped at the end of its scope together with the sessions still connected to it.
class PgTestDatabase {
public:
    explicit PgTestDatabase(const QString& serverConnection);
    ~PgTestDatabase();
    PgTestDatabase(const PgTestDatabase&) = delete;
    PgTestDatabase& operator=(const PgTestDatabase&) = delete;

    QString Name() const { return name_; }
    QString Connection() const;

private:
    QString server_;
    QString name_;
};

// A server of its own (scripts/pg-cluster) for a test that stops or kills it; it is
// stopped and removed at the end of its scope.
class PgPrivateCluster {
public:
    PgPrivateCluster();
    ~PgPrivateCluster();
    PgPrivateCluster(const PgPrivateCluster&) = delete;
    PgPrivateCluster& operator=(const PgPrivateCluster&) = delete;

    QString Folder() const { return folder_.path(); }
    QString Connection() const;
    // Ends the server as a crash would: SIGKILL to the postmaster and all its children.
    void Kill();
    // Stops the server (fast shutdown) and removes its folder.
    void Stop();

private:
    QTemporaryDir folder_;
    bool stopped_ = false;
};

}  // namespace kwm::test
