/*
 * Feeds ReadEInvoiceFile inputs that are hostile, broken or of the wrong kind, and expects each to
 * fail with an error text starting with a given German reason. The cases cover DTDs, deep nesting,
 * wrong root elements, text that is not XML, an unreadable amount, a missing invoice number, and
 * PDFs without a readable embedded invoice.
 */
#include <gtest/gtest.h>

#include "einvoice/EInvoiceReader.h"
#include "einvoice/EInvoiceTestFiles.h"

namespace kwm::test {
namespace {

// 100 nested <a> elements inside a UBL Invoice root, which the reader is expected to reject as too
// deep.
QByteArray deepNesting() {
    QByteArray xml = "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">";
    for (int i = 0; i < 100; ++i) xml += "<a>";
    for (int i = 0; i < 100; ++i) xml += "</a>";
    return xml + "</Invoice>";
}

struct Hostile {
    const char* name;
    QByteArray bytes;
    // Matched as a prefix, so the details after it may vary.
    const char* reason;  // the beginning of the German reason
};

TEST(EInvoiceHostileInput, EveryFileGetsAGermanReasonAndNoInvoice) {
    const QByteArray ubl = ReadAll(EInvoiceFile(QStringLiteral("kosit/01.01a-INVOICE_ubl.xml")));
    // Only the first third of a real PDF is kept, cutting it off in the middle.
    QByteArray brokenPdf = ReadAll(EInvoiceFile(QStringLiteral("corpus/FX/EN16931_Einfach.pdf")));
    brokenPdf = brokenPdf.left(brokenPdf.size() / 3);
    // Both entity cases expect the same DOCTYPE reason, so a DTD is refused whatever it declares.
    const std::vector<Hostile> cases = {
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">&x;</Invoice>",
         "Das Dokument enthaelt eine Dokumenttyp-Deklaration"},
        {"entity expansion",
         "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]><a>&b;</a>",
         "Das Dokument enthaelt eine Dokumenttyp-Deklaration"},
        {"deep nesting", deepNesting(), "Die Elemente sind zu tief verschachtelt."},
        {"neither UBL nor CII", "<Order xmlns=\"urn:example\"><ID>1</ID></Order>",
         "Die Datei ist weder eine UBL- noch eine CII-Rechnung (Element \"Order\")."},
        {"UBL name in another namespace", "<Invoice><ID>1</ID></Invoice>",
         "Die Datei ist weder eine UBL- noch eine CII-Rechnung"},
        {"not XML", "Rechnung 4711", "Die Datei ist kein gueltiges XML-Dokument"},
        {"amount with exponent", QByteArray(ubl).replace(">336.9<", ">3.369E2<"),
         "Der Wert \"3.369E2\" fuer BT-112 ist nicht lesbar."},
        {"no invoice number", QByteArray(ubl).replace("<cbc:ID>123456XX</cbc:ID>", ""),
         "Die E-Rechnung enthaelt keine Rechnungsnummer (BT-1)."},
        {"PDF without attachment",
         "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
         "2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n",
         "Die PDF-Datei enthaelt keine eingebettete E-Rechnung"},
        {"broken PDF", brokenPdf, "Die PDF-Datei"},
    };
    TestFolder folder;
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is written to the same name, which has no .xml or .pdf ending, so the reader
        // has to tell the formats apart from the bytes.
        const EInvoiceRead read = ReadEInvoiceFile(folder.write(QStringLiteral("in.dat"), c.bytes));
        EXPECT_FALSE(read.Ok());
        // The actual message is printed when the prefix does not match.
        EXPECT_TRUE(read.error.startsWith(QLatin1String(c.reason))) << read.error.toStdString();
    }
}

}  // namespace
}  // namespace kwm::test
