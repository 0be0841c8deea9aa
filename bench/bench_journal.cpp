// Cost of the journal's operations on generated journals of realistic invoices.
// Load, Locate and Save should cost about the same at 1,000,000 invoices as at
// 100,000; the word search, narrowed by the trigram index, should cost a small
// part of one plain scan of XMLDATA (BM_ScanFloor) on the same file. The
// 1,000,000 journal is built only with KWM_BENCH_LARGE=1; journals are kept in
// $KWM_BENCH_DATA (default: the temp folder) and reused by later runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>

#include "bench/JournalGenerator.h"
#include "core/UserInterface.h"
#include "journal/JournalDB.h"

using namespace kwm;
using kwm::bench::InvoiceGenerator;

namespace {

class Journal {
public:
    explicit Journal(int invoices) : invoices_(invoices) {
        if (!db.Open(bench::GeneratedJournalFolder(invoices)))
            throw std::runtime_error("journal cannot be opened");
    }
    QString randomNumber() {
        return InvoiceGenerator::number(
            std::uniform_int_distribution<int>(0, invoices_ - 1)(random_));
    }
    TERechnungsjournalDB db;

private:
    int invoices_;
    std::mt19937 random_{99};
};

Journal& journalOf(int invoices) {
    static std::map<int, std::unique_ptr<Journal>> journals;
    auto& journal = journals[invoices];
    if (!journal) journal = std::make_unique<Journal>(invoices);
    return *journal;
}

void BM_Save(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    TERechnungsjournalItem item;
    for (auto _ : state) {
        item.rnr = journal.randomNumber();  // read, changed and written back
        if (!journal.db.Load(item)) state.SkipWithError("not found");
        item.at = QStringLiteral("Geaendert");
        journal.db.Save(item);
    }
}

void BM_SaveTenThousandUnderOneLock(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    TERechnungsjournalItem item;
    for (auto _ : state) {
        auto lock = journal.db.Lock(QStringLiteral("BENCH"));
        for (int i = 0; i < 10000; ++i) {
            item.rnr = journal.randomNumber();
            if (!journal.db.Load(item)) state.SkipWithError("not found");
            item.at = QStringLiteral("Geaendert %1").arg(i);
            journal.db.Save(item);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_Load(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    TERechnungsjournalItem item;
    for (auto _ : state) {
        item.rnr = journal.randomNumber();
        if (!journal.db.Load(item)) state.SkipWithError("not found");
    }
}

void BM_Locate(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!journal.db.Locate(journal.randomNumber())) state.SkipWithError("not found");
}

void BM_WordSearch(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        journal.db.SetSearchText(QStringLiteral("müller 2024"));
        benchmark::DoNotOptimize(journal.db.RecordCount());
    }
    journal.db.SetSearchText({});
}

void BM_ScanFloor(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    auto scan = journal.db.Database->prepare(
        QStringLiteral("SELECT count(*) FROM ERGJOURNAL WHERE instr(XMLDATA, ?) > 0"));
    for (auto _ : state) {
        scan.bind(1, QStringLiteral("MÜLLER"));
        scan.step();
        benchmark::DoNotOptimize(scan.columnInt64(0));
        scan.reset();
    }
}

void BM_LoadOpenInvoices(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TERechnungsjournalItemObjectList list;
        journal.db.LoadOpenInvoices(list, QStringLiteral("L-00042"), 0, 46000, 1);
        benchmark::DoNotOptimize(list.Count());
    }
}

void BM_LastNumberWithPrefix(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(journal.db.LastNumberWithPrefix(QStringLiteral("ER-2023-")));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<int> sizes{100000};
    if (qEnvironmentVariableIntValue("KWM_BENCH_LARGE") == 1) sizes.push_back(1000000);
    for (int size : sizes) {
        benchmark::RegisterBenchmark("BM_Save", BM_Save)->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_SaveTenThousandUnderOneLock",
                                     BM_SaveTenThousandUnderOneLock)
            ->Arg(size)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Load", BM_Load)->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_Locate", BM_Locate)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_WordSearch", BM_WordSearch)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ScanFloor", BM_ScanFloor)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_LoadOpenInvoices", BM_LoadOpenInvoices)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_LastNumberWithPrefix", BM_LastNumberWithPrefix)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
