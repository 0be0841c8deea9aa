/*
 * Translates field definitions into table definitions for SQLite and PostgreSQL, and reads
 * SQLite's declared types back into field definitions. Creating, altering and indexing a table
 * each run inside one transaction. PostgreSQL tables are altered in place, while SQLite tables are
 * rebuilt by copying. TDatabaseTable also counts nested DisableControls calls, and
 * OpenTableWithRetries repeats opening while the engine reports busy.
 */
#include "core/DatabaseTable.h"

#include <QRegularExpression>
#include <stdexcept>
#include <thread>

#include "core/Protocol.h"
#include "core/SqlDatabase.h"

namespace kwm {

namespace {

// Declared SQLite types name the designed kind and give SQLite's affinity.
QString sqliteType(const TFieldDef& field) {
    // Follows SQLite's affinity rules. "DATE REAL" contains REAL and so gets REAL affinity,
    // "BOOLEAN INTEGER" contains INT and gets INTEGER, and VARCHAR contains CHAR and gets TEXT;
    // the first word keeps the kind readable for fieldFromDeclaration.
    switch (field.DataType) {
        case TFieldType::Text:
            return QStringLiteral("VARCHAR(%1)").arg(field.Size);
        case TFieldType::Date:
            return QStringLiteral("DATE REAL");
        case TFieldType::DateTime:
            return QStringLiteral("DATETIME REAL");
        case TFieldType::Float:
            return QStringLiteral("FLOAT");
        case TFieldType::Boolean:
            return QStringLiteral("BOOLEAN INTEGER");
        case TFieldType::Integer:
            return QStringLiteral("INTEGER");
        case TFieldType::Memo:
            return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

// The type is trimmed and upper-cased, so " varchar(40) " reads as Text of size 40. The exact
// two-word types are tested before the INT and REAL substrings; in the other order, Boolean would
// read as Integer and Date as Float. Unknown types become Memo with size 0.
TFieldDef fieldFromDeclaration(const QString& name, const QString& declared, bool required) {
    static const QRegularExpression varchar(QStringLiteral(R"(^VARCHAR\s*\((\d+)\)$)"));
    const QString type = declared.trimmed().toUpper();
    TFieldDef field{name, TFieldType::Memo, 0, required};
    if (const auto match = varchar.match(type); match.hasMatch()) {
        field.DataType = TFieldType::Text;
        field.Size = match.captured(1).toInt();
    } else if (type == QLatin1String("DATE REAL")) {
        field.DataType = TFieldType::Date;
    } else if (type == QLatin1String("DATETIME REAL")) {
        field.DataType = TFieldType::DateTime;
    } else if (type == QLatin1String("BOOLEAN INTEGER")) {
        field.DataType = TFieldType::Boolean;
    } else if (type.contains(QLatin1String("INT"))) {
        field.DataType = TFieldType::Integer;
    } else if (type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("REAL")) ||
               type.contains(QLatin1String("DOUB"))) {
        field.DataType = TFieldType::Float;
    }
    return field;
}

// PostgreSQL keeps the designed kind of dates and flags in domains of the
// database (which the connection creates), so that reading the table's
// definition back tells a date from a floating value.
QString postgresType(const TFieldDef& field) {
    switch (field.DataType) {
        case TFieldType::Text:
            return QStringLiteral("VARCHAR(%1)").arg(field.Size);
        case TFieldType::Date:
            return QStringLiteral("KWM_DATE");
        case TFieldType::DateTime:
            return QStringLiteral("KWM_DATETIME");
        case TFieldType::Float:
            return QStringLiteral("DOUBLE PRECISION");
        case TFieldType::Boolean:
            return QStringLiteral("KWM_BOOLEAN");
        case TFieldType::Integer:
            return QStringLiteral("BIGINT");
        case TFieldType::Memo:
            return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

// SQLite does not enforce a VARCHAR length, so text columns get a CHECK. A required Text of size
// 10 becomes: name VARCHAR(10) NOT NULL CHECK(length(name) <= 10).
QString columnDefinition(const TFieldDef& field, SqlEngine engine) {
    const QString name = QuoteIdentifier(field.Name);
    if (engine == SqlEngine::PostgreSQL)
        return name + QLatin1Char(' ') + postgresType(field) +
               (field.Required ? QStringLiteral(" NOT NULL") : QString());
    QString sql = name + QLatin1Char(' ') + sqliteType(field);
    if (field.Required) sql += QStringLiteral(" NOT NULL");
    if (field.DataType == TFieldType::Text)
        sql += QStringLiteral(" CHECK(length(%1) <= %2)").arg(name).arg(field.Size);
    return sql;
}

// The value a row gets in a column it did not have before.
QString emptyValue(const TFieldDef& field) {
    // Used both as the DEFAULT for a column added in place and as the copied value when a table is
    // rebuilt; optional fields get NULL.
    if (!field.Required) return QStringLiteral("NULL");
    const bool text = field.DataType == TFieldType::Text || field.DataType == TFieldType::Memo;
    return text ? QStringLiteral("''") : QStringLiteral("0");
}

}  // namespace

// Names are compared case-insensitively; -1 when the name is absent.
int TFieldDefs::IndexOf(const QString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (fields_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    fields_.push_back({name, type, size, required});
}

// The insert position refers to the shortened list; moving from 0 to 2 turns [A,B,C] into [B,C,A].
void TFieldDefs::MoveFieldDef(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count())
        throw std::out_of_range("MoveFieldDef");
    TFieldDef field = fields_[from];
    fields_.erase(fields_.begin() + from);
    fields_.insert(fields_.begin() + to, std::move(field));
}

QStringList TFieldDefs::Names() const {
    QStringList names;
    for (const auto& field : fields_) names << field.Name;
    return names;
}

// Throws once CloseTables has detached the table.
SqlDatabase& TDatabaseTable::Database() const {
    if (!database_) throw std::logic_error("table without database: " + TableName.toStdString());
    return *database_;
}

bool TDatabaseTable::Exists() const { return Database().TableExists(TableName); }

// Takes the name as a parameter so that rebuildTable can create the new layout under a temporary
// name.
QString TDatabaseTable::createStatement(const QString& tableName) const {
    const SqlEngine engine = Database().Engine();
    // SQLite numbers every row itself; PostgreSQL gets the same row id as a column.
    QStringList columns;
    if (engine == SqlEngine::PostgreSQL)
        columns << QStringLiteral("rowid BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    for (int i = 0; i < FieldDefs.Count(); ++i)
        columns << columnDefinition(FieldDefs.at(i), engine);
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(QuoteIdentifier(tableName), columns.join(QStringLiteral(", ")));
}

// Table KUNDE with index NAME gives KUNDE_NAME; ReadFieldDefs strips this prefix again.
QString TDatabaseTable::SqlIndexName(const QString& indexName) const {
    return TableName + QLatin1Char('_') + indexName;
}

// Fields are separated by ';', trimmed, and empty entries are skipped. `condition` goes between
// INDEX and the name, for example "IF NOT EXISTS ".
void TDatabaseTable::createIndexes(const QString& condition) {
    for (const auto& index : IndexDefs) {
        QStringList fields;
        for (const QString& field : index.Fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            fields << QuoteIdentifier(field.trimmed());
        Database().exec(QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
                            .arg(index.Unique ? QStringLiteral("UNIQUE ") : QString(), condition,
                                 QuoteIdentifier(SqlIndexName(index.Name)),
                                 QuoteIdentifier(TableName), fields.join(QStringLiteral(", "))));
    }
}

// Commit is reached only when the table and every index were created.
void TDatabaseTable::CreateTable() {
    SqlTransaction transaction(Database());
    Database().exec(createStatement(TableName));
    createIndexes();
    transaction.commit();
}

// An index name that starts with "TABLE_" loses that prefix, compared case-insensitively.
void TDatabaseTable::ReadFieldDefs() {
    FieldDefs.Clear();
    for (const SqlStoredColumn& column : Database().StoredColumns(TableName)) {
        const TFieldDef field =
            fieldFromDeclaration(column.name, column.declaredType, column.notNull);
        FieldDefs.Add(field.Name, field.DataType, field.Size, field.Required);
    }
    IndexDefs.clear();
    const QString prefix = TableName + QLatin1Char('_');
    for (const SqlStoredIndex& index : Database().StoredIndexes(TableName)) {
        QString name = index.name;
        if (name.startsWith(prefix, Qt::CaseInsensitive)) name = name.mid(prefix.size());
        IndexDefs.push_back({name, index.fields, index.unique});
    }
}

QStringList TDatabaseTable::storedFieldNames() const {
    QStringList names;
    for (const SqlStoredColumn& column : Database().StoredColumns(TableName)) names << column.name;
    return names;
}

void TDatabaseTable::AlterTable() {
    if (Database().Engine() == SqlEngine::PostgreSQL)
        addMissingColumns();
    else
        rebuildTable();
}

// PostgreSQL changes a table in place: new columns and indexes are added,
// existing ones keep their rows, their row ids and their identity sequence.
void TDatabaseTable::addMissingColumns() {
    const QStringList stored = storedFieldNames();
    SqlTransaction transaction(Database());
    for (int i = 0; i < FieldDefs.Count(); ++i) {
        const TFieldDef& field = FieldDefs.at(i);
        if (stored.contains(field.Name, Qt::CaseInsensitive)) continue;
        Database().exec(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2%3")
                .arg(QuoteIdentifier(TableName), columnDefinition(field, SqlEngine::PostgreSQL),
                     field.Required ? QStringLiteral(" DEFAULT ") + emptyValue(field) : QString()));
    }
    createIndexes(QStringLiteral("IF NOT EXISTS "));
    transaction.commit();
}

// SQLite cannot change a column in place: the table is rebuilt in the new
// layout, keeping every row and its row id.
void TDatabaseTable::rebuildTable() {
    // rowid is copied explicitly, so every row keeps its id. Stored columns no longer defined are
    // dropped, and new ones get emptyValue. With stored [A] and defined [A, B required Integer],
    // the copy is INSERT (rowid, A, B) SELECT rowid, A, 0. The old indexes go with the dropped
    // table and are created again.
    const QStringList stored = storedFieldNames();
    QStringList targets{QStringLiteral("rowid")}, sources{QStringLiteral("rowid")};
    for (int i = 0; i < FieldDefs.Count(); ++i) {
        const TFieldDef& field = FieldDefs.at(i);
        targets << QuoteIdentifier(field.Name);
        const bool kept = stored.contains(field.Name, Qt::CaseInsensitive);
        sources << (kept ? QuoteIdentifier(field.Name) : emptyValue(field));
    }
    const QString rebuilt = TableName + QStringLiteral("_kwm_rebuild");
    SqlTransaction transaction(Database());
    Database().exec(createStatement(rebuilt));
    Database().exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                        .arg(QuoteIdentifier(rebuilt), targets.join(QStringLiteral(", ")),
                             sources.join(QStringLiteral(", ")), QuoteIdentifier(TableName)));
    Database().exec(QStringLiteral("DROP TABLE %1").arg(QuoteIdentifier(TableName)));
    Database().exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                        .arg(QuoteIdentifier(rebuilt), QuoteIdentifier(TableName)));
    createIndexes();
    transaction.commit();
}

// Stepping the probe touches the table, so an engine error surfaces here, inside
// OpenTableWithRetries' busy handling; active_ is set only after it succeeds.
void TDatabaseTable::Open() {
    auto probe = Database().prepare(
        QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(QuoteIdentifier(TableName)));
    probe.step();
    active_ = true;
}

void TDatabaseTable::Refresh() { emit refreshed(); }

// Nested calls signal only on the first disable. EnableControls ignores unmatched calls, so two
// disables and two enables give one controlsDisabled and one controlsEnabled.
void TDatabaseTable::DisableControls() {
    if (disabledCount_++ == 0) emit controlsDisabled();
}

void TDatabaseTable::EnableControls() {
    if (disabledCount_ == 0) return;
    if (--disabledCount_ == 0) emit controlsEnabled();
}

// Without a database the result is ":" followed by the table name.
QString TDatabaseTable::TableFileName() const {
    const QString file = database_ ? database_->fileName() : QString();
    return file + QLatin1Char(':') + TableName;
}

// Errors other than busy propagate at once. A busy error waits 50 ms and retries, and the counter
// is raised before the check, so prepare and Open run nine times before the error, logged as
// attempt 10, is rethrown.
void OpenTableWithRetries(TDatabaseTable& table, const std::function<void()>& prepare) {
    constexpr int lastAttempt = 10;
    for (int attempt = 1;;) {
        try {
            prepare();
            table.Open();
            return;
        } catch (const SqlError& error) {
            if (!error.busy()) throw;
            if (++attempt >= lastAttempt) {
                Protocol(plError,
                         table.TableFileName() + QStringLiteral(" OpenTables Versuch ") +
                             QString::number(attempt),
                         error);
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

}  // namespace kwm
