#pragma once

#include <QString>
#include <cstdint>

namespace kwm {

class SqlDatabase;

// What a journal on a PostgreSQL server keeps beside its tables: a trigram
// index (pg_trgm, GIN) over the search texts, which serves the word search's
// LIKE tests, and a change counter that every write to ERGJOURNAL advances, so
// that a list notices what other workstations stored.
namespace serverschema {

// Creates what is missing; false when the trigram index is missing and cannot
// be made (the search then reads every search text). Nothing when read-only.
bool Ensure(SqlDatabase& db);

// The change counter: differs whenever ERGJOURNAL was written since it was read.
std::int64_t ChangeCount(SqlDatabase& db);

// The LIKE pattern finding `word` anywhere in a text ("\" escapes).
QString ContainsPattern(const QString& word);

}  // namespace serverschema
}  // namespace kwm
