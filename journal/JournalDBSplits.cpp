/*
 * Stores and reads the cost-carrier rows of invoices in table ERGJOURNALAUFTR. kSplitColumns fixes
 * one column order that splitValues, splitFromRow and columnList all follow, so every statement
 * binds or reads values by position. Rows given by value are found through rowIdOfSplit, while the
 * current-row methods work on splitCursor_, which SelectSplits filters to one invoice number. Each
 * write ends with SplitTable().Refresh(); AddSplit, DeleteSplit and the current-row writes first
 * move or refresh splitCursor_.
 */
#include "core/Protocol.h"
#include "journal/JournalDB.h"

namespace kwm {

namespace {

// The eleven columns of a cost-carrier row; their index is the position used by splitValues,
// splitFromRow and every bound placeholder, so all three must keep this order.
const char* const kSplitColumns[] = {"RGNR",
                                     "PROJEKTREF",
                                     "KATALOGARTIKELNR",
                                     "KATALOG",
                                     "BESCHREIBUNG",
                                     "ARTIKELGRUPPE",
                                     "AUFTRAGSREF",
                                     "AUFTRAGSPOSNRREF",
                                     "MENGE",
                                     "ME",
                                     "EP"};

// EP is bound as a double, and splitFromRow turns it back with Currency::fromDouble.
QVariantList splitValues(const TSplitbuchung& s) {
    return {s.rgnr,          s.projektref,  s.katalogartikelnr, s.katalog, s.beschreibung,
            s.artikelgruppe, s.auftragsref, s.auftragsposnrref, s.menge,   s.me,
            s.ep.toDouble()};
}

// A cost-carrier row from its values in the order of kSplitColumns.
template <typename ValueAt>
TSplitbuchung splitFromRow(ValueAt value) {
    TSplitbuchung split;
    split.rgnr = value(0).toString();
    split.projektref = value(1).toString();
    split.katalogartikelnr = value(2).toString();
    split.katalog = value(3).toString();
    split.beschreibung = value(4).toString();
    split.artikelgruppe = value(5).toString();
    split.auftragsref = value(6).toString();
    split.auftragsposnrref = value(7).toString();
    split.menge = value(8).toDouble();
    split.me = value(9).toString();
    split.ep = Currency::fromDouble(value(10).toDouble());
    return split;
}

// Every column followed by the suffix, joined by commas: an empty suffix gives "RGNR, PROJEKTREF,
// ...", and " = ?" gives the SET list "RGNR = ?, PROJEKTREF = ?, ...".
QString columnList(const QString& suffix) {
    QStringList parts;
    for (const char* column : kSplitColumns) parts << QString::fromLatin1(column) + suffix;
    return parts.join(QStringLiteral(", "));
}

}  // namespace

void TERechnungsjournalDB::SelectSplits(const QString& number) {
    try {
        // The trimmed number is kept so that SumSplits() without an argument sums the same rows;
        // an empty number removes the filter and shows every row.
        selectedSplits_ = number.trimmed();
        if (selectedSplits_.isEmpty())
            splitCursor_->SetFilter({});
        else
            splitCursor_->SetFilter({QStringLiteral("RGNR = ?"), {selectedSplits_}, {}, {}, {}});
        splitCursor_->First();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

void TERechnungsjournalDB::AddSplit(const TSplitbuchung& split) {
    try {
        auto insert =
            Database->prepare(QStringLiteral("INSERT INTO ERGJOURNALAUFTR (%1) VALUES (%2)")
                                  .arg(columnList({}), SqlPlaceholders(std::size(kSplitColumns))));
        const QVariantList values = splitValues(split);
        // Placeholders are 1-based, hence i + 1.
        for (int i = 0; i < values.size(); ++i) insert.bind(i + 1, values.at(i));
        insert.exec();
        // Puts the cursor on the row this insert created, identified by its rowid.
        splitCursor_->MoveSilently(Database->lastInsertRowId());
        SplitTable().Refresh();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

// The first stored row equal in every column to `split`; 0 when there is none.
std::int64_t TERechnungsjournalDB::rowIdOfSplit(const TSplitbuchung& split) {
    QStringList conditions;
    // Every column is compared and the comparisons are joined by AND, so only a row equal in all
    // eleven columns matches.
    for (const char* column : kSplitColumns)
        conditions << QString::fromLatin1(column) + QLatin1Char(' ') + Database->NullSafeEqual() +
                          QStringLiteral(" ?");
    auto query = Database->prepare(
        QStringLiteral("SELECT rowid FROM ERGJOURNALAUFTR WHERE %1 ORDER BY rowid LIMIT 1")
            .arg(conditions.join(QStringLiteral(" AND "))));
    const QVariantList values = splitValues(split);
    for (int i = 0; i < values.size(); ++i) query.bind(i + 1, values.at(i));
    // ORDER BY rowid LIMIT 1 picks the oldest of identical rows; 0 stands for no match.
    return query.step() ? query.columnInt64(0) : 0;
}

bool TERechnungsjournalDB::UpdateSplit(const TSplitbuchung& stored, const TSplitbuchung& changed) {
    try {
        const std::int64_t rowId = rowIdOfSplit(stored);
        // No equal row is left, such as when another user changed or deleted it: nothing is
        // written.
        if (rowId == 0) return false;
        auto update =
            Database->prepare(QStringLiteral("UPDATE ERGJOURNALAUFTR SET %1 WHERE rowid = ?")
                                  .arg(columnList(" = ?")));
        const QVariantList values = splitValues(changed);
        for (int i = 0; i < values.size(); ++i) update.bind(i + 1, values.at(i));
        // The rowid follows the eleven SET values, at placeholder 12.
        update.bind(static_cast<int>(values.size()) + 1, rowId).exec();
        SplitTable().Refresh();
        return true;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

bool TERechnungsjournalDB::DeleteSplit(const TSplitbuchung& stored) {
    try {
        const std::int64_t rowId = rowIdOfSplit(stored);
        if (rowId == 0) return false;
        Database->prepare(QStringLiteral("DELETE FROM ERGJOURNALAUFTR WHERE rowid = ?"))
            .bind(1, rowId)
            .exec();
        // The cursor may hold the deleted row, so it is read again.
        splitCursor_->Refresh();
        SplitTable().Refresh();
        return true;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

void TERechnungsjournalDB::UpdateCurrentSplit(const TSplitbuchung& split) {
    try {
        // Without a current row nothing is written.
        if (!splitCursor_->HasRow()) return;
        auto update =
            Database->prepare(QStringLiteral("UPDATE ERGJOURNALAUFTR SET %1 WHERE rowid = ?")
                                  .arg(columnList(" = ?")));
        const QVariantList values = splitValues(split);
        for (int i = 0; i < values.size(); ++i) update.bind(i + 1, values.at(i));
        update.bind(static_cast<int>(values.size()) + 1, splitCursor_->RowId()).exec();
        splitCursor_->MoveSilently(splitCursor_->RowId());
        SplitTable().Refresh();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

void TERechnungsjournalDB::DeleteCurrentSplit() {
    try {
        if (!splitCursor_->HasRow()) return;
        Database->prepare(QStringLiteral("DELETE FROM ERGJOURNALAUFTR WHERE rowid = ?"))
            .bind(1, splitCursor_->RowId())
            .exec();
        splitCursor_->Refresh();
        SplitTable().Refresh();
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

bool TERechnungsjournalDB::ReadCurrentSplit(TSplitbuchung& split) const {
    if (!splitCursor_->HasRow()) return false;
    // Reads each field by column name, so the cursor's own column order does not matter.
    split = splitFromRow([this](int column) {
        return splitCursor_->Value(QString::fromLatin1(kSplitColumns[column]));
    });
    return true;
}

// Sums the rows of the number last given to SelectSplits; empty sums every row.
Currency TERechnungsjournalDB::SumSplits() { return sumSplitsWhere(selectedSplits_); }

Currency TERechnungsjournalDB::SumSplits(const QString& number) {
    return sumSplitsWhere(number.trimmed());
}

// Read apart from the split cursor, which keeps its position; an empty number
// sums every row.
Currency TERechnungsjournalDB::sumSplitsWhere(const QString& number) {
    TSplitbuchungObjectList rows;
    // LoadSplits runs its own query and leaves the cursor where it is; each row is moved into the
    // list that computes the sum.
    for (TSplitbuchung& split : LoadSplits(number))
        rows.Add(std::make_unique<TSplitbuchung>(std::move(split)));
    return rows.SumSplits();
}

std::vector<TSplitbuchung> TERechnungsjournalDB::LoadSplits(const QString& number) {
    try {
        const QString wanted = number.trimmed();
        auto query =
            Database->prepare(QStringLiteral("SELECT %1 FROM ERGJOURNALAUFTR").arg(columnList({})) +
                              (wanted.isEmpty() ? QString() : QStringLiteral(" WHERE RGNR = ?")) +
                              QStringLiteral(" ORDER BY RGNR, PROJEKTREF, rowid"));
        // The placeholder exists only when a number was given, so it is bound only then.
        if (!wanted.isEmpty()) query.bind(1, wanted);
        std::vector<TSplitbuchung> rows;
        while (query.step())
            rows.push_back(
                splitFromRow([&query](int column) { return query.columnValue(column); }));
        return rows;
    } catch (const std::exception& error) {
        rethrow(error);
    }
}

}  // namespace kwm
