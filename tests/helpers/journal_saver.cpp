// A second process writing the journal, for the durability tests.
//
//   journal_saver stress <folder> <worker> <rounds> <per round>
//     Each round takes the journal lock, counts the shared invoice ZAEHLER up by
//     one and saves <per round> invoices "W<worker>-<n>" twice ("Entwurf", then
//     "Endstand <n>"). Exit code 0 when every save succeeded.
//   journal_saver crash <folder> <first>
//     Saves "K-<i>" with the text "Stand <i>" from i = first on, printing
//     "SAVED <i>" after each successful save, until it is killed.
//   journal_saver pay <folder> <number> <cents> <user>
//     Under the journal lock books a payment of <cents> on the stored invoice
//     <number> as <user>. Exit code 0 when it was saved.
//   journal_saver hold <folder> <user>
//     Takes the journal lock as <user>, prints "LOCKED" and holds it until a
//     line arrives on its input.
// With "--server <connection>" first, the journal lies on that PostgreSQL
// server instead of in the folder's SQLite file.
#include <QCoreApplication>
#include <cstdio>

#include "helpers/JournalSamples.h"
#include "journal/JournalDB.h"

using namespace kwm;

namespace {

bool saveText(TERechnungsjournalDB& db, const QString& number, const QString& text) {
    auto item =
        test::SampleInvoice(number, QStringLiteral("L-1"), QStringLiteral("Baustoffe Müller"));
    item->at = text;
    try {
        test::ReplaceStored(db, *item);
        return true;
    } catch (const EJournalStoreError&) {
        return false;
    }
}

int stress(TERechnungsjournalDB& db, const QString& worker, int rounds, int perRound) {
    for (int round = 0; round < rounds; ++round) {
        auto lock = db.Lock(worker);
        if (!lock) return 3;
        db.RefreshTables();
        TERechnungsjournalItem counter;
        counter.rnr = QStringLiteral("ZAEHLER");
        bool loaded = false;
        try {
            loaded = db.Load(counter);
        } catch (const EJournalStoreError&) {
            return 4;
        }
        const int count = loaded ? counter.at.toInt() : 0;
        if (!saveText(db, QStringLiteral("ZAEHLER"), QString::number(count + 1))) return 4;
        for (int k = 0; k < perRound; ++k) {
            const int n = round * perRound + k;
            const QString number = QStringLiteral("W%1-%2").arg(worker).arg(n);
            if (!saveText(db, number, QStringLiteral("Entwurf")) ||
                !saveText(db, number, QStringLiteral("Endstand %1").arg(n)))
                return 4;
        }
    }
    return 0;
}

int crash(TERechnungsjournalDB& db, int first) {
    for (int i = first;; ++i) {
        if (!saveText(db, QStringLiteral("K-%1").arg(i), QStringLiteral("Stand %1").arg(i)))
            return 4;
        std::printf("SAVED %d\n", i);
        std::fflush(stdout);
    }
}

int pay(TERechnungsjournalDB& db, const QString& number, qint64 cents, const QString& user) {
    auto lock = db.Lock(user);
    if (!lock) return 3;
    db.RefreshTables();
    TERechnungsjournalItem invoice;
    invoice.rnr = number;
    try {
        if (!db.Load(invoice)) return 5;
        auto booking = std::make_unique<TZahlungsBuchung>();
        booking->fvbetrag = Currency::fromCents(cents);
        booking->user = user;
        invoice.zahlungen.Add(std::move(booking));
        invoice.UpdateOpenAmount();
        invoice.StampChange(user);
        db.Save(invoice);
        return 0;
    } catch (const EJournalStoreError&) {
        return 4;
    }
}

int hold(TERechnungsjournalDB& db, const QString& user) {
    auto lock = db.Lock(user);
    if (!lock) return 3;
    std::printf("LOCKED\n");
    std::fflush(stdout);
    std::getchar();  // input or its end
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    TERechnungsjournalDB db;
    if (args.size() > 2 && args.at(1) == QLatin1String("--server")) {
        db.ServerConnection = args.at(2);
        args.remove(1, 2);
    }
    if (args.size() < 4) return 64;
    if (!db.Open(args.at(2))) return 2;
    if (args.at(1) == QLatin1String("hold")) return hold(db, args.at(3));
    if (args.at(1) == QLatin1String("stress") && args.size() >= 6)
        return stress(db, args.at(3), args.at(4).toInt(), args.at(5).toInt());
    if (args.at(1) == QLatin1String("crash")) return crash(db, args.at(3).toInt());
    if (args.at(1) == QLatin1String("pay") && args.size() >= 6)
        return pay(db, args.at(3), args.at(4).toLongLong(), args.at(5));
    return 64;
}
