// Cost of the journal's operations on generated journals of realistic invoices.
// Load, Locate and Save should cost about the same at 1,000,000 invoices as at
// 100,000; the word search should stay within twice a plain scan of XMLDATA
// (BM_ScanFloor) on the same file. The 1,000,000 journal is built only with
// KWM_BENCH_LARGE=1; journals are kept in $KWM_BENCH_DATA (default: the temp
// folder) and reused by later runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <random>

#include "core/UserInterface.h"
#include "journal/JournalDB.h"

using namespace kwm;

namespace {

const char* const kFirst[] = {"Müller",   "Schäfer",  "Bäcker", "Krüger", "Weiß",  "Groß",
                              "Hoffmann", "Schröder", "Köhler", "Wagner", "Jäger", "Fuchs"};
const char* const kTrade[] = {"Baustoffe", "Elektro", "Sanitär",      "Holzhandel", "Stahlbau",
                              "Werkzeuge", "Fliesen", "Dachdeckerei", "Transporte", "Büromaterial"};
const char* const kForm[] = {"GmbH", "KG", "GmbH & Co. KG", "e.K.", "AG", "OHG"};
const char* const kWhat[] = {
    "Material Baustelle",   "Wartung Maschinen", "Lieferung Zement",   "Kabel und Dosen", "Fracht",
    "Büromaterial Quartal", "Reparatur Lkw",     "Schrauben und Dübel"};

struct Generator {
    std::mt19937 random{4711};
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    static QString number(int i) {
        return QStringLiteral("ER-%1-%2").arg(2019 + i % 7).arg(i, 7, 10, QLatin1Char('0'));
    }

    std::unique_ptr<TERechnungsjournalItem> invoice(int i) {
        auto item = std::make_unique<TERechnungsjournalItem>();
        const int supplier = below(600);
        item->rnr = number(i);
        item->rdatum = 43466 + below(2500);
        item->vdatum = item->rdatum;
        item->rfaellig = item->rdatum + 14 + below(30);
        item->rerfasst = item->rdatum + below(5);
        item->at = QString::fromUtf8(kWhat[below(std::size(kWhat))]);
        item->fremdbelegnr = QStringLiteral("RE%1/%2").arg(2019 + i % 7).arg(below(90000) + 10000);
        item->belegart = QStringLiteral("RE");
        item->gkonto = QString::number(70000 + supplier);
        item->konto = QStringLiteral("3400");
        item->waehrk = QStringLiteral("EUR");
        item->angelegt = item->rerfasst + 0.4;
        item->angelegtvon = QStringLiteral("BUCHHALTUNG");
        item->geaendert = item->angelegt;
        item->geaendertvon = item->angelegtvon;
        item->lieferer.Key = QStringLiteral("L-%1").arg(supplier, 5, 10, QLatin1Char('0'));
        item->lieferer.Value = QStringLiteral("%1 %2 %3")
                                   .arg(QString::fromUtf8(kTrade[supplier % std::size(kTrade)]),
                                        QString::fromUtf8(kFirst[supplier % std::size(kFirst)]),
                                        QString::fromUtf8(kForm[supplier % std::size(kForm)]));
        const double rates[] = {19, 7, 0};
        const int vatRows = 1 + below(3);
        Currency gross;
        for (int r = 0; r < vatRows; ++r) {
            const Currency net = Currency::fromCents(1000 + below(500000));
            const Currency vat = Currency::fromDouble(net.toDouble() * rates[r] / 100);
            item->mwstbetraege.AddAmount(rates[r], net, vat);
            gross += net + vat;
            item->rgnetto += net;
        }
        item->rgbrutto = gross;
        const int payments = below(3);
        for (int p = 0; p < payments; ++p) {
            auto payment = std::make_unique<TZahlungsBuchung>();
            payment->fvbetrag = Currency::fromRaw(gross.raw() / (payments + p % 2));
            payment->buchdatum = item->rfaellig - below(10);
            payment->user = QStringLiteral("BUCHHALTUNG");
            payment->descr = QStringLiteral("Überweisung %1").arg(item->fremdbelegnr);
            item->zahlungen.Add(std::move(payment));
        }
        if (below(4) == 0)
            item->info = QStringLiteral("Rückfrage bei Herrn %1 wegen Lieferschein")
                             .arg(QString::fromUtf8(kFirst[below(std::size(kFirst))]));
        if (below(5) == 0) item->kz = QStringList{QStringLiteral("Geprüft")};
        return item;
    }
};

class Journal {
public:
    explicit Journal(int invoices) : invoices_(invoices) {
        const QString base = qEnvironmentVariable("KWM_BENCH_DATA", QDir::tempPath());
        folder_ = base + QStringLiteral("/kwm-bench-journal-%1/").arg(invoices);
        const QString marker = folder_ + QStringLiteral("COMPLETE");
        if (!QFile::exists(marker)) build(marker);
        if (db.Open(folder_) != 0) throw std::runtime_error("journal cannot be opened");
    }
    QString randomNumber() {
        return Generator::number(std::uniform_int_distribution<int>(0, invoices_ - 1)(random_));
    }
    TERechnungsjournalDB db;

private:
    void build(const QString& marker) {
        QDir(folder_).removeRecursively();
        TERechnungsjournalDB fresh;
        if (fresh.Open(folder_) != 0) throw std::runtime_error("journal cannot be created");
        Generator generator;
        for (int start = 0; start < invoices_; start += 20000) {
            SqliteTransaction batch(*fresh.Database);
            for (int i = start; i < std::min(invoices_, start + 20000); ++i) {
                auto item = generator.invoice(i);
                if (fresh.Save(*item) != 0) throw std::runtime_error("save failed");
            }
            batch.commit();
        }
        QFile(marker).open(QIODevice::WriteOnly);
    }
    int invoices_;
    QString folder_;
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
    Generator generator;
    for (auto _ : state) {
        auto item = generator.invoice(static_cast<int>(state.range(0)) / 2);
        item->rnr = journal.randomNumber();
        if (journal.db.Save(*item) != 0) state.SkipWithError("save failed");
    }
}

void BM_SaveTenThousandUnderOneLock(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    Generator generator;
    for (auto _ : state) {
        auto lock = journal.db.LockJournal(QStringLiteral("BENCH"));
        for (int i = 0; i < 10000; ++i) {
            auto item = generator.invoice(i);
            item->rnr = journal.randomNumber();
            if (journal.db.Save(*item) != 0) state.SkipWithError("save failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_Load(benchmark::State& state) {
    Journal& journal = journalOf(static_cast<int>(state.range(0)));
    TERechnungsjournalItem item;
    for (auto _ : state) {
        item.rnr = journal.randomNumber();
        if (journal.db.Load(item) != 0) state.SkipWithError("not found");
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
