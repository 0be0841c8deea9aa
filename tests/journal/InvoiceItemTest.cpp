/*
 * Tests writing and reading an invoice record as XML, in a full form and in a shorter database
 * form chosen by a flag. Writing is compared byte for byte with golden files, and reading one back
 * and writing it again must give the same bytes. Further checks cover tolerant reading of odd
 * values, unknown elements, split text, control characters and broken documents. A recording user
 * interface shows whether any message was raised. The last test derives the open and net amounts
 * from gross, bookings and VAT rows.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "InvoiceTestData.h"
#include "journal/InvoiceItem.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::FilledInvoice;
using kwm::test::GoldenFile;

namespace {

// BuildXML fills the item's output buffer, which holds the encoded bytes compared with the golden
// files.
QByteArray built(TERechnungsjournalItem& item, bool full) {
    item.BuildXML(full);
    return item.OutBuffer();
}

// Adds a byte-order mark and a UTF-16 declaration, so short bodies load as complete documents.
QString document(const QString& body) {
    return QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n") + body;
}

struct GoldenCase {
    const char* file;
    bool filled;
    bool full;
};

const GoldenCase kGolden[] = {{"invoice_full.xml", true, true},
                              {"invoice_database.xml", true, false},
                              {"invoice_empty_full.xml", false, true},
                              {"invoice_empty_database.xml", false, false}};

TEST(InvoiceItem, writesBothFormsExactlyAsTheGoldenFiles) {
    for (const GoldenCase& c : kGolden) {
        auto item = c.filled ? FilledInvoice() : std::make_unique<TERechnungsjournalItem>();
        const QByteArray golden = test::ReadAll(GoldenFile(c.file));
        ASSERT_FALSE(golden.isEmpty()) << c.file;
        EXPECT_EQ(built(*item, c.full), golden) << c.file;
        // The golden size is twice the text length: one two-byte unit per character.
        EXPECT_EQ(item->GetXML(c.full).size() * 2, golden.size()) << c.file;
    }
}

TEST(InvoiceItem, readingAGoldenFileAndWritingItAgainGivesTheSameBytes) {
    // The recorder exists before any loading, so every message raised while reading lands in it
    // and the last check can see that none came.
    test::RecordingUserInterface ui;
    for (const GoldenCase& c : kGolden) {
        TERechnungsjournalItem item;
        item.LoadFromFile(GoldenFile(c.file));
        EXPECT_FALSE(item.HasError()) << c.file;
        EXPECT_EQ(built(item, c.full), test::ReadAll(GoldenFile(c.file))) << c.file;
    }
    TERechnungsjournalItem fromFull;
    fromFull.LoadFromFile(GoldenFile("invoice_full.xml"));
    // Loading the full form and writing the database form reproduces the database golden file, so
    // nothing the database form holds is lost in the full form.
    EXPECT_EQ(built(fromFull, false), test::ReadAll(GoldenFile("invoice_database.xml")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(InvoiceItem, fileAndStreamSavesWriteTheFullForm) {
    test::TestFolder folder;
    auto item = FilledInvoice();
    const QString file = folder.file(QStringLiteral("rechnung.xml"));
    item->SaveToFile(file);
    EXPECT_EQ(test::ReadAll(file), test::ReadAll(GoldenFile("invoice_full.xml")));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // The copy read back from the stream must match in its text and in fields such as the marks,
    // the invoice text and the first reference's value.
    item->SaveToStream(&buffer);
    TERechnungsjournalItem copy;
    copy.LoadFromStream(&buffer);
    EXPECT_EQ(copy.GetXML(true), item->GetXML(true));
    EXPECT_EQ(copy.kz, item->kz);
    EXPECT_EQ(copy.at, item->at);
    EXPECT_EQ(copy.rgreferenzen[0].Value, item->rgreferenzen[0].Value);
}

TEST(InvoiceItem, loadingStartsFromTheClearedRecord) {
    auto item = FilledInvoice();
    const QString database = item->GetXML(false);
    // Loading the same text twice leaves the list counts of a single load, so loading clears the
    // record first instead of appending. Fields absent from the database form come back at their
    // defaults.
    ASSERT_TRUE(item->LoadFromString(database));
    ASSERT_TRUE(item->LoadFromString(database));
    EXPECT_EQ(item->zahlungen.Count(), 2);
    EXPECT_EQ(item->mwstbetraege.Count(), 2);
    EXPECT_EQ(item->rgreferenzen.Count(), 2);
    EXPECT_EQ(item->zahlungsbedingungen.Count(), 3);
    EXPECT_TRUE(item->rnr.isEmpty());  // not part of the database form
    EXPECT_EQ(item->terminref, -1);
    EXPECT_EQ(item->lieferer.Key, QString());
}

// A terminref of 0 is written, but -1 is not. A zero gross is left out as well, so with both at
// defaults no dbdata element appears. 119.50 is written with a decimal comma and no trailing zero.
TEST(InvoiceItem, writesZeroTerminrefButNotMinusOneAndNoZeroAmountsOrDates) {
    TERechnungsjournalItem item;
    item.terminref = 0;
    item.rgbrutto = Currency::fromCents(11950);
    EXPECT_TRUE(item.GetXML(true).contains(
        QStringLiteral("\r\n  <dbdata rgbrutto=\"119,5\" terminref=\"0\"/>\r\n")));
    item.terminref = -1;
    item.rgbrutto = Currency();
    EXPECT_FALSE(item.GetXML(true).contains(QStringLiteral("dbdata")));
}

struct ReadCase {
    const char* name;
    QString body;
    std::function<void(const TERechnungsjournalItem&)> check;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class InvoiceItemReading : public ::testing::TestWithParam<ReadCase> {};

// Every case must load successfully, pass its own checks and raise no message.
TEST_P(InvoiceItemReading, readsTolerantly) {
    test::RecordingUserInterface ui;
    TERechnungsjournalItem item;
    EXPECT_TRUE(item.LoadFromString(document(GetParam().body)));
    GetParam().check(item);
    EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceItemReading,
    ::testing::Values(
        ReadCase{
            "pointIsDroppedCommaIsDecimal",
            QStringLiteral(
                "<e><dbdata rgbrutto=\"119.50\" rgnetto=\"119,50\" rgoffen=\" 1 234,5 \"/></e>"),
            [](const auto& i) {
                // In "119.50" the point is dropped, giving 11950.00. A comma is the decimal
                // separator, and inner and outer blanks are ignored, so " 1 234,5 " reads as
                // 1234.50.
                EXPECT_EQ(i.rgbrutto, Currency::fromCents(1195000));
                EXPECT_EQ(i.rgnetto, Currency::fromCents(11950));
                EXPECT_EQ(i.rgoffen, Currency::fromCents(123450));
            }},
        ReadCase{"unreadableValuesTakeDefaults",
                 QStringLiteral("<e><dbdata rdatum=\"gestern\" terminref=\"x\" rgoffen=\"\"/>"
                                "<pw payway=\"Bar\" comm=\"c\"/><pt type=\"?\" perc=\"z\" "
                                "days=\"1,5\" dpw=\"\"/></e>"),
                 [](const auto& i) {
                     // Unreadable values fall back: the date to 0, terminref to -1, open to zero
                     // and the payment kind to 0. Days "1,5" reads as 0, while readable neighbours
                     // such as the comment are kept.
                     EXPECT_EQ(i.rdatum, 0);
                     EXPECT_EQ(i.terminref, -1);
                     EXPECT_EQ(i.rgoffen, Currency());
                     EXPECT_EQ(i.zahlungsweg.kind, 0);
                     EXPECT_EQ(i.zahlungsweg.comment, QStringLiteral("c"));
                     ASSERT_EQ(i.zahlungsbedingungen.Count(), 1);
                     EXPECT_EQ(i.zahlungsbedingungen[0].days, 0);
                     EXPECT_EQ(i.zahlungsbedingungen[0].daysPerWeek, 0);
                 }},
        ReadCase{
            "flags",
            QStringLiteral(
                "<e><roundcurr val=\"TRUE\"/><fibuexp exp=\"2\" date=\"45000,5\" by=\"B\"/></e>"),
            [](const auto& i) {
                // "TRUE" counts as true. An exp of "2" sets fibuexp, and the export date keeps its
                // fraction from the decimal comma.
                EXPECT_TRUE(i.roundcurr);
                EXPECT_TRUE(i.fibuexp);
                EXPECT_EQ(i.fibuexpdate, 45000.5);
                EXPECT_EQ(i.fibuexpby, QStringLiteral("B"));
            }},
        ReadCase{"flagsThatAreNotTrue",
                 QStringLiteral(
                     "<e><roundcurr val=\"-1\"/><roundcurr val=\"0\"/><fibuexp exp=\"ja\"/></e>"),
                 [](const auto& i) {
                     // After a later roundcurr of "0" the flag is false, and "ja" does not set
                     // fibuexp.
                     EXPECT_FALSE(i.roundcurr);
                     EXPECT_FALSE(i.fibuexp);
                 }},
        ReadCase{"unknownElementsAndAttributesAndAnyRootName",
                 QStringLiteral("<anders x=\"1\"><neu><at>A</at></neu><at y=\"2\">B<b>C</b>D</at>"
                                "<dbdata unbekannt=\"1\" rnr=\"7\"/></anders>"),
                 [](const auto& i) {
                     // Text of an at element counts wherever it sits and is joined across
                     // elements. Within at, only the text before its first child element counts,
                     // so the result is "AB" without "C" or "D". rnr is read from dbdata even
                     // though the database form never writes it.
                     EXPECT_EQ(i.at, QStringLiteral("AB"));
                     EXPECT_EQ(i.rnr, QStringLiteral("7"));
                 }},
        ReadCase{
            "textInPieces",
            QStringLiteral(
                "<e><rgrefl><rgref key=\"k\">Teil&#13;&#10;A&amp;B <![CDATA[<x>]]> Ende</rgref>"
                "</rgrefl><info>a&lt;b&#10;c</info><kz>x&#13;&#10;&#13;&#10;y&amp;z</kz></e>"),
            [](const auto& i) {
                ASSERT_EQ(i.rgreferenzen.Count(), 1);
                // Character references, entities and CDATA sections are joined into one value,
                // with the CR LF kept.
                EXPECT_EQ(i.rgreferenzen[0].Value, QStringLiteral("Teil\r\nA&B <x> Ende"));
                EXPECT_EQ(i.info, QStringLiteral("a<b\nc"));
                // The marks split at CR LF, and an empty middle line stays as an empty entry.
                EXPECT_EQ(i.kz,
                          QStringList({QStringLiteral("x"), QString(), QStringLiteral("y&z")}));
            }},
        ReadCase{"marksSplitAtEveryKindOfLineBreak",
                 QStringLiteral("<e><kz>a&#13;b&#10;c&#13;&#10;</kz></e>"),
                 [](const auto& i) {
                     // CR alone, LF alone and CR LF each end a line, and a trailing break adds no
                     // empty last entry.
                     EXPECT_EQ(i.kz, QStringList({QStringLiteral("a"), QStringLiteral("b"),
                                                  QStringLiteral("c")}));
                 }},
        ReadCase{"vatRowsBookingsAndSupplier",
                 QStringLiteral("<e><lieferer key=\"L1\" val=\"Lief &amp; Co\"/>"
                                "<mwstbetrag satz=\"10,7\" betrag=\"1,07\" zuverst=\"10\"/>"
                                "<zbuchung fvbetrag=\"5\" user=\"u\" fibuexp=\"-1\"/></e>"),
                 [](const auto& i) {
                     EXPECT_EQ(i.lieferer.Value, QStringLiteral("Lief & Co"));
                     ASSERT_EQ(i.mwstbetraege.Count(), 1);
                     // "10,7" reads as the rate 10.7 and "1,07" as 1.07. A missing skonto stays
                     // zero, and a fibuexp of "-1" counts as true.
                     EXPECT_EQ(i.mwstbetraege[0].satz, 10.7);
                     EXPECT_EQ(i.mwstbetraege[0].betrag, Currency::fromCents(107));
                     ASSERT_EQ(i.zahlungen.Count(), 1);
                     EXPECT_EQ(i.zahlungen[0].fvbetrag, Currency::fromCents(500));
                     EXPECT_EQ(i.zahlungen[0].skonto, Currency());
                     EXPECT_TRUE(i.zahlungen[0].fibuexp);
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(InvoiceItem, marksOfThreeLinesRoundTripThroughOneElement) {
    TERechnungsjournalItem item;
    item.kz = QStringList{QStringLiteral("eins"), QString(), QStringLiteral("drei & <vier>")};
    const QString xml = item.GetXML(true);
    // Each line is followed by escaped CR LF, the last one included, and &, < and > are escaped.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "\r\n    <kz>eins&#13;&#10;&#13;&#10;drei &amp; &lt;vier&gt;&#13;&#10;</kz>\r\n")));
    TERechnungsjournalItem copy;
    ASSERT_TRUE(copy.LoadFromString(xml));
    EXPECT_EQ(copy.kz, item.kz);
}

TEST(InvoiceItem, aBrokenDocumentKeepsWhatWasReadAndReportsThePosition) {
    test::RecordingUserInterface ui;
    const QString golden = FilledInvoice()->GetXML(false);
    TERechnungsjournalItem item;
    EXPECT_FALSE(
        item.LoadFromString(golden.left(golden.indexOf(QStringLiteral("<zbuchungl>")) + 20)));
    EXPECT_TRUE(item.HasError());
    EXPECT_TRUE(item.roundcurr);
    EXPECT_EQ(item.mwstbetraege.Count(), 2);
    EXPECT_EQ(item.ErrorText(),
              QStringLiteral("unclosed token Line 15 Column 5\nTERechnungsjournalItem "));
}

}  // namespace

// Control characters cannot be carried in XML text. Here BEL and ESC in info and the form feed in
// the text come back as blanks, and reading still succeeds.
TEST(InvoiceItemControlCharacters, pastedControlCharactersNeverMakeTheInvoiceUnreadable) {
    kwm::TERechnungsjournalItem item;
    item.rnr = QStringLiteral("RE-1");
    item.info = QStringLiteral("Zeile\x07mit Klingel\x1B");
    item.at = QStringLiteral("Text\x0C");
    kwm::TERechnungsjournalItem back;
    EXPECT_TRUE(back.LoadFromString(item.GetXML(true)));
    EXPECT_FALSE(back.HasError());
    EXPECT_EQ(back.rnr, QStringLiteral("RE-1"));
    EXPECT_EQ(back.info, QStringLiteral("Zeile mit Klingel "));
    EXPECT_EQ(back.at, QStringLiteral("Text "));
}

namespace {

// Gross amount, VAT amount per row, booking totals, and the expected open and net amounts, all in
// cents.
struct AmountCase {
    std::int64_t gross;
    std::vector<std::int64_t> vatRows;
    std::vector<std::int64_t> paymentTotals;  // each booking split into payment and discount
    std::int64_t open;
    std::int64_t net;
};

}  // namespace

TEST(InvoiceItemAmounts, openIsGrossLessEveryBookingAndNetIsGrossLessEveryVatRow) {
    // Third case: open is 11600 − 12000 = −400, so it may go negative, and net is 11600 − 700 −
    // 1900 = 9000.
    const AmountCase cases[] = {{11900, {1900}, {}, 11900, 10000},
                                {11900, {1900}, {5000, 6900}, 0, 10000},
                                {11600, {700, 1900}, {12000}, -400, 9000},
                                {-5950, {-950}, {-1000}, -4950, -5000},
                                {0, {}, {}, 0, 0}};
    for (const AmountCase& c : cases) {
        TERechnungsjournalItem item;
        item.rgbrutto = Currency::fromCents(c.gross);
        double rate = 7;
        // Each row gets its own rate, starting at 7; only the VAT amount matters for net.
        for (std::int64_t vat : c.vatRows)
            item.mwstbetraege.AddAmount(rate++, Currency(), Currency::fromCents(vat));
        for (std::int64_t total : c.paymentTotals) {
            auto booking = std::make_unique<TZahlungsBuchung>();
            // A total t is split into t/10 discount and the rest as payment, so both parts must
            // reduce open: 12000 becomes 10800 plus 1200, and -1000 becomes -900 plus -100.
            booking->fvbetrag = Currency::fromCents(total - total / 10);
            booking->skonto = Currency::fromCents(total / 10);
            item.zahlungen.Add(std::move(booking));
        }
        item.UpdateOpenAmount();
        item.UpdateNetAmount();
        EXPECT_EQ(item.rgoffen, Currency::fromCents(c.open)) << c.gross;
        EXPECT_EQ(item.rgnetto, Currency::fromCents(c.net)) << c.gross;
    }
}
