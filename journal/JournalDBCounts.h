#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace kwm {

class SqlDatabase;

// How many invoices (ERGJOURNAL) and search texts (ERGJOURNALSUCHE) an SQLite
// journal holds, kept in table ERGJOURNALANZAHL by triggers on every insert
// and delete, whoever writes: comparing them costs no count over either table.
namespace journalcounts {

extern const QString kTable;

// Creates the table with the present counts and its triggers, all in one
// transaction, unless it exists; nothing when it cannot be made now
// (read-only, or another workstation holds the write lock for long).
void Ensure(SqlDatabase& db);

struct Counts {
    std::int64_t invoices = 0;
    std::int64_t searchTexts = 0;
};
// The kept counts; nothing without the table.
std::optional<Counts> Read(SqlDatabase& db);

}  // namespace journalcounts
}  // namespace kwm
