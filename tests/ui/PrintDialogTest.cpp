/*
 * Tests the print dialog for open liabilities and the two print buttons of the open liabilities
 * form against a tenant built in a temporary folder. The fixture writes a forms file and a layouts
 * file, points the system and user settings at that folder and stores two invoices for one
 * supplier. Each test drives the widgets by object name. It then checks the messages shown, the
 * choices read back from the program ini and the job files that the print runs leave in the
 * private temp folder. Only job files that were not there before the fixture was built count as
 * this test's output.
 */
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "InvoiceEditorTestSupport.h"
#include "core/Paths.h"
#include "ui/common/DateEdit.h"
#include "ui/common/LogMsgListForm.h"
#include "ui/liabilities/OpenLiabilitiesForm.h"
#include "ui/print/OpenListPrintDialog.h"
#include "ui/print/PaymentListPrintDialog.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Two forms, "Brief" and "Folge". The dialog is expected to preselect "Brief" for the first page
// and "Folge" for the following pages.
const char* kForms =
    "<formulare>\n"
    "  <formular name=\"Brief\"><body top=\"900\"/><text left=\"200\" top=\"500\" width=\"800\" "
    "height=\"300\">$AdresseLang$</text></formular>\n"
    "  <formular name=\"Folge\"><body top=\"300\"/></formular>\n"
    "</formulare>\n";
// Two layouts, "Liste" and "Kurz". Index 0 is "Liste" and index 1 is "Kurz", which is the value
// the ini test expects to read back.
const char* kLayouts =
    "<typesets>\n"
    "  <typeset name=\"Liste\">\n"
    "    <area name=\"$1069000\"><col width=\"400\"><cell>[1000] [1301]</cell></col></area>\n"
    "    <area name=\"$1069002\"><col width=\"1700\"><cell>[1900]</cell></col></area>\n"
    "  </typeset>\n"
    "  <typeset name=\"Kurz\"/>\n"
    "</typesets>\n";

// The print dialogs over a tenant whose forms folder holds two forms and two layouts.
class PrintDialogs : public InvoiceEditorFixture {
protected:
    PrintDialogs() {
        folder.write(QStringLiteral("ETC/FORMULAR.XML"), kForms);
        folder.write(QStringLiteral("ETC/TYPESETS.XML"), kLayouts);
        // The forms folder keeps its trailing slash, because the last test compares
        // Place().formsDir with this same string.
        SystemSettings()->TenantEtcDir = folder.file(QStringLiteral("ETC/"));
        // BIN is never written to, so it stays without a print program; each print run therefore
        // reports that the file cannot be found.
        SystemSettings()->BinDir = folder.file(QStringLiteral("BIN/"));
        SystemSettings()->TenantName = QStringLiteral("T1");
        UserSettings()->UserDocDir = folder.path();
        addSupplier(QStringLiteral("70001"), QStringLiteral("Muster GmbH"));
        for (const char* number : {"2024-00001", "2024-00002"}) {
            auto item = sampleInvoice(QLatin1String(number));
            item->lieferer = {QStringLiteral("70001"), QStringLiteral("Muster GmbH")};
            // Both invoices carry the same payment route. Its comment and IBAN reach the job text
            // that the test checks for afterwards.
            item->zahlungsweg.kind = 3;
            item->zahlungsweg.comment = QStringLiteral("Muster GmbH");
            item->zahlungsweg.iban = QStringLiteral("DE02120300000000202051");
            store(item);
        }
    }
    // The job files of the private folder are the print program's to remove: here there is none.
    ~PrintDialogs() override {
        // Only files that appeared since construction are removed, so job files from other runs
        // stay in place.
        for (const QFileInfo& file : jobFiles())
            if (!before.contains(file)) QFile::remove(file.filePath());
    }
    template <class T>
    T* child(QWidget& parent, const char* name) {
        return Named<T>(parent, name);
    }
    static QFileInfoList jobFiles() {
        // Job files are the files named *.$$$ in the private temp folder; subfolders are not
        // listed.
        return QDir(PrivateTempDir()).entryInfoList({QStringLiteral("*.$$$")}, QDir::Files);
    }
    // The job files the print runs of this test wrote, as text.
    QStringList newJobs() const {
        QStringList jobs;
        for (const QFileInfo& file : jobFiles())
            if (!before.contains(file)) {
                const QByteArray bytes = ReadAll(file.filePath());
                // The bytes are read as UTF-16 code units in host order. Halving the size drops an
                // odd trailing byte.
                jobs << QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                           bytes.size() / 2);
            }
        return jobs;
    }

    // Members are initialised before the constructor body runs, so this snapshot is taken before
    // the fixture writes or stores anything.
    const QFileInfoList before = jobFiles();
};

TEST_F(PrintDialogs, ChoicesAreCheckedAndKeptInTheProgramIni) {
    {
        // The dialog lives in its own block, so it is destroyed before the ini is read and a
        // second dialog is built from it.
        TKWM00607Form3 dialog(*book);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(),
                  QStringLiteral("[0607 - 03] - Offene Verbindlichkeiten drucken"));
        auto* first = child<QComboBox>(dialog, "ErsteSeite");
        auto* layout = child<QComboBox>(dialog, "Drucklayout");
        EXPECT_EQ(first->currentText(), QStringLiteral("Brief"));
        EXPECT_EQ(child<QComboBox>(dialog, "Folgeseiten")->currentText(), QStringLiteral("Folge"));
        const QImage shot = dialog.grab().toImage();
        // A screenshot is saved only when KWM_SCREENSHOT_DIR is set, and then into that folder.
        if (!qEnvironmentVariableIsEmpty("KWM_SCREENSHOT_DIR"))
            shot.save(qEnvironmentVariable("KWM_SCREENSHOT_DIR") +
                      QStringLiteral("/print-form3.png"));

        // The first print has no form and gives the first message. The second has the form back
        // but no layout and gives the second. The dialog stays open after both.
        first->setCurrentIndex(-1);
        child<QPushButton>(dialog, "PrintButton")->click();
        layout->setCurrentIndex(-1);
        first->setCurrentIndex(0);
        child<QPushButton>(dialog, "PrintButton")->click();
        EXPECT_EQ(messageTexts(),
                  (QStringList{QStringLiteral("Sie muessen ein Formular auswaehlen!"),
                               QStringLiteral("Sie muessen ein Drucklayout auswaehlen!")}));
        EXPECT_TRUE(dialog.isVisible());

        // Index 1 picks "Kurz", so the print goes through and the choices are stored.
        layout->setCurrentIndex(1);
        child<QComboBox>(dialog, "Belegbezeichnung")->setEditText(QStringLiteral("Dezember"));
        child<QSpinBox>(dialog, "ErsteSeitennummer")->setValue(3);
        child<QRadioButton>(dialog, "SortByDate")->setChecked(true);
        child<QPushButton>(dialog, "PrintButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const TListPrintSettings settings = dialog.Settings();
        EXPECT_TRUE(settings.sortByDate);
        EXPECT_EQ(settings.firstPageNumber, 3);
    }
    // The first-page form was set back to index 0, so "Brief" is stored.
    EXPECT_EQ(ini.readString(QStringLiteral("TKWM00607Form3"), QStringLiteral("formular1")),
              QStringLiteral("Brief"));
    EXPECT_EQ(ini.readString(QStringLiteral("TKWM00607Form3"), QStringLiteral("Drucklayout")),
              QStringLiteral("Kurz"));
    // A fresh dialog shows every stored choice again, including the typed description and the page
    // number.
    TKWM00607Form3 again(*book);
    EXPECT_EQ(child<QComboBox>(again, "Belegbezeichnung")->currentText(),
              QStringLiteral("Dezember"));
    EXPECT_EQ(child<QComboBox>(again, "Drucklayout")->currentText(), QStringLiteral("Kurz"));
    EXPECT_EQ(child<QSpinBox>(again, "ErsteSeitennummer")->value(), 3);
    EXPECT_TRUE(child<QRadioButton>(again, "SortByDate")->isChecked());
    EXPECT_EQ(again.Place().formsDir, folder.file(QStringLiteral("ETC/")));
    EXPECT_EQ(again.Place().usedFormFile, 1);
}

TEST_F(PrintDialogs, TheOpenLiabilitiesButtonsPrintBothLists) {
    TKWM00607Form2 form(*book);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The search fills the form's list before either print button is pressed.
    child<QPushButton>(form, "SearchButton")->click();
    DialogScript script;
    // The same handler serves both dialogs. It checks that the date defaults to today, picks
    // layout 0 ("Liste") and prints.
    const auto print = [this](QDialog& dialog) {
        EXPECT_EQ(child<DateEdit>(dialog, "Datum")->date(), DateOnly(Today()));
        child<QComboBox>(dialog, "Drucklayout")->setCurrentIndex(0);
        child<QPushButton>(dialog, "PrintButton")->click();
    };
    script.then(print);
    child<QPushButton>(form, "PrintOpenButton")->click();
    child<QPushButton>(form, "AddAllButton")->click();
    script.then(print);
    child<QPushButton>(form, "PrintPaymentsButton")->click();
    // Two answered dialogs mean both buttons opened one; zero unexpected means no other dialog
    // appeared.
    EXPECT_EQ(script.answered, 2);
    EXPECT_EQ(script.unexpected, 0);

    const QStringList jobs = newJobs();
    ASSERT_EQ(jobs.size(), 2);
    for (const QString& job : jobs) {
        // Each job lists the first invoice with its supplier as a row and closes with the print
        // preview tag and CRLF.
        EXPECT_TRUE(job.contains(QStringLiteral("<row >2024-00001 Muster GmbH</row>")));
        EXPECT_TRUE(job.endsWith(QStringLiteral("</printpreview>\r\n")));
    }
    // Exactly one of the two jobs holds the bank transfer line with the route's comment and IBAN.
    EXPECT_EQ(jobs.filter(QStringLiteral("EUR wird dem Konto &quot;Muster GmbH&quot; IBAN "
                                         "DE02120300000000202051"))
                  .size(),
              1);
    // Without the print program in BIN both runs say so.
    EXPECT_EQ(
        messageTexts().filter(QStringLiteral("Kann die angegebene Datei nicht finden")).size(), 2);
}

TEST_F(PrintDialogs, AMissingAddressIsListedUnderFehler) {
    auto item = sampleInvoice(QStringLiteral("2024-00003"));
    item->lieferer = {QStringLiteral("99999"), QStringLiteral("Unbekannt")};
    store(item);
    TKWM00607Form2 form(*book);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    child<QPushButton>(form, "SearchButton")->click();
    DialogScript script;
    // The print dialog is accepted with its preselected choices; the error list is expected to
    // open as the next dialog.
    script.then([this](QDialog& dialog) { child<QPushButton>(dialog, "PrintButton")->click(); });
    QStringList listed;
    script.then([&listed](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("LogMsgListForm"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fehler"));
        for (const auto& entry : static_cast<TLogMsgListForm&>(dialog).entries().PrintLines())
            listed << entry;
    });
    child<QPushButton>(form, "PrintOpenButton")->click();
    EXPECT_EQ(script.answered, 2);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].endsWith(QStringLiteral("Adresse \"99999\" nicht gefunden.")))
        << listed[0].toStdString();
    // The missing address is only listed; the print still writes one job.
    EXPECT_EQ(newJobs().size(), 1);
}

}  // namespace
