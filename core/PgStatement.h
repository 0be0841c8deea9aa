#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/SqlDatabase.h"

struct pg_result;

namespace kwm {

class PgDatabase;

struct PgResultFree {
    void operator()(pg_result* result) const noexcept;
};
using PgResult = std::unique_ptr<pg_result, PgResultFree>;

// Runs a statement with text parameters (nothing: NULL) on the server, making
// a dropped connection again first; throws PgError unless it succeeded.
PgResult RunOnServer(const PgDatabase& db, const QByteArray& sql,
                     const std::vector<std::optional<QByteArray>>& parameters);

// A statement whose parameters are sent as text and whose whole result is
// read at its first step.
std::unique_ptr<SqlStatementEngine> MakePgStatement(const PgDatabase& db, const QString& sql);

}  // namespace kwm
