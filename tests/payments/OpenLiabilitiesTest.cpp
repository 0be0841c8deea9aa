/*
 * Tests the open-liabilities search: validation of the search form, which invoices each date range
 * selects, taking invoices for payment with or without discount, totals by due week, sorting, and
 * marking document numbers used twice. The fixture journal holds four invoices, one of them fully
 * paid. found runs a search and returns the invoice numbers, with * on those flagged late. The
 * payments list goes into every search, so invoices taken for payment drop out of later results.
 */
#include "PaymentRunFixture.h"
#include "helpers/JournalSamples.h"
#include "payments/OpenLiabilities.h"

using namespace kwm;
using namespace kwm::test;

namespace {

using Range = OpenLiabilitySearch::Range;
using Field = OpenLiabilitySearch::Field;

// Validate returns at most one refusal, holding the message to show and the field to focus. Under
// the invoice-date range it refuses a from-date that is switched on but zero, a missing to-date,
// and a to-date before the from-date. Under the due-date range the due date must be set and not
// before the from-date. With range All nothing is required.
TEST(OpenLiabilitySearchCheck, RefusesInTheAssistantsOrderAndNamesTheField) {
    struct Case {
        OpenLiabilitySearch search;
        const char* message;
        Field field;
    };
    const auto make = [](bool fromSet, TDateTime from, Range range, TDateTime to, TDateTime due) {
        OpenLiabilitySearch s;
        s.fromInvoiceDateSet = fromSet;
        s.fromInvoiceDate = from;
        s.range = range;
        s.toInvoiceDate = to;
        s.dueDate = due;
        return s;
    };
    const TDateTime may = On(2024, 5, 1), june = On(2024, 6, 1);
    const Case cases[] = {
        {make(true, 0, Range::ToInvoiceDate, may, may), "Geben Sie ein Rechnungsdatum an!",
         Field::FromInvoiceDate},
        {make(false, 0, Range::ToInvoiceDate, 0, may), "Geben Sie ein Rechnungsdatum an!",
         Field::ToInvoiceDate},
        {make(true, june, Range::ToInvoiceDate, may, 0),
         "Geben Sie ein groesseres Rechnungsdatum an!", Field::ToInvoiceDate},
        {make(false, 0, Range::ToDueDate, may, 0), "Geben Sie ein Faelligkeitsdatum an!",
         Field::DueDate},
        {make(true, june, Range::ToDueDate, 0, may),
         "Geben Sie ein groesseres Faelligkeitsdatum an!", Field::DueDate},
        {make(true, may, Range::ToDueDate, 0, june), nullptr, Field::DueDate},
        {make(false, 0, Range::All, 0, 0), nullptr, Field::DueDate},
    };
    for (const Case& c : cases) {
        const auto refusal = c.search.Validate();
        // A null message means the case must pass without a refusal.
        ASSERT_EQ(refusal.has_value(), c.message != nullptr) << c.message;
        if (!refusal) continue;
        EXPECT_EQ(refusal->message, QLatin1String(c.message));
        EXPECT_EQ(refusal->field, c.field) << c.message;
    }
}

class OpenLiabilitiesTest : public PaymentRunFixture {
protected:
    OpenLiabilitiesTest() {
        // searched on 5 April 2024
        addInvoice("A", "L1", 11900, On(2024, 3, 1));  // due 31.3., discount until 11.3.
        addInvoice("B", "L2", 23800, On(2024, 4, 1));  // due 1.5., discount until 11.4.
        addInvoice("C", "L1", 5950, On(2024, 3, 20));  // due 19.4., discount until 30.3.
        // D is paid in full and saved again; no search below lists it.
        TERechnungsjournalItem& paid = addInvoice("D", "L2", 1000, On(2024, 3, 1));
        AddPayment(paid, paid.rgbrutto);
        journal.Save(paid);
    }
    QStringList found(const OpenLiabilitySearch& search) {
        // Search refills the list from the journal and gets the payments, so invoices already
        // taken stay out.
        list.Search(journal, search, payments);
        QStringList numbers;
        for (int i = 0; i < list.Count(); ++i)
            numbers << list[i].invoice->rnr + (list[i].late ? QStringLiteral("*") : QString());
        return numbers;
    }
    static OpenLiabilitySearch search(Range range, bool keepDiscount = false) {
        OpenLiabilitySearch s;
        s.range = range;
        s.toInvoiceDate = On(2024, 3, 25);
        s.dueDate = s.discountCheckDate = On(2024, 4, 5);
        s.keepDiscountDueLater = keepDiscount;
        return s;
    }

    OpenLiabilities list;
    TERgZbReferenzObjectList payments;
};

TEST_F(OpenLiabilitiesTest, DateModesAndTheDiscountOptionChooseTheInvoices) {
    EXPECT_EQ(found(search(Range::All, true)), QStringList({"A", "B", "C"}))
        << "the option has no effect without the due-date range";
    // With the invoice cut-off of 25.3., B (dated 1.4.) drops out; with the due date 5.4., only A
    // (due 31.3.) is left, because C is due 19.4.
    EXPECT_EQ(found(search(Range::ToInvoiceDate)), QStringList({"A", "C"}));
    EXPECT_EQ(found(search(Range::ToDueDate)), QStringList({"A"}));
    EXPECT_EQ(found(search(Range::ToDueDate, true)), QStringList({"A", "B*"}))
        << "B is due later but grants its discount until 11.4.; C's discount has passed";
    OpenLiabilitySearch oneSupplier = search(Range::All);
    oneSupplier.oneSupplier = true;
    oneSupplier.supplier = QStringLiteral("L1");
    EXPECT_EQ(found(oneSupplier), QStringList({"A", "C"}));
}

TEST_F(OpenLiabilitiesTest, PaymentsWithAndWithoutDiscountAndTheTotals) {
    OpenLiabilitySearch s = search(Range::All);
    s.discountCheckDate = On(2024, 3, 5);  // A and C still grant 2 %
    found(s);
    // On 5.3. every listed invoice is still within its discount, so the discounted sum takes 2 %
    // off each: 23800 gives 23324 and 5950 gives 5831.
    EXPECT_EQ(list.SumOpen(), Currency::fromCents(11900 + 23800 + 5950));
    EXPECT_EQ(list.SumWithDiscount(), Currency::fromCents(11662 + 23324 + 5831));

    // TakeForPayment removes the row, so after A at index 0 is taken, index 1 is C rather than B;
    // true pays the discounted amount, false the full one.
    payments.Add(list.TakeForPayment(0, true, On(2024, 3, 5), QStringLiteral("Anna")));
    payments.Add(list.TakeForPayment(1, false, On(2024, 3, 5), QStringLiteral("Anna")));
    EXPECT_EQ(payments[0].zahlung.fvbetrag, Currency::fromCents(11662));
    EXPECT_EQ(payments[0].zahlung.skonto, Currency::fromCents(238));
    // With discount, transfer and discount together cover the invoice (11662 + 238 = 11900), so
    // nothing stays open.
    EXPECT_EQ(payments[0].restOffen, Currency());
    EXPECT_EQ(payments[1].rnr, QStringLiteral("C"));
    EXPECT_EQ(payments[1].zahlung.fvbetrag, Currency::fromCents(5950));
    EXPECT_EQ(payments[1].zahlung.skonto, Currency());
    EXPECT_EQ(payments.SumPayments(), Currency::fromCents(11662 + 5950));
    EXPECT_EQ(list.SumOpen(), Currency::fromCents(23800));

    EXPECT_EQ(found(s), QStringList({"B"})) << "invoices in the payment list stay out";
}

TEST_F(OpenLiabilitiesTest, OpenAmountsByDueWeekFromOverdueToSixWeeksAhead) {
    addInvoice("E", "L1", 100, On(2024, 3, 6));  // due Friday 5.4.: this week
    addInvoice("F", "L1", 700, On(2024, 6, 1));  // due 1.7.: too far ahead
    found(search(Range::All));
    // Eight buckets: the overdue total, then the search week and the six weeks after it. A (due
    // 31.3.) is overdue, E falls in the search week, C (19.4.) two weeks on and B (1.5.) four
    // weeks on; F (due 1.7.) lies beyond and is not counted.
    const std::vector<Currency> weeks = list.OpenByDueWeek(On(2024, 4, 5));
    const std::vector<Currency> expected = {Currency::fromCents(11900),
                                            Currency::fromCents(100),
                                            Currency(),
                                            Currency::fromCents(5950),
                                            Currency(),
                                            Currency::fromCents(23800),
                                            Currency(),
                                            Currency()};
    EXPECT_EQ(weeks, expected);
}

TEST_F(OpenLiabilitiesTest, SortsByNumberSupplierOrDateAndRefusesOtherColumns) {
    addInvoice("0-E", "L2", 100, On(2024, 2, 1), "Z-9");
    addInvoice("F", "L1", 100, On(2024, 1, 15), "A-1");
    found(search(Range::All));
    const auto order = [this] {
        QStringList numbers;
        for (int i = 0; i < list.Count(); ++i) numbers << list[i].invoice->rnr;
        return numbers;
    };
    // The default order follows the invoice number as text, so "0-E" comes first.
    EXPECT_EQ(order(), QStringList({"0-E", "A", "B", "C", "F"}));
    // Column 1 puts L1's invoices before L2's; column 4 keeps the suppliers apart and orders each
    // one's invoices by date: F, A, C, then 0-E before B.
    EXPECT_TRUE(list.SortBy(1));
    EXPECT_EQ(order(), QStringList({"A", "C", "F", "B", "0-E"}));
    EXPECT_TRUE(list.SortBy(4));
    EXPECT_EQ(order(), QStringList({"F", "A", "C", "0-E", "B"}));
    // A column that SortBy refuses leaves the order and SortColumn as they were.
    EXPECT_FALSE(list.SortBy(7));
    EXPECT_EQ(list.SortColumn(), 4);
    EXPECT_EQ(order(), QStringList({"F", "A", "C", "0-E", "B"}));
}

TEST_F(OpenLiabilitiesTest, ADocumentNumberTheSupplierUsedTwiceMarksBothInvoices) {
    addInvoice("E", "L1", 100, On(2024, 3, 2), "R-77");
    addInvoice("F", "L1", 100, On(2024, 3, 3), "R-77");
    addInvoice("G", "L2", 100, On(2024, 3, 3), "R-77");
    found(search(Range::All));
    QStringList marked;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].duplicate) marked << list[i].invoice->rnr;
    // Only a document number repeated at one supplier counts: G uses R-77 at L2 and stays
    // unmarked.
    EXPECT_EQ(marked, QStringList({"E", "F"}));
}

}  // namespace
