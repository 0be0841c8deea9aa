/*
 * Checks the XML that TPlannerEvent and TPlannerTask keep beside their table columns. BuildXML
 * fills OutBuffer with a UTF-16LE document, and LoadFromString reads the text from GetXML back
 * into the fields.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "planner/PlannerEvent.h"
#include "planner/PlannerTask.h"

using namespace kwm;

namespace {

// The document as the XML core writes it: UTF-16LE with byte-order mark, the
// declaration and CR LF after every line.
QByteArray Utf16Document(const QStringList& lines) {
    // 0xFEFF is the byte-order mark, which becomes the bytes FF FE when written little endian.
    QString text =
        QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n");
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // Two bytes per UTF-16 unit; qToLittleEndian writes them in little-endian order whatever the
    // host's byte order.
    QByteArray bytes(text.size() * 2, '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

TEST(PlannerXml, EventIsWrittenLineByLineWithEveryValueEscaped) {
    TPlannerEvent event;
    // Description is a table column only, so it must not appear in the XML.
    event.Description = QStringLiteral("not in the XML");
    event.runsetfile = QStringLiteral("/opt/kwm/BIN/mahnung");
    event.runsetfileparams = QStringLiteral("-r \"ER-1\"");
    // The newline becomes &#10; and each of < > & ' " becomes its entity, which keeps the note on
    // a single line.
    event.note = QStringLiteral("Zeile 1\nZeile <2> & 'drei'");

    event.BuildXML(false);

    // The files element is written even when it is empty.
    EXPECT_EQ(
        event.OutBuffer(),
        Utf16Document({QStringLiteral("<event>"),
                       QStringLiteral("  <runsetfile>/opt/kwm/BIN/mahnung</runsetfile>"),
                       QStringLiteral("  <runsetfileparams>-r &quot;ER-1&quot;</runsetfileparams>"),
                       QStringLiteral("  <note>Zeile 1&#10;Zeile &lt;2&gt; &amp; "
                                      "&apos;drei&apos;</note>"),
                       QStringLiteral("  <files></files>"), QStringLiteral("</event>")}));
}

TEST(PlannerXml, EventReadsBackWhatItWrote) {
    TPlannerEvent written;
    written.runsetfile = QStringLiteral("a & b");
    written.runsetfileparams = QStringLiteral("<x>");
    // CR LF and quotes must survive the round trip unchanged.
    written.note = QStringLiteral("Eins\r\nZwei \"drei\"");
    written.files = QStringLiteral("/tmp/a.pdf");

    TPlannerEvent read;
    // The stale note must be replaced by the one that is loaded.
    read.note = QStringLiteral("stale");
    ASSERT_TRUE(read.LoadFromString(written.GetXML(false))) << read.ErrorText().toStdString();

    EXPECT_EQ(read.runsetfile, written.runsetfile);
    EXPECT_EQ(read.runsetfileparams, written.runsetfileparams);
    EXPECT_EQ(read.note, written.note);
    EXPECT_EQ(read.files, written.files);
}

TEST(PlannerXml, TaskHoldsItsDetails) {
    TPlannerTask task;
    task.details = QStringLiteral("Rechnung <ER-7> pruefen");
    task.BuildXML(false);
    EXPECT_EQ(task.OutBuffer(),
              Utf16Document({QStringLiteral("<task>"),
                             QStringLiteral("  <details>Rechnung &lt;ER-7&gt; pruefen</details>"),
                             QStringLiteral("</task>")}));

    TPlannerTask read;
    ASSERT_TRUE(read.LoadFromString(task.GetXML(false)));
    EXPECT_EQ(read.details, task.details);
}

}  // namespace
