#include <algorithm>

#include "core/XmlEscape.h"
#include "journal/JournalDB.h"
#include "journal/JournalDBRow.h"
#include "journal/JournalSearchIndex.h"
#include "journal/JournalServerSchema.h"

// The word search keeps its found rows in a temporary table of this
// connection, found once by the search query; the list's cursor then tests a
// row by one lookup in it instead of reading search texts again. When the list
// needs a position among the found rows, they are numbered once in the list's
// order, in memory, so that any position is one binary search away.
namespace kwm {

namespace {

// Found rows are dense when at least one in this many invoices is found.
constexpr std::int64_t kDenseShare = 8;

QString orderTerms(const QStringList& order, const QString& prefix) {
    QStringList terms;
    for (const QString& column : order) terms << prefix + QuoteIdentifier(column);
    return terms.join(QStringLiteral(", "));
}

}  // namespace

void TERechnungsjournalDB::SetSearchText(const QString& text) {
    searchWords_ = journalrow::SearchWords(text);
    try {
        updateSearchFilter();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

QString TERechnungsjournalDB::SearchText() const {
    QStringList words;
    for (const QString& word : searchWords_) words << XMLUnescape(word);
    return words.join(QLatin1Char(' '));
}

// Every word must occur in the row's search text: `SUCHTEXT` tested for each
// word, bound by bindSearchWords. A server tests by LIKE, which its trigram
// index serves.
QString TERechnungsjournalDB::searchWordTests() const {
    const bool server = Database->Engine() == SqlEngine::PostgreSQL;
    QStringList tests;
    for (qsizetype i = 0; i < searchWords_.size(); ++i)
        tests << (server ? QStringLiteral("SUCHTEXT LIKE ? ESCAPE '\\'")
                         : Database->ContainsTest(QStringLiteral("SUCHTEXT")));
    return tests.join(QStringLiteral(" AND "));
}

void TERechnungsjournalDB::bindSearchWords(SqlStatement& statement, int first) const {
    const bool server = Database->Engine() == SqlEngine::PostgreSQL;
    for (const QString& word : searchWords_)
        statement.bind(first++, server ? serverschema::ContainsPattern(word) : word);
}

QString TERechnungsjournalDB::foundTable() const {
    return Database->TemporaryTable(QStringLiteral("ERGJOURNALTREFFER"));
}

void TERechnungsjournalDB::updateSearchFilter() {
    numbered_.reset();
    if (searchWords_.isEmpty()) {
        cursor_->SetFilter({});
        Database->exec(QStringLiteral("DROP TABLE IF EXISTS ") + foundTable());
        return;
    }
    const std::int64_t found = findRows();
    const QString member = QStringLiteral("rowid IN (SELECT ROW FROM %1)").arg(foundTable());
    // Found rows in every few invoices are met soon walking the list's index
    // in order, which the unary plus keeps SQLite doing; fewer are fetched by
    // row id and sorted.
    foundDense_ = found * kDenseShare >= journalSize();
    const QString condition =
        (foundDense_ ? QStringLiteral("+ERGJOURNAL.") : QStringLiteral("ERGJOURNAL.")) + member;
    cursor_->SetFilter(
        {condition, {}, QStringLiteral("SELECT count(*) FROM ") + foundTable(), member, {}});
}

// Fills the table of found rows by one search query: with the trigram index
// only the rows holding every three-character piece of the words are tested.
std::int64_t TERechnungsjournalDB::findRows() {
    Database->exec(QStringLiteral("DROP TABLE IF EXISTS ") + foundTable());
    // INTEGER PRIMARY KEY: SQLite keeps the rows in the order of their row ids
    Database->exec(QStringLiteral("CREATE TEMP TABLE ERGJOURNALTREFFER (ROW %1 PRIMARY KEY)")
                       .arg(Database->Engine() == SqlEngine::SQLite ? QStringLiteral("INTEGER")
                                                                    : QStringLiteral("BIGINT")));
    const bool fts = searchIndexed_ && Database->Engine() == SqlEngine::SQLite;
    const QString trigrams = fts ? searchindex::TrigramQuery(searchWords_) : QString();
    QString sql = QStringLiteral("INSERT INTO %1 (ROW) SELECT rowid FROM ERGJOURNALSUCHE WHERE ")
                      .arg(foundTable());
    if (!trigrams.isEmpty())
        sql += QStringLiteral("rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?) AND ")
                   .arg(searchindex::kTable);
    auto insert = Database->prepare(sql + searchWordTests());
    int parameter = 1;
    if (!trigrams.isEmpty()) insert.bind(parameter++, trigrams);
    bindSearchWords(insert, parameter);
    foundDataVersion_ = dataVersion();
    return insert.exec();
}

// A saved invoice joins or leaves the found rows in the transaction of its save.
void TERechnungsjournalDB::updateFoundRow(std::int64_t rowId) {
    if (searchWords_.isEmpty()) return;
    numbered_.reset();
    Database->prepare(QStringLiteral("DELETE FROM %1 WHERE ROW = ?").arg(foundTable()))
        .bind(1, rowId)
        .exec();
    auto insert = Database->prepare(
        QStringLiteral(
            "INSERT INTO %1 (ROW) SELECT rowid FROM ERGJOURNALSUCHE WHERE rowid = ? AND ")
            .arg(foundTable()) +
        searchWordTests());
    insert.bind(1, rowId);
    bindSearchWords(insert, 2);
    insert.exec();
}

std::int64_t TERechnungsjournalDB::dataVersion() const {
    if (Database->Engine() == SqlEngine::PostgreSQL) return serverschema::ChangeCount(*Database);
    auto version = Database->prepare(QStringLiteral("PRAGMA data_version"));
    return version.step() ? version.columnInt64(0) : 0;
}

// What other processes stored since the rows were found may join or leave them.
void TERechnungsjournalDB::findAgainWhenChanged() {
    if (searchWords_.isEmpty() || dataVersion() == foundDataVersion_) return;
    numbered_.reset();
    findRows();
}

void TERechnungsjournalDB::Refresh() {
    try {
        findAgainWhenChanged();
    } catch (const std::exception& error) {
        rethrow(error);
    }
    RefreshTables();
}

// The highest row id: the journal's size without counting its rows.
std::int64_t TERechnungsjournalDB::journalSize() const {
    auto size = Database->prepare(QStringLiteral("SELECT max(rowid) FROM ERGJOURNAL"));
    return size.step() ? size.columnInt64(0) : 0;
}

// Numbers the found rows in the list's order, unless they are numbered so.
// Dense found rows are picked from a walk over the list's index (its entries
// only, never the invoices); fewer are looked up and sorted.
void TERechnungsjournalDB::numberFoundRows() {
    findAgainWhenChanged();
    if (numbered_ && numbered_->order == cursor_->Order()) return;
    std::vector<std::int64_t> found;
    auto rows =
        Database->prepare(QStringLiteral("SELECT ROW FROM %1 ORDER BY ROW").arg(foundTable()));
    while (rows.step()) found.push_back(rows.columnInt64(0));  // ascending
    FoundOrder numbered{cursor_->Order(), {}, {}};
    numbered.rows.reserve(found.size());
    const std::int64_t size = journalSize();
    if (static_cast<std::int64_t>(found.size()) * kDenseShare >= size) {
        // dense: a flag per row id costs at most kDenseShare bits per found row
        std::vector<bool> isFound(static_cast<std::size_t>(size) + 1);
        for (const std::int64_t rowId : found)
            if (rowId > 0 && rowId <= size) isFound[static_cast<std::size_t>(rowId)] = true;
        auto walk =
            Database->prepare(QStringLiteral("SELECT rowid FROM ERGJOURNAL ORDER BY %1, rowid")
                                  .arg(orderTerms(numbered.order, {})));
        while (walk.step()) {
            const std::int64_t rowId = walk.columnInt64(0);
            if (rowId > 0 && rowId <= size && isFound[static_cast<std::size_t>(rowId)])
                numbered.rows.push_back(rowId);
        }
    } else {
        // SQLite reads the found rows first only when told by CROSS JOIN
        const QString join = Database->Engine() == SqlEngine::SQLite ? QStringLiteral("CROSS JOIN")
                                                                     : QStringLiteral("JOIN");
        auto sorted = Database->prepare(
            QStringLiteral("SELECT f.ROW FROM %1 AS f %2 ERGJOURNAL AS j ON j.rowid = "
                           "f.ROW ORDER BY %3, j.rowid")
                .arg(foundTable(), join, orderTerms(numbered.order, QStringLiteral("j."))));
        while (sorted.step()) numbered.rows.push_back(sorted.columnInt64(0));
    }
    numbered.positions.reserve(numbered.rows.size());
    for (std::size_t i = 0; i < numbered.rows.size(); ++i)
        numbered.positions.emplace_back(numbered.rows[i], static_cast<int>(i));
    std::sort(numbered.positions.begin(), numbered.positions.end());
    numbered_ = std::move(numbered);
}

// Counted through the active index as two ranges, which SQLite walks faster
// than the comparison of (order column, row id) pairs the cursor counts by;
// the same rows count.
int TERechnungsjournalDB::positionInJournal() {
    const QStringList& order = cursor_->Order();
    if (order.size() != 1) return cursor_->RecNo() - 1;
    auto before = Database->prepare(
        QStringLiteral("SELECT (SELECT count(*) FROM ERGJOURNAL WHERE %1 < ?1) + "
                       "(SELECT count(*) FROM ERGJOURNAL WHERE %1 = ?1 AND rowid < ?2)")
            .arg(QuoteIdentifier(order.first())));
    before.bind(1, cursor_->Value(order.first())).bind(2, cursor_->RowId());
    return before.step() ? static_cast<int>(before.columnInt64(0)) : -1;
}

int TERechnungsjournalDB::PositionOfCurrent() {
    try {
        if (!cursor_->HasRow()) return -1;
        if (searchWords_.isEmpty()) return positionInJournal();
        numberFoundRows();
        const auto& positions = numbered_->positions;
        const auto found =
            std::lower_bound(positions.begin(), positions.end(), std::pair(cursor_->RowId(), 0));
        return found != positions.end() && found->first == cursor_->RowId() ? found->second : -1;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

bool TERechnungsjournalDB::FoundRowsNumbered() const {
    return !searchWords_.isEmpty() && numbered_ && numbered_->order == cursor_->Order();
}

bool TERechnungsjournalDB::MoveToPosition(int position) {
    try {
        if (searchWords_.isEmpty())
            return position == 0 ? cursor_->First() : cursor_->MoveToRecNo(position + 1);
        // Many found rows are numbered by a walk over the whole list; the
        // first of them is met right at its start.
        if (position == 0 && foundDense_ && !FoundRowsNumbered()) {
            findAgainWhenChanged();
            return cursor_->First();
        }
        numberFoundRows();
        const auto& rows = numbered_->rows;
        return position >= 0 && position < static_cast<int>(rows.size()) &&
               cursor_->MoveToRowId(rows[position]);
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

std::vector<TDatabaseCursor::Row> TERechnungsjournalDB::ReadFoundRows(const QStringList& columns,
                                                                      int first, int count) {
    if (searchWords_.isEmpty()) return {};
    try {
        numberFoundRows();
        auto query =
            Database->prepare(QStringLiteral("SELECT %1, %2, rowid FROM ERGJOURNAL WHERE rowid = ?")
                                  .arg(orderTerms(columns, {}), orderTerms(numbered_->order, {})));
        std::vector<TDatabaseCursor::Row> rows;
        const int valueCount = static_cast<int>(columns.size());
        const auto& numbered = numbered_->rows;
        for (std::size_t i = std::max(first, 0);
             i < numbered.size() && static_cast<int>(rows.size()) < count; ++i) {
            query.bind(1, numbered[i]);
            if (query.step()) {
                TDatabaseCursor::Row row;
                for (int column = 0; column < query.columnCount(); ++column)
                    (column < valueCount ? row.values : row.key) << query.columnValue(column);
                row.rowId = numbered[i];
                rows.push_back(std::move(row));
            }
            query.reset();
        }
        return rows;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

}  // namespace kwm
