/*
 * Checks that TPrintHelperERgJournal answers numbered print requests from a journal invoice.
 * invoiceWithTwoRates builds an invoice with VAT on two rates and one part payment, and a case
 * table compares each request's handled flag, status and printed text. Two more tests cover the
 * open amount of a fully paid invoice and the deduction marker of a payment. In the table, amounts
 * come back with psNumber, joined lists with psListText, and plain text and dates leave the status
 * at 0.
 */
#include <gtest/gtest.h>

#include "helpers/JournalSamples.h"
#include "journal/InvoiceItem.h"
#include "print/PrintHelperERgJournal.h"

namespace kwm {
namespace {

// One request and its expected outcome, with the row counting from 1.
struct Case {
    const char* name;
    int id;
    int row;
    bool handled;
    std::uint8_t status;  // 0: left as it was
    QString text;         // the printed value
};

// An invoice of 119,00 with 19 % and 7 % rows and a payment of 50,00 with
// 2,00 cash discount, the payment's VAT on both rates.
std::unique_ptr<TERechnungsjournalItem> invoiceWithTwoRates() {
    auto invoice = test::SampleInvoice(QStringLiteral("ER-7"), QStringLiteral("L100"),
                                       QStringLiteral("Firma Holz"));
    // The sample's own VAT rows are cleared, leaving 50,00 + 9,50 at 19 % and 55,61 + 3,89 at 7 %.
    // Each row totals 59,50, and together they make the gross of 119,00.
    invoice->mwstbetraege.Clear();
    invoice->mwstbetraege.AddAmount(19, Currency::fromCents(5000), Currency::fromCents(950));
    invoice->mwstbetraege.AddAmount(7, Currency::fromCents(5561), Currency::fromCents(389));
    invoice->kz = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    invoice->zahlungsweg.kind = 3;
    invoice->zahlungsweg.iban = QStringLiteral("DE02120300000000202051");
    // Pays 50,00 with a 2,00 cash discount. The payment's VAT rows below split it as 21,01 + 3,99
    // and 23,36 + 1,64, each 25,00.
    test::AddPayment(*invoice, Currency::fromCents(5000), Currency::fromCents(200));
    TZahlungsBuchung& payment = invoice->zahlungen[0];
    payment.fvbetragMwSt.AddAmount(19, Currency::fromCents(2101), Currency::fromCents(399));
    payment.fvbetragMwSt.AddAmount(7, Currency::fromCents(2336), Currency::fromCents(164));
    invoice->zahlungen[0].user = QStringLiteral("ANNA");
    // Runs after the payment, so the open amount becomes 119,00 − 50,00 − 2,00 = 67,00, the value
    // both open-amount cases expect.
    invoice->UpdateOpenAmount();
    return invoice;
}

TEST(PrintHelperERgJournal, AnswersTheInvoiceVariables) {
    const auto invoice = invoiceWithTwoRates();
    const Case cases[] = {
        {"internal number", 1000, 1, true, 0, QStringLiteral("ER-7")},
        {"invoice date", 1001, 1, true, 0, QStringLiteral("09.12.2025")},
        {"invoice date short year", 1030, 1, true, 0, QStringLiteral("09.12.25")},
        {"due date", 1003, 1, true, 0, QStringLiteral("08.01.2026")},
        {"created", 1009, 1, true, 0, QStringLiteral("10.12.2025 12:00:00")},
        {"document number", 1006, 1, true, 0, QStringLiteral("F-ER-7")},
        {"gross", 1015, 1, true, psNumber, QStringLiteral("119,00")},
        {"open", 1016, 1, true, psNumber, QStringLiteral("67,00")},
        {"open when not 0", 1034, 1, true, psNumber, QStringLiteral("67,00")},
        {"appointment", 1018, 1, true, 0, QStringLiteral("-1")},
        {"exported", 1019, 1, true, 0, QStringLiteral("Nein")},
        {"marks one per line", 1022, 1, true, psListText, QStringLiteral("A\r\nB")},
        {"marks with commas", 1023, 1, true, psListText, QStringLiteral("A,B")},
        {"payment way kind", 1100, 1, true, 0, QStringLiteral("Ueberweisung")},
        {"IBAN", 1105, 1, true, 0, QStringLiteral("DE02120300000000202051")},
        {"supplier", 1301, 1, true, 0, QStringLiteral("Firma Holz")},
        {"VAT row 2 taxable", 1200, 2, true, psNumber, QStringLiteral("55,61")},
        {"VAT row 2 rate", 1201, 2, true, 0, QStringLiteral("7")},
        {"VAT row 0", 1200, 0, true, psNoValue, QString()},
        {"VAT row beyond", 1202, 3, true, psNoValue, QString()},
        {"reference beyond", 1600, 1, true, psNoValue, QString()},
        {"payment amount", 1400, 1, true, psNumber, QStringLiteral("50,00")},
        {"payment VAT two lines", 1401, 1, true, psListText,
         QStringLiteral("21,01 + 3,99 (19%)\r\n23,36 + 1,64 (7%)")},
        {"payment spacer one CR LF", 1402, 1, true, psListText, QStringLiteral("\r\n")},
        {"payment rates", 1404, 1, true, psListText, QStringLiteral("19 %\r\n7 %")},
        {"retention without VAT", 1421, 1, true, psNoValue, QString()},
        {"booking date", 1440, 1, true, 0, QStringLiteral("19.12.2025")},
        {"booking date short year", 1443, 1, true, 0, QStringLiteral("19.12.25")},
        {"booking user", 1442, 1, true, 0, QStringLiteral("ANNA")},
        {"marker with discount only", 1445, 1, true, 0, QStringLiteral("C  ")},
        {"payment row beyond", 1400, 2, true, psNoValue, QString()},
        {"unknown id", 1406, 1, false, 0, QString()},
        {"unknown id above", 1999, 1, false, 0, QString()},
    };
    // Row 0 and rows past the end are handled with psNoValue. The invoice has no reference, so row
    // 1 is already past the end. Id 1406 sits between handled payment ids, which shows ids are
    // answered one by one, not by range.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrintRequest request;
        request.id = c.id;
        request.row = c.row;
        EXPECT_EQ(TPrintHelperERgJournal::GetValue(request, *invoice), c.handled);
        EXPECT_EQ(request.status, c.status);
        EXPECT_EQ(PrintValueText(request), c.text);
    }
}

TEST(PrintHelperERgJournal, OpenAmountOfAPaidInvoiceIsNoValueButZeroAsNumber) {
    auto invoice = test::SampleInvoice(QStringLiteral("ER-8"));
    // Pays the full gross, so UpdateOpenAmount leaves nothing open.
    test::AddPayment(*invoice, invoice->rgbrutto);
    invoice->UpdateOpenAmount();
    // The when-not-0 variant answers a zero open amount with no value at all. The plain open
    // amount still gives the number 0.
    TPrintRequest openWhenNotZero{1034, 1, {}, 0};
    EXPECT_TRUE(TPrintHelperERgJournal::GetValue(openWhenNotZero, *invoice));
    EXPECT_EQ(openWhenNotZero.status, psNoValue);
    EXPECT_EQ(openWhenNotZero.value.kind, TPrintValue::Kind::None);
    TPrintRequest open{1016, 1, {}, 0};
    EXPECT_TRUE(TPrintHelperERgJournal::GetValue(open, *invoice));
    EXPECT_EQ(open.status, psNumber);
    EXPECT_EQ(open.value.number, 0.0);
}

TEST(PrintHelperERgJournal, MarkerNamesEachDeduction) {
    auto invoice = test::SampleInvoice(QStringLiteral("ER-9"));
    test::AddPayment(*invoice, Currency::fromCents(100));
    // There is no cash discount here, but gewaehr and sonst are set. So the marker's first
    // position stays blank and the other two show G and O; with a discount only, as in the table,
    // it reads "C  ".
    invoice->zahlungen[0].gewaehr = Currency::fromCents(5);
    invoice->zahlungen[0].sonst = Currency::fromCents(1);
    TPrintRequest request{1445, 1, {}, 0};
    ASSERT_TRUE(TPrintHelperERgJournal::GetValue(request, *invoice));
    EXPECT_EQ(request.value.text, QStringLiteral(" GO"));
}

}  // namespace
}  // namespace kwm
