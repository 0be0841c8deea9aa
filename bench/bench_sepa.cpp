// Cost of writing a credit-transfer document of many transfers; the cost should
// grow linearly with the number of transfers.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QDate>
#include <string_view>

#include "core/Formats.h"
#include "payments/SepaWriter.h"

namespace {

kwm::TAFS_SEPA FilledWriter(int transfers) {
    kwm::TAFS_SEPA writer([] { return QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9)); });
    writer.MessageID = QStringLiteral("1000");
    writer.Kontoinhaber = QStringLiteral("Holzbau Mustermann & Co. KG");
    writer.IBAN = QStringLiteral("DE89 3704 0044 0532 0130 00");
    writer.BIC = QStringLiteral("COBADEFFXXX");
    kwm::TSEPA entry;
    entry.Name = QStringLiteral("Müller & Söhne <GmbH>");
    entry.IBAN = QStringLiteral("DE44 5001 0517 5407 3249 31");
    entry.BIC = QStringLiteral("INGDDEFFXXX");
    entry.Termin = kwm::DayNumberFromDate(QDate(2024, 5, 6));
    for (int i = 0; i < transfers; ++i) {
        entry.Verwendungszweck = QStringLiteral("Kndnr 4711 Rg  RE_2024_%1").arg(i);
        entry.Betrag = kwm::Currency::fromCents(10000 + i);
        writer.Add(entry);
    }
    return writer;
}

void BM_SepaCreditTransferDocument(benchmark::State& state) {
    const kwm::TAFS_SEPA writer = FilledWriter(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto document = writer.CreateDocument(kwm::skCreditTransfer, true);
        benchmark::DoNotOptimize(document);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SepaCreditTransferDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// glibc hands blocks above its mapping threshold (at most 32 MB) straight to the
// kernel and back, so a 100,000-transfer document (about 120 MB of UTF-16) would
// pay for zeroing fresh pages on every run while the 10,000 one reuses the heap.
// High mapping and trim thresholds keep freed memory in the heap for both sizes,
// so the figures compare the writer's own cost; --cold keeps glibc's defaults.
int main(int argc, char** argv) {
    bool cold = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--cold") {
            cold = true;
            argv[i--] = argv[--argc];
        }
    }
    if (!cold) {
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
