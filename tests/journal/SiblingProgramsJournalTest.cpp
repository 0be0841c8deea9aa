/*
 * Checks the invoice book helper against invoice journals. It covers linking invoices with mutual
 * references, saving a set of invoices into a journal under its database lock, and removing a
 * single reference from a stored invoice. StoredJournal writes and reads invoices through a
 * freshly opened TERechnungsjournalDB on a temporary folder and keeps the messages
 * RecordingUserInterface receives. A HolderProcess holds LOCKDB.SRW from another process so the
 * helper's wait for the lock can be given up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "helpers/HolderProcess.h"
#include "journal/InvoiceBookHelper.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::HolderProcess;
using kwm::test::RecordingUserInterface;
using kwm::test::TestFolder;

namespace {

std::unique_ptr<TERechnungsjournalItem> invoice(const char* number, const char* documentNumber) {
    auto item = std::make_unique<TERechnungsjournalItem>();
    item->rnr = QLatin1String(number);
    item->fremdbelegnr = QLatin1String(documentNumber);
    return item;
}

// References are rendered as "Key=Value" in their stored order.
QStringList references(const TERechnungsjournalItem& item) {
    QStringList texts;
    for (const auto& reference : item.rgreferenzen)
        texts << reference->Key + QLatin1Char('=') + reference->Value;
    return texts;
}

TEST(SiblingProgramsJournal, ReferencesBecomeMutualWithoutSecondEntries) {
    auto current = invoice("100", "LS-1");
    TERechnungsjournalItemObjectList selected;
    selected.Add(invoice("200", "LS-2"));
    selected.Add(invoice("100", "LS-1"));  // the current invoice itself
    auto& third = selected.Add(invoice("300", "LS-3"));
    third.rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"100", "alt"}));
    current->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"300", "LS-3"}));

    // The current invoice gains 200 after its existing 300, and 200 gains 100. The copy of invoice
    // 100 itself gets nothing, and 300, already linked both ways, keeps "100=alt" with its value
    // unchanged.
    EXPECT_TRUE(TUERGJHelper::AddMutualReferences(*current, selected));
    EXPECT_EQ(references(*current), QStringList({"300=LS-3", "200=LS-2"}));
    EXPECT_EQ(references(selected[0]), QStringList({"100=LS-1"}));
    EXPECT_TRUE(references(selected[1]).isEmpty());
    EXPECT_EQ(references(third), QStringList({"100=alt"}));

    // A second call finds nothing to add, returns false and creates no duplicate references.
    EXPECT_FALSE(TUERGJHelper::AddMutualReferences(*current, selected));
    EXPECT_EQ(references(*current).size(), 2);
    EXPECT_EQ(references(selected[0]).size(), 1);
}

// Invoices stored in a real journal file of a temporary folder, read back
// through a journal opened afresh.
class StoredJournal : public ::testing::Test {
protected:
    QString dir() const { return folder.path(); }
    // Each call opens its own database, so reads only see what was actually written to the file.
    void store(TERechnungsjournalItem& item) {
        TERechnungsjournalDB db;
        ASSERT_EQ(db.Open(dir()), 0);
        ASSERT_EQ(db.Save(item), 0);
    }
    std::unique_ptr<TERechnungsjournalItem> stored(const char* number) {
        TERechnungsjournalDB db;
        EXPECT_EQ(db.Open(dir()), 0);
        auto item = invoice(number, "");
        // Load looks the invoice up by its rnr and fills it in; any non-zero result is turned into
        // nullptr.
        return db.Load(*item) == 0 ? std::move(item) : nullptr;
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : ui.messages)
            texts << message.text.section(QLatin1Char('\n'), 0, 0);
        return texts;
    }

    TestFolder folder;
    RecordingUserInterface ui;
};

TEST_F(StoredJournal, SaveInvoicesWritesAllAndReportsEachOneThatFailed) {
    TERechnungsjournalItemObjectList invoices;
    invoices.Add(invoice("re-1", "LS-1"));
    invoices.Add(invoice("", "ohne Nummer"));
    // The 256-character at field makes this invoice's save fail.
    invoices.Add(invoice("RE-2", "LS-2")).at = QString(256, QLatin1Char('x'));  // too long
    invoices.Add(invoice("RE-3", "LS-3"));
    invoices.Add(invoice("RE-4", "LS-4")).at = QString(256, QLatin1Char('x'));

    // False reports that some invoices failed, but the others are still written.
    EXPECT_FALSE(TUERGJHelper::SaveInvoices(dir(), invoices, QStringLiteral("ANNA")));

    // The invoice added as "re-1" is found as "RE-1".
    ASSERT_NE(stored("RE-1"), nullptr);
    EXPECT_EQ(stored("RE-1")->fremdbelegnr, QStringLiteral("LS-1"));
    EXPECT_NE(stored("RE-3"), nullptr) << "a failure does not stop the run";
    EXPECT_EQ(stored("RE-2"), nullptr);
    TERechnungsjournalDB db;
    ASSERT_EQ(db.Open(dir()), 0);
    // Only RE-1 and RE-3 are in the file; the invoice without a number produces no "Konnte
    // Rechnung" message either.
    EXPECT_EQ(db.RecordCount(), 2) << "the invoice without number is not written";
    const QStringList notSaved = messageTexts().filter(QStringLiteral("Konnte Rechnung"));
    EXPECT_EQ(notSaved, QStringList({QStringLiteral("Konnte Rechnung \"RE-2\" nicht speichern."),
                                     QStringLiteral("Konnte Rechnung \"RE-4\" nicht speichern.")}));
    // The lock file is gone after the run, including when saves failed.
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("LOCKDB.SRW"))) << "the lock is released";
}

TEST_F(StoredJournal, SaveInvoicesSucceedsWhenEveryInvoiceIsWritten) {
    TERechnungsjournalItemObjectList invoices;
    invoices.Add(invoice("RE-1", "LS-1"));
    invoices.Add(invoice("RE-2", "LS-2"));
    EXPECT_TRUE(TUERGJHelper::SaveInvoices(dir(), invoices, QStringLiteral("ANNA")));
    EXPECT_NE(stored("RE-2"), nullptr);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StoredJournal, AHeldLockGivenUpReportsTheLockAndEveryInvoiceAndWritesNothing) {
    auto old = invoice("RE-1", "alt");
    store(*old);
    HolderProcess holder({QStringLiteral("lockdb"), dir() + QStringLiteral("LOCKDB.SRW"),
                          QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    // The recording interface gives up the wait for the held lock.
    ui.cancelWaitAfter(2);

    TERechnungsjournalItemObjectList invoices;
    invoices.Add(invoice("RE-1", "neu"));
    invoices.Add(invoice("RE-2", "LS-2"));
    EXPECT_FALSE(TUERGJHelper::SaveInvoices(dir(), invoices, QStringLiteral("ANNA")));

    // Exactly one wait text is shown, naming the holding user in quotes.
    ASSERT_EQ(ui.waitTexts.size(), 1);
    EXPECT_TRUE(ui.waitTexts[0].contains(QStringLiteral("\"BERND\"")));
    // One message for the lock, then one for each invoice, and nothing is written.
    EXPECT_EQ(
        messageTexts(),
        QStringList({QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."),
                     QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern."),
                     QStringLiteral("Konnte Rechnung \"RE-2\" nicht speichern.")}));
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    // The stored RE-1 still carries its old document number.
    EXPECT_EQ(stored("RE-1")->fremdbelegnr, QStringLiteral("alt"));
    EXPECT_EQ(stored("RE-2"), nullptr);
}

TEST_F(StoredJournal, AMissingFolderReportsItAndCreatesNothing) {
    const QString missing = folder.file(QStringLiteral("FEHLT/"));
    TERechnungsjournalItemObjectList invoices;
    invoices.Add(invoice("RE-1", "LS-1"));
    EXPECT_FALSE(TUERGJHelper::SaveInvoices(missing, invoices, QStringLiteral("ANNA")));
    EXPECT_FALSE(TUERGJHelper::RemoveReference(missing, QStringLiteral("RE-1"),
                                               QStringLiteral("RE-2"), QStringLiteral("ANNA")));
    const QString notFound = QStringLiteral("Verzeichnis \"%1\" nicht gefunden.").arg(missing);
    // SaveInvoices reports the folder and then each invoice; RemoveReference reports only the
    // folder.
    EXPECT_EQ(messageTexts(),
              QStringList({notFound, QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern."),
                           notFound}));
    EXPECT_FALSE(QDir(missing).exists());
}

TEST_F(StoredJournal, RemoveReferenceRemovesOnlyThatReference) {
    auto item = invoice("RE-1", "LS-1");
    item->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"RE-2", "LS-2"}));
    item->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"RE-3", "LS-3"}));
    store(*item);

    // Removing RE-2 leaves RE-3. Removing an absent reference, or a reference from an invoice that
    // is not stored, still returns true and creates nothing.
    EXPECT_TRUE(TUERGJHelper::RemoveReference(dir(), QStringLiteral("RE-1"), QStringLiteral("RE-2"),
                                              QStringLiteral("ANNA")));
    EXPECT_EQ(references(*stored("RE-1")), QStringList({"RE-3=LS-3"}));
    EXPECT_TRUE(TUERGJHelper::RemoveReference(dir(), QStringLiteral("RE-1"), QStringLiteral("RE-9"),
                                              QStringLiteral("ANNA")));
    EXPECT_EQ(references(*stored("RE-1")), QStringList({"RE-3=LS-3"}));
    EXPECT_TRUE(TUERGJHelper::RemoveReference(dir(), QStringLiteral("RE-7"), QStringLiteral("RE-3"),
                                              QStringLiteral("ANNA")))
        << "an invoice that is gone holds no reference";
    EXPECT_EQ(stored("RE-7"), nullptr);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("LOCKDB.SRW")));
}

TEST_F(StoredJournal, RemoveReferenceUnderAHeldLockGivenUpKeepsTheReferenceAndSaysSo) {
    auto item = invoice("RE-1", "LS-1");
    item->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"RE-2", "LS-2"}));
    store(*item);
    HolderProcess holder({QStringLiteral("lockdb"), dir() + QStringLiteral("LOCKDB.SRW"),
                          QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    ui.cancelWaitAfter(2);

    // A given-up lock returns false, reports the lock and the invoice, and leaves the stored
    // reference in place.
    EXPECT_FALSE(TUERGJHelper::RemoveReference(dir(), QStringLiteral("RE-1"),
                                               QStringLiteral("RE-2"), QStringLiteral("ANNA")));
    EXPECT_EQ(
        messageTexts(),
        QStringList({QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."),
                     QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern.")}));
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_EQ(references(*stored("RE-1")), QStringList({"RE-2=LS-2"}));
}

}  // namespace
