// Loading 10,000 invoices from their database-form XML and writing them back,
// compared with plain expat parsing of the same bytes in the same run.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <ctime>
#include <memory>
#include <vector>

#include "journal/InvoiceItem.h"

using namespace kwm;

namespace {

// Number of invoices in the corpus, and the item count of every benchmark below.
constexpr int kInvoices = 10000;

// Varies with n: currency rounding every seventh, a 7 % VAT line every third, n % 3 payments, 1 +
// n % 3 payment terms, a reference every fourth. For n = 12: no rounding, a 7 % line, no payment,
// one term of 3 % in 8 days, reference "ER-11" / "RG-<12>".
std::unique_ptr<TERechnungsjournalItem> makeInvoice(int n) {
    auto item = std::make_unique<TERechnungsjournalItem>();
    item->roundcurr = n % 7 == 0;
    // &, < and line breaks are characters the XML text has to escape.
    item->info = QStringLiteral("Bemerkung %1 zur Lieferung & Montage\r\nZeile zwei").arg(n);
    item->mwstbetraege.AddAmount(19, Currency::fromCents(10000 + n), Currency::fromCents(1900 + n));
    if (n % 3 == 0)
        item->mwstbetraege.AddAmount(7, Currency::fromCents(5000), Currency::fromCents(350));
    for (int p = 0; p < n % 3; ++p) {
        auto booking = std::make_unique<TZahlungsBuchung>();
        booking->fvbetrag = Currency::fromCents(5000 + p);
        booking->skonto = Currency::fromCents(100);
        booking->buchdatum = booking->bvdatum = 45352 + p;
        booking->user = QStringLiteral("Jürgen Bäcker");
        booking->descr = QStringLiteral("Teilzahlung %1").arg(p);
        item->zahlungen.Add(std::move(booking));
    }
    for (int t = 0; t < 1 + n % 3; ++t) {
        auto step = std::make_unique<TPaymentTerm>();
        // Terms t = 0, 1, 2 give 3 %, 2 % and 0 % at 8, 18 and 28 days.
        step->percent = t == 2 ? 0 : 3 - t;
        step->days = 8 + 10 * t;
        item->zahlungsbedingungen.Add(std::move(step));
    }
    if (n % 4 == 0)
        item->rgreferenzen.Add(std::make_unique<TDoubleString>(
            TDoubleString{QStringLiteral("ER-%1").arg(n - 1), QStringLiteral("RG-<%1>").arg(n)}));
    item->zahlungsweg.kind = 3;
    item->zahlungsweg.comment = QStringLiteral("Müller & Söhne GmbH");
    item->zahlungsweg.institute = QStringLiteral("Sparkasse");
    item->zahlungsweg.iban = QStringLiteral("DE02120300000000202051");
    item->zahlungsweg.bic = QStringLiteral("BYLADEM1001");
    return item;
}

// bytes is the UTF-16 size, two bytes per QChar, which is exactly what expat is given, so
// bytes-per-second figures compare directly.
struct Corpus {
    std::vector<QString> documents;
    qint64 bytes = 0;
    Corpus() {
        for (int n = 0; n < kInvoices; ++n) {
            documents.push_back(makeInvoice(n)->GetXML(false));
            bytes += documents.back().size() * 2;
        }
    }
};

// Function-local static: built on the first call only and shared by all benchmarks.
const Corpus& corpus() {
    static const Corpus instance;
    return instance;
}

// Handlers that do nothing, so expat's time is parsing alone.
void XMLCALL noStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL noEnd(void*, const XML_Char*) {}
void XMLCALL noText(void*, const XML_Char*, int) {}

// Plain expat: one parser reset per document, handlers that do nothing.
int parseWithPlainExpat(XML_Parser parser) {
    int parsed = 0;
    for (const QString& document : corpus().documents) {
        // Resetting also clears the handlers, so they are set again for every document.
        XML_ParserReset(parser, nullptr);
        XML_SetElementHandler(parser, noStart, noEnd);
        XML_SetCharacterDataHandler(parser, noText);
        // The QString's UTF-16 code units are handed over as raw bytes, size * 2 of them, as one
        // final chunk; successful parses are counted.
        parsed += XML_Parse(parser, reinterpret_cast<const char*>(document.utf16()),
                            static_cast<int>(document.size() * 2), XML_TRUE) == XML_STATUS_OK;
    }
    return parsed;
}

// A new item for each document, so no state is carried from one invoice into the next.
int loadInvoices() {
    int loaded = 0;
    for (const QString& document : corpus().documents) {
        TERechnungsjournalItem item;
        loaded += item.LoadFromString(document);
    }
    return loaded;
}

void BM_PlainExpatParse(benchmark::State& state) {
    // One parser for all documents and iterations, reset between documents.
    XML_Parser parser = XML_ParserCreate(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(parseWithPlainExpat(parser));
    XML_ParserFree(parser);
    state.SetBytesProcessed(state.iterations() * corpus().bytes);
    state.SetItemsProcessed(state.iterations() * kInvoices);
}
BENCHMARK(BM_PlainExpatParse)->Unit(benchmark::kMillisecond);

void BM_LoadInvoices(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadInvoices());
    state.SetBytesProcessed(state.iterations() * corpus().bytes);
    state.SetItemsProcessed(state.iterations() * kInvoices);
}
BENCHMARK(BM_LoadInvoices)->Unit(benchmark::kMillisecond);

void BM_WriteInvoices(benchmark::State& state) {
    // Loaded before the timed loop, so only writing is timed.
    std::vector<std::unique_ptr<TERechnungsjournalItem>> items;
    for (const QString& document : corpus().documents) {
        items.push_back(std::make_unique<TERechnungsjournalItem>());
        items.back()->LoadFromString(document);
    }
    for (auto _ : state)
        for (auto& item : items) benchmark::DoNotOptimize(item->GetXML(false));
    // Bytes are the corpus size, the same figure as for loading.
    state.SetBytesProcessed(state.iterations() * corpus().bytes);
    state.SetItemsProcessed(state.iterations() * kInvoices);
}
BENCHMARK(BM_WriteInvoices)->Unit(benchmark::kMillisecond);

// Both passes alternate within one run; the counter load_vs_expat is loading
// throughput as a fraction of plain expat throughput (goal: 0.40 or more).
void BM_LoadVsPlainExpat(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    XML_Parser parser = XML_ParserCreate(nullptr);
    // Both passes run in every iteration and are timed into separate totals, so a slower or faster
    // machine state affects both alike.
    Clock::duration expatTime{}, loadTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(parseWithPlainExpat(parser));
        expatTime += Clock::now() - start;
        start = Clock::now();
        benchmark::DoNotOptimize(loadInvoices());
        loadTime += Clock::now() - start;
    }
    XML_ParserFree(parser);
    const double seconds = std::chrono::duration<double>(loadTime).count();
    // Both passes read the same bytes, so expat time divided by load time is load throughput over
    // expat throughput: expat 50 ms and load 125 ms give 0.40.
    state.counters["load_vs_expat"] = std::chrono::duration<double>(expatTime).count() / seconds;
}
BENCHMARK(BM_LoadVsPlainExpat)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
