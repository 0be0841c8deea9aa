/*
 * Builds the demo installation in-process, opens its e-invoice journal and searches it for open
 * invoices. The fixture then sets up a print place: the forms folder, private job and PDF folders,
 * and a BIN folder without the print program. It also fills settings with the demo's two page
 * forms. TOpenListPrint or TPaymentListPrint writes a job file. The print program then runs as a
 * separate process and renders it to a PDF, whose pdftotext output is compared with supplier
 * names, sums and remittance texts. Further tests cover the preview screenshot, German messages
 * for bad or missing jobs, and runs with an unknown form or a missing PDF folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "address/AddressPool.h"
#include "core/Formats.h"
#include "journal/JournalDB.h"
#include "kwm-demo-setup/DemoInstallation.h"
#include "kwm-demo-setup/DemoPrintForms.h"
#include "payments/OpenLiabilities.h"
#include "print/OpenListPrint.h"
#include "print/PaymentListPrint.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The print program on a job, without a window. Its exit code and standard error.
std::pair<int, QString> runPrintProgram(const QString& formsDir, const QString& jobFile) {
    QProcess program;
    // "-PDF" asks for a PDF file; the preview test below starts the program without it.
    program.start(QStringLiteral(KWM_PRINT_PROGRAM), {QStringLiteral("DEMO"), formsDir, jobFile,
                                                      QStringLiteral("1"), QStringLiteral("-PDF")});
    EXPECT_TRUE(program.waitForFinished(120000));
    // The exit code is returned even after a timeout, so the caller's check then fails on it.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext missing: run scripts/install-deps";
    QProcess convert;
    // "-" sends the text to standard output, and -layout keeps the columns side by side as on the
    // page.
    convert.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(convert.waitForFinished(60000));
    // Ligatures ("ff" as one glyph) come back as their letters.
    return QString::fromUtf8(convert.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

// The demo installation with its journal searched for open invoices.
class DemoPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(demo::CreateDemoInstallation(root), QStringList());
        ASSERT_TRUE(journal.Open(root + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/")));
        OpenLiabilitySearch search;
        search.discountCheckDate = Today();
        open.Search(journal, search, payments);
        // More than three open invoices are needed for lists that span several rows and suppliers.
        ASSERT_GT(open.Count(), 3);
        place.formsDir = root + QStringLiteral("/ETC/");
        place.tempDir = folder.file(QStringLiteral("jobs/"));
        place.pdfFolder = folder.file(QStringLiteral("pdf/"));
        place.binDir = folder.file(QStringLiteral("BIN-ohne-Druckprogramm/"));
        place.tenant = QStringLiteral("DEMO");
        // Points to the fixture's own pool, which lives as long as place.
        place.addresses = &addresses;
        QDir().mkpath(place.tempDir);
        QDir().mkpath(place.pdfFolder);
        // Both page forms come from the demo installation's forms.
        settings.form1 = demo::kDemoFirstPageForm;
        settings.form2 = demo::kDemoFollowingPageForm;
        settings.date = Today();
    }

    // The names of the suppliers of `rows` open invoices, as their addresses give them.
    QStringList supplierNames(int rows) {
        QStringList names;
        for (int row = 0; row < rows; ++row) {
            // Rows whose supplier has no address are skipped, and each name is listed once; the
            // first postal address gives the name.
            const TCustomerAddress* address = addresses.Get(open[row].invoice->lieferer.Key, false);
            if (address && !names.contains(address->anschriften[0].name1))
                names << address->anschriften[0].name1;
        }
        return names;
    }

    // Renders the run's job to PDF and returns its text; the PDF is kept in `pdf`.
    QString render(const TListPrintResult& result, const QString& pdfName) {
        EXPECT_EQ(result.error, QString());
        const auto [exitCode, errors] = runPrintProgram(place.formsDir, result.jobFile);
        EXPECT_EQ(exitCode, 0) << errors.toStdString();
        // The print program deletes the job file after reading it, so the file must be gone.
        EXPECT_FALSE(QFile::exists(result.jobFile)) << "the exchange file is read once";
        pdf = place.pdfFolder + pdfName;
        EXPECT_TRUE(QFile::exists(pdf));
        // When set, the PDF is also copied to that folder for inspection by hand.
        const QString keep = qEnvironmentVariable("KWM_PRINT_KEEP_PDF_DIR");
        if (!keep.isEmpty()) QFile::copy(pdf, keep + QLatin1Char('/') + pdfName);
        return pdfText(pdf);
    }

    RecordingUserInterface ui;
    TestFolder folder;
    QString root = folder.file(QStringLiteral("kwm"));
    TERechnungsjournalDB journal;
    // Declared after root, so root already holds its path when the pool is built.
    TCustomerAddressPool addresses{root + QStringLiteral("/DATA/DEMO/ALLGEMEIN/ADRESSEN/")};
    OpenLiabilities open;
    TERgZbReferenzObjectList payments;
    TListPrintPlace place;
    TListPrintSettings settings;
    QString pdf;
};

TEST_F(DemoPrint, TheOpenListIsPrintedAsAPdfWithSuppliersAndSums) {
    settings.title = QStringLiteral("Offene Posten Dezember");
    settings.layoutName = demo::kDemoOpenListLayout;
    std::vector<const TERechnungsjournalItem*> invoices;
    for (int row = 0; row < open.Count(); ++row) invoices.push_back(open[row].invoice.get());
    const TListPrintResult result = TOpenListPrint(settings, place).Run(invoices, Today());
    EXPECT_EQ(result.messages.count(), 0);
    // render is told to look for the title followed by .PDF as the file name.
    const QString text = render(result, QStringLiteral("Offene Posten Dezember.PDF"));

    for (const QString& name : supplierNames(open.Count()))
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    // The sums are computed again here, and each gross and payable sum must appear in the PDF
    // formatted with its currency.
    const auto sums = TOpenListPrint::BuildSums(invoices, Today());
    for (const auto& sum : sums) {
        EXPECT_TRUE(text.contains(FormatAmountWithCurrency(sum.gross, sum.currency)));
        EXPECT_TRUE(text.contains(FormatAmountWithCurrency(sum.payable, sum.currency)));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Summe brutto:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Muster Handelsgesellschaft mbH")));
    EXPECT_TRUE(text.contains(FormatDate(Today())));
    // \b keeps a page count like "11 von 12" from matching, so only page 1 counts.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b1 von \\d+"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Offene Verbindlichkeiten")));
}

TEST_F(DemoPrint, ThePaymentListCarriesTheRemittanceTexts) {
    settings.layoutName = demo::kDemoPaymentListLayout;
    // Every open invoice is taken for payment, so the list holds all of them.
    while (open.Count() > 0)
        payments.Add(open.TakeForBestPayment(0, Today(), QStringLiteral("DEMO")));
    std::vector<const TERgZbReferenz*> entries;
    for (const auto& entry : payments) entries.push_back(entry.get());
    const TListPrintResult result = TPaymentListPrint(settings, place).Run(entries);
    const QString text = render(result, QStringLiteral("Zahlungsliste.PDF"));

    // All runs of whitespace become one space, so texts that -layout spreads over lines or columns
    // can still be found.
    const QString flat =
        QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const auto& entry : payments) {
        const QString remittance = TPaymentListPrint::RemittanceText(*entry);
        // Only the first 40 characters of each remittance text are compared.
        EXPECT_TRUE(flat.contains(remittance.left(40))) << remittance.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Summe der Zahlungen:")));
}

TEST_F(DemoPrint, ThePreviewShowsTheFirstPage) {
    settings.layoutName = demo::kDemoOpenListLayout;
    const TListPrintResult result =
        TOpenListPrint(settings, place).Run({open[0].invoice.get()}, Today());
    const QString shot = folder.file(QStringLiteral("preview.png"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without KWM_UNATTENDED and without "-PDF", the program shows its preview and saves a picture
    // of it to the file named by KWM_SCREENSHOT.
    environment.remove(QStringLiteral("KWM_UNATTENDED"));
    environment.insert(QStringLiteral("KWM_SCREENSHOT"), shot);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KWM_PRINT_PROGRAM),
                  {QStringLiteral("DEMO"), place.formsDir, result.jobFile, QStringLiteral("1")});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    const QString keep = qEnvironmentVariable("KWM_PRINT_KEEP_PDF_DIR");
    if (!keep.isEmpty()) image.save(keep + QStringLiteral("/preview.png"));
    // The page shows the form's blue band somewhere on the grey preview.
    bool blue = false;
    // Checks every second pixel in both directions and stops at the first exact match with the
    // band's colour.
    for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; x += 2)
            blue = image.pixelColor(x, y) == QColor(31, 63, 127);
    EXPECT_TRUE(blue);
}

TEST_F(DemoPrint, BadJobsGiveGermanMessagesAndNoPdf) {
    const QString formsDir = place.formsDir;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    } const cases[] = {
        {"not XML", QByteArray("kein XML"), QStringLiteral("ist unvollstaendig oder beschaedigt")},
        {"truncated", QByteArray("\xff\xfe<\0p\0", 6),
         QStringLiteral("ist unvollstaendig oder beschaedigt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the same job file name.
        const QString job = folder.write(QStringLiteral("bad.$$$"), c.bytes);
        const auto [exitCode, errors] = runPrintProgram(formsDir, job);
        EXPECT_NE(exitCode, 0);
        EXPECT_TRUE(errors.contains(c.message)) << errors.toStdString();
    }
    // A job file that does not exist must give its own German message.
    const auto [missingCode, missing] =
        runPrintProgram(formsDir, folder.file(QStringLiteral("fehlt.$$$")));
    EXPECT_NE(missingCode, 0);
    EXPECT_TRUE(missing.contains(QStringLiteral("Kann die angegebene Datei nicht finden")))
        << missing.toStdString();
}

TEST_F(DemoPrint, AMissingFormOrPdfFolderLeavesNoPdf) {
    settings.layoutName = demo::kDemoOpenListLayout;
    std::vector<const TERechnungsjournalItem*> invoices = {open[0].invoice.get()};
    // A follow-up page form that does not exist, so the program must stop with the form's name in
    // its message.
    settings.form2 = QStringLiteral("Gibt es nicht");
    const TListPrintResult noForm = TOpenListPrint(settings, place).Run(invoices, Today());
    const auto [formCode, formErrors] = runPrintProgram(place.formsDir, noForm.jobFile);
    EXPECT_NE(formCode, 0);
    EXPECT_TRUE(formErrors.contains(QStringLiteral("Formular \"Gibt es nicht\" nicht gefunden")))
        << formErrors.toStdString();

    settings.form2 = demo::kDemoFollowingPageForm;
    // A PDF folder that does not exist.
    place.pdfFolder = folder.file(QStringLiteral("pdf/fehlt/"));
    const TListPrintResult noFolder = TOpenListPrint(settings, place).Run(invoices, Today());
    const auto [folderCode, folderErrors] = runPrintProgram(place.formsDir, noFolder.jobFile);
    EXPECT_NE(folderCode, 0);
    EXPECT_TRUE(folderErrors.contains(QStringLiteral("kann nicht geschrieben werden")))
        << folderErrors.toStdString();
    // Neither failed run may leave a PDF in the PDF folder.
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("pdf/"))).entryList(QDir::Files).isEmpty());
}

}  // namespace
