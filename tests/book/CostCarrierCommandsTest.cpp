/*
 * Tests the cost-carrier rows of invoice RE-1, added, changed and deleted through InvoiceCommands.
 * row builds a row from job, quantity and unit price. storedRows reads the rows back from the
 * journal as "job quantity x price" text. A change or delete names the row as the caller last saw
 * it, so a row changed in the meantime is reported as not found.
 */
#include "BookFixture.h"
#include "journal/Splitbuchung.h"

using namespace kwm;

namespace {

class CostCarrierCommands : public kwm::test::BookFixture {
protected:
    static TSplitbuchung row(const char* job, double quantity, qint64 priceCents) {
        TSplitbuchung split;
        split.rgnr = QStringLiteral("RE-1");
        split.projektref = QLatin1String(job);
        split.menge = quantity;
        split.me = QStringLiteral("Stck");
        split.ep = Currency::fromCents(priceCents);
        return split;
    }
    QStringList storedRows() {
        QStringList rows;
        for (const TSplitbuchung& split : book->Journal().LoadSplits(QStringLiteral("RE-1")))
            rows << QStringLiteral("%1 %2 x %3")
                        .arg(split.projektref, FloatToText(split.menge), FormatAmount(split.ep));
        return rows;
    }
    InvoiceOutcome outcome(const BookResult& result) {
        return result.OutcomeOf(QStringLiteral("RE-1"));
    }
};

TEST_F(CostCarrierCommands, RowsAreAddedChangedAndDeletedOnlyAsTheyAreStored) {
    store(*invoice("RE-1"));
    EXPECT_EQ(outcome(commands().AddSplit(row("A-1", 2, 1000))), InvoiceOutcome::Stored);
    EXPECT_EQ(outcome(commands().AddSplit(row("A-2", 1, 500))), InvoiceOutcome::Stored);
    EXPECT_EQ(outcome(commands().UpdateSplit(row("A-1", 2, 1000), row("A-1", 3, 1000))),
              InvoiceOutcome::Stored);
    EXPECT_EQ(storedRows(), QStringList({"A-1 3 x 10,00", "A-2 1 x 5,00"}));
    // 3 x 10.00 + 1 x 5.00 = 35.00.
    EXPECT_EQ(book->Journal().SumSplits(QStringLiteral("RE-1")), Currency::fromCents(3500));

    // a row as it was shown before another user changed it is no longer there
    const BookResult stale = commands().UpdateSplit(row("A-1", 2, 1000), row("A-9", 9, 900));
    EXPECT_EQ(outcome(stale), InvoiceOutcome::NotFound);
    EXPECT_EQ(texts(stale), QStringList{QStringLiteral(
                                "Die Kostentraegerbuchung der Rechnung \"RE-1\" wurde inzwischen "
                                "geaendert oder geloescht.")});
    EXPECT_EQ(outcome(commands().DeleteSplit(row("A-2", 1, 500))), InvoiceOutcome::Stored);
    // Deleting the same row a second time finds nothing.
    EXPECT_EQ(outcome(commands().DeleteSplit(row("A-2", 1, 500))), InvoiceOutcome::NotFound);
    EXPECT_EQ(storedRows(), QStringList({"A-1 3 x 10,00"}));
}

}  // namespace
