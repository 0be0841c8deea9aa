#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/DatabaseCursor.h"
#include "core/DatabaseMapper.h"
#include "journal/InvoiceItemList.h"
#include "journal/Splitbuchung.h"

namespace kwm {

// The tenant's incoming-invoice journal: table ERGJOURNAL (one row per invoice,
// the rest of the record as XML in XMLDATA) and table ERGJOURNALAUFTR (the
// cost-carrier rows). The journal list drives `Cursor()`: its active index
// ("001" to "005"), the word filter and the before/after-move notifications.
// The word filter runs in SQL over ERGJOURNALSUCHE, an upper-cased search text
// per invoice that every save maintains in the same transaction, narrowed
// first through the trigram index over those texts.
class TERechnungsjournalDB : public TDatabaseMapper {
public:
    TERechnungsjournalDB();
    ~TERechnungsjournalDB() override;
    QString ClassName() const override { return QStringLiteral("TERechnungsjournalDB"); }

    // Opens (creating when missing) and upgrades the journal in `directory`:
    // 0 on success, -1 on failure (reported).
    int Open(const QString& directory);
    void AlterTables() override;

    TDatabaseCursor& Cursor() { return *cursor_; }
    TDatabaseTable& JournalTable() { return *Tables[0]; }
    TDatabaseTable& SplitTable() { return *Tables[1]; }
    // "001" (RGNR), "002" (FREMDBELEGNR), "003" (ADRLIEFERER), "004" (RGFAELLIG),
    // "005" (RGOFFEN); the current invoice stays current.
    void SetActiveIndex(const QString& indexName);
    QString ActiveIndex() const { return Tables[0]->IndexName; }

    // Writes the invoice in one transaction: 0 on success, -1 on failure
    // (reported; nothing of it is stored). Upper-cases the item's `rnr`.
    int Save(TERechnungsjournalItem& item);
    void LoadFromRow(TERechnungsjournalItem& item) const;
    int Load(TERechnungsjournalItem& item);
    bool Locate(const QString& number);
    int Delete(const QString& number);
    bool NumberTaken(const QString& number);
    QString LastNumberWithPrefix(const QString& prefix);
    bool SupplierDocNoTaken(const QString& documentNumber, const QString& ownNumber,
                            QString& message);
    void GoToSupplierDocNo(const QString& documentNumber);
    void GoToNearest(const QString& number);
    QString CurrentNumber() const;
    int RecordCount();
    void SetSearchText(const QString& text);
    QString SearchText() const;
    void LoadOpenInvoices(TERechnungsjournalItemObjectList& list, const QString& supplier,
                          TDateTime fromDate, TDateTime toDate, int mode);
    std::unique_ptr<TDateischutzWF> LockJournal(const QString& userName);
    // The folder of an invoice's documents; empty when the number would leave
    // the journal's folder.
    QString DocumentDir(const QString& number) const;

    void SelectSplits(const QString& number);
    void AddSplit(const TSplitbuchung& split);
    void UpdateCurrentSplit(const TSplitbuchung& split);
    void DeleteCurrentSplit();
    bool ReadCurrentSplit(TSplitbuchung& split) const;
    Currency SumSplits();
    TDatabaseCursor& SplitCursor() { return *splitCursor_; }

protected:
    void DefineTable(int index) override;
    void CreateTables() override;
    void AssignTableName(int index) override;

private:
    std::int64_t rowIdOfNumber(const QString& number);
    void reportFailure(const std::exception& error) const;
    void updateSearchFilter();
    void synchronizeSearchTable();
    void writeSearchText(std::int64_t rowId, const QString& text);

    QStringList searchWords_;  // upper-cased and escaped
    bool searchIndexed_ = false;
    QString selectedSplits_;   // invoice number of the selected split rows; empty: all
    std::unique_ptr<TDatabaseCursor> cursor_;
    std::unique_ptr<TDatabaseCursor> splitCursor_;
};

}  // namespace kwm
