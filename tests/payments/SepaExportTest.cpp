/*
 * Tests the SEPA file export end to end: the settings check and the order of its refusals, the
 * message-id counter kept in SEPA.INI, schema validity of the default format, and the behaviour on
 * a full disk. The fixture keeps the INI and the output in one temporary folder and starts from
 * settings that pass the check, with execution on the day after its fixed today. exportNow always
 * stamps the same creation time, so repeated exports differ only in what the counter and the lines
 * give them. Lines added through addLine share one payee IBAN and BIC.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "PaymentRunFixture.h"
#include "core/IniFile.h"
#include "helpers/SmallDisk.h"
#include "payments/SepaExport.h"
#include "payments/SepaExportLines.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class SepaExportTest : public ::testing::Test {
protected:
    // ini is built from folder, so folder must be declared before it; members are initialised in
    // declaration order.
    SepaExportTest() : ini(folder.file(QStringLiteral("SEPA.INI"))) {
        settings.outputDir = folder.path();
        settings.name = QStringLiteral("Muster Handel GmbH");
        settings.iban = QStringLiteral("DE02120300000000202051");
        settings.bic = QStringLiteral("BYLADEM1001");
        settings.format = SepaTransferFormats().front().name;
        // today is declared later, yet it is ready here because the constructor body runs after
        // every member is initialised. Adding 1 gives the earliest date the check accepts.
        settings.executionDate = today + 1;
    }
    void addLine(const char* name, qint64 cents, const char* purpose) {
        auto& line = lines.Add(std::make_unique<TSEPAExportItem>());
        line.accountHolder = QLatin1String(name);
        line.iban = QStringLiteral("DE89370400440532013000");
        line.bic = QStringLiteral("COBADEFFXXX");
        line.amount = Currency::fromCents(cents);
        line.purpose = QLatin1String(purpose);
    }
    SepaExportResult exportNow() {
        return ExportSepaFile(lines, settings, ini, true,
                              QDateTime(QDate(2024, 5, 3), QTime(10, 0, 0)));
    }

    TestFolder folder;
    IniFile ini;
    SepaExportSettings settings;
    TSEPAExportItemObjectList lines;
    const TDateTime today = On(2024, 5, 3);
};

TEST_F(SepaExportTest, TheSettingsPageRefusesInItsOrder) {
    struct Case {
        int daysAhead;
        const char* outputDir;
        const char* iban;
        const char* message;
    };
    // nullptr keeps the fixture's value, and a null message means the settings pass. The first two
    // cases set an empty folder and IBAN yet get the date message, and the third gets the folder
    // message despite its empty IBAN. So dates are checked before the folder, and the folder
    // before the IBAN. 15 days ahead is the last day accepted.
    const Case cases[] = {
        {0, "", "", "Das Ausfuehrungsdatum kann fruehestens morgen sein."},
        {16, "", "",
         "Das Ausfuehrungsdatum darf hoechstens 15 Tage ueber dem Erstellungsdatum "
         "liegen."},
        {15, "/nicht/da", "", "Verzeichnis \"/nicht/da\" nicht gefunden."},
        {1, nullptr, "DE02120300000000202052",
         "IBAN-Nummer ist nicht gueltig. DE02120300000000202052"},
        {1, nullptr, "FR1420041010050500013M02606", "Das Land \"FR\" wird nicht unterstuetzt."},
        {1, nullptr, "AT611904300234573201", nullptr},
        {15, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SepaExportSettings s = settings;
        s.executionDate = today + c.daysAhead;
        if (c.outputDir) s.outputDir = QLatin1String(c.outputDir);
        if (c.iban) s.iban = QLatin1String(c.iban);
        const auto refusal = ValidateSepaSettings(s, today, true);
        EXPECT_EQ(refusal.value_or(QString()), QLatin1String(c.message)) << c.daysAhead;
    }
    // Passing false instead of true makes the check refuse the fixture's settings for lacking a
    // creditor id.
    SepaExportSettings debit = settings;
    EXPECT_EQ(ValidateSepaSettings(debit, today, false).value_or(QString()),
              QStringLiteral("Glaeubiger-ID fehlt."));
}

TEST_F(SepaExportTest, EveryExportTakesTheNextMessageIdAndNothingIsWrittenForNoLines) {
    ini.writeInteger(QStringLiteral("SEPA"), QStringLiteral("NextMessageID"), 4711);
    // The refused export with no lines writes no file and takes no id, since the first file
    // written still gets 4711.
    EXPECT_TRUE(exportNow().error.startsWith(QStringLiteral("Es sind keine Buchungssaetze")));
    EXPECT_FALSE(QFile::exists(SepaFileIn(folder.path())));

    addLine("Baustoffe Mueller", 11662, "Kndnr 4711 Rg  A-1");
    for (const char* id : {"<MsgId>4711</MsgId>", "<MsgId>4712</MsgId>"}) {
        const SepaExportResult result = exportNow();
        ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        EXPECT_TRUE(ReadAll(result.file).contains(id)) << id;
    }
    IniFile stored(ini.fileName());
    ASSERT_TRUE(stored.load());
    // Two written exports use 4711 and 4712 and leave 4713 stored. The value is read back through
    // a fresh IniFile, so it comes from disk.
    EXPECT_EQ(stored.readInteger(QStringLiteral("SEPA"), QStringLiteral("NextMessageID"), 0), 4713);
}

TEST_F(SepaExportTest, TheDefaultFormatIsTheOneGermanBanksTakeAndTheFileValidates) {
    addLine("Baustoffe Mueller", 11662, "Kndnr 4711 Rg  A-1");
    addLine("Koehler Fracht", 250000, "Rg  F-2024-17 F-2024-18");
    const SepaExportResult result = exportNow();
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QByteArray file = ReadAll(result.file);
    // The document ends with the closing tag followed by CRLF.
    EXPECT_TRUE(file.endsWith("</Document>\r\n"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty());
    // Both the plain schema and the German banks' GBIC variant must accept the file. xmllint exits
    // with 0 only when the document validates, and each run gets up to 60 seconds.
    for (const char* schema : {"pain.001.001.09.xsd", "pain.001.001.09_GBIC_5.xsd"}) {
        QProcess lint;
        lint.start(xmllint,
                   {QStringLiteral("--noout"), QStringLiteral("--schema"),
                    SharedFile(QStringLiteral("sepa-xsd/") + QLatin1String(schema)), result.file});
        ASSERT_TRUE(lint.waitForFinished(60000));
        EXPECT_EQ(lint.exitCode(), 0) << schema << lint.readAllStandardError().toStdString();
    }
}

// A full output folder: the export says so in German and the old bank file
// stays as it was; no part of a new one is left behind.
using SepaExportOnASmallDisk = SmallDisk;

// The settings INI lives in an ordinary temporary folder off the small disk, so only the bank file
// can run short of room after fill(512).
TEST_F(SepaExportOnASmallDisk, AFullFolderKeepsTheOldFileAndSaysWhy) {
    TestFolder settingsFolder;
    IniFile ini(settingsFolder.file(QStringLiteral("SEPA.INI")));
    QFile old(file(QStringLiteral("sepa.xml")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("<alte Datei/>");
    old.close();
    fill(512);
    TSEPAExportItemObjectList lines;
    for (int i = 0; i < 20; ++i) {
        auto& line = lines.Add(std::make_unique<TSEPAExportItem>());
        line.accountHolder = QStringLiteral("Lieferant %1").arg(i);
        line.iban = QStringLiteral("DE89370400440532013000");
        line.amount = Currency::fromCents(1000 + i);
        line.purpose = QStringLiteral("Rg  R-%1").arg(i);
    }
    SepaExportSettings settings;
    settings.outputDir = QFileInfo(file(QStringLiteral("sepa.xml"))).path();
    settings.name = QStringLiteral("Muster Handel GmbH");
    settings.iban = QStringLiteral("DE02120300000000202051");
    settings.format = SepaTransferFormats().front().name;
    settings.executionDate = On(2024, 5, 6);

    const SepaExportResult result = ExportSepaFile(lines, settings, ini, true, QDateTime());

    // Even on failure result.file holds the path the export meant to write, and the message starts
    // with it.
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Die Datei \"") + result.file))
        << result.error.toStdString();
    EXPECT_EQ(ReadAll(file(QStringLiteral("sepa.xml"))), "<alte Datei/>");
    // Only the filler and the untouched old file remain, so the export leaves no partial or
    // temporary file behind.
    EXPECT_EQ(names(), QStringList({"FILLER", "sepa.xml"}));
}

}  // namespace
