/*
 * Keeps the ADDRESS table and the address list table together. The constructor adds the list table
 * after the one the base class creates and puts a cursor ordered by ID on it, Open brings the list
 * in step with the addresses, and Write stores a row plus its list entry in one transaction. A
 * conflicting write is detected with storedRevision, a hash over a row's full contents that Load
 * hands out and Write compares before changing anything.
 */
#include "address/DBAddressBook.h"

#include <QCryptographicHash>

#include "address/AddressListTable.h"
#include "address/CustomerAddress.h"
#include "core/DatabaseCursor.h"

namespace kwm {

namespace {

// The order must match the values in writeRow, since both are bound by position.
const char* const kColumns[] = {"ID",      "DISPLAYTXT", "ADDRGRP",   "CREATED", "CREATEDBY",
                                "CHANGED", "CHANGEDBY",  "IDFORWARD", "WV",      "WVTXT",
                                "WVUSER",  "XMLDATA",    "CHARACT"};

// A zero date becomes NULL, so an address without a follow-up date stores no WV value.
QVariant dateValue(TDateTime value) { return value != 0 ? QVariant(value) : QVariant(); }

}  // namespace

TDBAddressBook::TDBAddressBook(ErrorHandler onError) : TDBAdress(std::move(onError)) {
    // The list table comes after ADDRESS, so Tables.back() refers to the list wherever it is used
    // below.
    Tables.push_back(std::make_unique<TDatabaseTable>());
    Tables.back()->TableName = addresslist::kTable;
    cursor_ = std::make_unique<TDatabaseCursor>(*Tables.back());
    cursor_->SetOrder({QStringLiteral("ID")});
}

TDBAddressBook::~TDBAddressBook() = default;

void TDBAddressBook::DefineTable(TDatabaseTable& table) {
    if (table.TableName == addresslist::kTable)
        addresslist::DefineTable(table);
    else
        TDBAdress::DefineTable(table);
}

bool TDBAddressBook::Open(const QString& folder) {
    OpenTables(folder, false, false);
    if (!Opened) return false;
    try {
        addresslist::Synchronize(*Database);
        cursor_->First();
        return true;
    } catch (const SqlError& error) {
        ReportError(error, QStringLiteral("Open"));
        CloseTables();
        return false;
    }
}

void TDBAddressBook::SetSearch(const QString& text) {
    TDatabaseCursor::Filter filter;
    // SearchCondition fills filter.values with the values to bind while returning the condition
    // text.
    filter.condition = addresslist::SearchCondition(*Database, text, filter.values);
    cursor_->SetFilter(filter);
}

bool TDBAddressBook::Load(const QString& id, TCustomerAddress& address, QByteArray& revision) {
    const std::int64_t rowId = rowIdOf(id);
    // Both lookups must succeed; on false the caller's revision is left untouched.
    if (rowId == 0 || !LoadAddress(id, address)) return false;
    revision = storedRevision(rowId);
    return true;
}

bool TDBAddressBook::NumberTaken(const QString& id) { return rowIdOf(id) != 0; }

std::int64_t TDBAddressBook::LastNumber(const QString& prefix) {
    // the number's digits follow the prefix; the index narrows to the prefix
    auto query = Database->prepare(
        QStringLiteral(
            "SELECT max(CAST(substr(ID, length(?1) + 1) AS BIGINT)) FROM ADDRESS "
            "WHERE ID >= ?1 AND substr(ID, 1, length(?1)) = ?1 AND length(ID) > length(?1) "
            "AND %1")
            .arg(Database->OnlyDigitsTest(QStringLiteral("substr(ID, length(?1) + 1)"))));
    // Example with prefix "K": of K12, K7 and KA3 only K12 and K7 qualify, since the rest after
    // the prefix must be non-empty digits, so the result is 12.
    query.bind(1, prefix);
    return query.step() ? query.columnInt64(0) : 0;
}

std::int64_t TDBAddressBook::rowIdOf(const QString& id) const {
    auto query = Database->prepare(QStringLiteral("SELECT rowid FROM ADDRESS WHERE ID = ?"));
    query.bind(1, id);
    return query.step() ? query.columnInt64(0) : 0;
}

QByteArray TDBAddressBook::storedRevision(std::int64_t rowId) const {
    auto query = Database->prepare(QStringLiteral("SELECT * FROM ADDRESS WHERE rowid = ?"));
    query.bind(1, rowId);
    if (!query.step()) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int i = 0; i < query.columnCount(); ++i) {
        // Each column adds its type id (0 for NULL), a colon, its text and a zero byte, so NULL
        // differs from an empty string and neighbouring columns cannot merge: "ab","c" and
        // "a","bc" hash differently.
        const QVariant value = query.columnValue(i);
        hash.addData(QByteArray::number(value.isNull() ? 0 : value.typeId()) + ':' +
                     value.toString().toUtf8() + '\0');
    }
    return hash.result();
}

AddressWrite TDBAddressBook::Write(TCustomerAddress& address, QByteArray& revision,
                                   TAddressStamp& stamp) {
    // The checks and the writes share this transaction; every early return leaves before commit.
    SqlTransaction transaction(*Database);
    std::int64_t rowId = rowIdOf(address.id);
    // An empty revision marks a new address, whose number must be free; a non-empty one marks a
    // loaded address, whose row must still exist.
    if (revision.isEmpty() && rowId != 0) return AddressWrite::NumberTaken;
    if (!revision.isEmpty() && rowId == 0) return AddressWrite::Gone;
    // A different revision means the row was stored after the address was read; its last changer
    // and change time go back through stamp for the message.
    if (rowId != 0 && storedRevision(rowId) != revision) {
        auto query = Database->prepare(
            QStringLiteral("SELECT CHANGEDBY, CHANGED FROM ADDRESS WHERE rowid = ?"));
        query.bind(1, rowId);
        if (query.step()) stamp = {query.columnText(0), query.columnDouble(1)};
        return AddressWrite::Changed;
    }
    // writeRow inserts when rowId is 0; the new row's id is then looked up by number for the list
    // entry.
    writeRow(rowId, address);
    if (rowId == 0) rowId = rowIdOf(address.id);
    addresslist::Put(*Database, rowId, address);
    // The new revision is computed before commit but given to the caller only after it, so a
    // commit that throws leaves the caller's revision as it was.
    const QByteArray written = storedRevision(rowId);
    transaction.commit();
    revision = written;
    Tables.back()->Refresh();
    return AddressWrite::Written;
}

void TDBAddressBook::writeRow(std::int64_t rowId, TCustomerAddress& address) {
    const QVariantList values{address.id,    address.displaytxt, address.addrgrp,
                              address.cr,    address.crby,       address.ch,
                              address.chby,  address.idweiterl,  dateValue(address.wv),
                              address.wvtxt, address.wvuser,     address.GetXML(true),
                              address.kz};
    QStringList names, places;
    for (const char* column : kColumns) {
        names << QLatin1String(column);
        places << QLatin1String(column) + QStringLiteral(" = ?");
    }
    auto statement = Database->prepare(
        rowId == 0 ? QStringLiteral("INSERT INTO ADDRESS (%1) VALUES (%2)")
                         .arg(names.join(QStringLiteral(", ")), SqlPlaceholders(names.size()))
                   : QStringLiteral("UPDATE ADDRESS SET %1 WHERE rowid = ?")
                         .arg(places.join(QStringLiteral(", "))));
    // Values take positions 1 to 13 in kColumns order; for an UPDATE the rowid follows at position
    // 14.
    for (int i = 0; i < values.size(); ++i) statement.bind(i + 1, values.at(i));
    if (rowId != 0) statement.bind(static_cast<int>(values.size()) + 1, rowId);
    statement.exec();
}

}  // namespace kwm
