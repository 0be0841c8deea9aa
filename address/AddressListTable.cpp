/*
 * Maintains ADDRESSLISTE, a search list derived from the ADDRESS table. Town and SearchText
 * condense an address into columns, and Put replaces one list row under the ADDRESS row id.
 * Synchronize repairs the whole list inside one transaction. SearchCondition turns user input into
 * AND-joined containment tests on SUCHTEXT, with matching bound values.
 */
#include "address/AddressListTable.h"

#include <vector>

#include "address/CustomerAddress.h"
#include "core/DatabaseTable.h"
#include "core/SqlDatabase.h"

namespace kwm::addresslist {

const QString kTable = QStringLiteral("ADDRESSLISTE");

void DefineTable(TDatabaseTable& table) {
    TFieldDefs& f = table.FieldDefs;
    f.Add(QStringLiteral("ID"), TFieldType::Text, 20, true);
    f.Add(QStringLiteral("DISPLAYTXT"), TFieldType::Memo);
    f.Add(QStringLiteral("ADDRGRP"), TFieldType::Memo);
    f.Add(QStringLiteral("ORT"), TFieldType::Memo);
    f.Add(QStringLiteral("CHANGED"), TFieldType::DateTime);
    f.Add(QStringLiteral("SUCHTEXT"), TFieldType::Memo);
    table.IndexDefs.push_back({QStringLiteral("ID"), QStringLiteral("ID"), false});
}

QString Town(const TCustomerAddress& address) {
    // The first postal address flagged std wins. With none flagged, the first one's town is used,
    // and an address without postal addresses gives an empty town.
    for (const auto& adr : address.anschriften)
        if (adr->std) return adr->ort;
    return address.anschriften.IsEmpty() ? QString() : address.anschriften[0].ort;
}

QString SearchText(const TCustomerAddress& address) {
    QStringList parts{address.id, address.displaytxt, address.addrgrp};
    for (const auto& adr : address.anschriften)
        parts << adr->name1 << adr->name2 << adr->name3 << adr->name4 << adr->strasse << adr->ort;
    for (const auto& contact : address.kontakte) parts << contact->name;
    for (const auto& way : address.zahlungswege)
        parts << QString(way->iban).remove(QLatin1Char(' ')) << way->comment;
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n')).toUpper();
}

void Put(SqlDatabase& db, std::int64_t rowId, const TCustomerAddress& address) {
    static const QStringList columns{QStringLiteral("rowid"),      QStringLiteral("ID"),
                                     QStringLiteral("DISPLAYTXT"), QStringLiteral("ADDRGRP"),
                                     QStringLiteral("ORT"),        QStringLiteral("CHANGED"),
                                     QStringLiteral("SUCHTEXT")};
    // rowid is bound as the first column, so the list row shares the ADDRESS row's id and replaces
    // any earlier row with it. Binds are 1-based in column order.
    db.prepare(db.ReplaceRowSql(kTable, columns))
        .bind(1, rowId)
        .bind(2, address.id)
        .bind(3, address.displaytxt)
        .bind(4, address.addrgrp)
        .bind(5, Town(address))
        .bind(6, address.ch)
        .bind(7, SearchText(address))
        .exec();
}

int Synchronize(SqlDatabase& db) {
    SqlTransaction transaction(db);
    // NullSafeUnequal makes a NULL against a value count as a difference, so such rows are treated
    // as stale.
    const QString differs = db.NullSafeUnequal();
    // First drops rows whose ADDRESS row is gone or now holds another ID. Rows dropped for a
    // changed ID then show up below as missing and are rebuilt.
    db.exec(QStringLiteral("DELETE FROM ADDRESSLISTE WHERE rowid NOT IN (SELECT rowid FROM "
                           "ADDRESS) OR rowid IN (SELECT l.rowid FROM ADDRESSLISTE l JOIN "
                           "ADDRESS a ON a.rowid = l.rowid WHERE l.ID %1 a.ID)")
                .arg(differs));
    std::vector<std::int64_t> staleRows;
    // Stale means missing, or CHANGED, DISPLAYTXT or ADDRGRP differing. The row ids are gathered
    // in full before any row is written, so Put never runs while this select is still stepping.
    auto stale = db.prepare(
        QStringLiteral(
            "SELECT a.rowid FROM ADDRESS a LEFT JOIN ADDRESSLISTE l ON l.rowid = a.rowid "
            "WHERE l.rowid IS NULL OR l.CHANGED %1 a.CHANGED OR "
            "l.DISPLAYTXT %1 a.DISPLAYTXT OR l.ADDRGRP %1 a.ADDRGRP")
            .arg(differs));
    while (stale.step()) staleRows.push_back(stale.columnInt64(0));
    auto row = db.prepare(QStringLiteral(
        "SELECT XMLDATA, ID, DISPLAYTXT, ADDRGRP, CHANGED FROM ADDRESS WHERE rowid = ?"));
    TCustomerAddress address;
    for (const std::int64_t rowId : staleRows) {
        row.bind(1, rowId);
        if (row.step()) {
            // The column values override whatever the XML holds for id, display text, group and
            // change time, so the list mirrors the columns the stale test compares.
            address.LoadFromString(row.columnText(0));
            address.id = row.columnText(1);
            address.displaytxt = row.columnText(2);
            address.addrgrp = row.columnText(3);
            address.ch = row.columnDouble(4);
            Put(db, rowId, address);
        }
        // reset lets the one prepared statement be bound again for the next row id. A row deleted
        // in the meantime yields no step, and nothing is put for it.
        row.reset();
    }
    // The count is the number of stale ids found, taken before commit.
    const int written = static_cast<int>(staleRows.size());
    transaction.commit();
    return written;
}

QString SearchCondition(const SqlDatabase& db, const QString& text, QVariantList& values) {
    QStringList conditions;
    // Splits at blanks with empty parts skipped: "  mueller berlin" gives MUELLER and BERLIN, two
    // tests joined by AND. Values are appended to `values` in test order, after any already there.
    for (const QString& word : text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        conditions << db.ContainsTest(QStringLiteral("SUCHTEXT"));
        values << word;
    }
    // An input without words gives an empty string and adds no values.
    return conditions.join(QStringLiteral(" AND "));
}

}  // namespace kwm::addresslist
