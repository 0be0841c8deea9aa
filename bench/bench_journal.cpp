// Cost of the journal's operations on generated journals of realistic invoices.
// Load, Locate and Save should cost about the same at 1,000,000 invoices as at
// 100,000; the word search, narrowed by the trigram index, should cost a small
// part of one plain scan of XMLDATA (BM_ScanFloor) on the same file. The
// 1,000,000 journal is built only with KWM_BENCH_LARGE=1; journals are kept in
// $KWM_BENCH_DATA (default: the temp folder) and reused by later runs. With
// KWM_BENCH_PG (a libpq connection string of a PostgreSQL server) every
// benchmark also runs on the same journal copied onto that server.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>

#include "bench/JournalGenerator.h"
#include "core/UserInterface.h"
#include "journal/JournalDB.h"

using namespace kwm;
using kwm::bench::InvoiceGenerator;

namespace {

// Opens the generated journal of one size, from the generated folder; for PostgreSQL the server
// copy is set as ServerConnection before Open. A journal that cannot be opened throws, which stops
// the program.
class Journal {
public:
    Journal(int invoices, SqlEngine engine) : invoices_(invoices) {
        const QString folder = bench::GeneratedJournalFolder(invoices);
        if (engine == SqlEngine::PostgreSQL)
            db.ServerConnection =
                bench::GeneratedServerJournal(invoices, qEnvironmentVariable("KWM_BENCH_PG"));
        if (!db.Open(folder)) throw std::runtime_error("journal cannot be opened");
    }
    // A uniformly drawn index from 0 to invoices - 1, turned into that invoice's number by the
    // generator, so every drawn number exists in the journal.
    QString randomNumber() {
        return InvoiceGenerator::number(
            std::uniform_int_distribution<int>(0, invoices_ - 1)(random_));
    }
    TERechnungsjournalDB db;

private:
    int invoices_;
    // Fixed seed: each Journal draws the same numbers on every run.
    std::mt19937 random_{99};
};

// A benchmark's argument 0 is the journal's size, argument 1 its engine.
Journal& journalOf(const benchmark::State& state) {
    // Cached for the whole process per (size, engine) pair, so a journal is opened once and every
    // benchmark of that pair shares it and continues its random sequence. The call is made before
    // the timed loop, so opening is not timed.
    static std::map<std::pair<std::int64_t, std::int64_t>, std::unique_ptr<Journal>> journals;
    auto& journal = journals[{state.range(0), state.range(1)}];
    if (!journal)
        journal = std::make_unique<Journal>(static_cast<int>(state.range(0)),
                                            static_cast<SqlEngine>(state.range(1)));
    return *journal;
}

void BM_Save(benchmark::State& state) {
    Journal& journal = journalOf(state);
    TERechnungsjournalItem item;
    for (auto _ : state) {
        // Load finds the invoice by rnr and fills the rest of item before it is changed.
        item.rnr = journal.randomNumber();  // read, changed and written back
        if (!journal.db.Load(item)) state.SkipWithError("not found");
        // Changing a field gives Save something to write back.
        item.at = QStringLiteral("Geaendert");
        journal.db.Save(item);
    }
}

void BM_SaveTenThousandUnderOneLock(benchmark::State& state) {
    Journal& journal = journalOf(state);
    TERechnungsjournalItem item;
    for (auto _ : state) {
        // The lock lasts one iteration: all 10,000 saves run under it, and it is released when
        // lock leaves scope at the end of the iteration.
        auto lock = journal.db.Lock(QStringLiteral("BENCH"));
        for (int i = 0; i < 10000; ++i) {
            item.rnr = journal.randomNumber();
            if (!journal.db.Load(item)) state.SkipWithError("not found");
            item.at = QStringLiteral("Geaendert %1").arg(i);
            journal.db.Save(item);
        }
    }
    // 10,000 saves per iteration, so items per second are saves per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_Load(benchmark::State& state) {
    Journal& journal = journalOf(state);
    TERechnungsjournalItem item;
    for (auto _ : state) {
        item.rnr = journal.randomNumber();
        if (!journal.db.Load(item)) state.SkipWithError("not found");
    }
}

void BM_Locate(benchmark::State& state) {
    Journal& journal = journalOf(state);
    for (auto _ : state)
        if (!journal.db.Locate(journal.randomNumber())) state.SkipWithError("not found");
}

void BM_WordSearch(benchmark::State& state) {
    Journal& journal = journalOf(state);
    for (auto _ : state) {
        // Each iteration sets the search again and counts its records.
        journal.db.SetSearchText(QStringLiteral("müller 2024"));
        benchmark::DoNotOptimize(journal.db.RecordCount());
    }
    // Clears the search after the runs, since the following benchmarks use the same shared
    // journal.
    journal.db.SetSearchText({});
}

void BM_ScanFloor(benchmark::State& state) {
    Journal& journal = journalOf(state);
    // ContainsTest gives the engine's own text test on XMLDATA, with one parameter, so the same
    // query runs on SQLite and PostgreSQL.
    auto scan = journal.db.Database->prepare(
        QStringLiteral("SELECT count(*) FROM ERGJOURNAL WHERE %1")
            .arg(journal.db.Database->ContainsTest(QStringLiteral("XMLDATA"))));
    for (auto _ : state) {
        scan.bind(1, QStringLiteral("MÜLLER"));
        scan.step();
        benchmark::DoNotOptimize(scan.columnInt64(0));
        // Reset after reading the count, so the next step runs the query again.
        scan.reset();
    }
}

void BM_LoadOpenInvoices(benchmark::State& state) {
    Journal& journal = journalOf(state);
    for (auto _ : state) {
        // Made inside the loop, so every call starts with an empty list; its destruction is timed
        // too.
        TERechnungsjournalItemObjectList list;
        journal.db.LoadOpenInvoices(list, QStringLiteral("L-00042"), 0, 46000, 1);
        benchmark::DoNotOptimize(list.Count());
    }
}

void BM_LastNumberWithPrefix(benchmark::State& state) {
    Journal& journal = journalOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(journal.db.LastNumberWithPrefix(QStringLiteral("ER-2023-")));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // 100,000 invoices always; 1,000,000 only when KWM_BENCH_LARGE is exactly 1.
    std::vector<int> sizes{100000};
    if (qEnvironmentVariableIntValue("KWM_BENCH_LARGE") == 1) sizes.push_back(1000000);
    std::vector<std::pair<SqlEngine, const char*>> engines{{SqlEngine::SQLite, "SQLite"}};
    if (!qEnvironmentVariableIsEmpty("KWM_BENCH_PG"))
        engines.emplace_back(SqlEngine::PostgreSQL, "PostgreSQL");
    // Each entry is registered for every engine and size, as "BM_Save/SQLite" with the library
    // adding the arguments; arguments 0 and 1 are the size and the engine that journalOf reads
    // back.
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
        benchmark::TimeUnit unit;
    } benchmarks[] = {
        {"BM_Save", BM_Save, benchmark::kMicrosecond},
        {"BM_SaveTenThousandUnderOneLock", BM_SaveTenThousandUnderOneLock, benchmark::kMillisecond},
        {"BM_Load", BM_Load, benchmark::kMicrosecond},
        {"BM_Locate", BM_Locate, benchmark::kMicrosecond},
        {"BM_WordSearch", BM_WordSearch, benchmark::kMillisecond},
        {"BM_ScanFloor", BM_ScanFloor, benchmark::kMillisecond},
        {"BM_LoadOpenInvoices", BM_LoadOpenInvoices, benchmark::kMillisecond},
        {"BM_LastNumberWithPrefix", BM_LastNumberWithPrefix, benchmark::kMicrosecond},
    };
    // Engines form the outer loop, so every SQLite run comes before any PostgreSQL run, and sizes
    // go in order within each engine.
    for (const auto& [engine, engineName] : engines)
        for (int size : sizes)
            for (const auto& bench : benchmarks) {
                auto* registered =
                    benchmark::RegisterBenchmark(
                        (QByteArray(bench.name) + '/' + engineName).constData(), bench.run)
                        ->Args({size, static_cast<std::int64_t>(engine)})
                        ->Unit(bench.unit);
                // One iteration: each iteration already does 10,000 saves.
                if (bench.run == BM_SaveTenThousandUnderOneLock) registered->Iterations(1);
            }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
