/*
 * Opens the suite's own planner for exclusive use. Open prepares the folder, opens the tables,
 * takes the lock and upgrades the layout, in that order. The destructor releases the lock and then
 * closes the tables.
 */
#include "planner/PlannerSession.h"

#include "core/Dateischutz.h"
#include "core/Formats.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

QString PlannerDir(const QString& dataDir) {
    return ResolveCaseInsensitive(NormalizePath(dataDir, true), QStringLiteral("PLANNER")) +
           QLatin1Char('/');
}

TPlannerSession::TPlannerSession(const QString& etcDir, const QString& userName)
    : database_(std::make_unique<TPlannerDB>(&TLogHelper::DBError)),
      ini_(etcDir),
      userName_(userName) {}

TPlannerSession::~TPlannerSession() {
    // The lock is released before the tables are closed.
    lock_.reset();
    database_->CloseTables();
}

std::unique_ptr<TPlannerSession> TPlannerSession::Open(const QString& dataDir,
                                                       const QString& etcDir,
                                                       const QString& userName) {
    const QString folder = PlannerDir(dataDir);
    if (!EnsureDirectory(folder))
        throw EPlannerError(
            FormatText(Tr("Kann Verzeichnis nicht anlegen: %s"), {folder}).toStdString());
    // new is used because the constructor is private and std::make_unique cannot reach it.
    std::unique_ptr<TPlannerSession> session(new TPlannerSession(etcDir, userName));
    TPlannerDB& database = *session->database_;
    {
        // The wait window is scoped to the opening block, so it closes before locking and
        // upgrading start.
        const auto wait = ActiveUserInterface().showWait(Tr("Bitte warten ..."), false);
        try {
            database.OpenTables(folder, false, false);
        } catch (const std::runtime_error&) {  // the folder went away since
            throw EPlannerError(
                FormatText(Tr("Verzeichnis \"%s\" nicht gefunden."), {folder}).toStdString());
        }
    }
    // When the tables did not open, the session is dropped here without a lock.
    if (!database.Opened) return nullptr;
    // The lock is taken before AlterTables, so a table is only rebuilt while this program holds
    // the database exclusively.
    session->lock_ = database.LockDBInternal(userName);
    if (!session->lock_)
        throw EPlannerError(
            Tr("Konnte Datenbank fuer exklusiven Zugriff nicht sperren.").toStdString());
    try {
        database.AlterTables();
    } catch (const SqlError& error) {
        database.ReportError(error, QStringLiteral("AlterTables"));
        // Returning nullptr destroys the session, so its destructor releases the lock just taken.
        return nullptr;
    }
    return session;
}

}  // namespace kwm
