/*
 * Checks how number ranges are read from and written to the range file in a journal's invoice
 * folder. It covers where the file lies, the standard range used when the file is missing, damaged
 * or empty, how flags and attributes are read, and that a load followed by a save reproduces
 * golden files byte for byte. It also checks that a save failing on a full disk keeps the old
 * file. Each case loads with LoadRanges into a fresh TNummernkreisObjectList, may advance a range
 * with Increment, saves with SaveRanges and compares the raw bytes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "InvoiceTestData.h"
#include "helpers/SmallDisk.h"
#include "journal/NumberRangeFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::GoldenFile;
using kwm::test::ReadAll;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

// The bytes of a record document (UTF-16LE, byte-order mark, declaration) with this body.
QByteArray document(const QString& body) {
    // Starting the text with U+FEFF makes the first two written bytes the little-endian byte-order
    // mark, so the declaration's UTF-16 claim matches the bytes.
    const QString text =
        QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n") + body;
    QByteArray bytes;
    // Each UTF-16 code unit is appended low byte first, then high byte; for example 'A' (0x0041)
    // becomes 41 00.
    for (QChar c : text) bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

TEST(NumberRangeFile, LiesInTheInvoiceFolderOfTheJournal) {
    // The name is built by appending ERECHNUNGEN/CONFIG_NK_ERG.XML to the journal path as given,
    // so the path need not exist.
    EXPECT_EQ(RangeFileName(QStringLiteral("/nirgends/JOURNAL")),
              QStringLiteral("/nirgends/JOURNAL/ERECHNUNGEN/CONFIG_NK_ERG.XML"));
}

TEST(NumberRangeFile, AMissingFileGivesTheStandardRangeAndAnAdvanceIsSavedExactly) {
    TestFolder folder;
    const QString file = RangeFileName(folder.path());
    TNummernkreisObjectList list;
    // "100000" is the default next value; with no file at the path the list holds exactly one
    // standard range, template NNNNNN, starting there.
    LoadRanges(list, file, QStringLiteral("100000"));
    ASSERT_EQ(list.Ranges.size(), 1u);
    EXPECT_EQ(RangeTexts(list), QStringLiteral("Standard (NNNNNN)\r\n"));
    EXPECT_EQ(list.Ranges[0].NextValue, QStringLiteral("100000"));
    // Advancing before the save means the golden file is compared with an advanced next value, not
    // the default as loaded.
    list.Ranges[0].Increment();
    SaveRanges(list, file);
    EXPECT_EQ(ReadAll(file), ReadAll(GoldenFile("ranges_default.xml")));
}

TEST(NumberRangeFile, ReadsFlagsAndEveryFieldAndWritesThemBackByteForByte) {
    RecordingUserInterface ui;
    TNummernkreisObjectList list;
    LoadRanges(list, GoldenFile("ranges_two.xml"), QStringLiteral("100000"));
    EXPECT_TRUE(list.shownotvergabedialog);
    EXPECT_FALSE(list.shownotmanuellevergabe);
    ASSERT_EQ(list.Ranges.size(), 2u);
    const TNummernkreis& first = list.Ranges[0];
    EXPECT_EQ(first.Template, QStringLiteral("BBBNNNN"));
    EXPECT_EQ(first.NextValue, QStringLiteral("RE-0042"));
    // The description holds &, double quotes, < and an apostrophe, so the byte-for-byte comparison
    // below also checks that writing escapes them back the same way.
    EXPECT_EQ(first.Description, QStringLiteral("Eingang & \"Kosten\" <'24>"));
    EXPECT_EQ(first.DocType, 3);
    EXPECT_EQ(first.TextTemplate, QStringLiteral("Rg. %s"));

    TestFolder folder;
    SaveRanges(list, folder.file(QStringLiteral("neu/CONFIG_NK_ERG.XML")));
    EXPECT_EQ(ReadAll(folder.file(QStringLiteral("neu/CONFIG_NK_ERG.XML"))),
              ReadAll(GoldenFile("ranges_two.xml")));
    // A well-formed file loaded and saved again produces no message through the user interface.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(NumberRangeFile, LowerCaseTemplatesAreAcceptedAndWrittenUpperCase) {
    TestFolder folder;
    const QString file =
        folder.write(QStringLiteral("CONFIG_NK_ERG.XML"),
                     document(QStringLiteral("<nummernkreise>\r\n  <nummernkreis templ=\"bbnnnn\" "
                                             "nextval=\"re0009\"/>\r\n</nummernkreise>\r\n")));
    TNummernkreisObjectList list;
    LoadRanges(list, file, QStringLiteral("100000"));
    ASSERT_EQ(list.Ranges.size(), 1u);
    list.Ranges[0].Increment();
    // In memory the lower-case value survives the advance ("re0009" becomes "re0010"); only the
    // save writes template and next value in upper case.
    EXPECT_EQ(list.Ranges[0].NextValue, QStringLiteral("re0010"));
    SaveRanges(list, file);
    // Attributes missing on load are written with their defaults: both flags False, empty descr
    // and txttempl, and doctype 1.
    EXPECT_EQ(
        ReadAll(file),
        document(QStringLiteral(
            "<nummernkreise shownotvergabedialog=\"False\" shownotmanuellevergabe=\"False\">\r\n"
            "  <nummernkreis templ=\"BBNNNN\" nextval=\"RE0010\" descr=\"\" doctype=\"1\" "
            "txttempl=\"\"/>\r\n</nummernkreise>\r\n")));
}

TEST(NumberRangeFile, UnreadableValuesFallBackAndOtherElementNamesAreIgnored) {
    TestFolder folder;
    const QString file = folder.write(
        QStringLiteral("CONFIG_NK_ERG.XML"),
        document(QStringLiteral(
            "<nummernkreise shownotvergabedialog=\"vielleicht\" shownotmanuellevergabe=\"-1\">"
            "<nummernkreis templ=\"NN\" nextval=\"10\" doctype=\"zwei\"/>"
            "<Nummernkreis templ=\"NNN\" nextval=\"100\"/></nummernkreise>")));
    TNummernkreisObjectList list;
    LoadRanges(list, file, QStringLiteral("100000"));
    // A flag value of "vielleicht" reads as false while "-1" reads as true.
    EXPECT_FALSE(list.shownotvergabedialog);
    EXPECT_TRUE(list.shownotmanuellevergabe);
    // The element spelled "Nummernkreis" with a capital N is not taken as a range, so one range
    // remains, and its unreadable doctype "zwei" falls back to 1.
    ASSERT_EQ(list.Ranges.size(), 1u);
    EXPECT_EQ(list.Ranges[0].DocType, 1);
}

TEST(NumberRangeFile, ADamagedOrEmptyFileGivesTheDefaultRange) {
    // The first body is cut off inside an element; the second is well formed but holds no range.
    const QString bodies[] = {
        QStringLiteral("<nummernkreise>\r\n  <nummernkreis templ=\"BBNN\" nextval=\"RE01\"/>\r\n  "
                       "<nummernkreis templ=\"NN"),
        QStringLiteral("<nummernkreise></nummernkreise>")};
    for (const QString& body : bodies) {
        RecordingUserInterface ui;
        TestFolder folder;
        const QString file = folder.write(QStringLiteral("CONFIG_NK_ERG.XML"), document(body));
        TNummernkreisObjectList list;
        LoadRanges(list, file, QStringLiteral("100000"));
        ASSERT_EQ(list.Ranges.size(), 1u) << body.toStdString();
        // Even the complete RE01 range in the cut-off body is dropped: the whole list is replaced
        // by the standard range.
        EXPECT_EQ(list.Ranges[0].Template, QStringLiteral("NNNNNN"));
        EXPECT_EQ(list.Ranges[0].NextValue, QStringLiteral("100000"));
        // The cut-off body, which lacks the closing tag, gives exactly one message; the empty but
        // well-formed body gives none.
        EXPECT_EQ(ui.messages.size(), body.endsWith(QLatin1String("</nummernkreise>")) ? 0u : 1u);
    }
}

using NumberRangeFileOnASmallDisk = kwm::test::SmallDisk;

TEST_F(NumberRangeFileOnASmallDisk, AFailedSaveKeepsTheOldFileAndThrowsWhy) {
    const QString target = file(QStringLiteral("CONFIG_NK_ERG.XML"));
    TNummernkreisObjectList list;
    LoadRanges(list, target, QStringLiteral("100000"));
    // A first, successful save produces the file whose bytes must survive the failing save later.
    SaveRanges(list, target);
    const QByteArray old = ReadAll(target);
    fill();
    list.Ranges[0].Increment();
    try {
        SaveRanges(list, target);
        ADD_FAILURE() << "saved on a full disk";
    } catch (const EWriteError& error) {
        // The error text quotes the target path and ends with the system text for ENOSPC, decoded
        // from the local encoding.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Die Datei \"") + target +
                      QStringLiteral("\" konnte nicht gespeichert werden: ") +
                      QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
    EXPECT_EQ(ReadAll(target), old);
    // Only the target and the disk's FILLER remain, so the failed save leaves no extra file behind
    // in the folder.
    EXPECT_EQ(names(),
              QStringList({QStringLiteral("CONFIG_NK_ERG.XML"), QStringLiteral("FILLER")}));
}

}  // namespace
