// The address book's list on 100,000 addresses: the first page after opening,
// and the first page after each keystroke of a search, as the list window reads
// them. The whole table is written once by "another program" (rows without a
// list row), so the first open also shows what building the list costs.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "address/DBAddressBook.h"
#include "core/DatabaseCursor.h"
#include "core/SqliteDatabase.h"

using namespace kwm;

namespace {

// Row count written once by Installation; with six names and six towns taken by n % 6, each name
// and each town covers 100,000 / 6, about 16,667 rows.
constexpr int kAddresses = 100000;
// Number of rows asked for by each ReadRows call below, always from offset 0, so every timed read
// is one first page.
constexpr int kPage = 250;
// The same four columns in every page read, so the benchmarks read pages of equal width and can be
// compared.
const QStringList kColumns{QStringLiteral("ID"), QStringLiteral("DISPLAYTXT"),
                           QStringLiteral("ADDRGRP"), QStringLiteral("ORT")};

// Indexed by n % 6, like kNames, so a name always comes with the same town: Mueller with Koeln,
// Meyer with Muenster.
const char* const kTowns[] = {"Koeln", "Bonn", "Aachen", "Duesseldorf", "Essen", "Muenster"};
const char* const kNames[] = {"Mueller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer"};

// %1 occurs twice and QString::arg fills every occurrence of the lowest marker, so name1 and comm
// get the same name. For n = 42: "Weber 42 GmbH", "Hauptstr. 42", plz 10042 (always 10000 to
// 99999), ort "Essen", IBAN "DE02120300000" followed by 000000042.
QString addressXml(int n) {
    return QStringLiteral(
               "<kundenadr>\r\n  <adr name1=\"%1 %2 GmbH\" strasse=\"Hauptstr. %3\" plz=\"%4\" "
               "ort=\"%5\" std=\"-1\" aart=\"0\" />\r\n<alarm val=\"0\"></alarm>\r\n"
               "<zinfo></zinfo>\r\n<pwl>\r\n<pw payway=\"3\" comm=\"%1\" inst=\"Bank\" bcode=\"\" "
               "acc=\"\" c=\"\" iban=\"DE02120300000%6\" bic=\"BYLADEM1001\"/>\r\n</pwl>\r\n"
               "<ptl>\r\n  <pt type=\"0\" perc=\"2\" days=\"10\" dpw=\"7\"/>\r\n</ptl>\r\n"
               "</kundenadr>\r\n")
        .arg(QLatin1String(kNames[n % 6]))
        .arg(n)
        .arg(n % 200)
        .arg(10000 + n % 90000)
        .arg(QLatin1String(kTowns[n % 6]))
        .arg(n, 9, 10, QLatin1Char('0'));
}

// The temporary folder lives as long as the struct and is removed with it at program exit. The
// writer is local to the constructor and is gone when it ends, so table stays empty until a
// benchmark opens one.
struct Installation {
    QTemporaryDir folder;
    std::unique_ptr<TDBAddressBook> table;
    Installation() {
        TDBAddressBook writer;
        writer.OpenTables(folder.path(), false, false);
        // All inserts commit together at the end rather than one by one.
        SqlTransaction transaction(*writer.Database);
        auto insert = writer.Database->prepare(QStringLiteral(
            "INSERT INTO ADDRESS (ID, DISPLAYTXT, ADDRGRP, CREATED, CHANGED, IDFORWARD, XMLDATA) "
            "VALUES (?, ?, 'LIEF', 45000, 45000, '', ?)"));
        for (int n = 0; n < kAddresses; ++n) {
            // IDs run from L10001 to L110000; for n = 5 the display text is "Meyer 5 GmbH,
            // Muenster".
            insert.bind(1, QStringLiteral("L%1").arg(10001 + n))
                .bind(2, QStringLiteral("%1 %2 GmbH, %3")
                             .arg(QLatin1String(kNames[n % 6]))
                             .arg(n)
                             .arg(QLatin1String(kTowns[n % 6])))
                .bind(3, addressXml(n));
            insert.exec();
            // Clears the executed statement so the next pass can bind and run it again.
            insert.reset();
        }
        transaction.commit();
    }
};

// Function-local static: built on the first call only and shared by every benchmark, so later
// benchmarks reuse the rows and whatever table an earlier one left open.
Installation& installation() {
    static Installation shared;
    return shared;
}

// Only Open is timed. Before it, the old table is dropped first so its database is closed, then
// all ADDRESSLISTE rows are deleted through a second handle, which is closed again before the
// timed Open.
void BM_FirstOpenBuildsTheList(benchmark::State& state) {
    for (auto _ : state) {
        Installation& i = installation();
        state.PauseTiming();
        i.table.reset();
        i.table = std::make_unique<TDBAddressBook>();
        i.table->OpenTables(i.folder.path(), false, false);
        i.table->Database->exec(QStringLiteral("DELETE FROM ADDRESSLISTE"));
        i.table->CloseTables();
        state.ResumeTiming();
        i.table->Open(i.folder.path());
    }
}
// One iteration only: every iteration must first empty the list again.
BENCHMARK(BM_FirstOpenBuildsTheList)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each iteration builds and opens a new book; assigning to the unique_ptr destroys the previous
// book after the new one has been constructed.
void BM_OpenAndFirstPage(benchmark::State& state) {
    Installation& i = installation();
    for (auto _ : state) {
        i.table = std::make_unique<TDBAddressBook>();
        i.table->Open(i.folder.path());
        // Keeps the page from being thrown away as unused, so the read is really done.
        benchmark::DoNotOptimize(i.table->Cursor().ReadRows(kColumns, {}, false, 0, kPage));
    }
}
BENCHMARK(BM_OpenAndFirstPage)->Unit(benchmark::kMillisecond);

// Each keystroke of "muenster 4" narrows the search and reads the first page.
void BM_SearchKeystroke(benchmark::State& state) {
    Installation& i = installation();
    // Reuses the table an earlier benchmark left open, so only a missing or closed one is opened
    // here.
    if (!i.table || !i.table->Opened) {
        i.table = std::make_unique<TDBAddressBook>();
        i.table->Open(i.folder.path());
    }
    const QString typed = QStringLiteral("muenster 4");
    int length = 0;
    for (auto _ : state) {
        // typed has 10 characters, so length runs 1, 2, ... 10 and then back to 1: the iterations
        // cycle through "m", "mu", ... "muenster 4", and the mean is taken over all ten prefixes.
        length = length % typed.size() + 1;
        i.table->SetSearch(typed.left(length));
        benchmark::DoNotOptimize(i.table->Cursor().ReadRows(kColumns, {}, false, 0, kPage));
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

// A search that matches nothing reads the whole list: the slowest keystroke.
void BM_SearchWithoutMatch(benchmark::State& state) {
    Installation& i = installation();
    if (!i.table || !i.table->Opened) {
        i.table = std::make_unique<TDBAddressBook>();
        i.table->Open(i.folder.path());
    }
    for (auto _ : state) {
        // The same search on every iteration; none of the six names or towns contains "zzzz".
        i.table->SetSearch(QStringLiteral("zzzz"));
        benchmark::DoNotOptimize(i.table->Cursor().ReadRows(kColumns, {}, false, 0, kPage));
    }
}
BENCHMARK(BM_SearchWithoutMatch)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
