/*
 * Tests InvoiceCommands::CheckData. It lists the numbers of stored invoices whose amounts do not
 * add up. It also rewrites invoices whose first VAT row lacks or misstates the taxable amount.
 * storeInvoice stores an invoice with gross, net and one VAT row, all given in cents.
 */
#include "BookFixture.h"

using namespace kwm;

namespace {

class DataCheck : public kwm::test::BookFixture {
protected:
    // An invoice of `grossCents` with one VAT row of `vatCents` on `taxableCents`.
    void storeInvoice(const char* number, qint64 grossCents, qint64 netCents, qint64 taxableCents,
                      qint64 vatCents, double rate = 19) {
        auto item = invoice(number);
        item->rgbrutto = Currency::fromCents(grossCents);
        item->rgnetto = Currency::fromCents(netCents);
        item->mwstbetraege.AddAmount(rate, Currency::fromCents(taxableCents),
                                     Currency::fromCents(vatCents));
        store(*item);
    }
};

TEST_F(DataCheck, ListsTheInvoicesThatDoNotAddUpAndRepairsAFirstRowWithoutTaxableAmount) {
    storeInvoice("RE-1", 11900, 10000, 10000, 1900);  // adds up
    storeInvoice("RE-2", 12000, 10000, 10000, 1900);  // gross one euro too high
    storeInvoice("RE-3", 11900, 10000, 0, 1900);      // repaired, then adds up
    storeInvoice("RE-4", 10000, 10000, 9000, 0, 0);   // 0 % row of another amount: repaired

    QStringList inconsistent;
    const BookResult result = commands().CheckData(inconsistent);

    EXPECT_EQ(inconsistent, QStringList{"RE-2"});
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-3")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-4")), InvoiceOutcome::Stored);
    // Invoices that need no repair are not written.
    EXPECT_EQ(result.invoices.size(), 2u) << "only repaired invoices are written";
    // Both repaired rows end with 100.00 taxable, the net amount of their invoices.
    EXPECT_EQ(stored("RE-3")->mwstbetraege[0].zuverst, Currency::fromCents(10000));
    EXPECT_EQ(stored("RE-4")->mwstbetraege[0].zuverst, Currency::fromCents(10000));

    inconsistent.clear();
    // With RE-2 gone, a second check finds nothing.
    book->Journal().Delete(QStringLiteral("RE-2"));
    commands().CheckData(inconsistent);
    EXPECT_TRUE(inconsistent.isEmpty());
}

}  // namespace
