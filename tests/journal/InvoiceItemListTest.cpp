/*
 * Tests the invoice list's sorting, lookup and sums. Also tests payment proposals built from one
 * invoice by TERgZbReferenz::ForInvoice, and their list. The helpers build invoices whose open and
 * gross amounts are equal, payment term steps of percent and days, and a four-invoice sample. In
 * the sample, case differences in supplier keys and document numbers expose ordinal text
 * comparison.
 */
#include <gtest/gtest.h>

#include "journal/ERgZbReferenz.h"
#include "journal/InvoiceItemList.h"

using namespace kwm;

namespace {

TDateTime day(int y, int m, int d) { return DayNumberFromDate(QDate(y, m, d)); }

std::unique_ptr<TERechnungsjournalItem> invoice(const char* number, const char* supplier,
                                                const char* docNo, TDateTime date,
                                                std::int64_t openCents) {
    auto item = std::make_unique<TERechnungsjournalItem>();
    item->rnr = QString::fromUtf8(number);
    item->lieferer.Key = QString::fromUtf8(supplier);
    item->fremdbelegnr = QString::fromUtf8(docNo);
    item->rdatum = date;
    item->vdatum = date;
    item->rgoffen = Currency::fromCents(openCents);
    item->rgbrutto = Currency::fromCents(openCents);
    return item;
}

std::unique_ptr<TPaymentTerm> term(double percent, int days) {
    auto step = std::make_unique<TPaymentTerm>();
    step->percent = percent;
    step->days = days;
    return step;
}

QStringList numbers(const TERechnungsjournalItemObjectList& list) {
    QStringList result;
    for (const auto& item : list) result << item->rnr;
    return result;
}

// Supplier "B" with "a", and "x2" with "X9", differ in case. Under ordinal comparison, uppercase
// sorts before lowercase.
TERechnungsjournalItemObjectList sample() {
    TERechnungsjournalItemObjectList list;
    list.Add(invoice("3", "B", "x2", day(2024, 3, 5), 10000));
    list.Add(invoice("1", "a", "x1", day(2024, 3, 1), 5000));
    list.Add(invoice("10", "B", "X9", day(2024, 3, 9), 2500));
    list.Add(invoice("2", "B", "x1", day(2024, 3, 1), 1));
    return list;
}

TEST(InvoiceItemList, sortsByOrdinalTexts) {
    auto list = sample();
    list.SortBySupplierAndDocNo();
    // "B" sorts before "a". Within "B", "X9" precedes "x1", which precedes "x2".
    EXPECT_EQ(numbers(list), QStringList({"10", "2", "3", "1"}));
    list.SortBySupplierAndDate();
    // Within "B", the dates are 1 March for invoice 2, 5 March for 3 and 9 March for 10; supplier
    // "a" comes last.
    EXPECT_EQ(numbers(list), QStringList({"2", "3", "10", "1"}));
    list.SortByNumber();
    // Numbers compare as text, so "10" falls between "1" and "2".
    EXPECT_EQ(numbers(list), QStringList({"1", "10", "2", "3"}));
}

TEST(InvoiceItemList, findsNumbersAndSumsOpenAmounts) {
    auto list = sample();
    EXPECT_EQ(list.IndexOfNumber(QStringLiteral("10")), 2);
    // Lookup is exact: a trailing blank finds nothing.
    EXPECT_EQ(list.IndexOfNumber(QStringLiteral("1 ")), -1);
    // 100.00 + 50.00 + 25.00 + 0.01 = 175.01. An empty list sums to a default Currency.
    EXPECT_EQ(list.SumOpen(), Currency::fromCents(17501));
    EXPECT_EQ(TERechnungsjournalItemObjectList().SumOpen(), Currency());
}

TEST(InvoiceItemList, sumPayableAtTakesTheDiscountThatAppliesOnTheDate) {
    TERechnungsjournalItemObjectList list;
    // The three checked dates fall inside the 8-day step (day 5), the 14-day step (day 12) and the
    // 30-day net step (day 20).
    auto discounted = invoice("1", "A", "", day(2024, 3, 1), 10000);
    discounted->zahlungsbedingungen.Add(term(3, 8));
    discounted->zahlungsbedingungen.Add(term(2, 14));
    discounted->zahlungsbedingungen.Add(term(0, 30));
    list.Add(std::move(discounted));
    // This invoice's only step ends after 10 days, so on day 12 it counts at its full 100.03.
    auto rounded = invoice("2", "A", "", day(2024, 3, 1), 10003);
    rounded->roundcurr = true;
    rounded->zahlungsbedingungen.Add(term(2, 10));
    list.Add(std::move(rounded));
    // Invoice 3 has no payment terms and counts at its full 50.00 on every date checked.
    list.Add(invoice("3", "A", "", day(2024, 3, 1), 5000));

    // day 5: 97.00 + 98.05 (98.0294 -> 98.03 -> 98.05) + 50.00
    EXPECT_EQ(list.SumPayableAt(day(2024, 3, 5)), Currency::fromCents(24505));
    // day 12: 98.00 + 100.03 + 50.00
    EXPECT_EQ(list.SumPayableAt(day(2024, 3, 12)), Currency::fromCents(24803));
    // day 20: the net step applies, nothing is discounted
    EXPECT_EQ(list.SumPayableAt(day(2024, 3, 20)), list.SumOpen());
}

// Builds a 119.00 invoice, open in full, with one 19 percent VAT row of 100.00 net and 19.00 VAT,
// and a single 2 percent step for 10 days.
std::unique_ptr<TERechnungsjournalItem> openInvoiceWithVat() {
    auto item = invoice("ER-7", "L1", "R-1", day(2024, 3, 1), 11900);
    item->at = QStringLiteral("Toner");
    item->waehrk = QStringLiteral("EUR");
    item->mwstbetraege.AddAmount(19, Currency::fromCents(10000), Currency::fromCents(1900));
    item->zahlungsbedingungen.Add(term(2, 10));
    return item;
}

TEST(ERgZbReferenz, proposesTheFullOpenAmount) {
    auto item = openInvoiceWithVat();
    auto paid = std::make_unique<TZahlungsBuchung>();
    paid->fvbetrag = Currency::fromCents(1000);
    paid->sonst = Currency::fromCents(900);
    item->zahlungen.Add(std::move(paid));
    // Open is set by hand to 100.00, and the proposal pays exactly that instead of working it out
    // from gross and bookings.
    item->rgoffen = Currency::fromCents(10000);
    auto proposal = TERgZbReferenz::ForInvoice(std::move(item), nullptr, day(2024, 3, 4),
                                               QStringLiteral("Anna"));
    EXPECT_EQ(proposal->rnr, QStringLiteral("ER-7"));
    EXPECT_EQ(proposal->fremdbelegnr, QStringLiteral("R-1"));
    // The description joins the supplier key and the invoice text with one blank.
    EXPECT_EQ(proposal->beschreibung, QStringLiteral("L1 Toner"));
    EXPECT_EQ(proposal->waehrk, QStringLiteral("EUR"));
    // Paid so far counts both parts of the booking: 10.00 payment plus 9.00 other.
    EXPECT_EQ(proposal->bisherBezahlt, Currency::fromCents(1900));
    EXPECT_EQ(proposal->zahlung.fvbetrag, Currency::fromCents(10000));
    EXPECT_EQ(proposal->zahlung.skonto, Currency());
    EXPECT_EQ(proposal->zahlung.buchdatum, day(2024, 3, 4));
    EXPECT_EQ(proposal->zahlung.bvdatum, day(2024, 3, 4));
    EXPECT_EQ(proposal->zahlung.user, QStringLiteral("Anna"));
    EXPECT_EQ(proposal->restOffen, Currency());
    ASSERT_EQ(proposal->zahlung.fvbetragMwSt.Count(), 1);
    // The VAT share of 100.00 at 19 percent is 100 × 19 / 119 = 15.966, which rounds to 15.97.
    EXPECT_EQ(proposal->zahlung.fvbetragMwSt[0].betrag, Currency::fromCents(1597));
    ASSERT_EQ(proposal->zahlungsbedingungen.Count(), 1);
    // Distinct addresses show that the proposal's terms are a copy, separate from the terms of its
    // invoice.
    EXPECT_NE(&proposal->zahlungsbedingungen[0], &proposal->rechnung->zahlungsbedingungen[0]);
}

TEST(ERgZbReferenz, proposesTheDiscountedAmountAndFollowsEdits) {
    auto item = openInvoiceWithVat();
    const TPaymentTerm step = item->zahlungsbedingungen[0];
    // With the 2 percent step, the discount is 2.38 of 119.00 and the payment 116.62. Together
    // they cover the invoice, whose net is 100.00.
    auto proposal = TERgZbReferenz::ForInvoice(std::move(item), &step, day(2024, 3, 4), QString());
    EXPECT_EQ(proposal->zahlung.fvbetrag, Currency::fromCents(11662));
    EXPECT_EQ(proposal->zahlung.skonto, Currency::fromCents(238));
    EXPECT_EQ(proposal->restOffen, Currency());
    EXPECT_EQ(proposal->zahlung.Net(), Currency::fromCents(10000));

    proposal->zahlung.skonto = Currency();
    // Once the discount is cleared, PaymentChanged recomputes the rest, leaving 2.38 open. It also
    // leaves no VAT rows for the discount.
    proposal->PaymentChanged();
    EXPECT_EQ(proposal->restOffen, Currency::fromCents(238));
    EXPECT_TRUE(proposal->zahlung.skontoMwSt.IsEmpty());
}

// Each proposal pays its invoice's open amount, so the sum is 1.00 + 2.50 + 0.01 = 3.51. Sorted by
// supplier then number as text, the order is A/5, B/10, B/9.
TEST(ERgZbReferenzObjectList, sortsFindsAndSums) {
    TERgZbReferenzObjectList list;
    for (auto [number, supplier, cents] :
         {std::tuple{"9", "B", 100}, std::tuple{"10", "B", 250}, std::tuple{"5", "A", 1}}) {
        list.Add(TERgZbReferenz::ForInvoice(invoice(number, supplier, "", 0, cents), nullptr, 0,
                                            QString()));
    }
    EXPECT_EQ(list.SumPayments(), Currency::fromCents(351));
    list.SortBySupplierAndNumber();
    EXPECT_EQ(list[0].rnr, QStringLiteral("5"));
    EXPECT_EQ(list[1].rnr, QStringLiteral("10"));
    EXPECT_EQ(list.IndexOfNumber(QStringLiteral("9")), 2);
    EXPECT_EQ(list.IndexOfNumber(QStringLiteral("7")), -1);
}

}  // namespace
