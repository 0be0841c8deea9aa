/*
 * Checks the PostgreSQL test helpers through libpq directly. PgTestDatabase gives each instance
 * its own database with pg_trgm installed and drops it on destruction even while sessions are
 * still open. PgPrivateCluster runs a server in its own folder: Kill ends it and its running
 * statements at once, Stop shuts it down, and both leave the folder and shared memory removed once
 * the object is gone. QueryValue reads single values, and SharedMemoryId reads the segment id from
 * the server's pid file so its removal can be checked.
 */
#include <gtest/gtest.h>
#include <sys/shm.h>

#include <QDir>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

#include "support/PgTestServer.h"
#include "support/TestFolders.h"

using kwm::test::PgConnect;
using kwm::test::PgConnection;
using kwm::test::PgPrivateCluster;
using kwm::test::PgTestDatabase;
using kwm::test::ReadAll;

namespace {

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The first field of the only row `sql` gives, with `parameter` as $1.
std::optional<QString> QueryValue(PGconn* session, const char* sql,
                                  const QString& parameter = QString()) {
    // values points into utf8, which must live until PQexecParams returns. A null parameter sends
    // zero parameters, so the array is then ignored.
    const QByteArray utf8 = parameter.toUtf8();
    const char* values[] = {utf8.constData()};
    const PgResult result(PQexecParams(session, sql, parameter.isNull() ? 0 : 1, nullptr, values,
                                       nullptr, nullptr, 0),
                          &PQclear);
    // An error or any row count other than one yields nullopt; a query on a dead session thus
    // gives nullopt, which the database test relies on. PgResult frees the result on every return.
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) != 1)
        return std::nullopt;
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

// The System V segment of the server running in `folder`, from the 7th line of its pid file.
int SharedMemoryId(const QString& folder) {
    const QList<QByteArray> lines =
        ReadAll(folder + QStringLiteral("/data/postmaster.pid")).split('\n');
    // simplified collapses runs of blanks, and the second field is the segment id: a line "5432001
    // 65538" gives 65538. A file shorter than seven lines gives -1, which makes SharedMemoryExists
    // fail.
    return lines.size() > 6 ? lines[6].simplified().split(' ').value(1).toInt() : -1;
}

bool SharedMemoryExists(int id) {
    shmid_ds info;
    // IPC_STAT succeeds only for a segment that exists and can be read by this process.
    return shmctl(id, IPC_STAT, &info) == 0;
}

class PgTestDatabaseTest : public ::testing::Test {
protected:
    // With no server found, server_ stays empty.
    void SetUp() override { server_ = kwm::test::TestServerOrSkip().value_or(QString()); }
    QString server_;
};

TEST_F(PgTestDatabaseTest, GivesAFreshDatabaseWithTrigramsAndDropsItWithItsSessions) {
    // first is a unique_ptr so its database can be dropped halfway through while second lives on.
    auto first = std::make_unique<PgTestDatabase>(server_);
    const PgTestDatabase second(server_);
    EXPECT_NE(first->Name(), second.Name());

    const PgConnection session = PgConnect(first->Connection());
    ASSERT_EQ(PQstatus(session.get()), CONNECTION_OK) << PQerrorMessage(session.get());
    EXPECT_EQ(QueryValue(session.get(), "SELECT current_database()"), first->Name());
    EXPECT_EQ(QueryValue(session.get(), "SELECT count(*) FROM pg_extension WHERE extname = $1",
                         QStringLiteral("pg_trgm")),
              QStringLiteral("1"));
    // A similarity above 0.5 between the two words shows the trigram functions work, not only that
    // the extension is listed.
    EXPECT_EQ(QueryValue(session.get(), "SELECT similarity('Rechnung', 'Rechnungen') > 0.5"),
              QStringLiteral("t"));

    // the session still open does not keep the database alive
    const QString name = first->Name();
    // Dropping the database ends the still-open session: the database is gone from pg_database,
    // the session can no longer answer, and the other database is untouched.
    first.reset();
    const PgConnection server = PgConnect(server_);
    EXPECT_EQ(QueryValue(server.get(), "SELECT count(*) FROM pg_database WHERE datname = $1", name),
              QStringLiteral("0"));
    EXPECT_EQ(QueryValue(session.get(), "SELECT 1"), std::nullopt);
    EXPECT_EQ(QueryValue(server.get(), "SELECT count(*) FROM pg_database WHERE datname = $1",
                         second.Name()),
              QStringLiteral("1"));
}

// Waits until the statement sent on `session` runs, as another session sees it.
bool RunsAStatement(const QString& connection, const QString& backend) {
    const PgConnection observer = PgConnect(connection);
    // Up to 2000 tries 5 ms apart, about ten seconds. A separate session must look, since the busy
    // one cannot answer while its statement runs. The pid arrives as text and is cast to int in
    // SQL.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (QueryValue(observer.get(), "SELECT state FROM pg_stat_activity WHERE pid = $1::int",
                       backend) == QStringLiteral("active"))
            return true;
        QThread::msleep(5);
    }
    return false;
}

TEST(PgPrivateClusterTest, KillEndsTheServerAndItsRunningStatementsAndStopCleansUp) {
    QString folder;
    int sharedMemory = -1;
    {
        PgPrivateCluster cluster;
        folder = cluster.Folder();
        // The segment id is read while the server runs; after the cleanup the pid file is gone
        // with the folder.
        sharedMemory = SharedMemoryId(folder);
        ASSERT_TRUE(SharedMemoryExists(sharedMemory));
        const PgConnection session = PgConnect(cluster.Connection());
        ASSERT_EQ(PQstatus(session.get()), CONNECTION_OK) << PQerrorMessage(session.get());
        const auto backend = QueryValue(session.get(), "SELECT pg_backend_pid()");
        ASSERT_TRUE(backend);
        // a busy statement does not notice the postmaster's end by itself (it gives up
        // after a minute should it outlive the server)
        ASSERT_TRUE(PQsendQuery(session.get(),
                                "DO $$ BEGIN WHILE clock_timestamp() < now() + interval '1 minute' "
                                "LOOP END LOOP; END $$"));
        // Kill must find the statement already running, or the check that it ends would prove
        // nothing.
        ASSERT_TRUE(RunsAStatement(cluster.Connection(), *backend));

        cluster.Kill();
        EXPECT_TRUE(kwm::test::ProcessEnded(backend->toInt()));
        // Both new connections and the waiting result fail once the server is killed.
        EXPECT_EQ(PQstatus(PgConnect(cluster.Connection()).get()), CONNECTION_BAD);
        const PgResult lost(PQgetResult(session.get()), &PQclear);
        EXPECT_EQ(PQresultStatus(lost.get()), PGRES_FATAL_ERROR);
    }
    // These checks run after the block, so the cluster's destructor has run after Kill and must
    // still remove the folder and the segment.
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(SharedMemoryExists(sharedMemory));
}

TEST(PgPrivateClusterTest, StopEndsTheServerAndRemovesItsFolder) {
    PgPrivateCluster cluster;
    const PgConnection session = PgConnect(cluster.Connection());
    ASSERT_EQ(PQstatus(session.get()), CONNECTION_OK) << PQerrorMessage(session.get());

    // Stop removes the folder while the cluster object is still alive.
    cluster.Stop();
    EXPECT_EQ(PQstatus(PgConnect(cluster.Connection()).get()), CONNECTION_BAD);
    EXPECT_FALSE(QDir(cluster.Folder()).exists());
}

}  // namespace
