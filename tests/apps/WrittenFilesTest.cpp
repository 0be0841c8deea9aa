/*
 * Writes three kinds of output files with fixed content and compares their bytes across UI
 * languages: an invoice XML, a journal's number-range file and a SEPA transfer file. writtenFiles
 * creates a fresh temporary folder on each call, runs the three writers into it and returns the
 * file contents keyed by a label. The test first writes with no translation catalogue loaded. It
 * then writes again after loading each catalogue and expects the same bytes, so no translated text
 * may reach these files.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <map>

#include "core/IniFile.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "journal/NumberRangeFile.h"
#include "payments/SepaExport.h"
#include "payments/SepaExportLines.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// A fixed day number, so every run writes the same dates.
const TDateTime kDay = DayNumberFromDate(QDate(2024, 3, 4));

// Builds one payment-terms step from a percentage and a day count; the invoice takes ownership
// through Add.
std::unique_ptr<TPaymentTerm> term(double percent, int days) {
    auto step = std::make_unique<TPaymentTerm>();
    step->percent = percent;
    step->days = days;
    return step;
}

void writeInvoice(const QString& file) {
    TERechnungsjournalItem invoice;
    invoice.rnr = QStringLiteral("ER-2024-00017");
    invoice.rdatum = invoice.vdatum = invoice.rerfasst = kDay;
    invoice.rfaellig = kDay + 30;
    // Half a day after kDay, so the creation and change stamps carry a time part as well.
    invoice.angelegt = invoice.geaendert = kDay + 0.5;
    invoice.angelegtvon = invoice.geaendertvon = QStringLiteral("DEMO");
    // Texts with umlauts and '&' make the bytes depend on encoding and escaping.
    invoice.lieferer = {QStringLiteral("L10001"), QStringLiteral("Müller & Söhne GmbH")};
    invoice.at = QStringLiteral("Büromaterial");
    invoice.rgstatus = QStringLiteral("teilbezahlt");
    invoice.waehrk = QStringLiteral("EUR");
    invoice.zahlungsweg.kind = 3;
    invoice.zahlungsweg.iban = QStringLiteral("DE44500105175407324931");
    invoice.zahlungsbedingungen.Add(term(2, 10));
    invoice.zahlungsbedingungen.Add(term(0, 30));
    invoice.rgnetto = Currency::fromCents(10000);
    // One 19 % row, 100.00 taxable and 19.00 VAT; with the net of 100.00 this gives the gross of
    // 119.00 below.
    invoice.mwstbetraege.AddAmount(19, invoice.rgnetto, Currency::fromCents(1900));
    invoice.rgbrutto = Currency::fromCents(11900);
    auto payment = std::make_unique<TZahlungsBuchung>();
    // A payment of 50.00; 119.00 minus 50.00 is the 69.00 of the SEPA line below.
    payment->fvbetrag = Currency::fromCents(5000);
    payment->buchdatum = payment->bvdatum = kDay + 7;
    payment->descr = QStringLiteral("Überweisung");
    invoice.zahlungen.Add(std::move(payment));
    invoice.UpdateOpenAmount();
    invoice.SaveToFile(file);
}

// The number ranges of a journal without its range file, advanced once.
void writeRanges(const QString& journalDir) {
    TNummernkreisObjectList ranges;
    // No range file exists yet, so the given text supplies the ranges; Increment then advances the
    // first range before it is saved.
    LoadRanges(ranges, RangeFileName(journalDir), QStringLiteral("100000,RE0001"));
    ranges.Ranges[0].Increment();
    SaveRanges(ranges, RangeFileName(journalDir));
}

void writeSepaFile(const QString& folder) {
    TSEPAExportItemObjectList lines;
    auto& line = lines.Add(std::make_unique<TSEPAExportItem>());
    line.accountHolder = QStringLiteral("Müller & Söhne GmbH");
    line.iban = QStringLiteral("DE44500105175407324931");
    line.bic = QStringLiteral("INGDDEFFXXX");
    line.amount = Currency::fromCents(6900);
    line.purpose = QStringLiteral("Kndnr 4711 Rg ER-2024-00017 Büromaterial");
    SepaExportSettings settings;
    settings.outputDir = folder;
    settings.name = QStringLiteral("Demo Handel GmbH");
    settings.iban = QStringLiteral("DE02120300000000202051");
    settings.bic = QStringLiteral("BYLADEM1001");
    // Takes the first listed transfer format, so the test needs no format name of its own.
    settings.format = SepaTransferFormats().front().name;
    settings.executionDate = kDay + 1;
    IniFile sepaIni(folder + QStringLiteral("SEPA.INI"));
    const SepaExportResult result =
        ExportSepaFile(lines, settings, sepaIni, true, QDateTime(QDate(2024, 3, 4), QTime(9, 30)));
    // An empty error string means the export succeeded.
    EXPECT_EQ(result.error, QString());
}

// An invoice, the number ranges and a bank file, each written as the program
// writes it: file name -> bytes.
std::map<QString, QByteArray> writtenFiles() {
    // A new temporary folder on each call, so no file from an earlier call is read back.
    TestFolder folder;
    writeInvoice(folder.file(QStringLiteral("rechnung.xml")));
    writeRanges(folder.path());
    writeSepaFile(folder.path());
    return {{QStringLiteral("invoice"), ReadAll(folder.file(QStringLiteral("rechnung.xml")))},
            {QStringLiteral("number ranges"), ReadAll(RangeFileName(folder.path()))},
            {QStringLiteral("SEPA"), ReadAll(SepaFileIn(folder.path()))}};
}

// Files are read by programs and banks, never in the user's language.
TEST(WrittenFiles, AreTheSameBytesWhicheverCatalogueShowsTheTexts) {
    // Baseline: the language is switched with no translations folder, and its result is not
    // checked here.
    SwitchLanguage(QStringLiteral("de_DE"), QString(), false);
    const auto plain = writtenFiles();
    // Empty files would compare equal in every language, so each one must hold bytes.
    for (const auto& [name, bytes] : plain) ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
    for (const char* language : {"de_DE", "en_US"}) {
        // A catalogue that fails to load stops the test, since the comparison would otherwise run
        // on the baseline texts again.
        ASSERT_TRUE(SwitchLanguage(QLatin1String(language), QStringLiteral(KWM_TRANSLATIONS_DIR)));
        for (const auto& [name, bytes] : writtenFiles())
            EXPECT_EQ(bytes, plain.at(name)) << language << ": " << name.toStdString();
    }
    // Returns to the baseline, so later tests do not run with a loaded catalogue.
    SwitchLanguage(QStringLiteral("de_DE"), QString(), false);
}

}  // namespace
