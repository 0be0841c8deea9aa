#pragma once

#include <QString>
#include <memory>
#include <random>

#include "journal/InvoiceItem.h"

namespace kwm::bench {

// Realistic invoices for the journal benchmarks: 600 suppliers, one to three
// VAT rows, up to two payments, remarks and marks on some; always the same
// invoices for the same seed.
struct InvoiceGenerator {
    std::mt19937 random{4711};
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // "ER-<year>-<seven digits>" of the i-th invoice.
    static QString number(int i);
    std::unique_ptr<TERechnungsjournalItem> invoice(int i);
};

// The folder of a generated journal of `invoices` invoices in $KWM_BENCH_DATA
// (default: the temp folder), built on first use and reused by later runs.
// Throws std::runtime_error when it cannot be built.
QString GeneratedJournalFolder(int invoices);

// The connection string of a database "kwm_bench_<invoices>" on the PostgreSQL
// server of `server` holding the same generated journal, copied there from
// GeneratedJournalFolder on first use and reused while the server keeps it.
QString GeneratedServerJournal(int invoices, const QString& server);

}  // namespace kwm::bench
