#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "journal/JournalDB.h"
#include "planner/InvoiceAppointment.h"

namespace kwm::test {

// Every invoice of the journal in `journalDir`, in the order of its rows.
inline std::vector<std::unique_ptr<TERechnungsjournalItem>> StoredInvoices(
    const QString& journalDir) {
    TERechnungsjournalDB journal;
    EXPECT_TRUE(journal.Open(journalDir));
    std::vector<std::unique_ptr<TERechnungsjournalItem>> invoices;
    for (bool row = journal.Cursor().First(); row; row = journal.Cursor().Next()) {
        invoices.push_back(std::make_unique<TERechnungsjournalItem>());
        journal.LoadFromRow(*invoices.back());
    }
    return invoices;
}

// An invoice of the journal that still grants a cash discount today, or its
// first invoice when none does.
inline std::unique_ptr<TERechnungsjournalItem> InvoiceWithOpenDiscount(const QString& journalDir) {
    auto invoices = StoredInvoices(journalDir);
    for (auto& invoice : invoices)
        if (ReminderDatesOf(*invoice, Today()).discountDeadline > 0) return std::move(invoice);
    return invoices.empty() ? nullptr : std::move(invoices.front());
}

}  // namespace kwm::test
