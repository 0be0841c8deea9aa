#include <QCoreApplication>
#include <QTextStream>

#include "book/TenantMigration.h"
#include "core/Translate.h"

// kwm-migrate <journal folder> <address folder> <connection>: moves a tenant's
// journal and addresses from their SQLite files onto a PostgreSQL database (a
// libpq connection string without password); the tenant's SYSDATA.INI then
// names the server in [Datenbank].
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4 || args.at(1).trimmed().isEmpty() || args.at(2).trimmed().isEmpty() ||
        args.at(3).trimmed().isEmpty()) {
        err << kwm::Tr("Aufruf: kwm-migrate <Journalordner> <Adressordner> <Verbindung>") << '\n';
        return 2;
    }
    qint64 reported = 0;
    const auto result =
        kwm::MigrateTenantToServer(args.at(1), args.at(2), args.at(3), [&](qint64 rows) {
            if (rows - reported < 50000) return;
            reported = rows;
            out << kwm::Tr("%1 Zeilen ...").arg(rows) << Qt::endl;
        });
    if (!result.moved) {
        err << result.failure << '\n';
        return 1;
    }
    for (const QString& count : result.counts) out << count << '\n';
    out << kwm::Tr(
               "Journal und Adressen sind auf dem Datenbankserver; alle Rechnungen und "
               "Adressen sind geprueft.")
        << '\n';
    return 0;
}
