/*
 * Drives a small TDBXMLCoreObject subclass, NoteRecord, through writing and loading XML. Writing
 * goes through BuildXML into OutBuffer as UTF-16LE with a byte order mark, an XML declaration and
 * CRLF line ends; GetXML, SaveToStream and SaveToFile give the same document. Loading calls the
 * overridden StartElement, Characters and EndElement in document order, starting from a cleared
 * record. Parse errors, warnings and exceptions are reported to the user interface, which
 * RecordingUserInterface captures. The TDBXMLCoreWriter tests cover writing straight into a file.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "core/XmlCoreObject.h"
#include "core/XmlEscape.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;

namespace {

// A small record: <note><title>..</title><amount val=".."/></note>, with
// elements that let a test cancel, fail or warn in the middle of a load.
class NoteRecord : public TDBXMLCoreObject {
public:
    // Starts from the same empty state that the loads below expect to restore.
    NoteRecord() { Clear(); }

    QString title;
    QString amount;
    // Every start tag in the order it was met, showing where a load stopped.
    QStringList seen;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override {
        // Recorded before the checks below, so an element that throws is still listed.
        seen << name;
        CurrentElement = name;
        // Empties the text buffer at each <title>, so Characters collects only this element's
        // text.
        if (name == QLatin1String("title")) ValueBuffer.SetSize(0);
        // The amount is taken when the tag starts, so it survives a document that breaks later, as
        // the broken-document test expects.
        if (name == QLatin1String("amount")) amount = attributes.Value(attributes.IndexOf("val"));
        if (name == QLatin1String("cancel")) throw EXMLCancelException("cancelled");
        if (name == QLatin1String("boom")) throw std::runtime_error("boom");
        if (name == QLatin1String("warn")) Warning(QStringLiteral("odd element"), 7, 3);
    }
    void Characters(QStringView text) override {
        // Text can arrive in several calls for one element, so it is appended rather than
        // assigned.
        if (CurrentElement == QLatin1String("title")) ValueBuffer.WriteWideString(text);
    }
    void EndElement(const QString& name) override {
        // Cleared at every end tag, so text after </title>, such as whitespace before </note>, is
        // not collected.
        CurrentElement.clear();
        // title changes only when </title> closes the element, so an unclosed title adds nothing.
        if (name == QLatin1String("title")) title = ValueBuffer.DataString();
    }
    void Clear() override {
        title.clear();
        amount.clear();
        seen.clear();
    }
    // With full false the amount line is left out, which GetXML(false) is expected to reflect.
    void WriteXML(bool full) override {
        WriteLine(u"<note>");
        WriteLineFmt(QStringLiteral("  <title>%s</title>"), {XMLEscape(title)});
        if (full) WriteLineFmt(QStringLiteral("  <amount val=\"%s\"/>"), {amount});
        WriteLine(u"</note>");
    }
    QString ClassName() const override { return QStringLiteral("NoteRecord"); }

    // Exposes the write operations to the tests.
    QByteArray written(const std::function<void(NoteRecord&)>& writes) {
        // BuildXML(false) fills OutBuffer with the head and a short note first; head records where
        // that ends, so only the bytes the writes add are returned.
        BuildXML(false);
        const qsizetype head = OutBuffer().size();
        writes(*this);
        return OutBuffer().mid(head);
    }
    using TDBXMLCoreObject::Write;
    using TDBXMLCoreObject::WriteFmt;
    using TDBXMLCoreObject::WriteLine;
    using TDBXMLCoreObject::WriteLineFmt;
};

// Two bytes per UTF-16 code unit, copied as the code units lie in memory, for comparing with
// OutBuffer and written files.
QByteArray utf16le(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// U+FEFF, the byte order mark, then the declaration and CRLF that start the built documents below.
const QString kHead =
    QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n");

TEST(XmlCoreObject, buildsUtf16LeWithMarkDeclarationAndCrLf) {
    NoteRecord note;
    note.title = QStringLiteral("Ä & <B>\r\nzwei");
    note.amount = QStringLiteral("12,5");
    // &, < and > are escaped, and the CR and LF inside the title become &#13; and &#10;, so only
    // the writer's own line ends are real CRLFs.
    const QString expected = kHead + QStringLiteral(
                                         "<note>\r\n"
                                         "  <title>Ä &amp; &lt;B&gt;&#13;&#10;zwei</title>\r\n"
                                         "  <amount val=\"12,5\"/>\r\n"
                                         "</note>\r\n");
    note.BuildXML(true);
    EXPECT_EQ(note.OutBuffer(), utf16le(expected));
    // FF FE is U+FEFF in little-endian order, followed by '<' as 3C 00.
    EXPECT_EQ(note.OutBuffer().left(4), QByteArray("\xFF\xFE<\0", 4));
    EXPECT_EQ(note.GetXML(true), expected);
    // Without full the amount element is missing entirely.
    EXPECT_EQ(note.GetXML(false).count(QStringLiteral("amount")), 0);
}

TEST(XmlCoreObject, writeOperationsFollowTheirEmptyTextRules) {
    NoteRecord note;
    // Write and WriteLine skip empty text completely, and WriteLine even drops its CRLF. WriteFmt
    // writes nothing when the formatted text is empty, but WriteLineFmt still ends the line.
    EXPECT_EQ(note.written([](NoteRecord& r) { r.WriteLine(u""); }), QByteArray());
    EXPECT_EQ(note.written([](NoteRecord& r) { r.Write(u""); }), QByteArray());
    EXPECT_EQ(note.written([](NoteRecord& r) { r.WriteFmt(QStringLiteral("%s"), {QString()}); }),
              QByteArray());
    EXPECT_EQ(
        note.written([](NoteRecord& r) { r.WriteLineFmt(QStringLiteral("%s"), {QString()}); }),
        utf16le(QStringLiteral("\r\n")));
    EXPECT_EQ(note.written([](NoteRecord& r) {
        r.Write(u"a");
        // %d is filled from a text argument, just like %s.
        r.WriteFmt(QStringLiteral("<%s=%d>"), {QStringLiteral("x"), QStringLiteral("5")});
        r.WriteLine(u"b");
    }),
              utf16le(QStringLiteral("a<x=5>b\r\n")));
}

TEST(XmlCoreObject, roundTripsThroughStringStreamFileAndPart) {
    test::RecordingUserInterface ui;
    test::TestFolder folder;
    NoteRecord source;
    source.title = QStringLiteral("Grüße \"Zeile\"\r\nzwei & drei");
    source.amount = QStringLiteral("119,5");
    // The source's XML text is the reference for every way of loading below.
    const QString xml = source.GetXML(true);

    NoteRecord target;
    ASSERT_TRUE(target.LoadFromString(xml));
    EXPECT_EQ(target.title, source.title);
    EXPECT_EQ(target.amount, source.amount);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    source.SaveToStream(&buffer);
    // The buffer is read again without seeking back after SaveToStream.
    target.LoadFromStream(&buffer);
    EXPECT_EQ(target.title, source.title);

    const QString file = folder.file(QStringLiteral("note.xml"));
    source.SaveToFile(file);
    // SaveToFile writes the same bytes as GetXML's text encoded as UTF-16LE.
    EXPECT_EQ(test::ReadAll(file), utf16le(xml));
    target.LoadFromFile(file);
    EXPECT_EQ(target.title, source.title);
    EXPECT_FALSE(target.HasError());

    QBuffer twoDocuments;
    twoDocuments.open(QIODevice::ReadWrite);
    twoDocuments.write("junk");
    twoDocuments.write(utf16le(xml));
    // Four bytes of "junk" precede the document; LoadFromStreamPart reads exactly the given byte
    // count from the current position.
    twoDocuments.seek(4);
    ASSERT_TRUE(target.LoadFromStreamPart(&twoDocuments, utf16le(xml).size()));
    EXPECT_EQ(target.amount, source.amount);
    // None of these loads reported anything to the user.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(XmlCoreObject, readsUtf8DocumentsToo) {
    test::TestFolder folder;
    // A UTF-8 document with a UTF-8 declaration, from which ß must still come out as one
    // character.
    const QString file = folder.write(
        QStringLiteral("utf8.xml"),
        QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<note><title>Straße</title></note>"));
    NoteRecord note;
    note.LoadFromFile(file);
    EXPECT_EQ(note.title, QStringLiteral("Straße"));
}

TEST(XmlCoreObject, everyLoadStartsFromTheClearedRecord) {
    test::RecordingUserInterface ui;
    test::TestFolder folder;
    NoteRecord note;
    note.title = QStringLiteral("alt");
    // A missing file still clears the record and is not reported.
    note.LoadFromFile(folder.file(QStringLiteral("missing.xml")));
    EXPECT_TRUE(note.title.isEmpty());
    EXPECT_TRUE(ui.messages.empty());

    note.title = QStringLiteral("alt");
    // An empty string returns false but shows no message.
    EXPECT_FALSE(note.LoadFromString(QString()));
    EXPECT_TRUE(note.title.isEmpty());
    EXPECT_TRUE(ui.messages.empty());

    note.title = QStringLiteral("alt");
    QBuffer empty;
    empty.open(QIODevice::ReadWrite);
    // An empty stream clears the record and does not count as an error.
    note.LoadFromStream(&empty);
    EXPECT_TRUE(note.title.isEmpty());
    EXPECT_FALSE(note.HasError());
}

TEST(XmlCoreObject, brokenDocumentReportsLineAndColumnAndKeepsWhatWasRead) {
    test::RecordingUserInterface ui;
    NoteRecord note;
    EXPECT_FALSE(
        note.LoadFromString(QStringLiteral("<note>\r\n  <amount val=\"1\"/>\r\n  <title>ab")));
    EXPECT_TRUE(note.HasError());
    // Values read before the error stay in the record.
    EXPECT_EQ(note.amount, QStringLiteral("1"));
    // ErrorText holds the parser's message, line and column, then the class name and the file
    // name, which is empty for a string.
    EXPECT_EQ(note.ErrorText(), QStringLiteral("no element found Line 3 Column 12\nNoteRecord "));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The user sees a German heading with line and column, followed by ErrorText.
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Die Daten \"NoteRecord\" sind fehlerhaft (Zeile 3, Spalte 12).\n") +
        note.ErrorText()));

    // A successful load clears HasError and ErrorText again.
    ASSERT_TRUE(note.LoadFromString(QStringLiteral("<note/>")));
    EXPECT_FALSE(note.HasError());
    EXPECT_TRUE(note.ErrorText().isEmpty());
}

TEST(XmlCoreObject, fileErrorsNameTheFile) {
    test::RecordingUserInterface ui;
    test::TestFolder folder;
    const QString file =
        folder.write(QStringLiteral("bad.xml"), QByteArray("<note><title>x</note>"));
    NoteRecord note;
    note.LoadFromFile(file);
    EXPECT_TRUE(note.HasError());
    // For a file, the path fills the place that stays empty when loading a string.
    EXPECT_EQ(note.ErrorText(),
              QStringLiteral("mismatched tag Line 1 Column 17\nNoteRecord ") + file);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Die Datei \"%1\" ist fehlerhaft (Zeile 1, Spalte 17).\n").arg(file)));
}

TEST(XmlCoreObject, cancelPassesToTheCallerOtherExceptionsAreReported) {
    test::RecordingUserInterface ui;
    NoteRecord note;
    // EXMLCancelException leaves LoadFromString uncaught and without a message, so a caller can
    // stop a load.
    EXPECT_THROW(note.LoadFromString(QStringLiteral("<note><cancel/></note>")),
                 EXMLCancelException);
    EXPECT_TRUE(ui.messages.empty());

    // Any other exception ends the load with false and exactly one message.
    EXPECT_FALSE(note.LoadFromString(QStringLiteral("<note><title>t</title><boom/></note>")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("XML-Analysefehler.\nNoteRecord\n")));
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("boom")));
    // The title finished before <boom> stays, and seen shows that nothing after <boom> was read.
    EXPECT_EQ(note.title, QStringLiteral("t"));
    EXPECT_EQ(note.seen, QStringList({QStringLiteral("note"), QStringLiteral("title"),
                                      QStringLiteral("boom")}));
}

TEST(XmlCoreObject, warningsAreReportedWithoutSettingTheError) {
    test::RecordingUserInterface ui;
    NoteRecord note;
    // A warning is shown as mtWarning with the position passed to Warning, and the load still
    // succeeds.
    EXPECT_TRUE(note.LoadFromString(QStringLiteral("<note><warn/></note>")));
    EXPECT_FALSE(note.HasError());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("odd element Line 7 Column 3\nNoteRecord ")));
}

TEST(XmlCoreObject, hostileDocumentsStopWithAnError) {
    test::RecordingUserInterface ui;
    NoteRecord note;
    // 100000 nested start tags, far past any sensible nesting.
    const QString deep = QStringLiteral("<a>").repeated(100000);
    EXPECT_FALSE(note.LoadFromString(deep));
    EXPECT_TRUE(note.ErrorText().startsWith(QStringLiteral("element nesting too deep Line 1")));
    // StartElement ran exactly MaxElementDepth times before the load stopped.
    EXPECT_EQ(note.seen.size(), TDBXMLCoreObject::MaxElementDepth);

    // l0 has 15 characters and each further entity repeats the one before ten times, so &l9; fully
    // expanded would be 15 × 10^9 characters.
    QString laughs = QStringLiteral("<!DOCTYPE note [<!ENTITY l0 \"lollollollollol\">");
    for (int i = 1; i < 10; ++i)
        laughs += QStringLiteral("<!ENTITY l%1 \"%2\">")
                      .arg(i)
                      .arg(QStringLiteral("&l%1;").arg(i - 1).repeated(10));
    laughs += QStringLiteral("]><note><title>&l9;</title></note>");
    EXPECT_FALSE(note.LoadFromString(laughs));
    EXPECT_TRUE(note.HasError());
    // The title stays small, so the expansion was stopped rather than built up.
    EXPECT_LT(note.title.size(), 1000);
}

TEST(XmlCoreObject, externalEntitiesAreNeverRead) {
    test::RecordingUserInterface ui;
    test::TestFolder folder;
    // The content of this file must never appear in a loaded title.
    const QString secret = folder.write(QStringLiteral("secret.txt"), QByteArray("GEHEIM"));
    const QString dtd =
        folder.write(QStringLiteral("evil.dtd"), QByteArray("<!ENTITY inner \"GEHEIM\">"));
    NoteRecord note;
    // An external general entity declared in the internal subset.
    note.LoadFromString(QStringLiteral("<!DOCTYPE note [<!ENTITY x SYSTEM \"file://%1\">]>"
                                       "<note><title>a&x;b</title></note>")
                            .arg(secret));
    EXPECT_FALSE(note.title.contains(QStringLiteral("GEHEIM")));
    // An external DTD that would define &inner;.
    note.LoadFromString(QStringLiteral("<!DOCTYPE note SYSTEM \"file://%1\">"
                                       "<note><title>&inner;</title></note>")
                            .arg(dtd));
    EXPECT_FALSE(note.title.contains(QStringLiteral("GEHEIM")));
    // A parameter entity that would pull the same DTD into the internal subset.
    note.LoadFromString(QStringLiteral("<!DOCTYPE note [<!ENTITY % p SYSTEM \"file://%1\"> %p;]>"
                                       "<note><title>&inner;</title></note>")
                            .arg(dtd));
    EXPECT_FALSE(note.title.contains(QStringLiteral("GEHEIM")));
}

TEST(XmlCoreObject, textSplitIntoPiecesIsCollectedWhole) {
    NoteRecord note;
    // Each repetition has 21 characters, about 420000 in all; because Characters appends, text
    // delivered in several pieces joins up.
    const QString longText = QStringLiteral("Zeile äöü &amp; mehr ").repeated(20000);
    ASSERT_TRUE(note.LoadFromString(QStringLiteral("<note><title>") + longText +
                                    QStringLiteral("</title></note>")));
    // The &amp; in the text comes back as a single &.
    EXPECT_EQ(note.title, XMLUnescape(longText));
}

TEST(XmlCoreWriter, createForFileReplacesTheFileAndWritesTheHead) {
    test::TestFolder folder;
    const QString file = folder.write(QStringLiteral("out.xml"), QByteArray("old contents"));
    {
        // The existing contents are replaced, and the head is written before the first line.
        auto writer = TDBXMLCoreWriter::CreateForFile(file);
        ASSERT_TRUE(writer);
        // The writer owns the file stream it opened.
        EXPECT_TRUE(writer->OwnsStream());
        writer->WriteLine(u"<list>");
        // This empty line adds nothing, not even a CRLF.
        writer->WriteLine(u"");
        writer->WriteLineFmt(QStringLiteral("  <item n=\"%d\"/>"), {QStringLiteral("1")});
        writer->WriteLine(u"</list>");
    }
    // The file is read only after the block has destroyed the writer.
    EXPECT_EQ(test::ReadAll(file),
              utf16le(kHead + QStringLiteral("<list>\r\n  <item n=\"1\"/>\r\n</list>\r\n")));
}

TEST(XmlCoreWriter, aFileThatCannotBeDeletedGivesNoWriter) {
    test::RecordingUserInterface ui;
    test::TestFolder folder;
    // Writing a file inside it makes "taken" a folder, which cannot be deleted as a file.
    folder.write(QStringLiteral("taken/inner.txt"), QByteArray("x"));
    const QString taken = folder.file(QStringLiteral("taken"));
    // No writer comes back, and a single mtError message names the path.
    EXPECT_EQ(TDBXMLCoreWriter::CreateForFile(taken), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Kann Datei \"") + taken +
                                               QStringLiteral("\" nicht loeschen.")));
    // The folder and its contents are left untouched.
    EXPECT_EQ(test::ReadAll(taken + QStringLiteral("/inner.txt")), QByteArray("x"));
}

}  // namespace
