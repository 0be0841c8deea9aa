/*
 * Defines and reads the shared ADDRESS table. The constructor registers it as the first table,
 * DefineTable describes its columns and the ID index, LoadAddress fills a TCustomerAddress from
 * one row, and SelectionList and IdentifierList run a prefix and group selection through
 * runSelection. The statement comes from AddressSelectionSql, whose numbered parameters
 * runSelection binds only for the conditions present.
 */
#include "address/DBAdress.h"

#include "address/CustomerAddress.h"

namespace kwm {

namespace {

const QString kTable = QStringLiteral("ADDRESS");

}  // namespace

QString AddressSelectionSql(const QString& columns, const QString& prefix, const QString& group) {
    QStringList conditions;
    // The substr test compares the first length(prefix) characters exactly: prefix "K1" matches K1
    // and K10 but not k10. The repeated ?1 is one parameter, bound once.
    if (!prefix.isEmpty()) conditions << QStringLiteral("(substr(ID, 1, length(?1)) = ?1)");
    if (!group.isEmpty()) conditions << QStringLiteral("(ADDRGRP = ?2)");
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + kTable;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

TDBAdress::TDBAdress(ErrorHandler onError) : TDatabaseWrapper(std::move(onError)) {
    // In the base constructor this call reaches TDBAdress::CreateTables, so ADDRESS is
    // Tables.front() and derived classes add their tables after it.
    CreateTables();
}

void TDBAdress::CreateTables() {
    Tables.push_back(std::make_unique<TDatabaseTable>());
    Tables.back()->TableName = kTable;
}

void TDBAdress::AssignTableName() { Tables.front()->IndexName = QStringLiteral("ADDRESSID"); }

void TDBAdress::DefineTable(TDatabaseTable& table) {
    TFieldDefs& f = table.FieldDefs;
    f.Add(QStringLiteral("ID"), TFieldType::Text, 20, true);
    f.Add(QStringLiteral("DISPLAYTXT"), TFieldType::Text, 255, true);
    f.Add(QStringLiteral("ADDRGRP"), TFieldType::Text, 50, true);
    f.Add(QStringLiteral("CREATED"), TFieldType::DateTime, 0, true);
    f.Add(QStringLiteral("CREATEDBY"), TFieldType::Text, 20);
    f.Add(QStringLiteral("CHANGED"), TFieldType::DateTime, 0, true);
    f.Add(QStringLiteral("CHANGEDBY"), TFieldType::Text, 20);
    f.Add(QStringLiteral("IDFORWARD"), TFieldType::Text, 20, true);
    f.Add(QStringLiteral("WV"), TFieldType::DateTime);
    f.Add(QStringLiteral("WVTXT"), TFieldType::Text, 40);
    f.Add(QStringLiteral("WVUSER"), TFieldType::Text, 20);
    f.Add(QStringLiteral("XMLDATA"), TFieldType::Memo);
    f.Add(QStringLiteral("CHARACT"), TFieldType::Memo);
    table.IndexDefs.push_back({QStringLiteral("ADDRESSID"), QStringLiteral("ID"), true});
}

bool TDBAdress::LoadAddress(const QString& id, TCustomerAddress& address) {
    if (!Opened) return false;
    try {
        auto row = Database->prepare(QStringLiteral(
            "SELECT XMLDATA, ID, ADDRGRP, CREATED, CREATEDBY, CHANGED, CHANGEDBY, DISPLAYTXT, "
            "CHARACT, IDFORWARD, WV, WVTXT, WVUSER FROM ADDRESS WHERE ID = ?"));
        row.bind(1, id);
        if (!row.step()) return false;
        // The XML is loaded first and the columns are assigned over it, so where both hold a
        // value, such as id or displaytxt, the column wins.
        address.LoadFromString(row.columnText(0));
        address.id = row.columnText(1);
        address.addrgrp = row.columnText(2);
        address.cr = row.columnDouble(3);
        address.crby = row.columnText(4);
        address.ch = row.columnDouble(5);
        address.chby = row.columnText(6);
        address.displaytxt = row.columnText(7);
        // CHARACT holds kz, the same column writeRow stores it in.
        address.kz = row.columnText(8);
        address.idweiterl = row.columnText(9);
        address.wv = row.columnDouble(10);
        address.wvtxt = row.columnText(11);
        address.wvuser = row.columnText(12);
        return true;
    } catch (const SqlError& error) {
        ReportError(error, QStringLiteral("LoadAddress"));
        return false;
    }
}

template <class ReadRow>
int TDBAdress::runSelection(const QString& columns, const QString& prefix, const QString& group,
                            ReadRow readRow) {
    if (!Opened) return -1;
    // The trimmed values decide both the conditions and the bindings, so a prefix of spaces only
    // restricts nothing.
    const QString p = prefix.trimmed();
    const QString g = group.trimmed();
    try {
        auto query = Database->prepare(AddressSelectionSql(columns, p, g));
        if (!p.isEmpty()) query.bind(1, p);
        // With an empty prefix the statement has no ?1, so nothing is bound at 1; ?2 is bound only
        // when a group is given.
        if (!g.isEmpty()) query.bind(2, g);
        while (query.step()) readRow(query);
        return 0;
    } catch (const SqlError& error) {
        ReportError(error, QStringLiteral("Select"));
        return -1;
    }
}

int TDBAdress::SelectionList(const QString& prefix, const QString& group,
                             TDoubleStringListObjectList& target) {
    // Rows collect in a local list and move into target only on success, so a failed query leaves
    // target as it was; successful rows are appended after target's existing entries.
    TDoubleStringListObjectList rows;
    const int result =
        runSelection(QStringLiteral("ID, DISPLAYTXT"), prefix, group, [&](SqlStatement& row) {
            rows.Add(std::make_unique<TDoubleString>(
                TDoubleString{row.columnText(1), row.columnText(0)}));
        });
    if (result == 0)
        while (!rows.IsEmpty()) target.Add(rows.Extract(0));
    return result;
}

int TDBAdress::IdentifierList(const QString& prefix, const QString& group, QStringList& target) {
    QStringList rows;
    const int result = runSelection(QStringLiteral("ID"), prefix, group,
                                    [&](SqlStatement& row) { rows << row.columnText(0); });
    if (result == 0) target << rows;
    return result;
}

}  // namespace kwm
