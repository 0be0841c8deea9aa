// The clerk's payment run on a large journal: a journal of N invoices of which
// every hundredth is open (1,000,000 and 10,000 with KWM_BENCH_LARGE=1, else
// 100,000 and 1,000), 600 suppliers paid by transfer. Each step is timed once:
// the search of all open invoices, the print of the open list (its job file,
// then the print program's PDF), "Alle hinzufuegen", the export lines and the
// SEPA file, and booking every payment. Goals at 1,000,000: search, adding and
// export under a second each, the job file under a second, its PDF under ten
// seconds, booking under ten seconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>

#include "address/AddressPool.h"
#include "address/DBAdress.h"
#include "apps/kwm-demo-setup/DemoPrintForms.h"
#include "bench/JournalGenerator.h"
#include "book/InvoiceCommands.h"
#include "core/IniFile.h"
#include "core/SqliteDatabase.h"
#include "journal/JournalDB.h"
#include "payments/OpenLiabilities.h"
#include "payments/SepaExport.h"
#include "payments/SepaExportLines.h"
#include "print/OpenListPrint.h"

using namespace kwm;

namespace {

// Suppliers get IDs L-00000 to L-00599.
constexpr int kSuppliers = 600;

// One folder per journal size, under KWM_BENCH_DATA or else the temp folder; the trailing slash
// lets callers append names directly.
QString folderFor(int invoices) {
    return qEnvironmentVariable("KWM_BENCH_DATA", QDir::tempPath()) +
           QStringLiteral("/kwm-bench-payment-run-%1/").arg(invoices);
}

void addSuppliers(const QString& addressDir) {
    TDBAdress table;
    table.OpenTables(addressDir, false, false);
    SqlTransaction transaction(*table.Database);
    // The statement is prepared anew for each row. Every supplier has the same IBAN and BIC; only
    // ID, name and ownid differ.
    for (int s = 0; s < kSuppliers; ++s)
        table.Database
            ->prepare(QStringLiteral("INSERT INTO ADDRESS (ID, DISPLAYTXT, ADDRGRP, CREATED, "
                                     "CHANGED, IDFORWARD, XMLDATA) VALUES (?, ?, 'LIEF', 45000, "
                                     "45000, '', ?)"))
            .bind(1, QStringLiteral("L-%1").arg(s, 5, 10, QLatin1Char('0')))
            .bind(2, QStringLiteral("Lieferant %1").arg(s))
            .bind(3, QStringLiteral("<kundenadr ownid=\"K%1\">\r\n<pwl>\r\n<pw payway=\"3\" "
                                    "comm=\"Lieferant %1\" iban=\"DE02120300000000202051\" "
                                    "bic=\"BYLADEM1001\"/>\r\n</pwl>\r\n</kundenadr>")
                         .arg(s))
            .exec();
    // All 600 suppliers commit together.
    transaction.commit();
}

// Built on first use and kept: every hundredth invoice open, the rest paid.
QString paymentRunFolder(int invoices) {
    const QString folder = folderFor(invoices);
    // COMPLETE is written last, so a folder without it is from an interrupted build; it is removed
    // and built again from scratch.
    if (QFile::exists(folder + QStringLiteral("COMPLETE"))) return folder;
    QDir(folder).removeRecursively();
    TERechnungsjournalDB journal;
    if (!journal.Open(folder + QStringLiteral("ERECHNUNGEN/")))
        throw std::runtime_error("journal cannot be created");
    bench::InvoiceGenerator generator;
    // One transaction per 20,000 invoices; min cuts the last batch short, so 100,000 invoices make
    // five batches.
    for (int start = 0; start < invoices; start += 20000) {
        SqlTransaction batch(*journal.Database);
        for (int i = start; i < std::min(invoices, start + 20000); ++i) {
            auto item = generator.invoice(i);
            // The generated payments are dropped; only every hundredth invoice is left without
            // payment and so open, the rest get one payment of the full gross. For 100,000
            // invoices that leaves 1,000 open: 0, 100, ... 99,900.
            item->zahlungen.Clear();
            if (i % 100 != 0) {
                auto payment = std::make_unique<TZahlungsBuchung>();
                payment->fvbetrag = item->rgbrutto;
                item->zahlungen.Add(std::move(payment));
            }
            journal.Save(*item);
        }
        batch.commit();
    }
    addSuppliers(folder + QStringLiteral("ADRESSEN/"));
    // Opening for writing creates the empty marker; the temporary QFile closes it at once.
    QFile(folder + QStringLiteral("COMPLETE")).open(QIODevice::WriteOnly);
    return folder;
}

// Wall time of one call of step in milliseconds, as a fraction.
template <class Step>
double millisecondsOf(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// "Offene Verbindlichkeiten" printed with the demo's forms: the job file, then
// its PDF rendered by the print program without a window.
void printOpenList(benchmark::State& state, const OpenLiabilities& open, const QString& work,
                   TCustomerAddressPool& addresses) {
    TListPrintPlace place;
    place.formsDir = work + QStringLiteral("ETC/");
    place.tempDir = work + QStringLiteral("JOBS/");
    place.pdfFolder = work + QStringLiteral("PDF/");
    place.binDir = work + QStringLiteral("BIN/");
    place.tenant = QStringLiteral("BENCH");
    place.addresses = &addresses;
    // Only the forms, jobs and PDF folders are created.
    for (const QString& folder : {place.formsDir, place.tempDir, place.pdfFolder})
        QDir().mkpath(folder);
    // A non-empty result is taken as failure.
    if (!demo::CreateDemoPrintForms(place.formsDir).isEmpty()) {
        state.SkipWithError("no forms");
        return;
    }
    TListPrintSettings settings;
    settings.title = QStringLiteral("Offene Posten");
    settings.form1 = demo::kDemoFirstPageForm;
    settings.form2 = demo::kDemoFollowingPageForm;
    settings.layoutName = demo::kDemoOpenListLayout;
    settings.date = Today();
    std::vector<const TERechnungsjournalItem*> invoices;
    // Pointers into open's own invoices; open outlives this vector and the print.
    for (int row = 0; row < open.Count(); ++row) invoices.push_back(open[row].invoice.get());
    TListPrintResult job;
    state.counters["print_job_ms"] =
        millisecondsOf([&] { job = TOpenListPrint(settings, place).Run(invoices, Today()); });
    if (!job.error.isEmpty()) {
        state.SkipWithError("the job file was not written");
        return;
    }
    // Time includes starting the print program, a separate process given tenant, forms folder, job
    // file, "1" and "-PDF".
    state.counters["print_pdf_ms"] = millisecondsOf([&] {
        QProcess program;
        program.start(QStringLiteral(KWM_PRINT_PROGRAM),
                      {place.tenant, place.formsDir, job.jobFile, QStringLiteral("1"),
                       QStringLiteral("-PDF")});
        // Waits at most 600,000 ms, ten minutes; a timeout or a non-zero exit code both skip the
        // run.
        if (!program.waitForFinished(600000) || program.exitCode() != 0)
            state.SkipWithError("the print program failed");
    });
}

void BM_PaymentRun(benchmark::State& state) {
    const int invoices = static_cast<int>(state.range(0));
    // Built or reused before the timed loop, so the journal's generation is never timed.
    const QString folder = paymentRunFolder(invoices);
    // every run books on a fresh copy of the journal
    const QString work = folder + QStringLiteral("RUN/");
    for (auto _ : state) {
        state.PauseTiming();
        // The working folder is wiped and only the journal's database file is copied back, so
        // payments booked by an earlier run cannot change what the search finds. Addresses are
        // read from the kept folder.
        QDir(work).removeRecursively();
        QDir().mkpath(work + QStringLiteral("ERECHNUNGEN"));
        QFile::copy(folder + QStringLiteral("ERECHNUNGEN/TABLES.SQLITE"),
                    work + QStringLiteral("ERECHNUNGEN/TABLES.SQLITE"));
        TERechnungsjournalDB journal;
        journal.Open(work + QStringLiteral("ERECHNUNGEN/"));
        TCustomerAddressPool addresses(folder + QStringLiteral("ADRESSEN/"));
        state.ResumeTiming();

        OpenLiabilities open;
        TERgZbReferenzObjectList payments;
        OpenLiabilitySearch search;
        search.discountCheckDate = Today();
        // Fills open with the open invoices found; the result is timed into its own counter.
        state.counters["search_ms"] =
            millisecondsOf([&] { open.Search(journal, search, payments); });
        // Number of open invoices found; for the generated journal that is invoices / 100.
        state.counters["open"] = open.Count();
        printOpenList(state, open, work, addresses);
        state.counters["add_all_ms"] = millisecondsOf([&] {
            // Always takes row 0; the loop ends only because each take removes a row from open.
            while (open.Count() > 0)
                payments.Add(open.TakeForBestPayment(0, Today(), QStringLiteral("Bench")));
        });
        state.counters["export_ms"] = millisecondsOf([&] {
            // The callback passed here always answers false.
            const SepaExportLines lines =
                BuildSepaExportLines(payments, addresses, [] { return false; });
            SepaExportSettings settings;
            settings.outputDir = work;
            settings.name = QStringLiteral("Bench GmbH");
            settings.iban = QStringLiteral("DE02120300000000202051");
            settings.bic = QStringLiteral("BYLADEM1001");
            // The first transfer format offered; execution on the next day.
            settings.format = SepaTransferFormats().front().name;
            settings.executionDate = Today() + 1;
            IniFile ini(work + QStringLiteral("SEPA.INI"));
            const SepaExportResult result =
                ExportSepaFile(lines.lines, settings, ini, true, QDateTime::currentDateTime());
            // A failure in building the lines or in writing the file skips the run.
            if (!lines.error.isEmpty() || !result.error.isEmpty())
                state.SkipWithError("export failed");
        });
        state.counters["book_ms"] = millisecondsOf([&] {
            // Books every payment collected above as one command on the copied journal.
            if (!InvoiceCommands(journal, QStringLiteral("BENCH"))
                     .BookPayments(payments)
                     .Succeeded())
                state.SkipWithError("booking failed");
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Only one size is run: 1,000,000 invoices with KWM_BENCH_LARGE=1, else 100,000.
    const int invoices = qEnvironmentVariableIntValue("KWM_BENCH_LARGE") == 1 ? 1000000 : 100000;
    // One iteration: each step's time is read from its counter, not from the total.
    benchmark::RegisterBenchmark("BM_PaymentRun", BM_PaymentRun)
        ->Arg(invoices)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
