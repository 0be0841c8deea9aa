/*
 * Tests how a payment booking splits each of its amounts (fvbetrag, skonto, gewaehr, sonst) over
 * an invoice's VAT rows, and the VAT and rate lists behind it. DistributeVAT takes the invoice
 * rows, a rounding flag and the invoice gross, and refills one VAT list per amount. Total sums the
 * amounts and Net their taxable parts; the booking list hands one invoice to every booking it
 * holds.
 */
#include <gtest/gtest.h>

#include "journal/ZahlungsBuchung.h"

using namespace kwm;

namespace {

Currency cents(std::int64_t value) { return Currency::fromCents(value); }

// Builds an invoice's VAT list from (rate, taxable cents, VAT cents) triples through AddAmount, so
// a repeated rate lands in one row.
TMwStBetragsObjectList rows(std::initializer_list<std::tuple<double, int, int>> rates) {
    TMwStBetragsObjectList list;
    for (const auto& [rate, taxable, vat] : rates) list.AddAmount(rate, cents(taxable), cents(vat));
    return list;
}

struct Row {
    double rate;
    std::int64_t net, vat;  // cents
};

// Rows are compared in order and rates exactly, so the row order DistributeVAT produces is part of
// what is tested.
void expectRows(const TMwStBetragsObjectList& list, std::vector<Row> expected) {
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list[i].satz, expected[i].rate) << i;
        EXPECT_EQ(list[i].zuverst, cents(expected[i].net)) << i;
        EXPECT_EQ(list[i].betrag, cents(expected[i].vat)) << i;
    }
}

TEST(ZahlungsBuchung, oneRateSplitsPaymentAndDiscount) {
    const auto invoice = rows({{19, 10000, 1900}});
    TZahlungsBuchung booking;
    booking.fvbetrag = cents(11662);
    booking.skonto = cents(238);
    booking.DistributeVAT(invoice, false, cents(11900));
    expectRows(booking.fvbetragMwSt, {{19, 9800, 1862}});
    expectRows(booking.skontoMwSt, {{19, 200, 38}});
    expectRows(booking.gewaehrMwSt, {});
    expectRows(booking.sonstMwSt, {});
    EXPECT_EQ(booking.Total(), cents(11900));
    EXPECT_EQ(booking.Net(), cents(10000));
}

TEST(ZahlungsBuchung, twoRatesPutTheRemainderOnTheLastRow) {
    const auto invoice = rows({{19, 10000, 1900}, {7, 10000, 700}});
    TZahlungsBuchung booking;
    booking.fvbetrag = cents(1000);
    booking.DistributeVAT(invoice, false, cents(22600));
    // 52.65...% of 10.00 = 5.27, the rest 4.73; nets 5.27/1.19 = 4.43 and 4.73/1.07 = 4.42
    expectRows(booking.fvbetragMwSt, {{19, 443, 84}, {7, 442, 31}});
    // The last row takes what is left of the amount rather than its own rounded share, so the rows
    // add up to exactly 10.00.
    EXPECT_EQ(booking.fvbetragMwSt.SumTaxable() + booking.fvbetragMwSt.SumVAT(), cents(1000));
}

TEST(ZahlungsBuchung, aRepeatedRateIsMergedIntoOneRow) {
    TMwStBetragsObjectList invoice;
    invoice.Add(std::make_unique<TMwStBetrag>(TMwStBetrag{cents(10000), 19, cents(1900)}));
    invoice.Add(std::make_unique<TMwStBetrag>(TMwStBetrag{cents(5000), 19, cents(950)}));
    TZahlungsBuchung booking;
    booking.gewaehr = cents(1785);
    // The two 19 % rows end in one booking row, with VAT 1.90 + 0.95 = 2.85.
    booking.DistributeVAT(invoice, false, cents(17850));
    // shares of 11.90 and 5.95 -> nets 10.00 and 5.00
    expectRows(booking.gewaehrMwSt, {{19, 1500, 285}});
}

TEST(ZahlungsBuchung, roundcurrRoundsEveryNetToFiveCents) {
    const auto invoice = rows({{19, 10000, 1900}});
    TZahlungsBuchung booking;
    booking.fvbetrag = cents(1000);
    booking.sonst = cents(1234);
    booking.DistributeVAT(invoice, true, cents(11900));
    // The flag rounds the net to a multiple of five cents and leaves the VAT as the rest: 10.00 /
    // 1.19 = 8.403 gives 8.40, already a multiple, and 1.60 VAT.
    expectRows(booking.fvbetragMwSt, {{19, 840, 160}});
    // 12.34 / 1.19 = 10.3697 -> 10.37 -> 10.35
    expectRows(booking.sonstMwSt, {{19, 1035, 199}});
}

// With no invoice gross there are no shares, so every row but the last gets nothing and the last
// takes all of 1.07: 1.00 net and 0.07 VAT at 7 %.
TEST(ZahlungsBuchung, zeroGrossGivesTheWholeAmountToTheLastRow) {
    const auto invoice = rows({{19, 0, 0}, {7, 0, 0}});
    TZahlungsBuchung booking;
    booking.fvbetrag = cents(107);
    booking.DistributeVAT(invoice, false, Currency());
    expectRows(booking.fvbetragMwSt, {{19, 0, 0}, {7, 100, 7}});
}

TEST(ZahlungsBuchung, withoutInvoiceRowsEveryVatListStaysEmptyAndIsRecomputed) {
    TZahlungsBuchung booking;
    booking.fvbetrag = cents(1000);
    booking.DistributeVAT(rows({{19, 10000, 1900}}), false, cents(11900));
    // The second call replaces the lists of the first; with no invoice rows, Net falls back to the
    // whole amount.
    booking.DistributeVAT(TMwStBetragsObjectList(), false, cents(11900));
    EXPECT_TRUE(booking.fvbetragMwSt.IsEmpty());
    EXPECT_EQ(booking.Net(), booking.Total());
}

TEST(ZahlungsBuchung, listSumsAndDistributesEveryBooking) {
    TZahlungsBuchungObjectList list;
    for (int amount : {5950, 2380}) {
        auto booking = std::make_unique<TZahlungsBuchung>();
        booking->fvbetrag = cents(amount);
        booking->skonto = cents(100);
        list.Add(std::move(booking));
    }
    list.DistributeVAT(rows({{19, 10000, 1900}}), false, cents(11900));
    EXPECT_EQ(list.SumTotal(), cents(8530));
    // nets 50.00 + 0.84 and 20.00 + 0.84
    EXPECT_EQ(list.SumNet(), cents(7168));
    // Clear zeroes the amounts and empties the VAT lists.
    list[0].Clear();
    EXPECT_EQ(list[0].Total(), Currency());
    EXPECT_TRUE(list[0].fvbetragMwSt.IsEmpty());
}

// A known rate adds into its row (19 %: 1.00 + 0.50 net, 0.19 + 0.09 VAT); MergeFrom adds into
// rows it finds and appends other rates in their order.
TEST(MwStBetragsObjectList, addsMergesAndSums) {
    TMwStBetragsObjectList list;
    list.AddAmount(19, cents(100), cents(19));
    list.AddAmount(7, cents(100), cents(7));
    list.AddAmount(19, cents(50), cents(9));
    EXPECT_TRUE(list.HasRate(7));
    EXPECT_FALSE(list.HasRate(16));
    EXPECT_EQ(list.SumTaxable(), cents(250));
    EXPECT_EQ(list.SumVAT(), cents(35));
    TMwStBetragsObjectList other = rows({{7, 10, 1}, {0, 300, 0}});
    list.MergeFrom(other);
    expectRows(list, {{19, 150, 28}, {7, 110, 8}, {0, 300, 0}});
    other[1].zuverst = cents(1);
    EXPECT_EQ(list[2].zuverst, cents(300));  // merged rows are copies
}

// A zero first rate is left out, giving tax free (kind 0) and the two set rates (kinds 1 and 2); a
// non-zero one follows tax free with kind 3. RatesText writes each rate with a decimal comma and
// CRLF after it; IndexOfRate gives -1 for an unlisted rate.
TEST(MwStMerkerObjObjectList, listsTaxFreeThenTheConfiguredRates) {
    TMwStMerkerObjObjectList list;
    list.FillFromSettings(0, 19, 7);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].kind, 0);
    EXPECT_EQ(list[1].kind, 1);
    EXPECT_EQ(list[2].kind, 2);
    EXPECT_EQ(list.RatesText(), QStringLiteral("0\r\n19\r\n7\r\n"));
    EXPECT_EQ(list.IndexOfRate(7), 2);
    EXPECT_EQ(list.IndexOfRate(5.5), -1);
    TMwStMerkerObjObjectList three;
    three.FillFromSettings(10.7, 19, 7);
    EXPECT_EQ(three[1].kind, 3);
    EXPECT_EQ(three.RatesText(), QStringLiteral("0\r\n10,7\r\n19\r\n7\r\n"));
}

}  // namespace
