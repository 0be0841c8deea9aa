/*
 * Builds benchmark journals of generated invoices. InvoiceGenerator draws every random choice from
 * one seeded generator, so invoice i depends on the draws of all invoices before it, and the same
 * invoices come out when a journal is built from invoice 0 in order. GeneratedJournalFolder saves
 * the generated invoices into a local journal folder in batches and marks it complete.
 * GeneratedServerJournal makes sure the PostgreSQL database exists and copies that folder's
 * journal into it.
 */
#include "bench/JournalGenerator.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "book/TenantMigration.h"
#include "core/PgDatabase.h"
#include "core/SqliteDatabase.h"
#include "journal/JournalDB.h"

namespace kwm::bench {

namespace {

// Supplier names combine entries of these three tables picked by the supplier number, so each
// supplier always gets the same name.
const char* const kFirst[] = {"Müller",   "Schäfer",  "Bäcker", "Krüger", "Weiß",  "Groß",
                              "Hoffmann", "Schröder", "Köhler", "Wagner", "Jäger", "Fuchs"};
const char* const kTrade[] = {"Baustoffe", "Elektro", "Sanitär",      "Holzhandel", "Stahlbau",
                              "Werkzeuge", "Fliesen", "Dachdeckerei", "Transporte", "Büromaterial"};
const char* const kForm[] = {"GmbH", "KG", "GmbH & Co. KG", "e.K.", "AG", "OHG"};
const char* const kWhat[] = {
    "Material Baustelle",   "Wartung Maschinen", "Lieferung Zement",   "Kabel und Dosen", "Fracht",
    "Büromaterial Quartal", "Reparatur Lkw",     "Schrauben und Dübel"};

}  // namespace

QString InvoiceGenerator::number(int i) {
    // The year cycles through seven values by index: i = 8 gives "ER-2020-0000008".
    return QStringLiteral("ER-%1-%2").arg(2019 + i % 7).arg(i, 7, 10, QLatin1Char('0'));
}

std::unique_ptr<TERechnungsjournalItem> InvoiceGenerator::invoice(int i) {
    auto item = std::make_unique<TERechnungsjournalItem>();
    // Drawn first; reordering or adding draws changes every invoice generated afterwards.
    const int supplier = below(600);
    item->rnr = number(i);
    item->rdatum = 43466 + below(2500);
    item->vdatum = item->rdatum;
    // Due 14 to 43 days after the invoice date; captured 0 to 4 days after it.
    item->rfaellig = item->rdatum + 14 + below(30);
    item->rerfasst = item->rdatum + below(5);
    item->at = QString::fromUtf8(kWhat[below(std::size(kWhat))]);
    item->fremdbelegnr = QStringLiteral("RE%1/%2").arg(2019 + i % 7).arg(below(90000) + 10000);
    item->belegart = QStringLiteral("RE");
    // The counter account follows the supplier: supplier 42 gets account 70042 and key "L-00042".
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
    // Rows take the rates in order: one row is 19 only, two rows are 19 and 7, and three rows add
    // 0.
    const int vatRows = 1 + below(3);
    Currency gross;
    for (int r = 0; r < vatRows; ++r) {
        // Net amounts range from 1000 to 500999 cents.
        const Currency net = Currency::fromCents(1000 + below(500000));
        // VAT is computed in double and converted back, so its rounding is that of
        // Currency::fromDouble.
        const Currency vat = Currency::fromDouble(net.toDouble() * rates[r] / 100);
        item->mwstbetraege.AddAmount(rates[r], net, vat);
        gross += net + vat;
        item->rgnetto += net;
    }
    item->rgbrutto = gross;
    const int payments = below(3);
    for (int p = 0; p < payments; ++p) {
        auto payment = std::make_unique<TZahlungsBuchung>();
        // A single payment pays the full gross; with two, the first pays half and the second a
        // third of it.
        payment->fvbetrag = Currency::fromRaw(gross.raw() / (payments + p % 2));
        // Booked up to nine days before the due date.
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

QString GeneratedJournalFolder(int invoices) {
    const QString base = qEnvironmentVariable("KWM_BENCH_DATA", QDir::tempPath());
    // The folder name holds the invoice count, so each size gets its own journal.
    const QString folder = base + QStringLiteral("/kwm-bench-journal-%1/").arg(invoices);
    const QString marker = folder + QStringLiteral("COMPLETE");
    // The marker is written only after the last batch, so an interrupted build has none and is
    // deleted and rebuilt.
    if (QFile::exists(marker)) {
        TERechnungsjournalDB existing;  // a journal made by an older version is upgraded here
        if (!existing.Open(folder)) throw std::runtime_error("journal cannot be opened");
        return folder;
    }
    QDir(folder).removeRecursively();
    TERechnungsjournalDB fresh;
    if (!fresh.Open(folder)) throw std::runtime_error("journal cannot be created");
    InvoiceGenerator generator;
    // Each batch of up to 20000 invoices is one transaction: 50000 invoices commit 20000, 20000
    // and 10000.
    for (int start = 0; start < invoices; start += 20000) {
        SqlTransaction batch(*fresh.Database);
        for (int i = start; i < std::min(invoices, start + 20000); ++i) {
            auto item = generator.invoice(i);
            fresh.Save(*item);
        }
        batch.commit();
    }
    // Opening for writing creates the empty marker file; the temporary QFile closes it.
    QFile(marker).open(QIODevice::WriteOnly);
    return folder;
}

QString GeneratedServerJournal(int invoices, const QString& server) {
    const QString name = QStringLiteral("kwm_bench_%1").arg(invoices);
    {
        // In its own scope so the maintenance connection is destroyed before the journal is
        // copied.
        PgDatabase maintenance(server, PgDatabase::OpenMode::ReadWrite);
        auto known =
            maintenance.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        known.bind(1, name);
        // step() yields no row when no database of that name exists.
        if (!known.step()) maintenance.exec(QStringLiteral("CREATE DATABASE ") + name);
    }
    const QString connection = server + QStringLiteral(" dbname=") + name;
    const QString folder = GeneratedJournalFolder(invoices);
    const auto moved =
        MigrateTenantToServer(folder, folder + QStringLiteral("ADRESSEN/"), connection);
    // A target that already held rows counts as reused, not as failed; only other failures throw,
    // with the migration's text.
    if (!moved.moved && !moved.targetHeldRows)
        throw std::runtime_error(moved.failure.toStdString());
    return connection;
}

}  // namespace kwm::bench
