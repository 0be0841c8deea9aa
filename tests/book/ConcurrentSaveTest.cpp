/*
 * Tests that InvoiceCommands::Save detects a copy of an invoice that is older than the stored one.
 * The fixture stores RE-1 with 5000.00 gross and open, and a separate helper program books a
 * payment of 1000.00 on it. saveDescription changes only the description of a local copy and saves
 * it through the book. A stale or never-read copy ends in Conflict and leaves the store untouched.
 * A freshly read copy is stored next to the payment.
 */
#include <gmock/gmock.h>

#include <QProcess>

#include "BookFixture.h"

using namespace kwm;
using ::testing::HasSubstr;

namespace {

class ConcurrentSave : public kwm::test::BookFixture {
protected:
    ConcurrentSave() {
        auto original = invoice("RE-1");
        original->at = QStringLiteral("Bueromaterial");
        original->rgbrutto = original->rgoffen = Currency::fromCents(500000);
        // One 19 % row, 4201.68 taxable and 798.32 VAT, which together make the 5000.00 gross.
        original->mwstbetraege.AddAmount(19, Currency::fromCents(420168),
                                         Currency::fromCents(79832));
        store(*original);
    }
    // Another workstation, a process of its own, books a payment of 1.000,00.
    void payElsewhere() {
        QProcess other;
        // 100000 cents, 1000.00, paid by another user in its own process, so the book's journal
        // sees the payment only in the file.
        other.start(QStringLiteral(KWM_JOURNAL_SAVER),
                    {QStringLiteral("pay"), dir(), QStringLiteral("RE-1"), QStringLiteral("100000"),
                     QStringLiteral("BERND")});
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
    }
    void readHere(TERechnungsjournalItem& item) {
        item.rnr = QStringLiteral("RE-1");
        EXPECT_TRUE(book->Journal().Load(item));
    }
    InvoiceOutcome saveDescription(TERechnungsjournalItem& item, const char* text) {
        item.at = QLatin1String(text);
        // Stamps the change with the fixture's user before saving.
        item.StampChange(QStringLiteral("ANNA"));
        lastResult = commands().Save(item, false);
        return lastResult.OutcomeOf(QStringLiteral("RE-1"));
    }

    BookResult lastResult;
};

TEST_F(ConcurrentSave, ACopyReadBeforeAnotherProcessBookedAPaymentOverwritesNothing) {
    TERechnungsjournalItem mine;
    readHere(mine);
    payElsewhere();

    EXPECT_EQ(saveDescription(mine, "Toner"), InvoiceOutcome::Conflict);
    ASSERT_EQ(lastResult.messages.size(), 1u);
    EXPECT_THAT(lastResult.messages[0].text.toStdString(),
                HasSubstr("Die Rechnung \"RE-1\" wurde inzwischen von BERND am "));
    const auto kept = stored("RE-1");
    ASSERT_EQ(kept->zahlungen.Count(), 1);
    // 5000.00 open minus the 1000.00 paid elsewhere.
    EXPECT_EQ(kept->rgoffen, Currency::fromCents(400000));
    EXPECT_EQ(kept->at, QStringLiteral("Bueromaterial"));

    // read again, the change goes in beside the payment
    readHere(mine);
    EXPECT_EQ(saveDescription(mine, "Toner"), InvoiceOutcome::Stored);
    // A second save from the same copy, without reading it again, must not conflict with its own
    // first save.
    EXPECT_EQ(saveDescription(mine, "Toner und Papier"), InvoiceOutcome::Stored)
        << "a copy just saved is the stored one";
    const auto merged = stored("RE-1");
    EXPECT_EQ(merged->zahlungen.Count(), 1);
    EXPECT_EQ(merged->at, QStringLiteral("Toner und Papier"));
}

TEST_F(ConcurrentSave, AnInvoiceNeverReadFromTheJournalDoesNotReplaceAStoredOne) {
    auto blind = invoice("RE-1");
    // A copy never loaded from the journal is treated like a stale one.
    EXPECT_EQ(saveDescription(*blind, "Leer"), InvoiceOutcome::Conflict);
    EXPECT_EQ(stored("RE-1")->at, QStringLiteral("Bueromaterial"));
}

}  // namespace
