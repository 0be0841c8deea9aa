/*
 * Provides the PostgreSQL support for tests. It covers finding the shared server from the
 * environment, building libpq connection strings, creating and dropping a throwaway database per
 * test, and running or killing a private cluster through the pg-cluster script. Helpers report
 * problems with ADD_FAILURE and carry on, so a broken setup fails the current test instead of
 * aborting the run. The process helpers read /proc to find the postmaster's children and to wait
 * until a killed process has ended.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <chrono>
#include <utility>
#include <vector>

#include "support/PgTestServer.h"
#include "support/TestFolders.h"

namespace kwm::test {

namespace {

// key='value' pairs, quoted as libpq reads them.
QString ConnectionString(const std::vector<std::pair<QString, QString>>& parameters) {
    QStringList pairs;
    for (const auto& [key, value] : parameters) {
        QString quoted = value;
        // Backslashes are doubled before quotes are escaped; the other order would double the
        // backslash just added. For example, O'Neil becomes 'O\'Neil'.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('\''), QLatin1String("\\'"));
        pairs << key + QLatin1String("='") + quoted + QLatin1Char('\'');
    }
    return pairs.join(QLatin1Char(' '));
}

QString WithDatabase(const QString& connection, const QString& database) {
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(connection.toUtf8().constData(), &error), &PQconninfoFree);
    // On a parse error the connection string is returned unchanged, so the caller still gets a
    // value and the test fails with the reported message.
    if (!options) {
        ADD_FAILURE() << "unreadable connection string " << connection.toStdString() << ": "
                      << (error ? error : "out of memory");
        PQfreemem(error);
        return connection;
    }
    std::vector<std::pair<QString, QString>> parameters;
    // PQconninfoParse returns every keyword it knows, ending with a null keyword, and val is null
    // for the ones not set, so only given values are copied. Any dbname is dropped and replaced at
    // the end.
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        if (option->val && qstrcmp(option->keyword, "dbname") != 0)
            parameters.emplace_back(QString::fromUtf8(option->keyword),
                                    QString::fromUtf8(option->val));
    }
    parameters.emplace_back(QStringLiteral("dbname"), database);
    return ConnectionString(parameters);
}

// The session is returned even when it failed, so the following statements run against it and
// produce their own failures instead of the test stopping here.
PgConnection ConnectOrFail(const QString& connection) {
    PgConnection session = PgConnect(connection);
    if (PQstatus(session.get()) != CONNECTION_OK)
        ADD_FAILURE() << "cannot connect to " << connection.toStdString() << ": "
                      << PQerrorMessage(session.get());
    return session;
}

void ExecuteOrFail(PGconn* session, const QByteArray& sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(session, sql.constData()),
                                                         &PQclear);
    // Only PGRES_COMMAND_OK counts as success, so this fits statements like CREATE and DROP; a
    // statement that returns rows would be reported as a failure.
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        ADD_FAILURE() << sql.constData() << ": " << PQerrorMessage(session);
}

QByteArray QuotedIdentifier(PGconn* session, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    char* quoted = PQescapeIdentifier(session, utf8.constData(), utf8.size());
    // A null result from PQescapeIdentifier becomes an empty name, so the SQL built from it fails
    // and is reported by ExecuteOrFail.
    const QByteArray result(quoted ? quoted : "");
    PQfreemem(quoted);
    return result;
}

void SkipOrFailWithoutServer() {
    // FAIL and GTEST_SKIP both return from this helper only, so the caller goes on and returns its
    // empty value, as the header describes.
    if (qEnvironmentVariable("KWM_REQUIRE_PG") == QLatin1String("1"))
        FAIL() << "KWM_REQUIRE_PG=1 demands a PostgreSQL server, but KWM_TEST_PG names none";
    GTEST_SKIP() << "no PostgreSQL server: KWM_TEST_PG is not set";
}

struct ProcessStat {
    char state;
    pid_t parent;
};

std::optional<ProcessStat> ReadProcessStat(pid_t pid) {
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    // "pid (name) state parent ...", where the name may hold anything
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // A missing /proc entry reads as empty, which is checked here, so a process that has already
    // been reaped gives nullopt.
    if (stat.isEmpty() || fields.size() < 2 || fields[0].isEmpty()) return std::nullopt;
    return ProcessStat{fields[0][0], static_cast<pid_t>(fields[1].toLong())};
}

// Scans every numeric entry in /proc and keeps only direct children, not grandchildren.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isProcess = false;
        const pid_t pid = entry.toInt(&isProcess);
        if (!isProcess) continue;
        const auto stat = ReadProcessStat(pid);
        if (stat && stat->parent == parent) children.push_back(pid);
    }
    return children;
}

void WaitUntilEnded(pid_t pid) {
    // Polls every 5 ms for up to 30 seconds; a zombie counts as ended, because the killed
    // processes' parent may never collect them.
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!ProcessEnded(pid) && !deadline.hasExpired()) QThread::msleep(5);
    EXPECT_TRUE(ProcessEnded(pid)) << "process " << pid << " outlived SIGKILL";
}

// Runs scripts/pg-cluster; a failure fails the current test with the script's errors.
void RunClusterScript(const QString& command, const QString& folder) {
    QProcess script;
    script.start(QStringLiteral(KWM_PG_CLUSTER), {command, folder});
    // The wait has no timeout, so a script that hangs also hangs the test.
    script.waitForFinished(-1);
    if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        ADD_FAILURE() << "scripts/pg-cluster " << command.toStdString() << " "
                      << folder.toStdString() << " failed: " << script.errorString().toStdString()
                      << "\n"
                      << script.readAllStandardError().toStdString();
}

}  // namespace

std::optional<QString> TestServerConnection() {
    const QString connection = qEnvironmentVariable("KWM_TEST_PG");
    // A variable that is set but empty is treated the same as an unset one.
    if (connection.isEmpty()) return std::nullopt;
    return connection;
}

std::optional<QString> TestServerOrSkip() {
    auto connection = TestServerConnection();
    if (!connection) SkipOrFailWithoutServer();
    return connection;
}

PgConnection PgConnect(const QString& connection) {
    return PgConnection(PQconnectdb(connection.toUtf8().constData()), &PQfinish);
}

bool ProcessEnded(pid_t pid) {
    const auto stat = ReadProcessStat(pid);
    // Z and X are the zombie and dead states; a process with no stat entry has already been
    // reaped.
    return !stat || stat->state == 'Z' || stat->state == 'X';
}

PgTestDatabase::PgTestDatabase(const QString& serverConnection) : server_(serverConnection) {
    // The process id keeps names apart across test processes sharing one server, and the atomic
    // counter keeps them apart within one process, e.g. kwm_test_4242_1 and then kwm_test_4242_2.
    static std::atomic<int> created = 0;
    name_ = QStringLiteral("kwm_test_%1_%2").arg(getpid()).arg(++created);
    const PgConnection server = ConnectOrFail(server_);
    ExecuteOrFail(server.get(), "CREATE DATABASE " + QuotedIdentifier(server.get(), name_));
    // The extension is created through a second connection to the new database, since CREATE
    // EXTENSION acts on the database it is connected to; that connection closes at the end of the
    // statement.
    ExecuteOrFail(ConnectOrFail(Connection()).get(), "CREATE EXTENSION pg_trgm");
}

PgTestDatabase::~PgTestDatabase() {
    const PgConnection server = ConnectOrFail(server_);
    // IF EXISTS avoids a second failure when creation failed, and WITH (FORCE) ends sessions a
    // test left open, which would otherwise block the drop.
    ExecuteOrFail(server.get(), "DROP DATABASE IF EXISTS " + QuotedIdentifier(server.get(), name_) +
                                    " WITH (FORCE)");
}

QString PgTestDatabase::Connection() const { return WithDatabase(server_, name_); }

PgPrivateCluster::PgPrivateCluster() {
    if (!folder_.isValid()) ADD_FAILURE() << "no temporary folder for a private cluster";
    folder_.setAutoRemove(false);  // scripts/pg-cluster stop removes it
    RunClusterScript(QStringLiteral("start"), Folder());
}

PgPrivateCluster::~PgPrivateCluster() {
    if (!stopped_) Stop();
}

QString PgPrivateCluster::Connection() const {
    // A host that is a folder path makes libpq connect through the Unix socket in that folder, so
    // the private cluster is reached without a TCP port.
    return ConnectionString({{QStringLiteral("host"), Folder()},
                             {QStringLiteral("user"), QStringLiteral("postgres")},
                             {QStringLiteral("dbname"), QStringLiteral("postgres")}});
}

void PgPrivateCluster::Kill() {
    const pid_t postmaster =
        ReadAll(Folder() + QStringLiteral("/data/postmaster.pid")).split('\n').value(0).toInt();
    ASSERT_GT(postmaster, 0) << "no server runs in " << Folder().toStdString();
    // stopped, the postmaster starts no child while they are collected
    ::kill(postmaster, SIGSTOP);
    // Children are listed only after the stop, so none started later escapes the SIGKILL. Kill
    // does not set stopped_, so the destructor still runs the stop script, which removes the
    // folder.
    std::vector<pid_t> processes = ChildrenOf(postmaster);
    processes.push_back(postmaster);
    for (const pid_t pid : processes) ::kill(pid, SIGKILL);
    for (const pid_t pid : processes) WaitUntilEnded(pid);
}

void PgPrivateCluster::Stop() {
    // The flag is set before the script runs, so the destructor never stops a second time, even if
    // this stop failed.
    stopped_ = true;
    RunClusterScript(QStringLiteral("stop"), Folder());
}

}  // namespace kwm::test
