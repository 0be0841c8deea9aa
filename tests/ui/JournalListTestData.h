#pragma once

#include <gtest/gtest.h>

#include <QTableView>
#include <vector>

#include "core/SqliteDatabase.h"
#include "helpers/JournalSamples.h"
#include "journal/JournalDB.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/journal/JournalListModel.h"

namespace kwm::test {

// One invoice of a test journal; the rest comes from SampleInvoice.
struct ListedInvoice {
    QString number{};
    QString docNo{};
    QString supplier{};
    QString supplierText{};
    TDateTime due = 46030;
    qint64 grossCents = 11900;
};

// Writes the invoices into the journal in `folder` (created when missing).
inline void WriteJournal(const QString& folder, const std::vector<ListedInvoice>& invoices) {
    TERechnungsjournalDB journal;
    ASSERT_TRUE(journal.Open(folder));
    SqlTransaction batch(*journal.Database);
    for (const ListedInvoice& invoice : invoices) {
        auto item = SampleInvoice(invoice.number, invoice.supplier, invoice.supplierText,
                                  Currency::fromCents(invoice.grossCents));
        item->fremdbelegnr = invoice.docNo;
        item->rfaellig = invoice.due;
        ASSERT_NO_THROW(journal.Save(*item));
    }
    batch.commit();
}

// "RE-01" ... : `count` invoices in number order with supplier document numbers
// in the reverse order.
inline std::vector<ListedInvoice> NumberedInvoices(int count) {
    std::vector<ListedInvoice> invoices;
    for (int i = 1; i <= count; ++i)
        invoices.push_back({QStringLiteral("RE-%1").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("F-%1").arg(100 - i), QStringLiteral("L-%1").arg(i % 3),
                            QString(), 46000.0 + (i * 7) % 11, 1000 * i});
    return invoices;
}

inline QStringList ModelNumbers(const JournalListModel& model) {
    QStringList numbers;
    for (int row = 0; row < model.rowCount(); ++row) numbers << model.NumberAt(row);
    return numbers;
}

// The internal number of the grid's selected row; empty without one.
inline QString SelectedNumber(const TERechnungsjournalFrame1& frame) {
    const QModelIndexList rows = frame.Grid()->selectionModel()->selectedRows();
    return rows.size() == 1 ? frame.Model()->NumberAt(rows.first().row()) : QString();
}

}  // namespace kwm::test
