/*
 * Exercises TAFS_SEPA, which collects TSEPA entries and renders them as SEPA XML, and
 * SepaSchemaFor, which picks the schema version. A test builds a writer around the fixed clock
 * SepaCreationTime, fills the header with FillSepaHeader and adds entries. It then calls
 * CreateDocument(kind, newer) and inspects the result for ordered fragments, absent fragments,
 * ESEPAError refusals or well-formedness. The writer keeps its entries, count and control sum
 * across CreateDocument calls until Clear, so each edge case builds a fresh one.
 */
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <functional>

#include "SepaFixtures.h"
#include "payments/SepaWriter.h"

namespace kwm {
namespace {

using test::Day;
using test::FillSepaHeader;
using test::FillSepaWriter;
using test::SepaCreationTime;
using test::SepaEntry;

// Only name and amount vary, while IBAN and BIC stay fixed. raw counts 1/10000 of a unit, so 10000
// is 1.00, which matches the ControlSum of 100 cents checked below.
TSEPA Entry(const QString& name, std::int64_t raw) {
    return SepaEntry(name, QStringLiteral("DE89370400440532013000"), QStringLiteral("COBADEFFXXX"),
                     Currency::fromRaw(raw));
}

QString Document(TAFS_SEPA& writer, int kind = skCreditTransfer, bool newer = false) {
    // value_or turns a refused kind into placeholder text, so the fragment checks fail with a
    // readable message.
    return writer.CreateDocument(kind, newer).value_or(QStringLiteral("<no document>"));
}

// Each fragment must appear, in this order.
void ExpectInOrder(const QString& document, const QStringList& fragments) {
    qsizetype from = 0;
    for (const QString& fragment : fragments) {
        const qsizetype at = document.indexOf(fragment, from);
        ASSERT_GE(at, 0) << "missing after position " << from << ": " << fragment.toStdString();
        // Searching resumes after the previous match, so a fragment listed twice must occur twice.
        // ASSERT_GE returns from this helper only, and the calling test goes on.
        from = at + fragment.size();
    }
}

// fill runs after the header is set. Every text in absent must occur nowhere in the document.
struct EdgeCase {
    const char* name;
    std::function<void(TAFS_SEPA&)> fill;
    int kind;
    QStringList inOrder;
    QStringList absent;
};

TEST(TAFS_SEPA, handlesTheEdgeCases) {
    // The purpose is 153 characters: 3 + 146 + 4. The conversion turns _ into a blank, and the cut
    // keeps the first 140, "Rg " and 137 x, so END never reaches the file.
    const QString purpose150 = QStringLiteral("Rg ") + QString(146, u'x') + QStringLiteral("_END");
    // In the umlaut case, 69 n plus "üZ" is 71 characters. ü becomes ue, giving 72, and the cut to
    // 70 leaves 69 n and u. In the rounding case, 100050 raw is 10.005 and appears as 10.01 in
    // both CtrlSum and InstdAmt.
    const EdgeCase cases[] = {
        {"a single entry is never batch-booked",
         [](TAFS_SEPA& w) {
             // Batch booking is requested, yet with one entry the document holds false, and "true"
             // appears nowhere.
             w.Kontoauszug_Sammler = true;
             w.Add(Entry(QStringLiteral("A"), 10000));
         },
         skCreditTransfer,
         {QStringLiteral("<BtchBookg>false</BtchBookg>")},
         {QStringLiteral("true")}},
        {"entries are written last first",
         [](TAFS_SEPA& w) {
             // A, B and C go in, and the fragments require C, then B, then A, all after the
             // execution date.
             w.Add(Entry(QStringLiteral("A"), 10000));
             w.Add(Entry(QStringLiteral("B"), 10000));
             w.Add(Entry(QStringLiteral("C"), 10000));
         },
         skCreditTransfer,
         {QStringLiteral("<ReqdExctnDt>2024-05-06</ReqdExctnDt>"), QStringLiteral("<Nm>C</Nm>"),
          QStringLiteral("<Nm>B</Nm>"), QStringLiteral("<Nm>A</Nm>")},
         {}},
        {"a purpose of 150 characters is cut to 140 after the conversion",
         [purpose150](TAFS_SEPA& w) {
             TSEPA e = Entry(QStringLiteral("A"), 10000);
             e.Verwendungszweck = purpose150;
             w.Add(e);
         },
         skCreditTransfer,
         {QStringLiteral("<Ustrd>Rg ") + QString(137, u'x') + QStringLiteral("</Ustrd>")},
         {}},
        {"a name with an umlaut grows before the cut to 70",
         [](TAFS_SEPA& w) { w.Add(Entry(QString(69, u'n') + QStringLiteral("üZ"), 10000)); },
         skCreditTransfer,
         {QStringLiteral("<Nm>") + QString(69, u'n') + QStringLiteral("u</Nm>")},
         {}},
        {"names are converted",
         [](TAFS_SEPA& w) { w.Add(Entry(QStringLiteral("Müller & Söhne <GmbH>"), 10000)); },
         skCreditTransfer,
         {QStringLiteral("<Nm>Mueller + Soehne ltGmbHgt</Nm>")},
         {}},
        {"an amount of 10.005 is written as 10.01",
         [](TAFS_SEPA& w) { w.Add(Entry(QStringLiteral("A"), 100050)); },
         skCreditTransfer,
         {QStringLiteral("<CtrlSum>10.01</CtrlSum>"),
          QStringLiteral("<InstdAmt Ccy=\"EUR\">10.01</InstdAmt>")},
         {}},
        {"the control sum adds amounts rounded to cents",
         [](TAFS_SEPA& w) {
             // 1250 raw is 0.125 per entry, and each rounds to 0.13 before adding. The control sum
             // is therefore 0.26, not the exact total of 0.25. Each fragment is listed twice, so
             // both count and sum must be written twice.
             w.Add(Entry(QStringLiteral("A"), 1250));
             w.Add(Entry(QStringLiteral("B"), 1250));
         },
         skCreditTransfer,
         {QStringLiteral("<NbOfTxs>2</NbOfTxs>"), QStringLiteral("<CtrlSum>0.26</CtrlSum>"),
          QStringLiteral("<NbOfTxs>2</NbOfTxs>"), QStringLiteral("<CtrlSum>0.26</CtrlSum>")},
         {}},
        {"a blank reference becomes NOTPROVIDED",
         [](TAFS_SEPA& w) {
             TSEPA e = Entry(QStringLiteral("A"), 10000);
             // A reference of blanks only counts as missing.
             e.Referenz = QStringLiteral("   ");
             w.Add(e);
         },
         skCreditTransfer,
         {QStringLiteral("<EndToEndId>NOTPROVIDED</EndToEndId>")},
         {}},
        {"a reference the conversion empties becomes NOTPROVIDED",
         [](TAFS_SEPA& w) {
             TSEPA e = Entry(QStringLiteral("A"), 10000);
             // The conversion drops § and €, leaving only a blank, which is treated like the blank
             // case above.
             e.Referenz = QStringLiteral("§ €");
             w.Add(e);
         },
         skCreditTransfer,
         {QStringLiteral("<EndToEndId>NOTPROVIDED</EndToEndId>")},
         {}},
        {"an Austrian transfer uses the Austrian namespace",
         [](TAFS_SEPA& w) {
             // With country AT a transfer gets the Austrian namespace written exactly, with xsi
             // declared, CR LF after the root tag and no schemaLocation attribute.
             w.Default_Land = QStringLiteral("AT");
             w.Add(Entry(QStringLiteral("A"), 10000));
         },
         skCreditTransfer,
         {QStringLiteral("<Document xmlns=\"APC:STUZZA:payments:ISO:pain:001:001:02:austrian:002\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n")},
         {QStringLiteral("schemaLocation")}},
        {"an Austrian debit uses the standard namespace",
         [](TAFS_SEPA& w) {
             // An Austrian debit gets the ISO namespace pain.008.001.02 and local instrument CORE,
             // with no Austrian namespace.
             w.Default_Land = QStringLiteral("AT");
             w.Add(Entry(QStringLiteral("A"), 10000));
         },
         skDirectDebitCore,
         {QStringLiteral("xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\""),
          QStringLiteral("<Cd>CORE</Cd>")},
         {QStringLiteral("STUZZA")}},
        {"the country test is exact",
         [](TAFS_SEPA& w) {
             // Lowercase "at" does not count as AT, so the version used for DE credit transfers is
             // written.
             w.Default_Land = QStringLiteral("at");
             w.Add(Entry(QStringLiteral("A"), 10000));
         },
         skCreditTransfer,
         {QStringLiteral("pain.001.002.03")},
         {QStringLiteral("STUZZA")}},
        {"a carriage return inside a text becomes a blank",
         [](TAFS_SEPA& w) {
             TSEPA e = Entry(QStringLiteral("A"), 10000);
             // CR LF collapses to a single blank, as "Rg 1 Rg 2" shows.
             e.Verwendungszweck = QStringLiteral("Rg 1\r\nRg 2");
             w.Add(e);
         },
         skCreditTransfer,
         {QStringLiteral("<Ustrd>Rg 1 Rg 2</Ustrd>")},
         {QStringLiteral("apos")}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAFS_SEPA writer(&SepaCreationTime);
        FillSepaHeader(writer);
        c.fill(writer);
        // Document leaves newer at false, so every edge case uses the older version choice.
        const QString document = Document(writer, c.kind);
        ExpectInOrder(document, c.inOrder);
        for (const QString& absent : c.absent) {
            EXPECT_FALSE(document.contains(absent)) << absent.toStdString();
        }
    }
}

TEST(SepaSchemaFor, choosesTheVersionByKindFlagCountryAndIso2019) {
    // DE transfers use 001.002.03, or 001.003.03 when newer is set. AT transfers use the
    // colon-written 001:001:02 whatever newer is, unless iso2019 gives 001.001.09. COR1 uses
    // 008.003.02 even without newer, and iso2019 moves debits to 008.001.08. COR1 keeps its own
    // local instrument only without iso2019; with iso2019, CORE is written.
    const struct {
        int kind;
        bool newer;
        const char* land;
        bool iso2019;
        const char* version;
    } cases[] = {
        {skCreditTransfer, false, "DE", false, "001.002.03"},
        {skCreditTransfer, true, "DE", false, "001.003.03"},
        {skCreditTransfer, false, "AT", false, "001:001:02"},
        {skCreditTransfer, true, "AT", false, "001:001:02"},
        {skDirectDebitCore, false, "DE", false, "008.002.02"},
        {skDirectDebitB2B, true, "DE", false, "008.003.02"},
        {skDirectDebitCOR1, false, "DE", false, "008.003.02"},
        {skDirectDebitCOR1, true, "DE", false, "008.003.02"},
        {skDirectDebitB2B, true, "AT", false, "008.001.02"},
        {skCreditTransfer, true, "AT", true, "001.001.09"},
        {skDirectDebitCOR1, true, "AT", true, "008.001.08"},
    };
    for (const auto& c : cases) {
        const auto schema = SepaSchemaFor(c.kind, c.newer, QString::fromLatin1(c.land), c.iso2019);
        ASSERT_TRUE(schema.has_value());
        EXPECT_EQ(schema->Version.toStdString(), c.version)
            << c.kind << " " << c.newer << " " << c.land << " " << c.iso2019;
    }
    EXPECT_EQ(SepaSchemaFor(skDirectDebitCOR1, false, QStringLiteral("DE"), false)->LocalInstrument,
              QStringLiteral("COR1"));
    EXPECT_EQ(SepaSchemaFor(skDirectDebitCOR1, false, QStringLiteral("DE"), true)->LocalInstrument,
              QStringLiteral("CORE"));
}

TEST(TAFS_SEPA, producesNoDocumentForAnUnknownKindAndAnEmptyOneWithoutEntries) {
    // Without entries CreateDocument still returns a value, holding empty text. The unknown kinds
    // are tried only after an entry is added, so they are refused because of the kind.
    TAFS_SEPA writer(&SepaCreationTime);
    ASSERT_TRUE(writer.CreateDocument(skCreditTransfer, false).has_value());
    EXPECT_TRUE(writer.CreateDocument(skCreditTransfer, false)->isEmpty());
    writer.Add(Entry(QStringLiteral("A"), 10000));
    for (const int kind : {-1, 1, 9, 13, 20}) {
        EXPECT_FALSE(writer.CreateDocument(kind, false).has_value()) << kind;
    }
}

TEST(TAFS_SEPA, clearForgetsEntriesCountAndControlSum) {
    TAFS_SEPA writer(&SepaCreationTime);
    // FillSepaWriter adds three entries totalling 1244.64.
    FillSepaWriter(writer);
    EXPECT_EQ(writer.Count(), 3);
    EXPECT_EQ(writer.ControlSum(), Currency::fromCents(124464));
    writer.Clear();
    EXPECT_EQ(writer.Count(), 0);
    EXPECT_TRUE(writer.ControlSum().isZero());
    EXPECT_TRUE(writer.CreateDocument(skCreditTransfer, false)->isEmpty());
}

TEST(TAFS_SEPA, keepsItsOwnCopyOfEachEntry) {
    TAFS_SEPA writer(&SepaCreationTime);
    FillSepaHeader(writer);
    TSEPA entry = Entry(QStringLiteral("Erster Name"), 10000);
    writer.Add(entry);
    // Changes to the local entry after Add must not reach the writer, so the name stays and the
    // control sum stays 1.00.
    entry.Name = QStringLiteral("Geaendert");
    entry.Betrag = Currency::fromCents(1);
    EXPECT_TRUE(Document(writer).contains(QStringLiteral("<Nm>Erster Name</Nm>")));
    EXPECT_EQ(writer.ControlSum(), Currency::fromCents(100));
}

// The versions of 2010 and the old Austrian transfer have no form for a missing
// BIC; the writer refuses instead of writing a file the bank must reject.
TEST(TAFS_SEPA, refusesAMissingBicWhereTheVersionDemandsOne) {
    const struct {
        int kind;
        bool newer;
        const char* land;
        bool orderingBicMissing;
    } cases[] = {
        {skCreditTransfer, false, "DE", false},  {skCreditTransfer, false, "DE", true},
        {skDirectDebitCore, false, "DE", false}, {skCreditTransfer, true, "AT", true},
        {skCreditTransfer, false, "AT", false},
    };
    for (const auto& c : cases) {
        TAFS_SEPA writer(&SepaCreationTime);
        FillSepaHeader(writer);
        writer.Default_Land = QString::fromLatin1(c.land);
        writer.Kontoinhaber = QStringLiteral("Auftraggeber GmbH");
        // A single blank counts as a missing BIC for the ordering party, as two blanks do for the
        // entry.
        writer.BIC = c.orderingBicMissing ? QStringLiteral(" ") : QStringLiteral("COBADEFFXXX");
        TSEPA entry = Entry(QStringLiteral("Lieferant & Co"), 10000);
        if (!c.orderingBicMissing) entry.BIC = QStringLiteral("  ");
        writer.Add(entry);
        try {
            writer.CreateDocument(c.kind, c.newer);
            // Reached only when CreateDocument returns instead of throwing.
            ADD_FAILURE() << "no refusal for kind " << c.kind << " " << c.land;
        } catch (const ESEPAError& error) {
            const QString message = QString::fromStdString(error.what());
            // The message names the party that lacks the BIC, giving the counterparty in converted
            // form with & written as +.
            EXPECT_TRUE(message.contains(c.orderingBicMissing ? QStringLiteral("Auftraggeber GmbH")
                                                              : QStringLiteral("Lieferant + Co")))
                << error.what();
            EXPECT_TRUE(message.contains(QStringLiteral("keine BIC"))) << error.what();
        }
    }
}

// No free text, however odd, can break the XML: the document stays well-formed and
// holds nothing but the SEPA character set. (Values of a fixed shape, such as an
// IBAN, are refused when they do not have it.)
TEST(TAFS_SEPA, keepsTheDocumentWellFormedWhateverTheTexts) {
    // The text holds markup, an escaped entity, a CDATA end, a comment opener, a control
    // character, tab, CR LF, an apostrophe, an underscore, a euro sign and Chinese letters. It is
    // set as owner, name, reference, mandate and purpose.
    const QString hostile = QStringLiteral("<a href=\"x\">&amp;</a> ]]> <!-- \x01\t\r\n' _ € 你好");
    TAFS_SEPA writer(&SepaCreationTime);
    FillSepaHeader(writer);
    writer.Kontoinhaber = hostile;
    TSEPA entry = Entry(hostile, 10000);
    entry.Referenz = entry.Mandat = entry.Verwendungszweck = hostile;
    writer.Add(entry);
    for (const int kind : {skCreditTransfer, skDirectDebitCore}) {
        // Both kinds are written with newer set. More than 20 start elements shows a full document
        // was written, not an empty one.
        const QString document = Document(writer, kind, true);
        QXmlStreamReader reader(document);
        int elements = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) ++elements;
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        EXPECT_GT(elements, 20);
        // Every UTF-16 unit must be below 128, so nothing outside ASCII survives the conversion.
        for (const QChar c : document) {
            EXPECT_LT(c.unicode(), 128) << "non-ASCII character in the document";
        }
    }
}

}  // namespace
}  // namespace kwm
