/*
 * Tests InvoiceCommands::BookPayments, which books a list of prepared payments onto stored
 * invoices. Each pay call adds one TERgZbReferenz to the `payments` list. storeOpenInvoice stores
 * an invoice of 119.00 that is still fully open. The tests check that each payment is applied to
 * the invoice as it is currently stored. They also check that unknown numbers and a held lock are
 * reported per invoice, and that an invoice the database refuses does not keep the others from
 * being booked.
 */
#include "BookFixture.h"
#include "helpers/HolderProcess.h"
#include "journal/ERgZbReferenz.h"

using namespace kwm;
using kwm::test::HolderProcess;

namespace {

class BookPayments : public kwm::test::BookFixture {
protected:
    // An invoice of 119,00 without payments.
    void storeOpenInvoice(const char* number) {
        auto item = invoice(number);
        // Gross and open amount are both 119.00, so a full payment brings the open amount to zero.
        item->rgbrutto = item->rgoffen = Currency::fromCents(11900);
        store(*item);
    }
    // A prepared payment of `cents` with `discountCents` cash discount.
    void pay(const char* number, qint64 cents, qint64 discountCents = 0) {
        auto payment = std::make_unique<TERgZbReferenz>();
        payment->rnr = QLatin1String(number);
        payment->zahlung.fvbetrag = Currency::fromCents(cents);
        payment->zahlung.skonto = Currency::fromCents(discountCents);
        payment->zahlung.user = QStringLiteral("ANNA");
        payments.Add(std::move(payment));
    }

    TERgZbReferenzObjectList payments;
};

TEST_F(BookPayments, EachPaymentIsAddedToTheInvoiceAsStoredNow) {
    storeOpenInvoice("RE-1");
    storeOpenInvoice("RE-2");
    // 116.62 paid plus 2.38 discount settles the 119.00 of RE-1 exactly; RE-9 is never stored.
    pay("RE-1", 11662, 238);
    pay("RE-2", 5000);
    pay("RE-9", 100);
    // Another workstation books a payment on RE-2 after the list was read.
    auto elsewhere = stored("RE-2");
    auto booking = std::make_unique<TZahlungsBuchung>();
    booking->fvbetrag = Currency::fromCents(1900);
    elsewhere->zahlungen.Add(std::move(booking));
    elsewhere->rgoffen = Currency::fromCents(10000);
    store(*elsewhere);

    const BookResult result = commands().BookPayments(payments);

    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-2")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-9")), InvoiceOutcome::NotFound);
    // Only the unknown invoice produces a message.
    EXPECT_EQ(texts(result), QStringList{QStringLiteral("Rechnung \"RE-9\" nicht gefunden.")});
    const auto first = stored("RE-1");
    // 119.00 - 116.62 - 2.38 = 0.
    EXPECT_EQ(first->rgoffen, Currency());
    ASSERT_EQ(first->zahlungen.Count(), 1);
    EXPECT_EQ(first->zahlungen[0].skonto, Currency::fromCents(238));
    EXPECT_EQ(first->geaendertvon, QStringLiteral("ANNA"));
    // The 50.00 is booked on the stored 100.00 still open, not on the 119.00 the list was built
    // against: 100.00 - 50.00 = 50.00.
    const auto second = stored("RE-2");
    EXPECT_EQ(second->zahlungen.Count(), 2) << "the payment booked elsewhere is kept";
    EXPECT_EQ(second->rgoffen, Currency::fromCents(5000));
}

TEST_F(BookPayments, WithoutTheLockNoPaymentIsBooked) {
    storeOpenInvoice("RE-1");
    pay("RE-1", 11900);
    // A separate process takes the journal lock under another user name and keeps it; waitLocked
    // confirms the lock is held before booking starts.
    HolderProcess holder(
        {QStringLiteral("lockdb"), lockFile(), QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    // The recording interface gives up waiting for the lock instead of blocking the test.
    ui.cancelWaitAfter(2);

    const BookResult result = commands().BookPayments(payments);

    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::NotLocked);
    EXPECT_EQ(
        texts(result),
        QStringList({QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."),
                     QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern.")}));
    holder.release();
    // The holder ends normally once it is released.
    EXPECT_EQ(holder.exitCode(), 0);
    // No part of the payment reached the store.
    EXPECT_EQ(stored("RE-1")->zahlungen.Count(), 0);
    EXPECT_EQ(stored("RE-1")->rgoffen, Currency::fromCents(11900));
}

}  // namespace

namespace {

// A run is one durable write; an invoice the store refuses is told by number
// and the others of the run are booked all the same.
TEST_F(BookPayments, AnInvoiceTheStoreRefusesLeavesTheOthersOfTheRunBooked) {
    for (const char* number : {"RE-1", "RE-2", "RE-3"}) {
        storeOpenInvoice(number);
        pay(number, 11900);
    }
    // From here on the database aborts inserts and updates of RE-2.
    failWritesOf("RE-2");

    const BookResult result = commands().BookPayments(payments);

    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-2")), InvoiceOutcome::Failed);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-3")), InvoiceOutcome::Stored);
    // Only RE-2 is reported; the other invoices are stored without a message.
    EXPECT_EQ(texts(result),
              QStringList{QStringLiteral("Konnte Rechnung \"RE-2\" nicht speichern.")});
    EXPECT_EQ(stored("RE-1")->rgoffen, Currency());
    EXPECT_EQ(stored("RE-2")->rgoffen, Currency::fromCents(11900));
    EXPECT_EQ(stored("RE-3")->rgoffen, Currency());
}

}  // namespace
