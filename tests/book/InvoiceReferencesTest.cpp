/*
 * Tests invoice cross-references and the batch commands of an invoice book fixture.
 * AddMutualReferences links the current invoice with each selected invoice in both directions. It
 * skips the current invoice and any pair already linked, and returns whether anything changed.
 * SaveSeveral, RemoveReference and AddBackReferences work under the journal's lock file and return
 * a BookResult. That result holds an outcome per invoice and a message list, and the lock file is
 * gone once a command returns. A helper process holds the lock from outside to show that giving up
 * the wait writes nothing.
 */
#include <QFile>
#include <QProcess>

#include "BookFixture.h"
#include "book/InvoiceReferences.h"
#include "helpers/HolderProcess.h"
#include "journal/InvoiceItemList.h"

using namespace kwm;
using kwm::test::HolderProcess;

namespace {

// Flattens an invoice's references into "Key=Value" strings in stored order, so assertions compare
// order as well as content.
QStringList references(const TERechnungsjournalItem& item) {
    QStringList texts;
    for (const auto& reference : item.rgreferenzen)
        texts << reference->Key + QLatin1Char('=') + reference->Value;
    return texts;
}

class InvoiceReferences : public kwm::test::BookFixture {};

TEST_F(InvoiceReferences, ReferencesBecomeMutualWithoutSecondEntries) {
    auto current = invoice("100", "LS-1");
    TERechnungsjournalItemObjectList selected;
    selected.Add(invoice("200", "LS-2"));
    selected.Add(invoice("100", "LS-1"));  // the current invoice itself
    auto& third = selected.Add(invoice("300", "LS-3"));
    // The third invoice already names 100 with another value, and the current invoice already
    // names 300. Neither pair gains a second entry, and the old value "alt" is not overwritten.
    third.rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"100", "alt"}));
    current->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"300", "LS-3"}));

    EXPECT_TRUE(AddMutualReferences(*current, selected));
    // New references are appended after the existing 300 entry in selection order. The selected
    // copy of 100 is skipped, leaving 300 then 200.
    EXPECT_EQ(references(*current), QStringList({"300=LS-3", "200=LS-2"}));
    EXPECT_EQ(references(selected[0]), QStringList({"100=LS-1"}));
    EXPECT_TRUE(references(selected[1]).isEmpty());
    EXPECT_EQ(references(third), QStringList({"100=alt"}));

    // A second call finds every pair linked, so it returns false and both lists keep their
    // lengths.
    EXPECT_FALSE(AddMutualReferences(*current, selected));
    EXPECT_EQ(references(*current).size(), 2);
    EXPECT_EQ(references(selected[0]).size(), 1);
}

TEST_F(InvoiceReferences, SaveSeveralWritesAllAndReportsEachOneThatFailed) {
    TERechnungsjournalItemObjectList invoices;
    // The lower-case number re-1 is found again as RE-1, both in the outcome and in the store.
    invoices.Add(invoice("re-1", "LS-1"));
    // An invoice without a number is skipped entirely and gets no outcome entry, so five inputs
    // give four outcomes.
    invoices.Add(invoice("", "ohne Nummer"));
    invoices.Add(invoice("RE-2", "LS-2"));
    invoices.Add(invoice("RE-3", "LS-3"));
    invoices.Add(invoice("RE-4", "LS-4"));
    // Writes are made to fail once in the middle and once at the end, to show that the run goes on
    // past a failure and reports each one.
    failWritesOf("RE-2");
    failWritesOf("RE-4");

    const BookResult result = commands().SaveSeveral(invoices);

    EXPECT_FALSE(result.Succeeded());
    ASSERT_EQ(result.invoices.size(), 4u) << "the invoice without number is not written";
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-2")), InvoiceOutcome::Failed);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-3")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-4")), InvoiceOutcome::Failed);
    ASSERT_NE(stored("RE-1"), nullptr);
    EXPECT_EQ(stored("RE-1")->fremdbelegnr, QStringLiteral("LS-1"));
    EXPECT_NE(stored("RE-3"), nullptr) << "a failure does not stop the run";
    EXPECT_EQ(stored("RE-2"), nullptr);
    // Only RE-1 and RE-3 reach the journal, hence two records.
    EXPECT_EQ(book->Journal().RecordCount(), 2);
    EXPECT_EQ(texts(result),
              QStringList({QStringLiteral("Konnte Rechnung \"RE-2\" nicht speichern."),
                           QStringLiteral("Konnte Rechnung \"RE-4\" nicht speichern.")}));
    // The lock file is removed even though the run had failures.
    EXPECT_FALSE(QFile::exists(lockFile())) << "the lock is released";
}

TEST_F(InvoiceReferences, SaveSeveralSucceedsWhenEveryInvoiceIsWritten) {
    TERechnungsjournalItemObjectList invoices;
    invoices.Add(invoice("RE-1", "LS-1"));
    invoices.Add(invoice("RE-2", "LS-2"));
    const BookResult result = commands().SaveSeveral(invoices);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_NE(stored("RE-2"), nullptr);
    EXPECT_TRUE(result.messages.empty());
}

TEST_F(InvoiceReferences, AHeldLockGivenUpReportsTheLockAndEveryInvoiceAndWritesNothing) {
    auto old = invoice("RE-1", "alt");
    // RE-1 is stored first with "alt", so the end of the test can prove the refused save left it
    // untouched.
    store(*old);
    // Another process holds the lock file as user BERND, and the wait text names that holder.
    HolderProcess holder(
        {QStringLiteral("lockdb"), lockFile(), QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    ui.cancelWaitAfter(2);

    TERechnungsjournalItemObjectList invoices;
    invoices.Add(invoice("RE-1", "neu"));
    invoices.Add(invoice("RE-2", "LS-2"));
    const BookResult saved = commands().SaveSeveral(invoices);
    const BookResult removed =
        commands().RemoveReference(QStringLiteral("RE-1"), QStringLiteral("RE-2"));

    EXPECT_FALSE(saved.Succeeded());
    EXPECT_EQ(saved.OutcomeOf(QStringLiteral("RE-2")), InvoiceOutcome::NotLocked);
    // Each of the two commands shows one wait text before giving up.
    ASSERT_EQ(ui.waitTexts.size(), 2);
    EXPECT_TRUE(ui.waitTexts[0].contains(QStringLiteral("\"BERND\"")));
    // Giving up reports the lock message first, then one failure line per invoice in the batch.
    // RE-2's outcome is NotLocked rather than Failed.
    EXPECT_EQ(
        texts(saved),
        QStringList({QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."),
                     QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern."),
                     QStringLiteral("Konnte Rechnung \"RE-2\" nicht speichern.")}));
    // RemoveReference names only the invoice it would change.
    EXPECT_EQ(
        texts(removed),
        QStringList({QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."),
                     QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern.")}));
    // The holder is released only after both commands, so the checks below show that nothing was
    // written while the lock was held.
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_EQ(stored("RE-1")->fremdbelegnr, QStringLiteral("alt"));
    EXPECT_EQ(stored("RE-2"), nullptr);
}

TEST_F(InvoiceReferences, RemoveReferenceRemovesOnlyThatReference) {
    auto item = invoice("RE-1", "LS-1");
    item->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"RE-2", "LS-2"}));
    item->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"RE-3", "LS-3"}));
    // RE-1 is stored with two references, and only the one keyed RE-2 is to be removed.
    store(*item);

    const BookResult removed =
        commands().RemoveReference(QStringLiteral("RE-1"), QStringLiteral("RE-2"));
    EXPECT_EQ(removed.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Stored);
    EXPECT_EQ(references(*stored("RE-1")), QStringList({"RE-3=LS-3"}));
    const BookResult absent =
        commands().RemoveReference(QStringLiteral("RE-1"), QStringLiteral("RE-9"));
    // Removing a key that is not present writes nothing and reports Unchanged.
    EXPECT_EQ(absent.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Unchanged);
    EXPECT_EQ(references(*stored("RE-1")), QStringList({"RE-3=LS-3"}));
    const BookResult gone =
        commands().RemoveReference(QStringLiteral("RE-7"), QStringLiteral("RE-3"));
    // RE-7 was never stored. Removing from it still counts as success and creates no record.
    EXPECT_TRUE(gone.Succeeded()) << "an invoice that is gone holds no reference";
    EXPECT_EQ(stored("RE-7"), nullptr);
    for (const BookResult* result : {&removed, &absent, &gone})
        EXPECT_TRUE(result->messages.empty());
    EXPECT_FALSE(QFile::exists(lockFile()));
}

}  // namespace

namespace {

// The invoices chosen as references are read again under the lock: what
// another workstation stored in between stays.
TEST_F(InvoiceReferences, TheBackReferenceGoesIntoEachChosenInvoiceAsStoredNow) {
    for (const char* number : {"200", "300"}) store(*invoice(number, "LS"));
    // A separate program books a payment onto stored invoice 200 in the same journal directory, as
    // another workstation would, before the back references are added here.
    QProcess other;
    other.start(QStringLiteral(KWM_JOURNAL_SAVER),
                {QStringLiteral("pay"), dir(), QStringLiteral("200"), QStringLiteral("5000"),
                 QStringLiteral("BERND")});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0);

    // The chosen list contains the current invoice 100, which gets no outcome, and 900, which was
    // never stored and is reported NotFound.
    const BookResult result = commands().AddBackReferences(
        *invoice("100", "LS-1"), {QStringLiteral("200"), QStringLiteral("100"),
                                  QStringLiteral("300"), QStringLiteral("900")});

    EXPECT_EQ(result.OutcomeOf(QStringLiteral("200")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("300")), InvoiceOutcome::Stored);
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("900")), InvoiceOutcome::NotFound);
    EXPECT_EQ(result.invoices.size(), 3u) << "the current invoice itself is left out";
    // Invoice 200 gets the back reference and still has the payment from the other process, so the
    // record was not replaced by an older copy.
    const auto b = stored("200");
    EXPECT_EQ(references(*b), QStringList{"100=LS-1"});
    EXPECT_EQ(b->zahlungen.Count(), 1) << "the payment booked in between is kept";
    EXPECT_EQ(references(*stored("300")), QStringList{"100=LS-1"});
    // Adding the same back reference again leaves 200 Unchanged.
    EXPECT_EQ(commands()
                  .AddBackReferences(*invoice("100", "LS-1"), {QStringLiteral("200")})
                  .OutcomeOf(QStringLiteral("200")),
              InvoiceOutcome::Unchanged);
}

}  // namespace
