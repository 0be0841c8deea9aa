/*
 * Tests reading e-invoice files and mapping them onto journal invoices. `mapped` reads a file and
 * maps it against an empty list of payment terms, keeping the read result, the item and the
 * mapping warnings together for the checks. The tests compare mapped fields with the values
 * written in the shared files. They also check that the PDF, CII and UBL forms of one invoice map
 * alike, that only credit notes turn negative, how terms become discount steps, and that totals
 * which do not add up are warned of but kept.
 */
#include <gtest/gtest.h>

#include "einvoice/EInvoiceReader.h"
#include "einvoice/EInvoiceTestFiles.h"
#include "einvoice/InvoiceMapping.h"
#include "journal/InvoiceItem.h"

namespace kwm::test {
namespace {

struct VatRow {
    const char* rate;
    const char* taxable;
    const char* vat;
};

struct Expected {
    const char* file;
    const char* number;
    const char* date;
    const char* gross;
    std::vector<VatRow> vat;
    const char* iban;
    // Empty when the invoice has no discount steps.
    const char* discounts;  // "days:percent" steps as the invoice holds them
};

// For example, "336,90" becomes the currency value 336,90.
Currency amount(const char* text) { return TextToCurrency(QString::fromLatin1(text)); }

// Joins the steps in list order, for example "30:0 14:1 7:2" for 30 days at 0 %, 14 at 1 % and 7
// at 2 %. An empty list gives "".
QString discountsOf(const TERechnungsjournalItem& item) {
    QStringList steps;
    for (const auto& step : item.zahlungsbedingungen)
        steps << QStringLiteral("%1:%2").arg(step->days).arg(FloatToText(step->percent));
    return steps.join(QLatin1Char(' '));
}

struct Mapped {
    EInvoiceRead read;
    TERechnungsjournalItem item;
    QStringList warnings;
};

// Maps even when the read failed. Callers assert read.Ok() before trusting the item.
std::unique_ptr<Mapped> mapped(const QString& file) {
    auto m = std::make_unique<Mapped>();
    m->read = ReadEInvoiceFile(file);
    m->warnings = MapEInvoice(m->read.invoice, TPaymentTermObjectList(), m->item);
    return m;
}

TEST(EInvoiceReader, ReadsTheValuesOfTheSharedFilesAsTheyStandInThem) {
    const std::vector<Expected> cases = {
        {"kosit/01.01a-INVOICE_ubl.xml",
         "123456XX",
         "04.04.2016",
         "336,90",
         {{"7", "314,86", "22,04"}},
         "DE79000000001234567890",
         ""},
        {"kosit/01.01a-INVOICE_uncefact.xml",
         "123456XX",
         "04.04.2016",
         "336,90",
         {{"7", "314,86", "22,04"}},
         "DE79000000001234567890",
         ""},
        {"kosit/01.04a-INVOICE_ubl.xml",
         "1234/78/901",
         "16.06.2016",
         "120,00",
         {{"0", "120,00", "0"}},
         "DE79000000001234567890",
         ""},
        {"kosit/01.05a-INVOICE_uncefact.xml",
         "PRG1502112",
         "24.04.2015",
         "10555,30",
         {{"19", "8870,00", "1685,30"}},
         "DE79000000001234567890",
         ""},
        {"kosit/01.06a-INVOICE_ubl.xml",
         "R123456789",
         "06.07.2016",
         "21701,70",
         {{"19", "18236,72", "3464,98"}},
         "DE79000000001234567890",
         ""},
        {"kosit/01.10a-INVOICE_ubl.xml",
         "Rechnungsnummer",
         "27.06.2016",
         "2594,20",
         {{"19", "2180,00", "414,20"}},
         "DE79000000001234567890",
         "30:0 14:1 7:2"},
        {"kosit/01.10a-INVOICE_uncefact.xml",
         "Rechnungsnummer",
         "27.06.2016",
         "2594,20",
         {{"19", "2180,00", "414,20"}},
         "DE79000000001234567890",
         "30:0 14:1 7:2"},
        {"kosit/01.14a-INVOICE_uncefact.xml",
         "1234567",
         "13.04.2018",
         "12829,69",
         {{"19", "10781,25", "2048,44"}},
         "DE79000000001234567890",
         ""},
        {"corpus/UBL/EN16931_Rabatte.ubl.xml",
         "471102",
         "05.06.2018",
         "215,07",
         {{"7", "129,37", "9,06"}, {"19", "64,40", "12,24"}},
         "",
         ""},
        {"corpus/FX/XRECHNUNG_Einfach.pdf",
         "471102",
         "05.03.2018",
         "529,87",
         {{"7", "275,00", "19,25"}, {"19", "198,00", "37,62"}},
         "DE02120300000000202051",
         ""},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.file);
        const auto m = mapped(EInvoiceFile(QLatin1String(c.file)));
        ASSERT_TRUE(m->read.Ok()) << m->read.error.toStdString();
        const TERechnungsjournalItem& item = m->item;
        EXPECT_EQ(item.fremdbelegnr, QLatin1String(c.number));
        EXPECT_EQ(FormatDate(item.rdatum), QLatin1String(c.date));
        EXPECT_EQ(item.rgbrutto, amount(c.gross));
        // Asserted, not expected, so the loop below cannot index past c.vat.
        ASSERT_EQ(item.mwstbetraege.Count(), static_cast<int>(c.vat.size()));
        for (int i = 0; i < item.mwstbetraege.Count(); ++i) {
            EXPECT_EQ(item.mwstbetraege[i].satz, QString::fromLatin1(c.vat[i].rate).toDouble());
            EXPECT_EQ(item.mwstbetraege[i].zuverst, amount(c.vat[i].taxable));
            EXPECT_EQ(item.mwstbetraege[i].betrag, amount(c.vat[i].vat));
        }
        // The net must be the gross less all VAT. For example, 336,90 − 22,04 = 314,86, the
        // taxable amount of the single 7 % row.
        EXPECT_EQ(item.rgnetto, item.rgbrutto - item.mwstbetraege.SumVAT());
        EXPECT_EQ(item.zahlungsweg.iban, QLatin1String(c.iban));
        EXPECT_EQ(discountsOf(item), QLatin1String(c.discounts));
        // The values of these files add up, so any warning is a mapping error.
        EXPECT_TRUE(m->warnings.isEmpty()) << m->warnings.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(EInvoiceReader, ReadsEverySharedFile) {
    const QStringList files = AllSharedEInvoices();
    // A lower bound, so a missing or misplaced material folder cannot pass with an empty loop.
    ASSERT_GE(files.size(), 40);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const EInvoiceRead read = ReadEInvoiceFile(file);
        EXPECT_TRUE(read.Ok()) << read.error.toStdString();
        EXPECT_FALSE(read.invoice.number.isEmpty());
        EXPECT_NE(read.invoice.issueDate, 0);
        EXPECT_FALSE(read.invoice.vatRows.empty());
    }
}

// Each example exists as a Factur-X PDF, a CII XML and a UBL XML. GetXML(true) serialises the
// whole mapped item, so equal strings mean equal fields.
TEST(EInvoiceReader, TheThreeFormsOfOneInvoiceGiveTheSameInvoice) {
    for (const char* name : {"EN16931_1_Teilrechnung", "EN16931_Einfach", "EN16931_Gutschrift",
                             "EN16931_Rabatte", "XRECHNUNG_Einfach"}) {
        SCOPED_TRACE(name);
        const QString base = QLatin1String(name);
        const auto pdf = mapped(EInvoiceFile(QStringLiteral("corpus/FX/") + base + ".pdf"));
        const auto cii = mapped(EInvoiceFile(QStringLiteral("corpus/CII/") + base + ".cii.xml"));
        const auto ubl = mapped(EInvoiceFile(QStringLiteral("corpus/UBL/") + base + ".ubl.xml"));
        ASSERT_TRUE(pdf->read.Ok() && cii->read.Ok() && ubl->read.Ok());
        EXPECT_TRUE(pdf->read.pdf);
        const QString fromCii = cii->item.GetXML(true);
        EXPECT_EQ(ubl->item.GetXML(true), fromCii);
        // the XRechnung example's PDF carries an older issue of its XML (other dates)
        if (base != QLatin1String("XRECHNUNG_Einfach")) {
            EXPECT_EQ(pdf->item.GetXML(true), fromCii);
        }
        // Seller VAT id and name are compared on the read invoice, because the mapped item is not
        // built from them here.
        EXPECT_EQ(ubl->read.invoice.seller.vatId, cii->read.invoice.seller.vatId);
        EXPECT_EQ(ubl->read.invoice.seller.name, cii->read.invoice.seller.name);
    }
}

// Only a credit note (UBL CreditNote, type 381 or 396) is booked negative as
// "Gutschrift"; a self-billed invoice (389) is the supplier's claim like any invoice.
TEST(EInvoiceReader, OnlyACreditNoteGivesNegativeAmountsAndTheDocumentTypeGutschrift) {
    struct Case {
        const char* name;
        QByteArray xml;
        const char* gross;
        const char* net;
        const char* firstVat;
        bool creditNote;
    };
    const QByteArray selfBilled =
        ReadAll(EInvoiceFile(QStringLiteral("corpus/CII/EN16931_Gutschrift.cii.xml")));
    // Builds a copy of the self-billed CII file with its type code 389 swapped for `code`, so the
    // cases differ only in the type.
    const auto withType = [&](const char* code) {
        return QByteArray(selfBilled)
            .replace("<ram:TypeCode>389</ram:TypeCode>",
                     QByteArray("<ram:TypeCode>") + code + "</ram:TypeCode>");
    };
    // The amounts come out negated for credit notes. 529,87 − 473,00 = 56,87, which is 19,25 +
    // 37,62 over the two VAT rows. For the UBL credit note, −119,00 = −100,00 − 19,00.
    const std::vector<Case> cases = {
        {"UBL CreditNote", ReadAll(OwnEInvoiceFile(QStringLiteral("credit-note.ubl.xml"))),
         "-119,00", "-100,00", "-19,00", true},
        {"CII 381", withType("381"), "-529,87", "-473,00", "-19,25", true},
        {"CII 396", withType("396"), "-529,87", "-473,00", "-19,25", true},
        {"CII 389 self-billed", selfBilled, "529,87", "473,00", "19,25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.xml.isEmpty());
        const EInvoiceRead read = ReadEInvoiceXml(c.xml);
        ASSERT_TRUE(read.Ok()) << read.error.toStdString();
        TERechnungsjournalItem item;
        EXPECT_TRUE(MapEInvoice(read.invoice, TPaymentTermObjectList(), item).isEmpty());
        EXPECT_EQ(item.rgbrutto, amount(c.gross));
        // Nothing is paid yet, so the open amount equals the gross, with the same sign.
        EXPECT_EQ(item.rgoffen, amount(c.gross));
        EXPECT_EQ(item.rgnetto, amount(c.net));
        EXPECT_EQ(item.mwstbetraege[0].betrag, amount(c.firstVat));
        EXPECT_EQ(item.belegart == QStringLiteral("Gutschrift"), c.creditNote);
    }
}

TEST(EInvoiceReader, TermsBecomeStepsPaymentWayRemarkAndDueDate) {
    const auto m = mapped(EInvoiceFile(QStringLiteral("kosit/01.10a-INVOICE_uncefact.xml")));
    ASSERT_TRUE(m->read.Ok());
    EXPECT_EQ(m->item.zahlungsweg.kind, 4);  // SEPA transfer
    // The transfer's comment takes the seller's name.
    EXPECT_EQ(m->item.zahlungsweg.comment, m->read.invoice.seller.name);
    const auto simple = mapped(EInvoiceFile(QStringLiteral("kosit/01.01a-INVOICE_ubl.xml")));
    // The terms' note goes into the remark.
    EXPECT_EQ(simple->item.info, QStringLiteral("Zahlbar sofort ohne Abzug."));
    EXPECT_EQ(simple->item.rfaellig, simple->item.rdatum);  // no due date, no terms
    // The first item's text is followed by a count of the further items.
    EXPECT_TRUE(simple->item.at.startsWith(QStringLiteral("Zeitschrift [...] (und 1 weitere")));
}

// Two changes break the totals. BT-112 goes from 336,9 to 336,95, and one line rises from 26,07 to
// 26,08. The lines then sum to 314,87 against the stated 314,86, and the VAT rows give 336,90
// against the stated 336,95.
TEST(EInvoiceReader, TotalsThatDoNotAddUpAreWarnedOfAndKept) {
    QByteArray xml = ReadAll(EInvoiceFile(QStringLiteral("kosit/01.01a-INVOICE_ubl.xml")));
    xml.replace("<cbc:TaxInclusiveAmount currencyID=\"EUR\">336.9<",
                "<cbc:TaxInclusiveAmount currencyID=\"EUR\">336.95<");
    xml.replace("<cbc:LineExtensionAmount currencyID=\"EUR\">26.07<",
                "<cbc:LineExtensionAmount currencyID=\"EUR\">26.08<");
    const EInvoiceRead read = ReadEInvoiceXml(xml);
    ASSERT_TRUE(read.Ok());
    TERechnungsjournalItem item;
    const QStringList warnings = MapEInvoice(read.invoice, TPaymentTermObjectList(), item);
    EXPECT_EQ(warnings,
              QStringList({QStringLiteral("Die Summe der Positionen (BT-106) ist laut Datei "
                                          "314,86, die Positionen ergeben 314,87."),
                           QStringLiteral("Der Bruttobetrag (BT-112) ist laut Datei 336,95, die "
                                          "MwSt-Zeilen ergeben 336,90.")}));
    // The file's own gross is booked, not the recomputed 336,90.
    EXPECT_EQ(item.rgbrutto, Currency::fromCents(33695));
    // The first warning is also written into the remark, so it stays with the stored invoice.
    EXPECT_TRUE(item.info.contains(warnings.first()));
}

}  // namespace
}  // namespace kwm::test
