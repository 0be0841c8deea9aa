#include "core/DatabaseTable.h"

#include <QRegularExpression>
#include <stdexcept>
#include <thread>

#include "core/Protocol.h"
#include "core/SqliteDatabase.h"

namespace kwm {

namespace {

// Declared SQLite types name the designed kind and give SQLite's affinity.
QString declaredType(const TFieldDef& field) {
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

QString columnDefinition(const TFieldDef& field) {
    const QString name = QuoteIdentifier(field.Name);
    QString sql = name + QLatin1Char(' ') + declaredType(field);
    if (field.Required) sql += QStringLiteral(" NOT NULL");
    if (field.DataType == TFieldType::Text)
        sql += QStringLiteral(" CHECK(length(%1) <= %2)").arg(name).arg(field.Size);
    return sql;
}

// The value a row gets in a column it did not have before.
QString emptyValue(const TFieldDef& field) {
    if (!field.Required) return QStringLiteral("NULL");
    const bool text = field.DataType == TFieldType::Text || field.DataType == TFieldType::Memo;
    return text ? QStringLiteral("''") : QStringLiteral("0");
}

}  // namespace

int TFieldDefs::IndexOf(const QString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (fields_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    fields_.push_back({name, type, size, required});
}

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

SqliteDatabase& TDatabaseTable::Database() const {
    if (!database_) throw std::logic_error("table without database: " + TableName.toStdString());
    return *database_;
}

bool TDatabaseTable::Exists() const {
    auto query = Database().prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    query.bind(1, TableName);
    return query.step();
}

QString TDatabaseTable::createStatement(const QString& tableName) const {
    QStringList columns;
    for (int i = 0; i < FieldDefs.Count(); ++i) columns << columnDefinition(FieldDefs.at(i));
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(QuoteIdentifier(tableName), columns.join(QStringLiteral(", ")));
}

QString TDatabaseTable::SqlIndexName(const QString& indexName) const {
    return TableName + QLatin1Char('_') + indexName;
}

void TDatabaseTable::createIndexes() {
    for (const auto& index : IndexDefs) {
        QStringList fields;
        for (const QString& field : index.Fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            fields << QuoteIdentifier(field.trimmed());
        Database().exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(index.Unique ? QStringLiteral("UNIQUE ") : QString(),
                                 QuoteIdentifier(SqlIndexName(index.Name)),
                                 QuoteIdentifier(TableName), fields.join(QStringLiteral(", "))));
    }
}

void TDatabaseTable::CreateTable() {
    SqliteTransaction transaction(Database());
    Database().exec(createStatement(TableName));
    createIndexes();
    transaction.commit();
}

void TDatabaseTable::ReadFieldDefs() {
    FieldDefs.Clear();
    auto columns = Database().prepare(
        QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?1) ORDER BY cid"));
    columns.bind(1, TableName);
    while (columns.step()) {
        const TFieldDef field = fieldFromDeclaration(columns.columnText(0), columns.columnText(1),
                                                     columns.columnInt64(2) != 0);
        FieldDefs.Add(field.Name, field.DataType, field.Size, field.Required);
    }
    IndexDefs.clear();
    auto indexes = Database().prepare(QStringLiteral(
        "SELECT l.name, l.\"unique\", (SELECT group_concat(c.name, ';') FROM (SELECT name FROM "
        "pragma_index_info(l.name) ORDER BY seqno) AS c) FROM pragma_index_list(?1) AS l "
        "WHERE l.origin = 'c' ORDER BY l.name"));
    indexes.bind(1, TableName);
    const QString prefix = TableName + QLatin1Char('_');
    while (indexes.step()) {
        QString name = indexes.columnText(0);
        if (name.startsWith(prefix, Qt::CaseInsensitive)) name = name.mid(prefix.size());
        IndexDefs.push_back({name, indexes.columnText(2), indexes.columnInt64(1) != 0});
    }
}

void TDatabaseTable::AlterTable() {
    const QStringList stored = [this] {
        TDatabaseTable probe;
        probe.TableName = TableName;
        probe.SetDatabase(&Database());
        probe.ReadFieldDefs();
        return probe.FieldDefs.Names();
    }();
    QStringList targets{QStringLiteral("rowid")}, sources{QStringLiteral("rowid")};
    for (int i = 0; i < FieldDefs.Count(); ++i) {
        const TFieldDef& field = FieldDefs.at(i);
        targets << QuoteIdentifier(field.Name);
        const bool kept = stored.contains(field.Name, Qt::CaseInsensitive);
        sources << (kept ? QuoteIdentifier(field.Name) : emptyValue(field));
    }
    const QString rebuilt = TableName + QStringLiteral("_kwm_rebuild");
    SqliteTransaction transaction(Database());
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

void TDatabaseTable::Open() {
    auto probe = Database().prepare(
        QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(QuoteIdentifier(TableName)));
    probe.step();
    active_ = true;
}

void TDatabaseTable::Refresh() { emit refreshed(); }

void TDatabaseTable::DisableControls() {
    if (disabledCount_++ == 0) emit controlsDisabled();
}

void TDatabaseTable::EnableControls() {
    if (disabledCount_ == 0) return;
    if (--disabledCount_ == 0) emit controlsEnabled();
}

QString TDatabaseTable::TableFileName() const {
    const QString file = database_ ? database_->fileName() : QString();
    return file + QLatin1Char(':') + TableName;
}

void OpenTableWithRetries(TDatabaseTable& table, const std::function<void()>& prepare) {
    constexpr int lastAttempt = 10;
    for (int attempt = 1;;) {
        try {
            prepare();
            table.Open();
            return;
        } catch (const SqliteError& error) {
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
