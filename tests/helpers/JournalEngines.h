#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/SqlDatabase.h"
#include "journal/JournalDB.h"
#include "support/PgTestServer.h"

namespace kwm::test {

// The engines a journal store test runs on: an SQLite file in the test's
// folder, and a fresh database of its own on the PostgreSQL test server.
inline auto JournalEngines() { return ::testing::Values(SqlEngine::SQLite, SqlEngine::PostgreSQL); }

inline std::string EngineName(const ::testing::TestParamInfo<SqlEngine>& info) {
    return info.param == SqlEngine::SQLite ? "SQLite" : "PostgreSQL";
}

// Where a test's journals keep their tables on the engine.
class JournalServer {
public:
    // False when the engine needs a server and there is none: the test is then
    // skipped, or failed where a server is required.
    bool Prepare(SqlEngine engine) {
        if (engine == SqlEngine::SQLite) return true;
        const auto server = TestServerOrSkip();
        if (!server) return false;
        database_.emplace(*server);
        return true;
    }
    // The server connection a journal opened by the test uses; empty for SQLite.
    QString Connection() const { return database_ ? database_->Connection() : QString(); }
    void Assign(TERechnungsjournalDB& journal) const { journal.ServerConnection = Connection(); }

private:
    std::optional<PgTestDatabase> database_;
};

}  // namespace kwm::test
