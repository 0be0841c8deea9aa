#include "core/Protocol.h"
#include "journal/JournalDB.h"

namespace kwm {

namespace {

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

QVariantList splitValues(const TSplitbuchung& s) {
    return {s.rgnr,          s.projektref,  s.katalogartikelnr, s.katalog, s.beschreibung,
            s.artikelgruppe, s.auftragsref, s.auftragsposnrref, s.menge,   s.me,
            s.ep.toDouble()};
}

QString columnList(const QString& suffix) {
    QStringList parts;
    for (const char* column : kSplitColumns) parts << QString::fromLatin1(column) + suffix;
    return parts.join(QStringLiteral(", "));
}

}  // namespace

void TERechnungsjournalDB::SelectSplits(const QString& number) {
    try {
        selectedSplits_ = number.trimmed();
        if (selectedSplits_.isEmpty())
            splitCursor_->SetFilter({});
        else
            splitCursor_->SetFilter({QStringLiteral("RGNR = ?"), {selectedSplits_}, {}});
        splitCursor_->First();
    } catch (const std::exception& error) {
        reportFailure(error);
    }
}

void TERechnungsjournalDB::AddSplit(const TSplitbuchung& split) {
    try {
        QStringList marks;
        for (std::size_t i = 0; i < std::size(kSplitColumns); ++i) marks << QStringLiteral("?");
        auto insert =
            Database->prepare(QStringLiteral("INSERT INTO ERGJOURNALAUFTR (%1) VALUES (%2)")
                                  .arg(columnList({}), marks.join(QStringLiteral(", "))));
        const QVariantList values = splitValues(split);
        for (int i = 0; i < values.size(); ++i) insert.bind(i + 1, values.at(i));
        insert.exec();
        splitCursor_->MoveSilently(Database->lastInsertRowId());
        SplitTable().Refresh();
    } catch (const std::exception& error) {
        reportFailure(error);
    }
}

void TERechnungsjournalDB::UpdateCurrentSplit(const TSplitbuchung& split) {
    try {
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
        reportFailure(error);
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
        reportFailure(error);
    }
}

bool TERechnungsjournalDB::ReadCurrentSplit(TSplitbuchung& split) const {
    if (!splitCursor_->HasRow()) return false;
    const auto text = [this](const char* column) {
        return splitCursor_->Value(QString::fromLatin1(column)).toString();
    };
    split.rgnr = text("RGNR");
    split.projektref = text("PROJEKTREF");
    split.katalogartikelnr = text("KATALOGARTIKELNR");
    split.katalog = text("KATALOG");
    split.beschreibung = text("BESCHREIBUNG");
    split.artikelgruppe = text("ARTIKELGRUPPE");
    split.auftragsref = text("AUFTRAGSREF");
    split.auftragsposnrref = text("AUFTRAGSPOSNRREF");
    split.menge = splitCursor_->Value(QStringLiteral("MENGE")).toDouble();
    split.me = text("ME");
    split.ep = Currency::fromDouble(splitCursor_->Value(QStringLiteral("EP")).toDouble());
    return true;
}

Currency TERechnungsjournalDB::SumSplits() {
    try {
        // Read apart from the split cursor, which keeps its position.
        TSplitbuchungObjectList rows;
        auto query = Database->prepare(
            QStringLiteral("SELECT MENGE, EP FROM ERGJOURNALAUFTR") +
            (selectedSplits_.isEmpty() ? QString() : QStringLiteral(" WHERE RGNR = ?")));
        if (!selectedSplits_.isEmpty()) query.bind(1, selectedSplits_);
        while (query.step()) {
            auto split = std::make_unique<TSplitbuchung>();
            split->menge = query.columnDouble(0);
            split->ep = Currency::fromDouble(query.columnDouble(1));
            rows.Add(std::move(split));
        }
        return rows.SumSplits();
    } catch (const std::exception& error) {
        reportFailure(error);
        return {};
    }
}

}  // namespace kwm
