#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kwm {

class SqlDatabase;
class SqlTransaction;

// A trigram index over the search texts of ERGJOURNALSUCHE (SQLite FTS5), so
// that a word search reads only the invoices that can hold every word instead
// of every search text of the journal. The index holds no copy of the texts
// and no positions; the exact test stays with the search text itself.
namespace searchindex {

extern const QString kTable;

// Creates the index and the triggers that keep it in step with
// ERGJOURNALSUCHE, and fills it from the search texts, all in one transaction.
// Does nothing when the index exists; false when it is missing and cannot be
// made now (read-only, or another workstation holds the write lock for long).
bool Ensure(SqlDatabase& db);

// A write transaction on the journal, unless another workstation holds its
// write lock for long (such as one building this index): then nothing.
std::unique_ptr<SqlTransaction> BeginUnlessLongBusy(SqlDatabase& db);

// How many search texts ERGJOURNALSUCHE holds; reads every page of them.
std::int64_t TextCount(SqlDatabase& db);
// How many search texts the index holds (as many as ERGJOURNALSUCHE while it
// exists), counted from its small row per text instead of the texts.
std::int64_t IndexedCount(SqlDatabase& db);

// The index query for upper-cased search words: every three-character piece of
// every word must occur. Empty when no word is long enough to narrow anything.
QString TrigramQuery(const QStringList& words);

}  // namespace searchindex
}  // namespace kwm
