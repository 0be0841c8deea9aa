/*
 * Builds a demo installation on disk in a fixed order. Every folder is created first, and the run
 * stops if any fails; then the three INI files are written only where they are absent; then the
 * tenant's addresses, journal configuration, invoices, planner and print forms are filled in, and
 * each step's problem texts are collected into one list. The anonymous helpers derive the tenant
 * and journal folders from the root, so all three public functions agree on where the tenant
 * lives. CreateDemoInvoiceDocuments and MoveDemoTenantToServer work on an installation that
 * already exists and reuse the same path and supplier helpers.
 */
#include "apps/kwm-demo-setup/DemoInstallation.h"

#include <QFileInfo>

#include "apps/kwm-demo-setup/DemoDocuments.h"
#include "apps/kwm-demo-setup/DemoInvoices.h"
#include "apps/kwm-demo-setup/DemoJournalConfig.h"
#include "apps/kwm-demo-setup/DemoPlanner.h"
#include "apps/kwm-demo-setup/DemoPrintForms.h"
#include "apps/kwm-demo-setup/DemoSuppliers.h"
#include "book/TenantMigration.h"
#include "core/Formats.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Translate.h"

namespace kwm::demo {

namespace {

// The tenant name here must match the literal "DEMO" in the folder list and in the folder
// references written to SYSDATA.INI; changing one means changing all.
const QString kTenant = QStringLiteral("DEMO");

// Writes the section/key/value triples into a new INI file only. An existing file is left
// untouched even if keys are missing, so settings edited by hand survive a rerun. A failed save
// appends the save's message and lets the caller go on.
void writeIniIfMissing(
    const QString& fileName,
    const std::initializer_list<std::tuple<const char*, const char*, QString>>& values,
    QStringList& problems) {
    if (QFileInfo::exists(fileName)) return;
    IniFile ini(fileName);
    for (const auto& [section, key, value] : values)
        ini.writeString(QString::fromLatin1(section), QString::fromLatin1(key), value);
    QString failure;
    if (!ini.save(&failure)) problems << failure;
}

QString tenantDirOf(const QString& root) {
    // Normalizes again so callers may pass the root as given; the result is the tenant folder
    // DATA/DEMO/ below that root.
    return NormalizePath(root, true) + QStringLiteral("DATA/") + kTenant + QLatin1Char('/');
}

QString journalDirOf(const QString& tenantDir) {
    // The journal folder; its DOC subfolder is among the folders CreateDemoInstallation creates
    // before anything else.
    return tenantDir + QStringLiteral("JOURNALE/ERECHNUNGEN/");
}

// Suppliers are derived from the day 400 days before `today`. The invoice run and the document run
// both derive them this way from Today().
std::vector<DemoSupplier> suppliersOf(TDateTime today) { return DemoSuppliers(today - 400); }

}  // namespace

QStringList CreateDemoInstallation(const QString& rootPath) {
    QStringList problems;
    const QString root = NormalizePath(rootPath, true);
    const QString tenantDir = tenantDirOf(root);
    const QStringList folders = {QStringLiteral("BIN"),
                                 QStringLiteral("ETC"),
                                 QStringLiteral("TMP/LOG"),
                                 QStringLiteral("DATA"),
                                 QStringLiteral("USR/ALLUSERS"),
                                 QStringLiteral("HLP"),
                                 QStringLiteral("RSC"),
                                 QStringLiteral("DATA/DEMO/ETC"),
                                 QStringLiteral("DATA/DEMO/ALLGEMEIN/ADRESSEN"),
                                 QStringLiteral("DATA/DEMO/JOURNALE/ERECHNUNGEN/DOC"),
                                 QStringLiteral("USR/DEMO/ETC/DEMO"),
                                 QStringLiteral("USR/DEMO/TMP"),
                                 QStringLiteral("USR/DEMO/DOC"),
                                 QStringLiteral("USR/DEMO/MSG")};
    // Every folder is tried before giving up, so the result names each one that failed. After any
    // failure nothing else is written, because every later step writes below these folders.
    for (const QString& folder : folders)
        if (!EnsureDirectory(root + folder))
            problems << QStringLiteral("Kann Verzeichnis nicht anlegen: ") + root + folder;
    if (!problems.isEmpty()) return problems;

    writeIniIfMissing(root + QStringLiteral("ETC/APPLICATION.INI"),
                      {{"Language", "Name", QStringLiteral("de_DE")},
                       {"Language", "Umlaute", QStringLiteral("1")}},
                      problems);
    writeIniIfMissing(root + QStringLiteral("ETC/SYSDATB.INI"),
                      {{"DEMO", "Vollname", QStringLiteral("Demo-Benutzer")},
                       {"DEMO", "ID", QStringLiteral("1")},
                       {"DEMO", "KontaktEmail", QStringLiteral("demo@example.invalid")},
                       {"DEMO", "ZutrittsSperre", QStringLiteral("0")},
                       {"GESPERRT", "Vollname", QStringLiteral("Gesperrter Benutzer")},
                       {"GESPERRT", "ID", QStringLiteral("2")},
                       {"GESPERRT", "ZutrittsSperre", QStringLiteral("1")}},
                      problems);
    // Builds entries of the form [DATADIR]\DEMO\<name>; placeholder and backslashes go into the
    // file literally.
    const auto folder = [](const char* name) {
        return QStringLiteral("[DATADIR]\\DEMO\\") + QString::fromLatin1(name);
    };
    writeIniIfMissing(tenantDir + QStringLiteral("ETC/SYSDATA.INI"),
                      {{"System", "StdSprache", QStringLiteral("de_DE")},
                       {"System", "A1", folder("ALLGEMEIN")},
                       {"System", "Journale", folder("JOURNALE")},
                       {"System", "Kleinrechnungen", folder("KLEINRECHNUNGEN")},
                       {"System", "Angebote", folder("ANGEBOTE")},
                       {"System", "Wartung", folder("WARTUNG")},
                       {"System", "Bestellwesen", folder("BESTELLWESEN")},
                       {"System", "Lager", folder("LAGER")},
                       {"System", "Leistungsdatei", folder("LEISTUNGEN")},
                       {"System", "Kataloge", folder("KATALOGE")},
                       {"System", "Auftraege", folder("AUFTRAEGE")},
                       {"System", "Briefe", folder("BRIEFE")},
                       {"System", "Hauswaehrung", QStringLiteral("EURO")},
                       {"System", "HKurz", QStringLiteral("EUR")},
                       {"System", "MwStRed", QStringLiteral("7")},
                       {"System", "MwStNorm", QStringLiteral("19")},
                       {"System", "MwStErh", QStringLiteral("0")}},
                      problems);
    // Today is read once and shared, so supplier data and invoice dates are computed against the
    // same day.
    const TDateTime today = Today();
    const auto suppliers = suppliersOf(today);
    const QString journalDir = journalDirOf(tenantDir);
    // Each step appends its own problems, and the next step runs whether or not an earlier one
    // reported any.
    problems << CreateDemoSuppliers(tenantDir + QStringLiteral("ALLGEMEIN/ADRESSEN/"), suppliers);
    problems << CreateDemoJournalConfig(journalDir);
    problems << CreateDemoInvoices(journalDir, suppliers, today);
    // The planner gets one resource for each user section written to SYSDATB.INI above, so these
    // names must match that file.
    problems << CreateDemoPlanner(root + QStringLiteral("DATA/"), root + QStringLiteral("ETC/"),
                                  {QStringLiteral("DEMO"), QStringLiteral("GESPERRT")});
    problems << CreateDemoPrintForms(root + QStringLiteral("ETC/"));
    return problems;
}

QStringList CreateDemoInvoiceDocuments(const QString& root) {
    return CreateDemoDocuments(journalDirOf(tenantDirOf(root)), suppliersOf(Today()));
}

QStringList MoveDemoTenantToServer(const QString& root, const QString& server) {
    const QString tenantDir = tenantDirOf(root);
    // The migration is accepted when it moved rows or when the target already held rows, so a
    // repeated call still records the server. Otherwise its failure text is the only problem
    // returned.
    const auto moved = MigrateTenantToServer(
        journalDirOf(tenantDir), tenantDir + QStringLiteral("ALLGEMEIN/ADRESSEN/"), server);
    if (!moved.moved && !moved.targetHeldRows) return {moved.failure};
    const QString sysdataFile = tenantDir + QStringLiteral("ETC/SYSDATA.INI");
    // The file is loaded before writing so its other keys are kept. A load failure ends the call
    // with a read error even though the migration has already run.
    IniFile sysdata(sysdataFile);
    if (!sysdata.load())
        return {FormatText(Tr("Datei \"%s\" kann nicht gelesen werden."), {sysdataFile})};
    sysdata.writeString(QStringLiteral("Datenbank"), QStringLiteral("Typ"),
                        QStringLiteral("PostgreSQL"));
    sysdata.writeString(QStringLiteral("Datenbank"), QStringLiteral("Verbindung"), server);
    QString failure;
    if (!sysdata.save(&failure)) return {failure};
    return {};
}

}  // namespace kwm::demo
