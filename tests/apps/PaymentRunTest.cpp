/*
 * Builds the demo installation in-process and searches its e-invoice journal for open liabilities,
 * then takes each one for its best payment. The payments become a SEPA pain.001 transfer file,
 * which xmllint validates against two schemas. The payments are then booked. Each payment's
 * remaining open amount must match the journal, and a new search may not list any invoice that was
 * fully settled.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "address/AddressPool.h"
#include "book/InvoiceCommands.h"
#include "core/IniFile.h"
#include "journal/JournalDB.h"
#include "kwm-demo-setup/DemoInstallation.h"
#include "payments/OpenLiabilities.h"
#include "payments/SepaExport.h"
#include "payments/SepaExportLines.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

void expectValid(const QString& file) {
    // xmllint has to be on the PATH; ASSERT in this void helper returns only from the helper, not
    // from the calling test.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty());
    // The file must pass both schemas, the base schema and the GBIC one.
    for (const char* schema : {"pain.001.001.09.xsd", "pain.001.001.09_GBIC_5.xsd"}) {
        QProcess lint;
        lint.start(xmllint,
                   {QStringLiteral("--noout"), QStringLiteral("--schema"),
                    SharedFile(QStringLiteral("sepa-xsd/") + QLatin1String(schema)), file});
        ASSERT_TRUE(lint.waitForFinished(60000));
        EXPECT_EQ(lint.exitCode(), 0) << schema << lint.readAllStandardError().toStdString();
    }
}

// The clerk's run on the demo's journal: every open invoice paid with the
// discount still open, written as a bank file and booked.
TEST(PaymentRun, TheDemosOpenInvoicesArePaidExportedAndBooked) {
    RecordingUserInterface ui;
    TestFolder folder;
    const QString root = folder.file(QStringLiteral("kwm"));
    // An empty list is required; any entry it returns fails the test and is printed.
    ASSERT_EQ(demo::CreateDemoInstallation(root), QStringList());
    TERechnungsjournalDB journal;
    ASSERT_TRUE(journal.Open(root + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/")));
    TCustomerAddressPool addresses(root + QStringLiteral("/DATA/DEMO/ALLGEMEIN/ADRESSEN/"));

    OpenLiabilities open;
    TERgZbReferenzObjectList payments;
    OpenLiabilitySearch search;
    // Discounts are judged against today's date.
    search.discountCheckDate = Today();
    open.Search(journal, search, payments);
    ASSERT_GT(open.Count(), 0);
    // Always takes row 0, so the loop depends on each take removing that row from the list.
    while (open.Count() > 0)
        payments.Add(open.TakeForBestPayment(0, Today(), QStringLiteral("Demo")));

    const SepaExportLines lines = BuildSepaExportLines(payments, addresses, [] { return true; });
    ASSERT_EQ(lines.error, QString());
    SepaExportSettings settings;
    settings.outputDir = folder.path();
    settings.name = QStringLiteral("Demo Handel GmbH");
    // The paying account, fixed text for this run.
    settings.iban = QStringLiteral("DE02120300000000202051");
    settings.bic = QStringLiteral("BYLADEM1001");
    settings.format = SepaTransferFormats().front().name;
    // Execution is set for the next day.
    settings.executionDate = Today() + 1;
    IniFile sepaIni(folder.file(QStringLiteral("SEPA.INI")));
    const SepaExportResult exported =
        ExportSepaFile(lines.lines, settings, sepaIni, true, QDateTime::currentDateTime());
    ASSERT_EQ(exported.error, QString());
    // Runs only after the export reported no error, so the file exists.
    expectValid(exported.file);

    const BookResult booked =
        InvoiceCommands(journal, QStringLiteral("DEMO")).BookPayments(payments);
    EXPECT_TRUE(booked.Succeeded());
    QStringList settled;
    for (const auto& payment : payments) {
        TERechnungsjournalItem stored;
        stored.rnr = payment->rnr;
        ASSERT_TRUE(journal.Load(stored));
        // The booked journal entry's open amount must equal the rest each payment left open.
        EXPECT_EQ(stored.rgoffen, payment->restOffen) << payment->rnr.toStdString();
        if (payment->restOffen.isZero()) settled << payment->rnr;
    }
    ASSERT_FALSE(settled.isEmpty());
    TERgZbReferenzObjectList none;
    // A new search after booking, with a fresh empty list instead of the booked payments.
    open.Search(journal, search, none);
    // No invoice that the payments settled may show up as open again.
    for (int i = 0; i < open.Count(); ++i)
        EXPECT_FALSE(settled.contains(open[i].invoice->rnr)) << open[i].invoice->rnr.toStdString();
}

}  // namespace
