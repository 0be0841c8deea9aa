#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Currency.h"
#include "core/DatabaseCursor.h"
#include "core/Formats.h"
#include "journal/InvoiceItemList.h"
#include "journal/Splitbuchung.h"

namespace kwm {

// The one failure of a journal store: the engine could not do what was asked.
// Text() is the German protocol text with the engine's codes, what() the
// engine's own words.
class EJournalStoreError : public std::runtime_error {
public:
    EJournalStoreError(const QString& text, const std::string& detail)
        : std::runtime_error(detail), text_(text) {}
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// A save refused because another process stored the invoice after this
// record was read from the journal; nothing was written.
class EJournalConflict : public EJournalStoreError {
public:
    EJournalConflict(const QString& number, const QString& changedBy, TDateTime changedAt)
        : EJournalStoreError(number, "invoice changed by another process"),
          number_(number),
          changedBy_(changedBy),
          changedAt_(changedAt) {}
    const QString& Number() const { return number_; }
    const QString& ChangedBy() const { return changedBy_; }
    TDateTime ChangedAt() const { return changedAt_; }

private:
    QString number_;
    QString changedBy_;
    TDateTime changedAt_;
};

// Whether opening a journal whose database is missing or empty makes a new
// empty journal there, or refuses because the journal was set up before.
enum class JournalOpening { CreateWhenMissing, ExistingOnly };

// The journal's write lock while it is held; destroying it releases the lock.
class JournalLock {
public:
    virtual ~JournalLock() = default;
};

// Writes made while it is open are stored together by Commit(), in one durable
// step; each save inside stays atomic on its own. Destroying it without
// Commit() drops them all.
class JournalBatch {
public:
    virtual ~JournalBatch() = default;
    virtual void Commit() = 0;
};

// The tenant's incoming-invoice journal as the invoice book and its windows
// use it, whatever engine keeps it. Every operation that reads or writes
// stored invoices throws EJournalStoreError when the engine fails and reports
// nothing itself; the caller reports once. Writes belong under Lock().
//
// The list side (cursor, active index, word filter, moves) is the position the
// journal list shows; its signals tell views when to stop and resume painting
// and when stored rows changed.
class JournalStore : public QObject {
    Q_OBJECT
public:
    ~JournalStore() override = default;

    virtual bool IsOpen() const = 0;
    // The journal's folder (its tables, unless on a server), ending in "/".
    virtual QString Folder() const = 0;
    // The libpq connection string of the server keeping the tables; empty for SQLite.
    virtual QString Server() const = 0;
    // The folder of an invoice's documents; empty when the number would leave
    // the journal's folder.
    virtual QString DocumentDir(const QString& number) const = 0;

    // The write lock for `userName`, waiting while another holds it; nothing
    // when the user gave up waiting.
    virtual std::unique_ptr<JournalLock> Lock(const QString& userName) = 0;
    // Reads what other processes stored since the last read.
    virtual void Refresh() = 0;
    // Many saves under one lock as one durable write (a payment run).
    virtual std::unique_ptr<JournalBatch> BeginBatch() = 0;

    // Writes the invoice in one transaction (nothing of it when that fails);
    // upper-cases the item's `rnr`. Throws EJournalConflict, writing nothing,
    // when the stored invoice is not the one the item was read as.
    virtual void Save(TERechnungsjournalItem& item) = 0;
    // Replaces `item` by the stored invoice of its number; false when there is none.
    virtual bool Load(TERechnungsjournalItem& item) = 0;
    // Deletes the invoice and its cost-carrier rows; false when there is none.
    virtual bool Delete(const QString& number) = 0;
    // Whether an invoice holds the number or a non-empty document folder is named so.
    virtual bool NumberTaken(const QString& number) = 0;
    virtual QString LastNumberWithPrefix(const QString& prefix) = 0;
    // Whether another invoice holds the supplier document number; `message`
    // then names it.
    virtual bool SupplierDocNoTaken(const QString& documentNumber, const QString& ownNumber,
                                    QString& message) = 0;
    // How many invoices of the supplier carry the document number.
    virtual int CountSupplierDocNo(const QString& supplier, const QString& documentNumber) = 0;
    // The invoices with an open amount; mode 0 without a date limit, 1 due by
    // `toDate`, 2 dated by `toDate`.
    virtual void LoadOpenInvoices(TERechnungsjournalItemObjectList& list, const QString& supplier,
                                  TDateTime fromDate, TDateTime toDate, int mode) = 0;
    // The cost-carrier rows of an invoice, in stored order.
    virtual std::vector<TSplitbuchung> LoadSplits(const QString& number) = 0;
    virtual Currency SumSplits(const QString& number) = 0;
    virtual void AddSplit(const TSplitbuchung& split) = 0;
    // Replaces or deletes the first stored row equal to `stored` in every
    // column; false when no such row is left (another user changed it).
    virtual bool UpdateSplit(const TSplitbuchung& stored, const TSplitbuchung& changed) = 0;
    virtual bool DeleteSplit(const TSplitbuchung& stored) = 0;

    virtual TDatabaseCursor& Cursor() = 0;
    // "001" (RGNR), "002" (FREMDBELEGNR), "003" (ADRLIEFERER), "004" (RGFAELLIG),
    // "005" (RGOFFEN); the current invoice stays current.
    virtual void SetActiveIndex(const QString& indexName) = 0;
    virtual QString ActiveIndex() const = 0;
    // Moves to the invoice; false when it is not visible.
    virtual bool Locate(const QString& number) = 0;
    virtual void GoToSupplierDocNo(const QString& documentNumber) = 0;
    virtual void GoToNearest(const QString& text) = 0;
    virtual QString CurrentNumber() const = 0;
    virtual int RecordCount() = 0;
    virtual void SetSearchText(const QString& text) = 0;
    virtual QString SearchText() const = 0;
    // The 0-based position of the current invoice among the visible ones; -1
    // without one. Under a word search the found invoices are numbered in the
    // list's order once, so that no position needs a walk over those before it.
    virtual int PositionOfCurrent() = 0;
    // Moves to the visible invoice at the 0-based position; false when there
    // is none. Under a word search through the numbering of its found invoices,
    // except to the first of many found ones, which needs no numbering.
    virtual bool MoveToPosition(int position) = 0;
    // Whether the found invoices are numbered in the list's order already, so
    // that ReadFoundRows costs no walk over the list; false without a search.
    virtual bool FoundRowsNumbered() const = 0;
    // Up to `count` found invoices from the 0-based position `first`, in the
    // list's order, as the cursor reads rows; nothing without a word search.
    virtual std::vector<TDatabaseCursor::Row> ReadFoundRows(const QStringList& columns, int first,
                                                            int count) = 0;
    // Views stop painting between these (nested calls count).
    virtual void DisableControls() = 0;
    virtual void EnableControls() = 0;
    virtual bool ControlsDisabled() const = 0;

signals:
    void controlsDisabled();
    void controlsEnabled();
    void refreshed();
};

}  // namespace kwm
