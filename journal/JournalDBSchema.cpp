/*
 * Sets up the three tables of TERechnungsjournalDB, held in Tables at positions 0, 1 and 2: the
 * journal, the splits per invoice and the search texts. The constructor creates them, with a
 * cursor for each of the first two. AssignTableName and DefineTable give a position its name,
 * index and fields. AlterTables then adds missing split columns and makes the engine's search
 * index, plus the kept counts on SQLite. Last, it gives every invoice its search text, skipping
 * that work when the counts already match.
 */
#include "core/Protocol.h"
#include "journal/JournalDB.h"
#include "journal/JournalDBCounts.h"
#include "journal/JournalDBRow.h"
#include "journal/JournalSearchIndex.h"
#include "journal/JournalServerSchema.h"

namespace kwm {

namespace {

const QString kJournal = QStringLiteral("ERGJOURNAL");
const QString kSplits = QStringLiteral("ERGJOURNALAUFTR");
const QString kSearch = QStringLiteral("ERGJOURNALSUCHE");

// Fields and indexes come from journalrow, so the table and the row values share one column order;
// only index "001" gets the third flag set.
void defineJournal(TDatabaseTable& table) {
    for (const auto& column : journalrow::Columns())
        table.FieldDefs.Add(QString::fromLatin1(column.name), column.type, column.size,
                            column.required);
    for (const auto& index : journalrow::Indexes()) {
        const QString name = QString::fromLatin1(index.index);
        table.IndexDefs.push_back(
            {name, QString::fromLatin1(index.field), name == QLatin1String("001")});
    }
}

void defineSplits(TDatabaseTable& table) {
    using enum TFieldType;
    TFieldDefs& f = table.FieldDefs;
    f.Add(QStringLiteral("RGNR"), Text, 50, true);
    f.Add(QStringLiteral("PROJEKTREF"), Text, 20, true);
    f.Add(QStringLiteral("KATALOGARTIKELNR"), Text, 20);
    f.Add(QStringLiteral("KATALOG"), Text, 20);
    f.Add(QStringLiteral("BESCHREIBUNG"), Text, 255);
    f.Add(QStringLiteral("ARTIKELGRUPPE"), Text, 20);
    f.Add(QStringLiteral("AUFTRAGSREF"), Text, 20);
    f.Add(QStringLiteral("AUFTRAGSPOSNRREF"), Text, 30);
    f.Add(QStringLiteral("MENGE"), Float);
    f.Add(QStringLiteral("ME"), Text, 10);
    f.Add(QStringLiteral("EP"), Float);
    // One index over invoice number and project, the same order the split cursor sorts by.
    table.IndexDefs.push_back({QStringLiteral("001A"), QStringLiteral("RGNR;PROJEKTREF"), false});
}

// Adds a missing text column in front of `before`; true when it was missing.
bool addMissingBefore(TFieldDefs& fields, const char* name, int size, const char* before) {
    const QString field = QString::fromLatin1(name);
    if (fields.IndexOf(field) >= 0) return false;
    fields.Add(field, TFieldType::Text, size);
    const int target = fields.IndexOf(QString::fromLatin1(before));
    // The new field is appended, then moved to the position of before, which pushes before one
    // place back; with no such field it stays last. For example, a missing ME goes from the end to
    // EP's slot.
    if (target >= 0) fields.MoveFieldDef(fields.Count() - 1, target);
    return true;
}

}  // namespace

TERechnungsjournalDB::TERechnungsjournalDB() : TDatabaseMapper(false) {
    CreateTables();
    TDatabaseTable& journal = JournalTable();
    connect(&journal, &TDatabaseTable::controlsDisabled, this, &JournalStore::controlsDisabled);
    connect(&journal, &TDatabaseTable::controlsEnabled, this, &JournalStore::controlsEnabled);
    connect(&journal, &TDatabaseTable::refreshed, this, &JournalStore::refreshed);
}

// The cursors were built over tables in Tables; they are released here, before anything else is
// destroyed.
TERechnungsjournalDB::~TERechnungsjournalDB() {
    splitCursor_.reset();
    cursor_.reset();
}

void TERechnungsjournalDB::CreateTables() {
    // Positions 0, 1 and 2 must match the names and indexes in AssignTableName.
    for (int i = 0; i < 3; ++i) Tables.push_back(std::make_unique<TDatabaseTable>());
    cursor_ = std::make_unique<TDatabaseCursor>(*Tables[0]);
    cursor_->SetOrder({QStringLiteral("RGNR")});
    splitCursor_ = std::make_unique<TDatabaseCursor>(*Tables[1]);
    splitCursor_->SetOrder({QStringLiteral("RGNR"), QStringLiteral("PROJEKTREF")});
}

void TERechnungsjournalDB::AssignTableName(int index) {
    static const QString names[] = {kJournal, kSplits, kSearch};
    static const QString indexes[] = {QStringLiteral("001"), QStringLiteral("001A"), QString()};
    Tables[index]->TableName = names[index];
    Tables[index]->IndexName = indexes[index];
}

// Errors are logged, not thrown, so a table may be left partly defined.
void TERechnungsjournalDB::DefineTable(int index) {
    try {
        TDatabaseTable& table = *Tables[index];
        if (index == 0)
            defineJournal(table);
        else if (index == 1)
            defineSplits(table);
        else
            table.FieldDefs.Add(QStringLiteral("SUCHTEXT"), TFieldType::Memo);
    } catch (const std::exception& error) {
        Protocol(plError, ErrorPrefix, error);
    }
}

void TERechnungsjournalDB::AlterTables() {
    TDatabaseTable& splits = SplitTable();
    splits.ReadFieldDefs();
    TFieldDefs& fields = splits.FieldDefs;
    // Each call comes before `|| added`, so every missing column is added; written as `added ||
    // ...`, the rest would be skipped once one column was found missing.
    bool added = addMissingBefore(fields, "ME", 10, "EP");
    added = addMissingBefore(fields, "BESCHREIBUNG", 255, "AUFTRAGSREF") || added;
    added = addMissingBefore(fields, "ARTIKELGRUPPE", 20, "AUFTRAGSREF") || added;
    // The table is altered once, and only when a column was added.
    if (added) splits.AlterTable();
    if (Database->Engine() == SqlEngine::PostgreSQL) {
        searchIndexed_ = serverschema::Ensure(*Database);
    } else {
        searchIndexed_ = searchindex::Ensure(*Database);
        journalcounts::Ensure(*Database);
    }
    // Runs after the Ensure calls, so the completeness check can use the kept counts or the search
    // index.
    synchronizeSearchTable();
}

// Gives every invoice its search text: rows written before the search table
// existed get theirs here, and texts of vanished rows are removed.
void TERechnungsjournalDB::synchronizeSearchTable() {
    if (searchTextsComplete()) return;
    SqlTransaction transaction(*Database);
    // A search text shares the rowid of its invoice; texts whose invoice is gone are dropped
    // before missing ones are added.
    Database->exec(QStringLiteral(
        "DELETE FROM ERGJOURNALSUCHE WHERE rowid NOT IN (SELECT rowid FROM ERGJOURNAL)"));
    auto missing = Database->prepare(
        QStringLiteral("SELECT j.rowid, j.* FROM ERGJOURNAL AS j WHERE NOT EXISTS "
                       "(SELECT 1 FROM ERGJOURNALSUCHE AS s WHERE s.rowid = j.rowid)"));
    auto insert = Database->prepare(
        QStringLiteral("INSERT INTO ERGJOURNALSUCHE (rowid, SUCHTEXT) VALUES (?1, ?2)"));
    while (missing.step()) {
        QVariantList row;
        for (const auto& column : journalrow::Columns()) {
            QVariant value;
            // Column 0 is j.rowid. Names are matched ignoring case and placed in Columns() order,
            // whatever order the table has, and a column the table lacks stays null.
            for (int i = 1; i < missing.columnCount(); ++i)
                if (missing.columnName(i).compare(QLatin1String(column.name),
                                                  Qt::CaseInsensitive) == 0)
                    value = missing.columnValue(i);
            row << value;
        }
        insert.bind(1, missing.columnInt64(0)).bind(2, journalrow::SearchText(row)).exec();
        // Resetting lets the one prepared insert run again for the next invoice.
        insert.reset();
    }
    transaction.commit();
}

// By the kept counts, else by counting the invoices and the indexed (or all)
// search texts. A server counts both tables quickly itself.
bool TERechnungsjournalDB::searchTextsComplete() {
    const bool sqlite = Database->Engine() == SqlEngine::SQLite;
    if (sqlite)
        if (const auto kept = journalcounts::Read(*Database))
            return kept->invoices == kept->searchTexts;
    auto invoices = Database->prepare(QStringLiteral("SELECT count(*) FROM ERGJOURNAL"));
    invoices.step();
    // With the SQLite search index the indexed count is compared, otherwise TextCount's; the
    // invoices are counted every time.
    const std::int64_t searchTexts = sqlite && searchIndexed_ ? searchindex::IndexedCount(*Database)
                                                              : searchindex::TextCount(*Database);
    return invoices.columnInt64(0) == searchTexts;
}

void TERechnungsjournalDB::SetActiveIndex(const QString& indexName) {
    const QString field = journalrow::FieldOfIndex(indexName);
    // An index without a known field changes nothing: IndexName and the cursor's order stay as
    // they were.
    if (field.isEmpty()) return;
    JournalTable().IndexName = indexName;
    cursor_->SetOrder({field});
}

}  // namespace kwm
