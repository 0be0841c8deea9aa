/*
 * Checks the job file TPrintHelperSYSDATB writes for the print program, and the argument list
 * PrintProgramArguments builds to start that program. Each fixture test opens a job at $1.$$$ in a
 * test folder, calls the write methods in the order their lines should appear, closes the job and
 * compares its bytes with jobDocument. The file only carries its name once CloseJob has run, and a
 * helper destroyed without closing leaves no file behind. Row styles become attributes only where
 * they differ from their defaults.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "address/CustomerAddress.h"
#include "print/PrintHelperSYSDATB.h"
#include "print/PrintLayout.h"
#include "print/PrintProgramStart.h"
#include "print/PrintVariables.h"
#include "support/TestFolders.h"

namespace kwm {
namespace {

// The bytes of a job file: UTF-16LE with byte-order mark and declaration, every line ending in CR
// LF.
QByteArray jobDocument(const QStringList& lines) {
    // U+FEFF is the byte-order mark and goes in front of the declaration.
    QString text =
        QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n");
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // Takes the raw code units as bytes, two per QChar, hence text.size() * 2.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

class PrintJobFile : public ::testing::Test {
protected:
    // written() reads the finished job back under this same name.
    QString jobName() const { return folder.file(QStringLiteral("$1.$$$")); }
    QByteArray written() const { return test::ReadAll(jobName()); }

    test::TestFolder folder;
    TPrintHelperSYSDATB job;
};

// Every job here starts with these two lines: the root element, then the docset line built from
// WriteHeader's document type, title and PDF folder, with the 0 argument as usedformfile.
const QStringList kHead = {
    QStringLiteral("<printpreview>"),
    QStringLiteral("  <docset doctype=\"0607-03\" titel=\"Offene Verbindlichkeiten\" "
                   "pdffd=\"/home/anna/DOC/\" usedformfile=\"0\"/>")};

TEST_F(PrintJobFile, AJobWithoutSectionHasItsFrameAndNoPdfName) {
    ASSERT_TRUE(job.OpenJob(jobName()));
    // An empty PDF name writes no pdffi line.
    job.WriteHeader(QStringLiteral("0607-03"), QStringLiteral("Offene Verbindlichkeiten"),
                    QStringLiteral("/home/anna/DOC/"), 0, QString());
    job.WritePageSet(QStringLiteral("Brief"), QStringLiteral("Folgeseite"), {});
    job.WritePageNr(QStringLiteral("1"));
    job.WriteAddressSelection(QStringLiteral("0"));
    // Before CloseJob, nothing exists under the job's name yet.
    EXPECT_FALSE(QFileInfo::exists(jobName())) << "only complete jobs carry the name";
    ASSERT_TRUE(job.CloseJob());
    EXPECT_EQ(written(),
              jobDocument(
                  kHead +
                  QStringList{QStringLiteral("  <pageset form1=\"Brief\" form2=\"Folgeseite\" />"),
                              QStringLiteral("  <pagenr val=\"1\" />"),
                              QStringLiteral("  <activateaddressselection uppc=\"0\"/>"),
                              QStringLiteral("</printpreview>")}));
    // After closing, the folder holds only the job file, so nothing written along the way is left
    // beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("$1.$$$")});
}

TEST_F(PrintJobFile, PdfNameHeaderColumnsAndEscaping) {
    ASSERT_TRUE(job.OpenJob(jobName()));
    job.WriteHeader(QStringLiteral("0607-03"), QStringLiteral("Offene Verbindlichkeiten"),
                    QStringLiteral("/home/anna/DOC/"), 0, QStringLiteral("Liste \"A&B\".PDF"));
    // Width 250 and margins 5 and 20 appear as w, ml and mr, and 1 as al. The caption's < and >
    // are escaped, the font style " B " is written trimmed as fs="B", and true is written as
    // utc="-1".
    TPrintHeaderColumn column{250, 5, 20, 1, QStringLiteral("Betrag <EUR>"), QStringLiteral(" B "),
                              true};
    job.WritePageSet(QStringLiteral("Brief"), QStringLiteral("Folgeseite"), {column});
    // Each call writes one printpaheader line, -1 for true and 0 for false, in call order.
    job.WriteAreaHeader(true);
    job.WriteAreaHeader(false);
    ASSERT_TRUE(job.CloseJob());
    EXPECT_EQ(written(),
              jobDocument(
                  kHead +
                  QStringList{QStringLiteral("    <pdffi fd=\"Liste &quot;A&amp;B&quot;.PDF\" />"),
                              QStringLiteral("  <pageset form1=\"Brief\" form2=\"Folgeseite\" />"),
                              QStringLiteral("  <headercol w=\"250\" ml=\"5\" mr=\"20\" al=\"1\" "
                                             "cap=\"Betrag &lt;EUR&gt;\" fs=\"B\" utc=\"-1\" />"),
                              QStringLiteral("  <printpaheader enabled=\"-1\"/>"),
                              QStringLiteral("  <printpaheader enabled=\"0\"/>"),
                              QStringLiteral("</printpreview>")}));
}

TEST_F(PrintJobFile, TwoSupplierSectionsWithVariablesAddressAndRows) {
    TCustomerAddress address;
    address.id = QStringLiteral("L100");
    address.displaytxt = QStringLiteral("Holz & Co");
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    // The address is serialised into a buffer and Base64-encoded; the expected currentaddress
    // content is exactly that text.
    address.SaveToStream(&document);
    const QString encoded = QString::fromLatin1(document.data().toBase64());

    ASSERT_TRUE(job.OpenJob(jobName()));
    job.WriteHeader(QStringLiteral("0607-03"), QStringLiteral("Offene Verbindlichkeiten"),
                    QStringLiteral("/home/anna/DOC/"), 0, QString());
    // One area written with mb="40" and two columns: 300 wide with margins 0 and 20, and 200 wide
    // with margins 10 and 0. Its rows fill during a section and are written by the next
    // FlushRowAreas.
    job.Areas.push_back({0, 40, false, {{300, 0, 20, {}}, {200, 10, 0, {}}}});
    TPrintVariables variables;
    const TDateTime jobTime = 46000.5;  // 09.12.2025 12:00:00
    for (const QString key : {QStringLiteral("L100"), QStringLiteral("L200")}) {
        // Flushes the rows gathered for the previous section before this section's lines. On the
        // first pass no rows exist and nothing is written. Each flush empties the rows, so L100's
        // rows do not show up again under L200.
        job.FlushRowAreas();
        job.WritePageNr(QStringLiteral("1"));
        // Set replaces the value of an existing key, so the second section still has only these
        // two variables.
        variables.Set(QStringLiteral("$BelegBezeichnung$"), QStringLiteral("Liste"));
        variables.Set(QStringLiteral("$1062000$"), key == QLatin1String("L100")
                                                       ? QStringLiteral("1,00 EUR")
                                                       : QStringLiteral("2,00 EUR"));
        // Writes the variables in insertion order, then appends $Datum$ and $Uhrzeit$ formatted
        // from jobTime.
        job.WritePageParams(variables, jobTime);
        // A null address still writes a currentaddress line, with an empty id and no content.
        job.WriteCurrentAddress(key == QLatin1String("L100") ? &address : nullptr);
        job.WriteResetFirstPage();
        TPrintRowStyle plain;
        TPrintRowStyle marked;
        // Written in decimal as bkcol="14737632", since 224 × 65536 + 224 × 256 + 224 = 14737632.
        marked.background = 0xE0E0E0;
        marked.fontStyle = QStringLiteral("B");
        marked.fontSize = 9;
        marked.align = 1;
        // CR LF inside the text is written as &#13;&#10;, so the row stays on one line of the
        // file.
        job.Areas[0].columns[0].rows.push_back({plain, key + QStringLiteral("\r\nzweite Zeile")});
        job.Areas[0].columns[1].rows.push_back({marked, QStringLiteral("1,00")});
        // A row with empty text still gets its own row element.
        job.Areas[0].columns[1].rows.push_back({plain, QString()});
    }
    // The last section's rows have no following section to flush them, so this call has to come
    // before CloseJob.
    job.FlushRowAreas();
    ASSERT_TRUE(job.CloseJob());

    const auto section = [](const QString& sum, const QString& addressLine) {
        return QStringList{
            QStringLiteral("  <pagenr val=\"1\" />"),
            QStringLiteral("  <pageparams>"),
            QStringLiteral("    <pageparam key=\"$BelegBezeichnung$\">Liste</pageparam>"),
            QStringLiteral("    <pageparam key=\"$1062000$\">") + sum +
                QStringLiteral("</pageparam>"),
            QStringLiteral("    <pageparam key=\"$Datum$\">09.12.2025</pageparam>"),
            QStringLiteral("    <pageparam key=\"$Uhrzeit$\">12:00:00</pageparam>"),
            QStringLiteral("  </pageparams>"),
            addressLine,
            QStringLiteral("  <resetfirstpage/>")};
    };
    // A default style adds no attributes, which leaves the single space in "<row >", because each
    // attribute carries its own trailing space.
    const auto rows = [](const QString& key) {
        return QStringList{
            QStringLiteral("  <parow mb=\"40\">"),
            QStringLiteral("   <col w=\"300\" ml=\"0\" mr=\"20\">"),
            QStringLiteral("    <row >") + key + QStringLiteral("&#13;&#10;zweite Zeile</row>"),
            QStringLiteral("   </col>"),
            QStringLiteral("   <col w=\"200\" ml=\"10\" mr=\"0\">"),
            QStringLiteral("    <row bkcol=\"14737632\" fst=\"B\" fs=\"9\" al=\"1\" >1,00</row>"),
            QStringLiteral("    <row ></row>"),
            QStringLiteral("   </col>"),
            QStringLiteral("  </parow>")};
    };
    const QStringList expected =
        kHead +
        section(QStringLiteral("1,00 EUR"), QStringLiteral("  <currentaddress id=\"L100\">") +
                                                encoded + QStringLiteral("</currentaddress>")) +
        rows(QStringLiteral("L100")) +
        section(QStringLiteral("2,00 EUR"),
                QStringLiteral("  <currentaddress id=\"\"></currentaddress>")) +
        rows(QStringLiteral("L200")) + QStringList{QStringLiteral("</printpreview>")};
    EXPECT_EQ(written(), jobDocument(expected));
}

TEST_F(PrintJobFile, RowAttributesAppearOnlyWhenTheyDifferFromTheirDefaults) {
    struct Case {
        const char* name;
        void (*change)(TPrintRowStyle&);
        QString attributes;
    } const cases[] = {
        {"white background", [](TPrintRowStyle& s) { s.background = TPrintRowStyle::White; },
         QString()},
        {"black background", [](TPrintRowStyle& s) { s.background = 0; },
         QStringLiteral("bkcol=\"0\" ")},
        {"barcode with default height and type", [](TPrintRowStyle& s) { s.asBarcode = true; },
         QStringLiteral("abc=\"-1\" ")},
        {"barcode of other height and type",
         [](TPrintRowStyle& s) {
             // Height, type and show-text are written next to abc only when they differ from their
             // defaults; the barcode-only case shows abc alone.
             s.asBarcode = true;
             s.barcodeHeight = 80;
             s.barcodeType = 5;
             s.barcodeShowText = 1;
         },
         QStringLiteral("abc=\"-1\" bch=\"80\" bct=\"5\" bcshowtxt=\"1\" ")},
        {"free line without height", [](TPrintRowStyle& s) { s.forceFreeLine = true; },
         QStringLiteral("ffl=\"-1\" ")},
        {"every other value",
         [](TPrintRowStyle& s) {
             // Setting every value at once fixes the order of the attributes. fflh appears only
             // here, where a free-line height is given along with ffl.
             s.originalRtf = true;
             s.forceFreeLine = true;
             s.forceFreeLineHeight = 30;
             s.replaceFont = true;
             s.font = QStringLiteral("DejaVu Sans");
             s.fontColor = 255;
             s.fontStyle = QStringLiteral("BI");
             s.fontSize = 11;
             s.wordWrap = true;
             s.underline = 1;
             s.align = 2;
             s.replaceTextParam = true;
         },
         QStringLiteral(
             "ortf=\"-1\" ffl=\"-1\" fflh=\"30\" rplf=\"-1\" f=\"DejaVu Sans\" fc=\"255\" "
             "fst=\"BI\" fs=\"11\" ww=\"-1\" ul=\"1\" al=\"2\" replacetextparam=\"-1\" ")},
    };
    // Each case starts from a default style and changes only what it names, so the expected string
    // lists exactly the attributes that differ. Each attribute ends in a space, in a fixed order.
    // White is the default background and adds nothing, while 0 differs and is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPrintRowStyle style;
        c.change(style);
        EXPECT_EQ(style.JobAttributes(), c.attributes);
    }
}

TEST_F(PrintJobFile, AJobThatCannotBeCreatedLeavesNothing) {
    // The folder does not exist, so OpenJob fails. CloseJob without an open job then returns
    // false.
    EXPECT_FALSE(job.OpenJob(folder.file(QStringLiteral("missing/$1.$$$"))));
    EXPECT_FALSE(job.CloseJob());
}

TEST_F(PrintJobFile, AnUnfinishedJobIsRemoved) {
    {
        TPrintHelperSYSDATB unfinished;
        ASSERT_TRUE(unfinished.OpenJob(jobName()));
        // The helper goes out of scope without CloseJob, and the check below finds the folder
        // empty.
        unfinished.WriteHeader(QStringLiteral("0607-07"), QStringLiteral("Zahlungsliste"), {}, 0,
                               {});
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(PrintProgramCommandLine, ModesAndTheContainerSwitch) {
    struct Case {
        const char* name;
        QString jobFile;
        int mode;
        QStringList arguments;
    } const cases[] = {
        {"list print",
         QStringLiteral("/run/kwm/$1.$$$"),
         1,
         {QStringLiteral("DEMO"), QStringLiteral("/opt/kwm/ETC/"),
          QStringLiteral("/run/kwm/$1.$$$"), QStringLiteral("1")}},
        {"mode 2",
         QStringLiteral("/run/kwm/$1.$$$"),
         2,
         {QStringLiteral("DEMO"), QStringLiteral("/opt/kwm/ETC/"),
          QStringLiteral("/run/kwm/$1.$$$"), QStringLiteral("2")}},
        {"other mode",
         QStringLiteral("/run/kwm/$1.$$$"),
         7,
         {QStringLiteral("DEMO"), QStringLiteral("/opt/kwm/ETC/"),
          QStringLiteral("/run/kwm/$1.$$$"), QStringLiteral("0")}},
        {"container folder",
         QStringLiteral("/run/kwm/A.CONTAINER/$1 x.$$$"),
         1,
         {QStringLiteral("DEMO"), QStringLiteral("/opt/kwm/ETC/"),
          QStringLiteral("/run/kwm/A.CONTAINER/$1 x.$$$"), QStringLiteral("1"),
          QStringLiteral("-CONTAINER")}},
        {"container only in the file name",
         QStringLiteral("/run/kwm/$1.CONTAINER"),
         1,
         {QStringLiteral("DEMO"), QStringLiteral("/opt/kwm/ETC/"),
          QStringLiteral("/run/kwm/$1.CONTAINER"), QStringLiteral("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are tenant, forms folder, job file and mode. Modes 1 and 2 pass through
        // and any other mode becomes 0. -CONTAINER is appended when a folder in the job path ends
        // in .CONTAINER, but not when only the file name does. A space in the file name stays
        // inside one argument.
        EXPECT_EQ(PrintProgramArguments(QStringLiteral("DEMO"), QStringLiteral("/opt/kwm/ETC/"),
                                        c.jobFile, c.mode),
                  c.arguments);
    }
}

}  // namespace
}  // namespace kwm
