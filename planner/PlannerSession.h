#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

#include "planner/PlannerDB.h"
#include "planner/PlannerIni.h"

namespace kwm {

class HeldLock;

// Why the planner could not be opened, as the German text to show.
class EPlannerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The suite's own planner opened for exclusive use: its tables in the folder
// "PLANNER" below the data folder, held under the database lock for as long
// as this object lives, and the choice lists of "KWM00101.INI".
class TPlannerSession {
public:
    // Creates a missing planner folder, opens the tables (under the wait window
    // "Bitte warten ..."), takes the lock, waiting while another program holds
    // it, and upgrades tables of an older layout. Throws EPlannerError with
    // "Kann Verzeichnis nicht anlegen: %s", "Verzeichnis \"%s\" nicht gefunden."
    // or "Konnte Datenbank fuer exklusiven Zugriff nicht sperren."; nothing
    // (after the protocol entry) when the tables could not be opened.
    static std::unique_ptr<TPlannerSession> Open(const QString& dataDir, const QString& etcDir,
                                                 const QString& userName);
    ~TPlannerSession();
    TPlannerSession(const TPlannerSession&) = delete;
    TPlannerSession& operator=(const TPlannerSession&) = delete;

    TPlannerDB& Database() { return *database_; }
    TPlannerIni& Ini() { return ini_; }
    const QString& UserName() const { return userName_; }

private:
    TPlannerSession(const QString& etcDir, const QString& userName);

    std::unique_ptr<TPlannerDB> database_;
    std::unique_ptr<HeldLock> lock_;
    TPlannerIni ini_;
    QString userName_;
};

// The planner's folder below the data folder.
QString PlannerDir(const QString& dataDir);

}  // namespace kwm
