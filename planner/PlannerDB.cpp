/*
 * Defines, upgrades and writes the planner's three tables through the database wrapper.
 * CreateTables adds the tables in a fixed order, and AssignTableName relies on that order by
 * position. DefineTable picks a layout by table name, and AlterTables compares that layout with
 * the stored columns. Both inserts compute the new record number in SQL inside their transaction
 * and then read it back by rowid. The resource helpers only search a list that was already read.
 */
#include "planner/PlannerDB.h"

#include "core/Protocol.h"
#include "core/Translate.h"
#include "planner/PlannerEvent.h"
#include "planner/PlannerEventRow.h"

namespace kwm {

namespace {

// These names and their order fix what Tables[0], Tables[1] and Tables[2] are for AssignTableName.
const QString kEvents = QStringLiteral("001PLANNEREVENTS");
const QString kTasks = QStringLiteral("002PLANNERTASKS");
const QString kResources = QStringLiteral("003PLANNERRESOURCES");
constexpr int kResourceNameSize = 50;

// The columns come from the same list that BindEvent binds from, so the table definition and the
// insert cannot disagree on names or order.
void defineEvents(TDatabaseTable& table) {
    for (const auto& column : plannerrow::EventColumns())
        table.FieldDefs.Add(QString::fromLatin1(column.name), column.type, column.size,
                            column.required);
    table.IndexDefs.push_back({QStringLiteral("00101INDEX"), QStringLiteral("RecordID"), true});
}

void defineTasks(TDatabaseTable& table) {
    using enum TFieldType;
    TFieldDefs& f = table.FieldDefs;
    f.Add(QStringLiteral("RecordID"), Integer, 0, true);
    f.Add(QStringLiteral("ResourceID"), Integer);
    f.Add(QStringLiteral("DueDate"), DateTime);
    f.Add(QStringLiteral("Description"), Text, 255);
    f.Add(QStringLiteral("Complete"), Boolean);
    f.Add(QStringLiteral("CreatedOn"), DateTime);
    f.Add(QStringLiteral("CompletedOn"), DateTime);
    f.Add(QStringLiteral("Priority"), Integer);
    f.Add(QStringLiteral("Category"), Integer);
    f.Add(QStringLiteral("VorgangTyp"), Integer);
    f.Add(QStringLiteral("VorgangReferenz"), Text, 100);
    f.Add(QStringLiteral("VorgangMandant"), Text, 50);
    f.Add(QStringLiteral("SyncReferenz"), Text, 100);
    f.Add(QStringLiteral("SyncChangedLocal"), DateTime);
    f.Add(QStringLiteral("SyncChangedRemote"), DateTime);
    f.Add(QStringLiteral("SyncAtLast"), DateTime);
    f.Add(QStringLiteral("XMLDATA"), Memo);
    table.IndexDefs.push_back({QStringLiteral("00201INDEX"), QStringLiteral("RecordID"), true});
}

void defineResources(TDatabaseTable& table) {
    table.FieldDefs.Add(QStringLiteral("RecordID"), TFieldType::Integer, 0, true);
    table.FieldDefs.Add(QStringLiteral("ResourceName"), TFieldType::Text, kResourceNameSize);
    table.IndexDefs.push_back({QStringLiteral("00301INDEX"), QStringLiteral("RecordID"), true});
}

// The number the next row of `table` gets, inside the writing transaction.
QString nextRecordId(const QString& table) {
    // The number is a subselect inside the INSERT, so the maximum is read in the writing
    // transaction. For an empty table, coalesce gives 0 and the first row gets 1. For rows 1, 2
    // and 7 the next row gets 8, and gaps are never refilled.
    return QStringLiteral("(SELECT coalesce(max(RecordID), 0) + 1 FROM %1)")
        .arg(QuoteIdentifier(table));
}

}  // namespace

// This is a linear search in list order, and the first resource with that number wins.
QString ResourceDisplayName(const TPlannerResources& resources, int recordId) {
    for (const TPlannerResource& resource : resources)
        if (resource.RecordID == recordId) return resource.ResourceName;
    return Tr("Unbekannte Ressource");
}

// Both sides are trimmed and compared ignoring case, so " admin " matches "Admin". The first match
// in list order wins, and 0 can mean "none" because record numbers start at 1.
int ResourceOfUser(const TPlannerResources& resources, const QString& userName) {
    for (const TPlannerResource& resource : resources)
        if (resource.ResourceName.trimmed().compare(userName.trimmed(), Qt::CaseInsensitive) == 0)
            return resource.RecordID;
    return 0;
}

TPlannerDB::TPlannerDB(ErrorHandler onError) : TDatabaseWrapper(std::move(onError)) {
    CreateTables();
}

void TPlannerDB::CreateTables() {
    // The order matters: AssignTableName indexes Tables by position 0 to 2.
    for (const QString& name : {kEvents, kTasks, kResources}) {
        Tables.push_back(std::make_unique<TDatabaseTable>());
        Tables.back()->TableName = name;
    }
}

void TPlannerDB::AssignTableName() {
    Tables[0]->IndexName = QStringLiteral("00101INDEX");
    Tables[1]->IndexName = QStringLiteral("00201INDEX");
    Tables[2]->IndexName = QStringLiteral("00301INDEX");
}

void TPlannerDB::DefineTable(TDatabaseTable& table) {
    // The name is matched ignoring case, and any name other than the events or tasks table gets
    // the resource layout.
    if (table.TableName.compare(kEvents, Qt::CaseInsensitive) == 0)
        defineEvents(table);
    else if (table.TableName.compare(kTasks, Qt::CaseInsensitive) == 0)
        defineTasks(table);
    else
        defineResources(table);
}

void TPlannerDB::AlterTables() {
    for (auto& table : Tables) {
        table->ReadFieldDefs();
        // The stored names are kept before the reset, because DefineTable appends to FieldDefs and
        // IndexDefs and would otherwise duplicate the read definitions.
        const QStringList stored = table->FieldDefs.Names();
        table->FieldDefs.Clear();
        table->IndexDefs.clear();
        DefineTable(*table);
        bool missing = false;
        for (const QString& name : table->FieldDefs.Names())
            missing = missing || IndexOfName(stored, name) < 0;
        if (missing) table->AlterTable();
    }
}

bool TPlannerDB::SaveEvent(TPlannerEvent& event) {
    try {
        if (!Opened) throw std::logic_error("TPlannerDB.SaveEvent: not open");
        QStringList names, values;
        for (const auto& column : plannerrow::EventColumns()) {
            names << QuoteIdentifier(QString::fromLatin1(column.name));
            // Placeholders take their number from the count before appending, so column i gets ?i
            // (?0, ?1, ...), matching BindEvent, which binds column i to parameter i.
            values << QStringLiteral("?%1").arg(values.size());
        }
        // RecordID is never bound: its ?0 is replaced by the computed next number.
        values[0] = nextRecordId(kEvents);
        SqlTransaction transaction(*Database);
        auto insert =
            Database->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(QuoteIdentifier(kEvents), names.join(QStringLiteral(", ")),
                                       values.join(QStringLiteral(", "))));
        plannerrow::BindEvent(insert, event);
        insert.exec();
        // lastInsertRowId is SQLite's rowid, not RecordID, so the RecordID the subselect produced
        // is read back through it.
        auto number = Database->prepare(QStringLiteral("SELECT RecordID FROM %1 WHERE rowid = ?1")
                                            .arg(QuoteIdentifier(kEvents)));
        number.bind(1, Database->lastInsertRowId());
        number.step();
        event.RecordID = static_cast<int>(number.columnInt64(0));
        transaction.commit();
        RefreshTables();
        return true;
    } catch (const std::exception& error) {
        // Every std::exception lands here, including the logic_error for a closed database, so
        // callers only ever see false.
        Protocol(plError,
                 QStringLiteral("TVpManager.EventSave\n") + event.Description + QLatin1Char('\n') +
                     Tr("Datensatz wurde nicht geschrieben."),
                 error);
        return false;
    }
}

TPlannerResources TPlannerDB::Resources() {
    TPlannerResources resources;
    // A closed database gives an empty list without any report.
    if (!Opened) return resources;
    try {
        auto rows = Database->prepare(
            QStringLiteral("SELECT RecordID, ResourceName FROM %1 ORDER BY ResourceName, RecordID")
                .arg(QuoteIdentifier(kResources)));
        while (rows.step())
            resources.push_back({static_cast<int>(rows.columnInt64(0)), rows.columnText(1)});
    } catch (const SqlError& error) {
        ReportError(error, QStringLiteral("Resources"));
        // Rows read before the error are dropped, so a caller never gets a partial list.
        resources.clear();
    }
    return resources;
}

int TPlannerDB::AddResource(const QString& name) {
    // Unlike SaveEvent, failures propagate to the caller instead of being logged here.
    if (!Opened) throw std::logic_error("TPlannerDB.AddResource: not open");
    SqlTransaction transaction(*Database);
    auto insert =
        Database->prepare(QStringLiteral("INSERT INTO %1 (RecordID, ResourceName) VALUES (%2, ?1)")
                              .arg(QuoteIdentifier(kResources), nextRecordId(kResources)));
    // The name is cut to the 50-character column, so a 60-character name is stored as its first
    // 50.
    insert.bind(1, CutToColumn(name, kResourceNameSize)).exec();
    auto number = Database->prepare(QStringLiteral("SELECT RecordID FROM %1 WHERE rowid = ?1")
                                        .arg(QuoteIdentifier(kResources)));
    number.bind(1, Database->lastInsertRowId());
    number.step();
    const int recordId = static_cast<int>(number.columnInt64(0));
    transaction.commit();
    return recordId;
}

}  // namespace kwm
