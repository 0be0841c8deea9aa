/*
 * Stores incoming invoices in SQL tables. Open checks, opens and upgrades the tables, then places
 * the cursor. Save and Delete each run in one transaction that also maintains ERGJOURNALSUCHE and
 * the found rows, and Save refuses to overwrite a row whose stored revision differs from the one
 * the item was read with. Lookups go through prepared statements on RGNR or through the list's
 * cursor. Engine exceptions pass through rethrow and leave as EJournalStoreError, while conflicts
 * pass unchanged. Lock uses a PostgreSQL advisory lock on a server and the internal lock
 * otherwise.
 */
#include "journal/JournalDB.h"

#include <QDir>
#include <QFileInfo>

#include "core/Formats.h"
#include "core/Paths.h"
#include "core/PgAdvisoryLock.h"
#include "core/PgDatabase.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/XmlEscape.h"
#include "journal/JournalDBRow.h"
#include "journal/JournalDBText.h"
#include "journal/JournalSearchIndex.h"

namespace kwm {

namespace {

// The row a statement stands on, read by column name as the row mappers ask.
auto valuesByName(const SqlStatement& query) {
    // Each call scans the columns, matching names case-insensitively; an unknown name yields an
    // invalid QVariant. The lambda holds a reference to query, so it must not outlive the
    // statement.
    return [&query](const char* name) {
        for (int column = 0; column < query.columnCount(); ++column)
            if (query.columnName(column).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return query.columnValue(column);
        return QVariant();
    };
}

const QString kNumberColumn = QStringLiteral("RGNR");

QString insertStatement() {
    QStringList names;
    // Columns() gives the statement its column order, and Save binds journalrow::Values in that
    // same order.
    for (const auto& column : journalrow::Columns()) names << QString::fromLatin1(column.name);
    return QStringLiteral("INSERT INTO ERGJOURNAL (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")), SqlPlaceholders(names.size()));
}

// Every column but the creation stamps, which only an appended row gets.
bool writtenOnUpdate(const char* column) {
    // Leaving CREATED and CREATEDBY out keeps the first insert's creation stamp across every later
    // update.
    return qstrcmp(column, "CREATED") != 0 && qstrcmp(column, "CREATEDBY") != 0;
}

QString updateStatement() {
    QStringList assignments;
    for (const auto& column : journalrow::Columns())
        if (writtenOnUpdate(column.name))
            assignments << QString::fromLatin1(column.name) + QStringLiteral(" = ?");
    // rowid is the last parameter, after all the assignments.
    return QStringLiteral("UPDATE ERGJOURNAL SET %1 WHERE rowid = ?")
        .arg(assignments.join(QStringLiteral(", ")));
}

// The highest text that begins with the prefix and is at most 50 characters long.
QString prefixUpperBound(const QString& prefix) {
    QString bound = prefix;
    // Sixty copies of U+10FFFF leave room past the prefix for any number of up to 50 characters
    // whose other characters sort below it. For example, "ER" becomes "ER" followed by 60 of them.
    for (int i = 0; i < 60; ++i) bound += QString::fromUcs4(U"\U0010FFFF", 1);
    return bound;
}

QString databaseFileIn(const QString& directory) {
    // The database file name is resolved case-insensitively inside the normalized folder.
    return ResolveCaseInsensitive(NormalizePath(directory, true), FolderDatabaseFile());
}

// An empty file holds no journal: the engine would quietly start a new one in it.
bool holdsDatabase(const QString& directory) {
    return QFileInfo(databaseFileIn(directory)).size() > 0;
}

}  // namespace

bool TERechnungsjournalDB::Open(const QString& directory, JournalOpening opening) {
    // Only ExistingOnly refuses a missing journal; CreateWhenMissing lets OpenTables create one.
    if (opening == JournalOpening::ExistingOnly && !holdsJournal(directory))
        return refuseMissingDatabase(directory);
    if (OpenTables(false, directory, {}, false) != 0) return false;
    try {
        AlterTables();
    } catch (const std::exception& error) {
        // A database error goes through ReportDBError and anything else into the protocol. The
        // tables are closed in both cases.
        if (const auto* engine = dynamic_cast<const SqlError*>(&error))
            ReportDBError(*engine);
        else
            Protocol(plError, ErrorPrefix, error);
        CloseTables();
        return false;
    }
    // The active index and the word filter are applied again before the cursor moves to the first
    // row.
    SetActiveIndex(ActiveIndex());
    updateSearchFilter();
    cursor_->First();
    return true;
}

bool TERechnungsjournalDB::refuseMissingDatabase(const QString& directory) {
    CloseTables();
    // DatabaseDir is set even on refusal, so Folder() still names the folder.
    DatabaseDir = NormalizePath(directory, true);
    const QString database =
        ServerConnection.isEmpty() ? databaseFileIn(directory) : ServerConnection;
    Protocol(plError, FormatText(Tr("Die Datenbank des Journals \"%s\" fehlt oder ist leer; ein "
                                    "neues leeres Journal wird nicht angelegt."),
                                 {database}));
    return false;
}

// A journal on a server is there when its table is; a server that cannot be
// reached is reported when the journal is opened.
bool TERechnungsjournalDB::holdsJournal(const QString& directory) const {
    // A local journal counts as present only when its database file is non-empty.
    if (ServerConnection.isEmpty()) return holdsDatabase(directory);
    try {
        return PgDatabase(ServerConnection, PgDatabase::OpenMode::ReadOnly)
            .TableExists(QStringLiteral("ERGJOURNAL"));
    } catch (const SqlError&) {
        // An unreachable server counts as present, so Open goes on and reports the failure itself.
        return true;
    }
}

// The engine's error as the store's one failure, with the protocol text of a
// database error.
void TERechnungsjournalDB::rethrow(const std::exception& error) const {
    // rethrown as it is: a conflict stays a conflict
    if (dynamic_cast<const EJournalStoreError*>(&error)) throw;
    if (const auto* engine = dynamic_cast<const SqlError*>(&error))
        throw EJournalStoreError(DBErrorText(*engine), engine->what());
    // Any other exception keeps its what() text behind ErrorPrefix.
    throw EJournalStoreError(ErrorPrefix, error.what());
}

std::int64_t TERechnungsjournalDB::rowIdOfNumber(const QString& number) {
    auto query = Database->prepare(QStringLiteral("SELECT rowid FROM ERGJOURNAL WHERE RGNR = ?"));
    query.bind(1, number);
    // 0 stands for "no row holds this number".
    return query.step() ? query.columnInt64(0) : 0;
}

void TERechnungsjournalDB::Save(TERechnungsjournalItem& item) {
    try {
        // The number is upper-cased before mapping, so the item keeps the stored form that the
        // lookups below match.
        item.rnr = WideUpperCase(item.rnr);
        const QVariantList values = journalrow::Values(item);
        // The first mapped value is taken as the invoice number.
        const QString number = values.at(0).toString();
        SqlTransaction transaction(*Database);
        // Looked up without the word filter: a row hidden by a search is still this invoice.
        std::int64_t rowId = rowIdOfNumber(number);
        if (rowId != 0) {
            // Throws EJournalConflict before anything is written, and the transaction is never
            // committed.
            refuseChangedRow(rowId, item);
            auto update = Database->prepare(updateStatement());
            int parameter = 1;
            const auto columns = journalrow::Columns();
            // parameter advances only for written columns, so it stays in step with the SET list
            // of updateStatement.
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (writtenOnUpdate(columns[i].name)) update.bind(parameter++, values.at(i));
            update.bind(parameter, rowId).exec();
        } else {
            auto insert = Database->prepare(insertStatement());
            for (int i = 0; i < values.size(); ++i) insert.bind(i + 1, values.at(i));
            insert.exec();
            rowId = Database->lastInsertRowId();
        }
        // Written in the same transaction, so the word filter never sees an invoice without its
        // current text.
        writeSearchText(rowId, journalrow::SearchText(values));
        updateFoundRow(rowId);
        // Read before the commit, so the revision is that of the row this transaction wrote.
        const QByteArray revision = storedRevision(rowId);
        transaction.commit();
        // The item takes the new revision only after the commit succeeds. If the commit throws,
        // the item keeps the revision it had.
        item.storedRevision = revision;
        // The cursor and the table view follow the saved row only after the commit.
        cursor_->MoveSilently(rowId);
        JournalTable().Refresh();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

QByteArray TERechnungsjournalDB::storedRevision(std::int64_t rowId) {
    auto query = Database->prepare(QStringLiteral("SELECT * FROM ERGJOURNAL WHERE rowid = ?"));
    query.bind(1, rowId);
    // Empty when the row is gone.
    if (!query.step()) return {};
    return journalrow::Revision(valuesByName(query));
}

// An item read before another process stored the invoice would drop that
// process's payments and changes; so would one that was never read.
void TERechnungsjournalDB::refuseChangedRow(std::int64_t rowId,
                                            const TERechnungsjournalItem& item) {
    // Two users read revision R, and the first saves, so the row now holds R2. The second user's R
    // differs from R2, so the save throws and names who changed the row last. An item with an
    // empty revision saved under an existing number conflicts as well.
    if (!item.storedRevision.isEmpty() && item.storedRevision == storedRevision(rowId)) return;
    auto query = Database->prepare(
        QStringLiteral("SELECT CHANGEDBY, CHANGED FROM ERGJOURNAL WHERE rowid = ?"));
    query.bind(1, rowId);
    query.step();
    throw EJournalConflict(item.rnr, query.columnText(0), query.columnDouble(1));
}

// Updates or inserts explicitly: a replacing insert would bypass the trigger
// that takes the old text out of the search index.
void TERechnungsjournalDB::writeSearchText(std::int64_t rowId, const QString& text) {
    const int updated =
        Database->prepare(QStringLiteral("UPDATE ERGJOURNALSUCHE SET SUCHTEXT = ? WHERE rowid = ?"))
            .bind(1, text)
            .bind(2, rowId)
            .exec();
    // No row updated means the invoice has no search text yet, as on its first save.
    if (updated == 0)
        Database
            ->prepare(QStringLiteral("INSERT INTO ERGJOURNALSUCHE (rowid, SUCHTEXT) VALUES (?, ?)"))
            .bind(1, rowId)
            .bind(2, text)
            .exec();
}

void TERechnungsjournalDB::LoadFromRow(TERechnungsjournalItem& item) const {
    const auto value = [this](const char* column) {
        return cursor_->Value(QString::fromLatin1(column));
    };
    // The same mapping as LoadOpenInvoices, read through the cursor's current row.
    journalrow::FillItem(item, value);
    item.storedRevision = journalrow::Revision(value);
}

bool TERechnungsjournalDB::Load(TERechnungsjournalItem& item) {
    try {
        item.rnr = WideUpperCase(item.rnr);
        // Locate moves the cursor and returns false when no invoice has this number.
        if (!Locate(item.rnr)) return false;
        // Another process may have changed or deleted the row since the cursor
        // read it: load what is stored now, never the cursor's old copy.
        cursor_->Refresh();
        // If the row was deleted, the refreshed cursor may stand on another invoice; the number
        // check catches that.
        if (CurrentNumber() != item.rnr) return false;
        LoadFromRow(item);
        return true;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

bool TERechnungsjournalDB::Locate(const QString& number) {
    try {
        const QString wanted = WideUpperCase(number.trimmed());
        // The cursor is already on the invoice, so no lookup is needed.
        if (cursor_->HasRow() && CurrentNumber().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
        return cursor_->MoveToRowId(cursor_->Lookup(QStringLiteral("RGNR = ?"), {wanted}));
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

bool TERechnungsjournalDB::Delete(const QString& number) {
    try {
        const QString wanted = WideUpperCase(number.trimmed());
        // Uses the cursor's row when it already stands on the number, otherwise a lookup; 0 means
        // no such invoice.
        std::int64_t rowId = CurrentNumber() == wanted && cursor_->HasRow()
                                 ? cursor_->RowId()
                                 : cursor_->Lookup(QStringLiteral("RGNR = ?"), {wanted});
        if (rowId == 0) return false;
        SqlTransaction transaction(*Database);
        Database->prepare(QStringLiteral("DELETE FROM ERGJOURNAL WHERE rowid = ?"))
            .bind(1, rowId)
            .exec();
        Database->prepare(QStringLiteral("DELETE FROM ERGJOURNALSUCHE WHERE rowid = ?"))
            .bind(1, rowId)
            .exec();
        // The found rows of the word filter drop the deleted row within the same transaction.
        updateFoundRow(rowId);
        // The cost-carrier rows are keyed by invoice number, not by rowid.
        Database->prepare(QStringLiteral("DELETE FROM ERGJOURNALAUFTR WHERE RGNR = ?"))
            .bind(1, wanted)
            .exec();
        transaction.commit();
        // Both cursors refresh after the commit, so neither shows the deleted invoice or its
        // cost-carrier rows.
        cursor_->Refresh();
        splitCursor_->Refresh();
        JournalTable().Refresh();
        return true;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

QString TERechnungsjournalDB::DocumentDir(const QString& number) const {
    const QString name = number.trimmed();
    // Empty when there is no name or no journal folder.
    if (name.isEmpty() || DatabaseDir.isEmpty()) return {};
    const QString cleaned = QDir::cleanPath(DatabaseDir + name);
    // cleanPath resolves ".." segments. A name like "../x" that leads out of DatabaseDir is
    // refused, as are names starting with "/" and names with a backslash.
    if (!cleaned.startsWith(DatabaseDir) || name.startsWith(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')))
        return {};
    // The resolved folder is returned with a trailing slash.
    return ResolveCaseInsensitive(DatabaseDir, name) + QLatin1Char('/');
}

bool TERechnungsjournalDB::NumberTaken(const QString& number) {
    try {
        const QString wanted = WideUpperCase(number.trimmed());
        // A number is taken when a row holds it or when its document folder has any entry, hidden
        // ones included; an empty folder does not count.
        if (rowIdOfNumber(wanted) != 0) return true;
        const QString folder = DocumentDir(wanted);
        return !folder.isEmpty() && !QDir(folder)
                                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot)
                                         .isEmpty();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

QString TERechnungsjournalDB::LastNumberWithPrefix(const QString& prefix) {
    try {
        const QString wanted = WideUpperCase(prefix);
        // An empty prefix returns the highest number in the whole journal.
        if (wanted.isEmpty()) {
            auto last = Database->prepare(
                QStringLiteral("SELECT RGNR FROM ERGJOURNAL ORDER BY RGNR DESC LIMIT 1"));
            return last.step() ? last.columnText(0) : QString();
        }
        // The range lets an index on RGNR narrow the search, and the substr test keeps only
        // numbers that begin with the prefix. Ordering is textual, so with "ER9" and "ER10"
        // stored, prefix "ER" returns "ER9".
        auto last = Database->prepare(
            QStringLiteral("SELECT RGNR FROM ERGJOURNAL WHERE RGNR >= ?1 AND RGNR <= ?2 "
                           "AND substr(RGNR, 1, length(?1)) = ?1 ORDER BY RGNR DESC LIMIT 1"));
        last.bind(1, wanted).bind(2, prefixUpperBound(wanted));
        return last.step() ? last.columnText(0) : QString();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

bool TERechnungsjournalDB::SupplierDocNoTaken(const QString& documentNumber,
                                              const QString& ownNumber, QString& message) {
    try {
        const QString wanted = WideUpperCase(documentNumber);
        // The invoice the cursor stands on is not reported as its own duplicate.
        if (cursor_->HasRow() &&
            cursor_->Value(QStringLiteral("FREMDBELEGNR")).toString() == wanted)
            return false;
        auto found = Database->prepare(QStringLiteral(
            "SELECT FREMDBELEGNR, RGNR, ADRLIEFERER FROM ERGJOURNAL WHERE FREMDBELEGNR = ?1 "
            "AND (?2 = '' OR RGNR <> ?2) ORDER BY rowid LIMIT 1"));
        found.bind(1, wanted).bind(2, ownNumber);
        if (!found.step()) return false;
        // The message names the found document number, its internal number and its supplier
        // address.
        message = FormatText(Tr("Die Rechnung-Nr. \"%s\" existiert bereits.") +
                                 QStringLiteral("\r\n") + Tr("Interne Nr. \"%s\" - %s"),
                             {found.columnText(0), found.columnText(1), found.columnText(2)});
        return true;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

namespace {

class SqliteJournalBatch : public JournalBatch {
public:
    // The transaction starts when the batch is made. Commit turns a commit failure into
    // EJournalStoreError.
    SqliteJournalBatch(const TERechnungsjournalDB& journal, SqlDatabase& database)
        : journal_(journal), transaction_(database) {}
    void Commit() override {
        try {
            transaction_.commit();
        } catch (const SqlError& error) {
            throw EJournalStoreError(journal_.DBErrorText(error), error.what());
        }
    }

private:
    const TERechnungsjournalDB& journal_;
    SqlTransaction transaction_;
};

}  // namespace

std::unique_ptr<JournalBatch> TERechnungsjournalDB::BeginBatch() {
    try {
        return std::make_unique<SqliteJournalBatch>(*this, *Database);
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

int TERechnungsjournalDB::CountSupplierDocNo(const QString& supplier,
                                             const QString& documentNumber) {
    try {
        // through the document-number index: a supplier has thousands of invoices,
        // a document number one or two
        auto count = Database->prepare(
            QStringLiteral("SELECT COUNT(*) FROM ERGJOURNAL WHERE FREMDBELEGNR = ? AND %1 = ?")
                .arg(Database->Unindexed(QStringLiteral("ADRLIEFERER"))));
        // The document number is matched as trimmed, without upper-casing.
        count.bind(1, documentNumber.trimmed()).bind(2, supplier);
        return count.step() ? static_cast<int>(count.columnInt64(0)) : 0;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

void TERechnungsjournalDB::GoToSupplierDocNo(const QString& documentNumber) {
    const QString wanted = WideUpperCase(documentNumber);
    if (cursor_->HasRow() && cursor_->Value(QStringLiteral("FREMDBELEGNR")).toString() == wanted)
        return;
    // The list's order is saved, so the cursor can search on FREMDBELEGNR and then return to it,
    // on failure as well. Disabling the controls keeps the list from following the moves in
    // between.
    const QStringList activeOrder = cursor_->Order();
    JournalTable().DisableControls();
    try {
        cursor_->SetOrder({QStringLiteral("FREMDBELEGNR")});
        cursor_->FindNearest({wanted});
    } catch (const std::exception& error) {
        cursor_->SetOrder(activeOrder);
        JournalTable().EnableControls();
        rethrow(error);
    }
    cursor_->SetOrder(activeOrder);
    JournalTable().EnableControls();
}

void TERechnungsjournalDB::GoToNearest(const QString& number) {
    try {
        const QString field = cursor_->Order().value(0);
        QVariant value = WideUpperCase(number);
        // The key is converted to the type of the active order's first column: a date for
        // RGFAELLIG, a number for RGOFFEN, upper-cased text otherwise.
        if (field == QLatin1String("RGFAELLIG"))
            value = ParseDate(number);
        else if (field == QLatin1String("RGOFFEN"))
            value = TextToFloat(number);
        cursor_->FindNearest({value});
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

QString TERechnungsjournalDB::CurrentNumber() const {
    return cursor_->Value(kNumberColumn).toString();
}

int TERechnungsjournalDB::RecordCount() {
    try {
        return cursor_->RecordCount();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

void TERechnungsjournalDB::LoadOpenInvoices(TERechnungsjournalItemObjectList& list,
                                            const QString& supplier, TDateTime fromDate,
                                            TDateTime toDate, int mode) {
    try {
        // SQLite reads the open invoices through two ranges of the open-amount
        // index, not a scan of every invoice (which the order by rowid would
        // otherwise choose); PostgreSQL's planner weighs the indexes itself
        QString sql = Database->Engine() == SqlEngine::SQLite
                          ? QStringLiteral(
                                "SELECT * FROM ERGJOURNAL WHERE rowid IN (SELECT rowid "
                                "FROM ERGJOURNAL WHERE RGOFFEN > 0 UNION ALL SELECT "
                                "rowid FROM ERGJOURNAL WHERE RGOFFEN < 0)")
                          : QStringLiteral("SELECT * FROM ERGJOURNAL WHERE RGOFFEN <> 0");
        QVariantList values;
        // A zero date means no lower bound.
        if (fromDate != 0) {
            sql += QStringLiteral(" AND (RGDATUM >= ?)");
            values << DateOnly(fromDate);
        }
        // Mode 0 ignores toDate. Mode 2 bounds the invoice date, and any other mode the due date;
        // for example, mode 1 adds RGFAELLIG <= toDate.
        if (toDate != 0 && mode != 0) {
            sql += mode == 2 ? QStringLiteral(" AND (RGDATUM <= ?)")
                             : QStringLiteral(" AND (RGFAELLIG <= ?)");
            values << DateOnly(toDate);
        }
        if (!supplier.isEmpty()) {
            sql += QStringLiteral(" AND (ADRLIEFERER = ?)");
            values << supplier;
        }
        // The rows come in insertion order.
        auto query = Database->prepare(sql + QStringLiteral(" ORDER BY rowid"));
        for (int i = 0; i < values.size(); ++i) query.bind(i + 1, values.at(i));
        while (query.step()) {
            auto item = std::make_unique<TERechnungsjournalItem>();
            journalrow::FillItem(*item, valuesByName(query));
            // Items are appended, and the list is not cleared first.
            list.Add(std::move(item));
        }
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

namespace {

struct HeldJournalLock : JournalLock {
    // Owns the held lock for as long as the returned JournalLock lives.
    explicit HeldJournalLock(std::unique_ptr<HeldLock> held) : lock(std::move(held)) {}
    std::unique_ptr<HeldLock> lock;
};

}  // namespace

std::unique_ptr<JournalLock> TERechnungsjournalDB::Lock(const QString& userName) {
    std::unique_ptr<HeldLock> held;
    // On a PostgreSQL server this takes an advisory lock named after the table; otherwise it takes
    // the internal lock.
    if (auto* server = dynamic_cast<PgDatabase*>(Database.get()))
        held = PgAdvisoryLock::Take(*server, QStringLiteral("ERGJOURNAL"),
                                    DatabaseLockMessage(userName));
    else
        held = LockDBInternal(userName);
    // Null when the lock could not be taken.
    if (!held) return nullptr;
    return std::make_unique<HeldJournalLock>(std::move(held));
}

}  // namespace kwm
