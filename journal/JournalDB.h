#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/DatabaseCursor.h"
#include "core/DatabaseMapper.h"
#include "journal/InvoiceItemList.h"
#include "journal/JournalStore.h"
#include "journal/Splitbuchung.h"

namespace kwm {

// The tenant's incoming-invoice journal: table ERGJOURNAL (one row per invoice,
// the rest of the record as XML in XMLDATA) and table ERGJOURNALAUFTR (the
// cost-carrier rows). The journal list drives `Cursor()`: its active index
// ("001" to "005"), the word filter and the before/after-move notifications.
// The word filter runs in SQL over ERGJOURNALSUCHE, an upper-cased search text
// per invoice that every save maintains in the same transaction, narrowed
// first through the trigram index over those texts; the found rows are kept
// for the list until the words or the journal change. ERGJOURNALANZAHL keeps
// the counts of invoices and search texts for the check on opening. Engine
// failures surface as EJournalStoreError.
class TERechnungsjournalDB : public JournalStore, public TDatabaseMapper {
    Q_OBJECT
public:
    TERechnungsjournalDB();
    ~TERechnungsjournalDB() override;
    QString ClassName() const override { return QStringLiteral("TERechnungsjournalDB"); }

    // Opens and upgrades the journal in `directory`, creating it when missing
    // unless `opening` asks for an existing one; false when that failed
    // (reported). A refused journal still names its folder in Folder().
    bool Open(const QString& directory, JournalOpening opening = JournalOpening::CreateWhenMissing);
    void AlterTables() override;

    bool IsOpen() const override { return Database != nullptr; }
    QString Folder() const override { return DatabaseDir; }
    QString Server() const override { return ServerConnection; }
    QString DocumentDir(const QString& number) const override;
    std::unique_ptr<JournalLock> Lock(const QString& userName) override;
    void Refresh() override;
    std::unique_ptr<JournalBatch> BeginBatch() override;

    void Save(TERechnungsjournalItem& item) override;
    bool Load(TERechnungsjournalItem& item) override;
    bool Delete(const QString& number) override;
    bool NumberTaken(const QString& number) override;
    QString LastNumberWithPrefix(const QString& prefix) override;
    bool SupplierDocNoTaken(const QString& documentNumber, const QString& ownNumber,
                            QString& message) override;
    int CountSupplierDocNo(const QString& supplier, const QString& documentNumber) override;
    void LoadOpenInvoices(TERechnungsjournalItemObjectList& list, const QString& supplier,
                          TDateTime fromDate, TDateTime toDate, int mode) override;
    std::vector<TSplitbuchung> LoadSplits(const QString& number) override;
    Currency SumSplits(const QString& number) override;
    void AddSplit(const TSplitbuchung& split) override;
    bool UpdateSplit(const TSplitbuchung& stored, const TSplitbuchung& changed) override;
    bool DeleteSplit(const TSplitbuchung& stored) override;

    TDatabaseCursor& Cursor() override { return *cursor_; }
    void SetActiveIndex(const QString& indexName) override;
    QString ActiveIndex() const override { return Tables[0]->IndexName; }
    bool Locate(const QString& number) override;
    void GoToSupplierDocNo(const QString& documentNumber) override;
    void GoToNearest(const QString& text) override;
    QString CurrentNumber() const override;
    int RecordCount() override;
    void SetSearchText(const QString& text) override;
    QString SearchText() const override;
    int PositionOfCurrent() override;
    bool MoveToPosition(int position) override;
    bool FoundRowsNumbered() const override;
    std::vector<TDatabaseCursor::Row> ReadFoundRows(const QStringList& columns, int first,
                                                    int count) override;
    void DisableControls() override { TDatabaseMapper::DisableControls(); }
    void EnableControls() override { TDatabaseMapper::EnableControls(); }
    bool ControlsDisabled() const override { return JournalTable().ControlsDisabled(); }

    TDatabaseTable& JournalTable() const { return *Tables[0]; }
    TDatabaseTable& SplitTable() const { return *Tables[1]; }
    // The row the cursor stands on as an invoice.
    void LoadFromRow(TERechnungsjournalItem& item) const;

    // The cost-carrier rows through their own cursor: `number` selects the
    // rows of one invoice (empty: all of them).
    void SelectSplits(const QString& number);
    void UpdateCurrentSplit(const TSplitbuchung& split);
    void DeleteCurrentSplit();
    bool ReadCurrentSplit(TSplitbuchung& split) const;
    // The sum of the selected cost-carrier rows.
    Currency SumSplits();
    TDatabaseCursor& SplitCursor() { return *splitCursor_; }

protected:
    void DefineTable(int index) override;
    void CreateTables() override;
    void AssignTableName(int index) override;

private:
    bool refuseMissingDatabase(const QString& directory);
    bool holdsJournal(const QString& directory) const;
    std::int64_t rowIdOfNumber(const QString& number);
    [[noreturn]] void rethrow(const std::exception& error) const;
    QByteArray storedRevision(std::int64_t rowId);
    void refuseChangedRow(std::int64_t rowId, const TERechnungsjournalItem& item);
    Currency sumSplitsWhere(const QString& number);
    std::int64_t rowIdOfSplit(const TSplitbuchung& split);
    void updateSearchFilter();
    QString searchWordTests() const;
    void bindSearchWords(SqlStatement& statement, int first) const;
    QString foundTable() const;
    std::int64_t findRows();
    void updateFoundRow(std::int64_t rowId);
    void findAgainWhenChanged();
    void numberFoundRows();
    int positionInJournal();
    std::int64_t journalSize() const;
    std::int64_t dataVersion() const;
    void synchronizeSearchTable();
    bool searchTextsComplete();
    void writeSearchText(std::int64_t rowId, const QString& text);

    QStringList searchWords_;  // upper-cased and escaped
    bool searchIndexed_ = false;
    bool foundDense_ = false;            // met soon walking the list in its order
    std::int64_t foundDataVersion_ = 0;  // of the store when the found rows were found
    // The found rows numbered in the list's order, and their positions by row id.
    struct FoundOrder {
        QStringList order;
        std::vector<std::int64_t> rows;
        std::vector<std::pair<std::int64_t, int>> positions;
    };
    std::optional<FoundOrder> numbered_;
    QString selectedSplits_;  // invoice number of the selected split rows; empty: all
    std::unique_ptr<TDatabaseCursor> cursor_;
    std::unique_ptr<TDatabaseCursor> splitCursor_;
};

}  // namespace kwm
