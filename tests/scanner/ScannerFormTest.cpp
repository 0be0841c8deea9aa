/*
 * Exercises the scanner form end to end. It uses either SANE limited to its test backend or a
 * replacement scanimage program set through KWM_SCANIMAGE. A RecordingUserInterface collects every
 * message, so each test can assert exactly which errors were shown. A test scans pages, rotates,
 * adds files and saves, then checks the PDF on disk with pdfinfo, or checks that no file was
 * written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/scanner/ScannerForm.h"

using namespace kwm;
using kwm::test::ReadAll;

namespace {

// SANE with only its test backend, set up through SANE_CONFIG_DIR (no system
// change), or a stand-in scanimage for the cases without a scanner.
class ScannerForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The dll.conf lists only the test backend, so FindScanners sees the virtual test device
        // no matter what hardware the machine has.
        folder.write(QStringLiteral("sane/dll.conf"), "test\n");
        qputenv("SANE_CONFIG_DIR", folder.file(QStringLiteral("sane")).toUtf8());
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("DOC"))));
    }
    void TearDown() override {
        // Both variables are process-wide, so they are cleared here; otherwise a replacement
        // scanimage from one test would leak into the next.
        qunsetenv("SANE_CONFIG_DIR");
        qunsetenv("KWM_SCANIMAGE");
    }
    QString document() const { return folder.file(QStringLiteral("DOC/R4711.PDF")); }
    // Scans one page and waits until the scan ended.
    void scanPage(TKWM00110Form1& form) {
        // The spy is created before Scan starts, so a scanEnded emitted quickly is not missed; the
        // wait allows up to 60 seconds.
        QSignalSpy ended(&form, &TKWM00110Form1::scanEnded);
        form.Scan();
        ASSERT_TRUE(ended.wait(60000));
    }
    static int pdfPages(const QString& file) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        info.waitForFinished(30000);
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
        // -1 means pdfinfo printed no Pages line, for example when it is missing or the file is
        // unreadable, so the page-count check fails instead of passing by chance.
        return -1;
    }

    test::RecordingUserInterface ui;
    test::TestFolder folder;
};

TEST_F(ScannerForm, TwoPagesOfTheTestScannerBecomeOnePdfOfTwoPages) {
    TKWM00110Form1 form(document());
    ASSERT_TRUE(form.FindScanners()) << form.Status().toStdString();
    scanPage(form);
    scanPage(form);
    ASSERT_EQ(form.Pages().Count(), 2)
        << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    // The current page is the second scan, so after rotating, its width must equal the height of
    // the first, unrotated page from the same scanner.
    form.RotateCurrent();
    EXPECT_EQ(form.Pages().At(1).image.width(), form.Pages().At(0).image.height());
    EXPECT_TRUE(form.Save());
    EXPECT_EQ(pdfPages(document()), 2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScannerForm, WithoutScannerItSaysSoAndTakesAnExistingPdf) {
    qputenv("KWM_SCANIMAGE", "/bin/true");  // finds no device
    TKWM00110Form1 form(document());
    EXPECT_FALSE(form.FindScanners());
    EXPECT_TRUE(form.Status().startsWith(QStringLiteral("Es wurde kein Scanner gefunden.")));
    const QString existing = folder.write(QStringLiteral("vorhanden.pdf"), "%PDF-1.4\n%%EOF\n");
    EXPECT_TRUE(form.AddFile(existing));
    EXPECT_EQ(ReadAll(document()), QByteArray("%PDF-1.4\n%%EOF\n"));
}

TEST_F(ScannerForm, AScanThatFailsIsReportedAndWritesNothing) {
    TKWM00110Form1 form(document());
    ASSERT_TRUE(form.FindScanners());
    scanPage(form);
    // The replacement program exits with failure, so the second scan must fail, keep the one page
    // already scanned, report exactly one message and still write no document.
    qputenv("KWM_SCANIMAGE", "/bin/false");  // the scanner went away
    scanPage(form);
    EXPECT_EQ(form.Pages().Count(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Der Scan ist fehlgeschlagen.")));
    EXPECT_FALSE(QFileInfo::exists(document()));
}

TEST_F(ScannerForm, NothingIsWrittenToAFileThatIsNoPdf) {
    // The target ends in .EXE, so Save must refuse after a page has been added, show the one
    // message naming the path, and leave no file behind.
    TKWM00110Form1 form(folder.file(QStringLiteral("DOC/R4711.EXE")));
    const QString image = folder.file(QStringLiteral("seite.png"));
    QImage(20, 30, QImage::Format_RGB32).save(image);
    ASSERT_TRUE(form.AddFile(image));
    EXPECT_FALSE(form.Save());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Das Dokument \"") +
                                       folder.file(QStringLiteral("DOC/R4711.EXE")) +
                                       QStringLiteral("\" ist keine PDF-Datei."));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("DOC/R4711.EXE"))));
}

}  // namespace
