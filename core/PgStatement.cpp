/*
 * Runs statements on a PostgreSQL server with libpq and reads their results through the
 * SqlStatementEngine interface. RunOnServer sends the text with parameters as text strings, after
 * EnsureConnected has reconnected if needed, and turns any failure into PgError. PgStatement
 * collects bound values in a vector, runs the whole statement at its first step and then walks the
 * rows of the result it keeps. Column values are read from the server's text form, guided by the
 * column's type number.
 */
#include "core/PgStatement.h"

#include <libpq-fe.h>

#include <cstdlib>

#include "core/PgDatabase.h"

namespace kwm {

namespace {

// PostgreSQL's type numbers of the values read as integers and floating values.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701,
              kNumeric = 1700;

}  // namespace

void PgResultFree::operator()(pg_result* result) const noexcept { PQclear(result); }

PgResult RunOnServer(const PgDatabase& db, const QByteArray& sql,
                     const std::vector<std::optional<QByteArray>>& parameters) {
    // Reconnecting here, before the call, covers every statement and makes a pinned session fail
    // before anything is sent.
    db.EnsureConnected();
    std::vector<const char*> values;
    for (const auto& parameter : parameters)
        values.push_back(parameter ? parameter->constData() : nullptr);
    // Parameter types are left to the server to infer, and results come back in text format.
    PgResult result(PQexecParams(db.handle(), sql.constData(), static_cast<int>(values.size()),
                                 nullptr, values.data(), nullptr, nullptr, 0));
    // A null result, which libpq returns when memory runs out, counts as a fatal error, and its
    // message then comes from the connection.
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) return result;
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    const bool lost = PQstatus(db.handle()) == CONNECTION_BAD;
    const QString message = QString::fromUtf8(result ? PQresultErrorMessage(result.get())
                                                     : PQerrorMessage(db.handle()));
    throw PgError(state ? QString::fromLatin1(state) : QString(), message, lost);
}

namespace {

class PgStatement : public SqlStatementEngine {
public:
    // Translated once here, so each later run sends the same text.
    PgStatement(const PgDatabase& db, const QString& sql)
        : db_(db), sql_(PgDatabase::Translate(sql)) {}

    void bindText(int index, const QString& text) override { set(index, text.toUtf8()); }
    // 17 significant digits let the server read back the same double.
    void bindDouble(int index, double value) override {
        set(index, QByteArray::number(value, 'g', 17));
    }
    void bindInt64(int index, std::int64_t value) override {
        set(index, QByteArray::number(static_cast<qlonglong>(value)));
    }
    void bindNull(int index) override {
        // Parameter indexes start at 1; binding index 3 first makes the vector three long, and
        // unbound gaps stay empty and are sent as NULL.
        if (index > static_cast<int>(parameters_.size())) parameters_.resize(index);
        parameters_[index - 1].reset();
    }
    // Only the first step runs the statement; later steps move through the rows kept in result_,
    // and a statement without rows returns false at once.
    bool step() override {
        if (!result_) {
            result_ = RunOnServer(db_, sql_, parameters_);
            row_ = -1;
            const char* changed = PQcmdTuples(result_.get());
            // PQcmdTuples is empty for commands without a row count, which then counts as 0
            // changes.
            changes_ = changed && *changed ? std::atoi(changed) : 0;
        }
        return ++row_ < PQntuples(result_.get());
    }
    int changes() const override { return changes_; }
    void reset() noexcept override {
        result_.reset();
        // Bindings are dropped too, so the next run must bind every parameter again.
        parameters_.clear();
        row_ = -1;
    }
    int columnCount() const override { return result_ ? PQnfields(result_.get()) : 0; }
    QString columnName(int column) const override {
        return QString::fromUtf8(PQfname(result_.get(), column));
    }
    bool isNull(int column) const override { return PQgetisnull(result_.get(), row_, column) != 0; }
    QString columnText(int column) const override {
        if (isNull(column)) return {};
        return QString::fromUtf8(PQgetvalue(result_.get(), row_, column),
                                 PQgetlength(result_.get(), row_, column));
    }
    double columnDouble(int column) const override {
        return isNull(column) ? 0.0 : std::strtod(PQgetvalue(result_.get(), row_, column), nullptr);
    }
    std::int64_t columnInt64(int column) const override {
        if (isNull(column)) return 0;
        const char* text = PQgetvalue(result_.get(), row_, column);
        // Booleans arrive as "t" or "f" and floating values are truncated, so "2.9" gives 2;
        // numeric counts as floating.
        if (PQftype(result_.get(), column) == kBool) return *text == 't' ? 1 : 0;
        if (isFloating(column)) return static_cast<std::int64_t>(std::strtod(text, nullptr));
        return std::strtoll(text, nullptr, 10);
    }
    QVariant columnValue(int column) const override {
        if (isNull(column)) return {};
        switch (PQftype(result_.get(), column)) {
            case kBool:
            case kInt2:
            case kInt4:
            case kInt8:
                return QVariant::fromValue<qlonglong>(columnInt64(column));
            case kFloat4:
            case kFloat8:
            case kNumeric:
                return columnDouble(column);
            default:
                return columnText(column);
        }
    }

private:
    void set(int index, QByteArray value) {
        if (index > static_cast<int>(parameters_.size())) parameters_.resize(index);
        parameters_[index - 1] = std::move(value);
    }
    bool isFloating(int column) const {
        const Oid type = PQftype(result_.get(), column);
        return type == kFloat4 || type == kFloat8 || type == kNumeric;
    }

    const PgDatabase& db_;
    QByteArray sql_;
    std::vector<std::optional<QByteArray>> parameters_;
    PgResult result_;
    int row_ = -1;
    int changes_ = 0;
};

}  // namespace

std::unique_ptr<SqlStatementEngine> MakePgStatement(const PgDatabase& db, const QString& sql) {
    return std::make_unique<PgStatement>(db, sql);
}

}  // namespace kwm
