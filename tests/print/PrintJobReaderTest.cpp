/*
 * Checks that a print-job file written by TPrintHelperSYSDATB reads back through TPrintJob with
 * its header, its steps in order and their contents intact. The fixture builds one job and hands
 * back its bytes. Each test writes those bytes, or a damaged copy, to a file in a temporary folder
 * and loads it. A job counts as Complete only when the file runs through to its final line, so
 * empty, cut, foreign and randomly damaged files must all load without being complete.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRandomGenerator>

#include "address/CustomerAddress.h"
#include "print/PrintHelperSYSDATB.h"
#include "print/PrintJob.h"
#include "print/PrintLayout.h"
#include "print/PrintVariables.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

namespace kwm {
namespace {

using Kind = TPrintJobStep::Kind;

class PrintJobReader : public ::testing::Test {
protected:
    // A job of one section with a two-column area, written by the job helper.
    QByteArray writtenJob() {
        // The job is written to a real file and read back whole, so the tests get the exact bytes
        // the helper produces, including its line endings and encoding.
        const QString name = folder.file(QStringLiteral("job.$$$"));
        TPrintHelperSYSDATB job;
        EXPECT_TRUE(job.OpenJob(name));
        job.WriteHeader(QStringLiteral("0607-07"), QStringLiteral("Zahlungsliste"),
                        QStringLiteral("/doc/"), 1, QStringLiteral("Liste.PDF"));
        job.WritePageSet(QStringLiteral("Brief"), QStringLiteral("Folge"),
                         {{300, 0, 10, 0, QStringLiteral("Beleg"), QStringLiteral("B"), true}});
        job.WritePageNr(QStringLiteral("3"));
        job.WriteAddressSelection(QStringLiteral("0"));
        job.WriteAreaHeader(true);
        TPrintVariables variables;
        // The ampersand and the CR LF in the value, like the angle brackets in ustidnr below,
        // check that markup characters and line breaks survive the round trip unchanged.
        variables.Set(QStringLiteral("$AdresseLang$"), QStringLiteral("Holz & Co\r\nBonn"));
        job.WritePageParams(variables, 46000.25);
        TCustomerAddress address;
        address.id = QStringLiteral("L100");
        address.ustidnr = QStringLiteral("DE<123>");
        job.WriteCurrentAddress(&address);
        job.WriteResetFirstPage();
        TPrintRowStyle bold;
        bold.fontStyle = QStringLiteral("B");
        bold.background = 0xCCCCCC;
        // The area has two columns: the first has a styled row whose text holds markup and a line
        // break, and the second has one row with a default style and empty text, which must come
        // back with the White background.
        job.Areas.push_back({5,
                             6,
                             true,
                             {{300, 1, 2, {{bold, QStringLiteral("a <b>\r\nc")}}},
                              {200, 0, 0, {{{}, QString()}}}}});
        // FlushRowAreas writes the queued area, which becomes the Area step between ResetFirstPage
        // and the closing AreaHeader.
        job.FlushRowAreas();
        job.WriteAreaHeader(false);
        EXPECT_TRUE(job.CloseJob());
        return test::ReadAll(name);
    }

    test::RecordingUserInterface ui;
    test::TestFolder folder;
};

TEST_F(PrintJobReader, ReadsWhatTheJobHelperWrote) {
    TPrintJob job;
    job.LoadFromFile(folder.write(QStringLiteral("copy.$$$"), writtenJob()));
    ASSERT_FALSE(job.HasError()) << job.ErrorText().toStdString();
    EXPECT_TRUE(job.Complete);
    EXPECT_EQ(job.DocType, QStringLiteral("0607-07"));
    EXPECT_EQ(job.PdfFolder, QStringLiteral("/doc/"));
    EXPECT_EQ(job.PdfFileName, QStringLiteral("Liste.PDF"));
    EXPECT_EQ(job.UsedFormFile, 1);
    EXPECT_EQ(job.Form2, QStringLiteral("Folge"));
    ASSERT_EQ(job.Header.size(), 1u);
    EXPECT_TRUE(job.Header[0].underline);
    std::vector<Kind> kinds;
    for (const auto& step : job.Steps) kinds.push_back(step.kind);
    // Eight writes give only seven steps, because the address selection does not appear among
    // them; this fixes the indices used below, with 0 for the page number, 2 for the parameters, 3
    // for the address and 5 for the area.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PageNumber, Kind::AreaHeader, Kind::PageParams,
                                        Kind::Address, Kind::ResetFirstPage, Kind::Area,
                                        Kind::AreaHeader}));
    EXPECT_EQ(job.Steps[0].pageNumber, 3);
    EXPECT_EQ(job.Steps[3].addressId, QStringLiteral("L100"));
    // The address is kept as a nested document and is checked by loading it again through
    // TCustomerAddress rather than by comparing bytes.
    QBuffer document(&job.Steps[3].addressDocument);
    document.open(QIODevice::ReadOnly);
    TCustomerAddress address;
    address.LoadFromStream(&document);
    EXPECT_FALSE(address.HasError()) << address.ErrorText().toStdString();
    EXPECT_EQ(address.id, QStringLiteral("L100"));
    EXPECT_EQ(address.ustidnr, QStringLiteral("DE<123>"));
    const auto& params = job.Steps[2].params;
    // Only one variable was set, yet three parameters come back, so WritePageParams adds entries
    // of its own; the third holds the time text.
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].second, QStringLiteral("Holz & Co\r\nBonn"));
    EXPECT_EQ(params[2].second, QStringLiteral("06:00:00"));
    const TPrintJobArea& area = job.Steps[5].area;
    EXPECT_EQ(area.marginTop, 5);
    EXPECT_TRUE(area.newPage);
    ASSERT_EQ(area.columns.size(), 2u);
    EXPECT_EQ(area.columns[0].rows[0].text, QStringLiteral("a <b>\r\nc"));
    EXPECT_EQ(area.columns[0].rows[0].style.background, 0xCCCCCC);
    EXPECT_EQ(area.columns[0].rows[0].style.fontStyle, QStringLiteral("B"));
    EXPECT_EQ(area.columns[1].rows[0].text, QString());
    EXPECT_EQ(area.columns[1].rows[0].style.background, TPrintRowStyle::White);
}

// Every case is loaded rather than rejected up front, and the only demand is that none of them is
// marked complete.
TEST_F(PrintJobReader, TruncatedOrForeignFilesAreNotComplete) {
    const QByteArray whole = writtenJob();
    struct Case {
        const char* name;
        QByteArray bytes;
    } const cases[] = {
        {"empty", QByteArray()},
        {"cut in the middle", whole.left(whole.size() / 2)},
        {"without the last line", whole.left(whole.size() - 34)},
        {"not XML", QByteArray("%PDF-1.4 this is no job")},
        {"other XML", QByteArray("<?xml version=\"1.0\"?><sepa/>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPrintJob job;
        job.LoadFromFile(folder.write(QStringLiteral("broken.$$$"), c.bytes));
        EXPECT_FALSE(job.Complete);
    }
}

// Random damage to a valid job never crashes the reader, and a job cut before
// its last line is never taken as complete; bounded and repeatable.
TEST_F(PrintJobReader, SurvivesDamagedJobs) {
    // The fixed seed makes all 300 rounds the same on every run. Each round overwrites 1 to 8
    // random bytes, since bounded(8) yields 0 to 7.
    const QByteArray whole = writtenJob();
    QRandomGenerator random(4711);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = whole;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i)
            bytes[random.bounded(bytes.size())] = static_cast<char>(random.bounded(256));
        const qsizetype lastLine = whole.size() - 34;  // "</printpreview>" and CR LF in UTF-16
        const bool cut = round % 3 == 0;
        // bounded(lastLine) gives a length from 0 to lastLine - 1, so every cut falls before the
        // closing line; the uncut rounds only have to load without crashing.
        if (cut) bytes.truncate(random.bounded(lastLine));
        TPrintJob job;
        job.LoadFromFile(folder.write(QStringLiteral("fuzz.$$$"), bytes));
        if (cut) EXPECT_FALSE(job.Complete) << "cut at " << bytes.size();
    }
}

}  // namespace
}  // namespace kwm
