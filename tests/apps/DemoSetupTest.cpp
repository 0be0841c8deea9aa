/*
 * Runs the demo setup as a separate process against fresh test folders and reads back what it
 * wrote: the user and data INI files, the supplier address table, the e-invoice journal with its
 * PDF documents, and its CONFIG.XML. The DemoInstallation fixture runs the setup once and loads
 * CONFIG.XML. That file's prefix and address group select the suppliers that storedSuppliers
 * reads. Further tests check that a second run keeps user changes to files, invoices and
 * addresses, and that two installations get the same content. The remaining checks cover a blocked
 * journal lock and an unwritable root, which must both end with exit code 1.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <map>

#include "address/CustomerAddress.h"
#include "address/DBAdress.h"
#include "core/Dateischutz.h"
#include "helpers/DemoJournal.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDB.h"
#include "payments/Iban.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Exit status is kept apart from the exit code because Qt's exit code only means something after a
// normal exit.
struct SetupRun {
    QProcess::ExitStatus status;
    int exitCode;
    QString errors;  // standard error
};

// Runs the setup with a short wait for locks held by others.
SetupRun runDemoSetupReporting(const QString& root) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment only, so the test process itself is unchanged and the
    // blocked-lock cases fail within a fraction of a second.
    environment.insert(QStringLiteral("KWM_UNATTENDED_WAIT_MS"), QStringLiteral("200"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KWM_DEMO_SETUP), {root});
    // EXPECT rather than ASSERT because the function returns a value; after a timeout the caller
    // still gets whatever status was read.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardError())};
}

// For the tests that only need the exit code; standard error is dropped.
int runDemoSetup(const QString& root) { return runDemoSetupReporting(root).exitCode; }

TEST(DemoSetup, ASecondRunKeepsWhatWasChangedInBetween) {
    TestFolder folder;
    const QString root = folder.file(QStringLiteral("kwm"));
    ASSERT_EQ(runDemoSetup(root), 0);
    const QString users = root + QStringLiteral("/ETC/SYSDATB.INI");
    const QByteArray created = ReadAll(users);
    EXPECT_TRUE(created.contains("[DEMO]"));
    EXPECT_TRUE(created.contains("ZutrittsSperre=1"));
    EXPECT_TRUE(ReadAll(root + QStringLiteral("/DATA/DEMO/ETC/SYSDATA.INI"))
                    .contains("Journale=[DATADIR]\\DEMO\\JOURNALE"));

    // A new section is appended after what the first run wrote, and a user document is placed in
    // the journal's DOC folder, to be found again after the second run.
    folder.write(QStringLiteral("kwm/ETC/SYSDATB.INI"), created + "[NEU]\nZutrittsSperre=0\n");
    folder.write(QStringLiteral("kwm/DATA/DEMO/JOURNALE/ERECHNUNGEN/DOC/beleg.pdf"), "%PDF");
    ASSERT_EQ(runDemoSetup(root), 0);
    // The appended section must still end the file, so the second run may not rewrite the user
    // file from scratch.
    EXPECT_TRUE(ReadAll(users).endsWith("[NEU]\nZutrittsSperre=0\n"));
    EXPECT_EQ(ReadAll(root + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/DOC/beleg.pdf")),
              "%PDF");
}

QString addressDir(const QString& root) {
    return root + QStringLiteral("/DATA/DEMO/ALLGEMEIN/ADRESSEN/");
}
QString journalDir(const QString& root) {
    return root + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/");
}

TEST(DemoSetup, AJournalLockThatCannotBeHadEndsTheSetupWithAGermanMessage) {
    const struct {
        const char* name;
        // true holds a real lock through TDateischutz; false puts a folder where the lock file
        // must go.
        bool held;  // else a folder in the lock file's place
        const char* expected;
    } cases[] = {
        {"held by another program", true, "Die Sperre \"%1\" wird gehalten: Halter ("},
        {"a folder in its place", false, "Die Sperrdatei \"%1\" kann nicht benutzt werden: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString root = folder.file(QStringLiteral("kwm"));
        // The journal's lock file, which the setup has to acquire before it writes the journal.
        const QString lockFile = journalDir(root) + QStringLiteral("LOCKDB.SRW");
        // Declared outside the if so that it lives to the end of the iteration and the lock is
        // still held while the setup runs.
        TDateischutz holder;
        if (c.held) {
            QDir().mkpath(journalDir(root));
            // "Halter" is the holder name that the expected message quotes, as in "Halter (".
            ASSERT_TRUE(holder.Lock(lockFile, QStringLiteral("Halter"), false));
        } else {
            // mkpath creates a directory at the lock file's path, so the setup cannot open it as a
            // file.
            QDir().mkpath(lockFile);
        }
        const SetupRun run = runDemoSetupReporting(root);
        // Normal exit with code 1 means the setup reported the problem itself instead of crashing
        // or timing out.
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 1);
        // %1 is filled with the lock file path, so the message must name exactly this file.
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.expected).arg(lockFile)))
            << run.errors.toStdString();
    }
}

// Loads every address whose identifier matches the journal configuration's prefix and address
// group; a failed load is reported but its empty address is still returned.
std::vector<std::unique_ptr<TCustomerAddress>> storedSuppliers(const QString& root,
                                                               const TERechnungsJConfig& config) {
    TDBAdress table;
    table.OpenTables(addressDir(root), false, true);
    QStringList ids;
    EXPECT_EQ(table.IdentifierList(config.praefix, config.addrgrp, ids), 0);
    std::vector<std::unique_ptr<TCustomerAddress>> suppliers;
    for (const QString& id : ids) {
        auto address = std::make_unique<TCustomerAddress>();
        EXPECT_TRUE(table.LoadAddress(id, *address)) << id.toStdString();
        suppliers.push_back(std::move(address));
    }
    return suppliers;
}

std::vector<std::unique_ptr<TERechnungsjournalItem>> storedInvoices(const QString& root) {
    // Thin wrapper so that callers pass the installation root and not the journal folder.
    return StoredInvoices(journalDir(root));
}

// Each test gets its own installation with the setup already run and the journal's configuration
// loaded from the result.
class DemoInstallation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(runDemoSetup(root), 0);
        config.LoadFromFile(journalDir(root) + QStringLiteral("CONFIG.XML"));
    }

    TestFolder folder;
    // Members are initialised in declaration order, so folder exists before root is computed from
    // it.
    const QString root = folder.file(QStringLiteral("kwm"));
    TERechnungsJConfig config;
};

TEST_F(DemoInstallation, SuppliersMeetTheJournalsCriteriaAndHaveValidBankAccountsAndTerms) {
    EXPECT_FALSE(config.praefix.isEmpty());
    EXPECT_FALSE(config.addrgrp.isEmpty());
    // The journal must offer the goods-receipt account among its offsetting accounts.
    EXPECT_TRUE(config.gegenkonto.contains(QStringLiteral("4400 Wareneingang")));
    for (const QStringList* list :
         {&config.kostenart, &config.status, &config.belegarten, &config.kz})
        EXPECT_FALSE(list->isEmpty());

    const auto suppliers = storedSuppliers(root, config);
    // Bounds on the number of suppliers; 25 to 40 addresses must match the journal's prefix and
    // group.
    EXPECT_GE(suppliers.size(), 25u);
    EXPECT_LE(suppliers.size(), 40u);
    int withDiscount = 0;
    for (const auto& supplier : suppliers) {
        SCOPED_TRACE(supplier->id.toStdString());
        QString why;
        EXPECT_TRUE(config.SupplierAccepted(supplier->id, supplier->addrgrp, why))
            << why.toStdString();
        ASSERT_EQ(supplier->anschriften.Count(), 1);
        EXPECT_FALSE(supplier->anschriften[0].plz.isEmpty());
        EXPECT_FALSE(supplier->kontakte.IsEmpty());
        ASSERT_FALSE(supplier->zahlungswege.IsEmpty());
        EXPECT_TRUE(CheckIBAN(supplier->zahlungswege[0].iban))
            << supplier->zahlungswege[0].iban.toStdString();
        // Eleven characters is the long BIC form that includes a branch code.
        EXPECT_EQ(supplier->zahlungswege[0].bic.size(), 11);
        ASSERT_FALSE(supplier->zahlungsbedingungen.IsEmpty());
        // Counts discount terms, not suppliers, so one supplier with two discount terms adds 2.
        for (const auto& term : supplier->zahlungsbedingungen)
            if (term->percent > 0) ++withDiscount;
    }
    EXPECT_GE(withDiscount, 10);
}

// Also checks that every invoice names a supplier in the address table.
TEST_F(DemoInstallation, JournalHoldsInvoicesInEveryStateWithConsistentAmounts) {
    const auto invoices = storedInvoices(root);
    EXPECT_GE(invoices.size(), 180u);
    EXPECT_LE(invoices.size(), 220u);
    std::map<QString, int> suppliers;
    // Only the map's keys are used, as the set of known supplier ids.
    for (const auto& supplier : storedSuppliers(root, config)) suppliers[supplier->id] = 0;
    const TDateTime today = Today();
    int open = 0, partlyPaid = 0, paid = 0, withoutVat = 0, withTwoRates = 0;
    int discountAhead = 0, discountPassed = 0;
    for (const auto& invoice : invoices) {
        SCOPED_TRACE(invoice->rnr.toStdString());
        EXPECT_TRUE(suppliers.contains(invoice->lieferer.Key)) << "a supplier of the address table";
        EXPECT_FALSE(invoice->fremdbelegnr.isEmpty());
        EXPECT_FALSE(invoice->zahlungsbedingungen.IsEmpty()) << "terms copied from the supplier";
        // Gross must equal net plus all VAT amounts; for example 100.00 net with 19.00 VAT must
        // give 119.00 gross.
        EXPECT_EQ(invoice->rgbrutto, invoice->rgnetto + invoice->mwstbetraege.SumVAT());
        // The stored open amount must agree with the one the item computes from its payments.
        EXPECT_EQ(invoice->rgoffen, invoice->OpenAmount());
        EXPECT_LE(invoice->rdatum, today);
        EXPECT_GE(invoice->rgoffen, Currency());
        // A zero open amount counts as paid, one equal to the gross as open, anything in between
        // as partly paid; for example 50.00 open of 119.00 gross is partly paid.
        if (invoice->rgoffen == Currency())
            ++paid;
        else if (invoice->rgoffen == invoice->rgbrutto)
            ++open;
        else
            ++partlyPaid;
        // The bool adds 1 or 0, so this counts invoices without any VAT line.
        withoutVat += invoice->mwstbetraege.IsEmpty();
        withTwoRates += invoice->mwstbetraege.HasRate(7) && invoice->mwstbetraege.HasRate(19);
        // Discounts are only judged on invoices that still have something open.
        if (invoice->rgoffen == Currency()) continue;
        for (const auto& term : invoice->zahlungsbedingungen) {
            if (term->percent == 0) continue;
            // Each discount term's due date is computed from the invoice's vdatum and sorted into
            // still reachable or already passed relative to today.
            if (term->DueDate(invoice->vdatum) >= today)
                ++discountAhead;
            else
                ++discountPassed;
        }
    }
    EXPECT_GE(open, 20);
    EXPECT_GE(partlyPaid, 5);
    EXPECT_GE(paid, 50);
    EXPECT_GE(withoutVat, 3);
    EXPECT_GE(withTwoRates, 3);
    EXPECT_GE(discountAhead, 3);
    EXPECT_GE(discountPassed, 3);
}

// The newest invoices carry a PDF as their document; a second run leaves a
// document the user replaced as it is.
TEST_F(DemoInstallation, TheNewestInvoicesHaveTheSuppliersPaperAsDocument) {
    QStringList numbers;
    for (const auto& invoice : storedInvoices(root)) numbers << invoice->rnr;
    // Sorted so that the last eight entries are the highest invoice numbers.
    numbers.sort();
    const QString documents = journalDir(root) + QStringLiteral("DOC/");
    // QDir sorts entries by name by default, so the comparison below also checks the order.
    QStringList files = QDir(documents).entryList({QStringLiteral("*.PDF")});
    files.replaceInStrings(QStringLiteral(".PDF"), QString());
    // Exactly the eight newest invoices have a document, and no other PDF is in the folder.
    EXPECT_EQ(files, numbers.mid(numbers.size() - 8));
    for (const QString& number : files) {
        const QByteArray pdf = ReadAll(documents + number + QStringLiteral(".PDF"));
        // A minimal structural check for a complete PDF: the header at the start and the end
        // marker at the end.
        EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"))
            << number.toStdString();
    }

    // Replaces one document with other content, which the second run must keep as it is.
    folder.write(QStringLiteral("kwm/DATA/DEMO/JOURNALE/ERECHNUNGEN/DOC/") + files.first() +
                     QStringLiteral(".PDF"),
                 "%PDF ersetzt");
    ASSERT_EQ(runDemoSetup(root), 0);
    EXPECT_EQ(ReadAll(documents + files.first() + QStringLiteral(".PDF")), "%PDF ersetzt");
}

TEST_F(DemoInstallation, ContentIsTheSameOnEveryInstallation) {
    // Equal keys in a multimap keep their insertion order, so equality also requires each
    // supplier's amounts to come back in the same journal order.
    const auto amounts = [](const QString& installation) {
        std::multimap<QString, qint64> bySupplier;
        for (const auto& invoice : storedInvoices(installation))
            bySupplier.emplace(invoice->lieferer.Key, invoice->rgbrutto.raw());
        return bySupplier;
    };
    const QString second = folder.file(QStringLiteral("zweite"));
    // A second installation in its own folder, built by an independent run of the setup.
    ASSERT_EQ(runDemoSetup(second), 0);
    EXPECT_EQ(amounts(root), amounts(second));
}

TEST_F(DemoInstallation, ASecondRunKeepsChangedInvoicesAndAddresses) {
    {
        TERechnungsjournalDB db;
        ASSERT_TRUE(db.Open(journalDir(root)));
        TERechnungsjournalItem invoice;
        ASSERT_TRUE(db.Cursor().First());
        db.LoadFromRow(invoice);
        // Marks exactly one invoice, so after the rerun exactly one must still carry the mark.
        invoice.info = QStringLiteral("geändert");
        ASSERT_NO_THROW(db.Save(invoice));
    }
    const auto before = storedInvoices(root);
    const auto suppliersBefore = storedSuppliers(root, config).size();
    // Replaces the journal configuration with a minimal one that the second run must not
    // overwrite.
    folder.write(QStringLiteral("kwm/DATA/DEMO/JOURNALE/ERECHNUNGEN/CONFIG.XML"),
                 "<erechnungsjconfig/>");

    ASSERT_EQ(runDemoSetup(root), 0);
    const auto after = storedInvoices(root);
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (const auto& invoice : after) changed += invoice->info == QStringLiteral("geändert");
    EXPECT_EQ(changed, 1);
    // Uses the configuration loaded in SetUp, not the replaced file, to select the suppliers.
    EXPECT_EQ(storedSuppliers(root, config).size(), suppliersBefore);
    EXPECT_EQ(ReadAll(journalDir(root) + QStringLiteral("CONFIG.XML")), "<erechnungsjconfig/>");
}

TEST(DemoSetup, AnUnwritableRootIsReported) {
    TestFolder folder;
    // The root is an existing plain file, so no installation folder can be created under it.
    folder.write(QStringLiteral("file"), "x");
    EXPECT_EQ(runDemoSetup(folder.file(QStringLiteral("file"))), 1);
}

}  // namespace
