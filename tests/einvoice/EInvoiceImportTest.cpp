/*
 * Tests that importing an e-invoice file into the book stores the right things. The fixture ties
 * one EInvoiceImport to the fixture's book, its address book and RenderEInvoicePdf. Because of
 * that, every import in a test lands in the same journal and address book, and a later step in the
 * same test sees what an earlier one stored. The checks cover how suppliers are found or created,
 * how duplicate invoices are refused, which file is kept as the document, and what the rendered
 * readable PDF shows. pdfText runs the external pdftotext tool, so the PDF checks need it
 * installed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "address/AddressBookFixture.h"
#include "book/BookFixture.h"
#include "book/EInvoiceImport.h"
#include "book/InvoiceDocument.h"
#include "einvoice/EInvoiceReader.h"
#include "einvoice/EInvoiceTestFiles.h"
#include "ui/einvoice/EInvoicePdf.h"

namespace kwm::test {
namespace {

// The text of a PDF as pdftotext lays it out.
QString pdfText(const QString& pdf) {
    // The "-" argument makes pdftotext write to standard output, with columns kept apart by
    // spaces. On a timeout, the expectation fails and whatever was read so far, possibly nothing,
    // is returned.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(30000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

class EInvoiceImportTest : public BookFixture {
protected:
    // The initializer uses addresses.book, so `addresses` must stay declared before `import`,
    // because members are built in declaration order.
    EInvoiceImportTest() : import(*book, *addresses.book, &RenderEInvoicePdf) {}

    // Checks that every import either succeeds or gives a reason, so a refusal is never silent.
    EInvoiceImportResult run(const char* file) {
        EInvoiceImportResult result = import.Import(EInvoiceFile(QLatin1String(file)));
        EXPECT_TRUE(result.Imported() || !result.reason.isEmpty());
        return result;
    }
    QString documentOf(const QString& number) const { return InvoiceDocumentFile(dir(), number); }

    AddressBookFixture addresses;
    EInvoiceImport import;
};

TEST_F(EInvoiceImportTest, EverySharedFileImports) {
    for (const QString& file : AllSharedEInvoices()) {
        SCOPED_TRACE(file.toStdString());
        const EInvoiceImportResult result = import.Import(file);
        // the corpus holds each invoice three times: only the first is new
        EXPECT_TRUE(result.Imported() || result.reason.contains(QStringLiteral("bereits erfasst")))
            << result.reason.toStdString();
    }
}

// The seller of these files is matched by VAT id first. Only when no address has that VAT id does
// the IBAN decide.
TEST_F(EInvoiceImportTest, FindsTheSupplierByVatIdThenByIban) {
    // This supplier has no VAT id and only the IBAN that the XRechnung example pays to.
    const QString byIban = addresses.AddSupplier(QStringLiteral("Lieferant mit Konto"), {},
                                                 QStringLiteral("DE02120300000000202051"));
    TEditedAddress edited;
    addresses.book->NewAddress(edited);
    edited.address.displaytxt = QStringLiteral("Lieferant mit USt-IdNr.");
    edited.address.ustidnr = QStringLiteral("DE123456789");
    ASSERT_TRUE(addresses.book->Save(edited).saved);
    // The EN16931 example carries seller VAT id DE123456789, so it must reach the second address
    // even though the IBAN supplier exists.
    const EInvoiceImportResult byVat = run("corpus/UBL/EN16931_Einfach.ubl.xml");
    EXPECT_EQ(byVat.supplier, edited.address.id);
    EXPECT_FALSE(byVat.newSupplier);
    // the KoSIT seller's VAT id is "DE 123456789": the same id written with a blank
    const EInvoiceImportResult sameVat = run("kosit/01.01a-INVOICE_ubl.xml");
    EXPECT_EQ(sameVat.supplier, edited.address.id);
    // The VAT id is rewritten to one no address holds, which leaves the IBAN as the only match.
    QByteArray xml = ReadAll(EInvoiceFile(QStringLiteral("corpus/UBL/XRECHNUNG_Einfach.ubl.xml")));
    xml.replace("DE123456789", "DE999999999");
    const EInvoiceImportResult iban = import.Import(folder.write(QStringLiteral("x.xml"), xml));
    EXPECT_EQ(iban.supplier, byIban) << iban.reason.toStdString();
}

// The KoSIT seller is in no address yet, so the import creates a supplier in group LIEF with an
// "L" number. It copies the seller's VAT id, its one IBAN and its three discount steps.
TEST_F(EInvoiceImportTest, CreatesANewSupplierFromTheSellerAndRefusesTheSameFileTwice) {
    const EInvoiceImportResult first = run("kosit/01.10a-INVOICE_ubl.xml");
    ASSERT_TRUE(first.Imported()) << first.reason.toStdString();
    EXPECT_TRUE(first.newSupplier);
    TEditedAddress created;
    ASSERT_TRUE(addresses.book->Load(first.supplier, created));
    EXPECT_EQ(created.address.addrgrp, QStringLiteral("LIEF"));
    EXPECT_TRUE(created.address.id.startsWith(QLatin1Char('L')));
    EXPECT_EQ(created.address.ustidnr, QStringLiteral("DE123456789"));
    EXPECT_EQ(first.newSupplierName, created.address.displaytxt);
    EXPECT_FALSE(first.newSupplierName.isEmpty());
    ASSERT_EQ(created.address.zahlungswege.Count(), 1);
    EXPECT_EQ(created.address.zahlungswege[0].iban, QStringLiteral("DE79000000001234567890"));
    EXPECT_EQ(created.address.zahlungsbedingungen.Count(), 3);

    // 259420 cents is the file's gross of 2594,20. The recording user comes from the fixture.
    const auto invoice = stored(first.number.toLatin1().constData());
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->lieferer.Key, first.supplier);
    EXPECT_EQ(invoice->rgbrutto, Currency::fromCents(259420));
    EXPECT_EQ(invoice->angelegtvon, QStringLiteral("ANNA"));

    // The same invoice in UN/CEFACT form is a different file with the same supplier and number. It
    // is still refused, so duplicates are found by supplier and invoice number, not by file bytes.
    const EInvoiceImportResult again = run("kosit/01.10a-INVOICE_uncefact.xml");
    EXPECT_FALSE(again.Imported());
    EXPECT_EQ(again.reason, QStringLiteral("Die Rechnung \"Rechnungsnummer\" des Lieferanten \"") +
                                first.supplier +
                                QStringLiteral("\" ist bereits erfasst (interne Nr. \"") +
                                first.number + QStringLiteral("\")."));
    EXPECT_EQ(again.supplier, first.supplier);
}

// A PDF input is stored byte for byte as the document, with no XML beside it. An XML input gets a
// rendered PDF as its document, and the XML is kept under the same name ending in .XML.
TEST_F(EInvoiceImportTest, KeepsThePdfAsDocumentAndAnXmlBesideItsRenderedPdf) {
    const EInvoiceImportResult pdf = run("corpus/FX/EN16931_Einfach.pdf");
    ASSERT_TRUE(pdf.Imported()) << pdf.reason.toStdString();
    EXPECT_EQ(ReadAll(documentOf(pdf.number)),
              ReadAll(EInvoiceFile(QStringLiteral("corpus/FX/EN16931_Einfach.pdf"))));
    EXPECT_FALSE(QFile::exists(documentOf(pdf.number).replace(QStringLiteral(".PDF"), ".XML")));

    const EInvoiceImportResult xml = run("kosit/01.01a-INVOICE_ubl.xml");
    ASSERT_TRUE(xml.Imported()) << xml.reason.toStdString();
    const QString document = documentOf(xml.number);
    QString kept = document;
    kept.replace(QStringLiteral(".PDF"), QStringLiteral(".XML"));
    EXPECT_EQ(ReadAll(kept), ReadAll(EInvoiceFile(QStringLiteral("kosit/01.01a-INVOICE_ubl.xml"))));
    const QString shown = pdfText(document);
    // These are the seller name, gross, VAT, IBAN, invoice number and first item of the KoSIT
    // file, all as the renderer prints them.
    for (const char* expected : {"[Seller name]", "336,90 EUR", "22,04 EUR",
                                 "DE79000000001234567890", "123456XX", "Zeitschrift [...]"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << shown.toStdString();
}

// Renders straight from the read invoice, with no import. The patterns use \s+ because pdftotext
// pads the columns with spaces.
TEST_F(EInvoiceImportTest, TheReadablePdfShowsAllowancesChargesAndASelfBilledInvoiceAsSuch) {
    // In the discount case, 202,70 − 14,73 + 5,80 gives the net of 193,77. In the self-billed case
    // (type 389), the title says so and the gross stays positive.
    const struct {
        const char* file;
        std::vector<const char*> patterns;
    } cases[] = {
        {"corpus/UBL/EN16931_Rabatte.ubl.xml",
         {"Summe Positionen\\s+202,70 EUR", "Nachlaesse\\s+-14,73 EUR", "Zuschlaege\\s+5,80 EUR",
          "Nettobetrag\\s+193,77 EUR"}},
        {"corpus/UBL/EN16931_Gutschrift.ubl.xml",
         {"Rechnung \\(Gutschriftsverfahren\\) 471102", "Bruttobetrag\\s+529,87 EUR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const EInvoiceRead read = ReadEInvoiceFile(EInvoiceFile(QLatin1String(c.file)));
        ASSERT_TRUE(read.Ok()) << read.error.toStdString();
        const QString shown =
            pdfText(folder.write(QStringLiteral("shown.pdf"), RenderEInvoicePdf(read.invoice)));
        for (const char* pattern : c.patterns)
            EXPECT_TRUE(shown.contains(QRegularExpression(QLatin1String(pattern))))
                << pattern << "\n"
                << shown.toStdString();
    }
}

// The root element is not an invoice, so the read fails. No supplier number "L" may be drawn, and
// no journal row may be written.
TEST_F(EInvoiceImportTest, AFileThatCannotBeReadStoresNothing) {
    const EInvoiceImportResult result =
        import.Import(folder.write(QStringLiteral("bad.xml"), "<Order xmlns=\"urn:x\"/>"));
    EXPECT_FALSE(result.Imported());
    EXPECT_FALSE(result.reason.isEmpty());
    TDBAddressBook& table = addresses.book->Table();
    EXPECT_EQ(table.LastNumber(QStringLiteral("L")), 0);
    EXPECT_EQ(book->Journal().RecordCount(), 0);
}

}  // namespace
}  // namespace kwm::test
