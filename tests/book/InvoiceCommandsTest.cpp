/*
 * Tests the single-invoice commands of InvoiceBook: Save, Create and Delete, and the checks for
 * supplier document number and due date. Each command returns a BookResult with an outcome per
 * invoice number and the messages to show; the book puts nothing on the recording interface
 * itself. Numbers are stored in upper case, so results are looked up under the upper-case form.
 * The tests also cover a lock held by another process, a database that refuses the write, and a
 * book whose journal was never opened.
 */
#include <QDir>
#include <QFile>

#include "BookFixture.h"
#include "helpers/HolderProcess.h"

using namespace kwm;
using kwm::test::HolderProcess;

namespace {

class InvoiceCommandsTest : public kwm::test::BookFixture {};

TEST_F(InvoiceCommandsTest, SaveTakesTheInvoiceDateAsValueDateAndWarnsBeforeWriting) {
    auto other = invoice("RE-1", "R-9");
    store(*other);
    // A lower-case number and the supplier document number RE-1 already uses; the result and the
    // store use "RE-2", while the message text keeps "re-2".
    auto item = invoice("re-2", "R-9");
    item->rdatum = 45300;

    const BookResult result = commands().Save(*item, true);

    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-2")), InvoiceOutcome::Stored);
    // An error message does not make the result fail while the invoice is Stored.
    EXPECT_TRUE(result.Succeeded());
    // An error for the missing VAT row and a warning for the duplicate document number, yet the
    // invoice is stored.
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_EQ(result.messages[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(result.messages[0].text,
              QStringLiteral("Der Rechnung \"re-2\" ist kein MwSt-Betrag zugeordnet."));
    EXPECT_EQ(result.messages[1].type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(result.messages[1].text.startsWith(
        QStringLiteral("Die Rechnung-Nr. \"R-9\" existiert bereits.")));
    // The value date was not set, so it is taken from the invoice date.
    EXPECT_EQ(stored("RE-2")->vdatum, 45300);
    EXPECT_TRUE(ui.messages.empty()) << "the book reports nothing itself";
    // The journal lock file is gone once Save returns.
    EXPECT_FALSE(QFile::exists(lockFile())) << "the lock is released";

    item->mwstbetraege.AddAmount(19, Currency::fromCents(100), Currency::fromCents(19));
    item->rgbrutto = Currency::fromCents(119);
    // With false as second argument and a VAT row matching the gross of 1.19, no message comes,
    // although RE-1 still carries R-9.
    EXPECT_TRUE(commands().Save(*item, false).messages.empty());
}

TEST_F(InvoiceCommandsTest, SaveWarnsOfVatRowsThatDoNotAddUpToTheGrossAmountAndStoresAnyway) {
    // Gross amounts equal to, above, and the negative of the 119.00 the VAT row adds up to; the
    // two that differ expect a warning.
    const struct {
        const char* number;
        std::int64_t grossCents;
        const char* warning;
    } cases[] = {
        {"RE-1", 11900, nullptr},
        {"RE-2", 12000,
         "Die MwSt-Betraege der Rechnung \"RE-2\" ergeben zusammen 119,00, der Bruttobetrag ist "
         "120,00."},
        {"RE-3", -11900,
         "Die MwSt-Betraege der Rechnung \"RE-3\" ergeben zusammen 119,00, der Bruttobetrag ist "
         "-119,00."},
    };
    for (const auto& c : cases) {
        auto item = invoice(c.number);
        item->rgbrutto = Currency::fromCents(c.grossCents);
        item->mwstbetraege.AddAmount(19, Currency::fromCents(10000), Currency::fromCents(1900));

        const BookResult result = commands().Save(*item, false);

        EXPECT_EQ(result.OutcomeOf(QLatin1String(c.number)), InvoiceOutcome::Stored);
        EXPECT_EQ(texts(result),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{})
            << c.number;
        if (c.warning) {
            EXPECT_EQ(result.messages.at(0).type, TMsgDlgType::mtWarning);
        }
        ASSERT_NE(stored(c.number), nullptr);
        // The gross is stored as given, not corrected from the VAT rows.
        EXPECT_EQ(stored(c.number)->rgbrutto, Currency::fromCents(c.grossCents));
    }
}

TEST_F(InvoiceCommandsTest, ASupplierDocumentNumberOfAnotherInvoiceIsToldWithoutWriting) {
    auto other = invoice("RE-1", "R-9");
    store(*other);
    auto withoutNumber = invoice("RE-2");
    store(*withoutNumber);
    // R-9 on another invoice is reported; R-9 on RE-1 itself, an unused number and an empty one
    // are not.
    const struct {
        const char* number;
        const char* documentNumber;
        bool told;
    } cases[] = {
        {"RE-3", "R-9", true}, {"RE-1", "R-9", false}, {"RE-3", "R-8", false}, {"RE-3", "", false}};
    for (const auto& c : cases) {
        const auto item = invoice(c.number, c.documentNumber);
        const BookResult result = commands().CheckSupplierDocNo(*item);
        ASSERT_EQ(result.messages.size(), c.told ? 1u : 0u) << c.number << " " << c.documentNumber;
        if (c.told) {
            EXPECT_EQ(result.messages[0].type, TMsgDlgType::mtWarning);
            EXPECT_TRUE(result.messages[0].text.startsWith(
                QStringLiteral("Die Rechnung-Nr. \"R-9\" existiert bereits.")));
        }
        // The check writes no invoice.
        EXPECT_TRUE(result.invoices.empty());
    }
    // RE-3 was only checked, never stored.
    EXPECT_EQ(stored("RE-3"), nullptr);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InvoiceCommandsTest, ADueDateBeforeTheInvoiceDateIsWarnedOf) {
    const TDateTime invoiceDate = DayNumberFromDate(QDate(2026, 3, 2));
    // A due date a day early warns. The same day at an earlier time, a later day and a zero due
    // date do not warn.
    const struct {
        TDateTime due;
        const char* warning;
    } cases[] = {
        {invoiceDate - 1,
         "Die Rechnung \"RE-1\" ist am 01.03.2026 faellig, vor ihrem Rechnungsdatum 02.03.2026."},
        {invoiceDate + 0.25, nullptr},
        {invoiceDate + 30, nullptr},
        {0, nullptr},
    };
    for (const auto& c : cases) {
        auto item = invoice("RE-1");
        // The invoice date carries half a day, and invoiceDate + 0.25 still passes, so the check
        // compares whole days.
        item->rdatum = invoiceDate + 0.5;
        item->rfaellig = c.due;
        // CheckDueDate is static and needs no journal.
        const BookResult result = InvoiceCommands::CheckDueDate(*item);
        EXPECT_EQ(texts(result),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{})
            << FormatDate(c.due).toStdString();
    }
}

TEST_F(InvoiceCommandsTest, AnInvoiceWithoutNumberIsLeftAlone) {
    auto item = invoice("");
    const BookResult result = commands().Save(*item, true);
    // An empty number gives Unchanged and counts as success.
    EXPECT_EQ(result.OutcomeOf(QString()), InvoiceOutcome::Unchanged);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(stored(""), nullptr);
}

// Another program holds the journal lock and the user gives up waiting.
TEST_F(InvoiceCommandsTest, WithoutTheLockNothingIsWrittenAndEveryCommandSaysSo) {
    auto old = invoice("RE-1", "alt");
    store(*old);
    HolderProcess holder(
        {QStringLiteral("lockdb"), lockFile(), QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());

    struct Case {
        const char* name;
        std::function<BookResult()> run;
        QString number;
        QString text;
    };
    auto changed = invoice("RE-1", "neu");
    changed->mwstbetraege.AddAmount(19, Currency::fromCents(100), Currency::fromCents(19));
    changed->rgbrutto = Currency::fromCents(119);
    // Each command with its invoice number and the one message expected when the lock cannot be
    // taken.
    const Case cases[] = {
        {"save", [&] { return commands().Save(*changed, false); }, QStringLiteral("RE-1"),
         QStringLiteral("Die Rechnung \"RE-1\" wurde nicht gespeichert.")},
        {"create", [&] { return commands().Create(QStringLiteral("RE-2"), 45300); },
         QStringLiteral("RE-2"), QStringLiteral("Die Rechnung \"RE-2\" wurde nicht gespeichert.")},
        {"delete", [&] { return commands().Delete(QStringLiteral("RE-1")); },
         QStringLiteral("RE-1"),
         QStringLiteral("Die Rechnung \"RE-1\" konnte nicht geloescht werden.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each command, so each command is seen to wait exactly once.
        ui.waitTexts.clear();
        ui.cancelWaitAfter(2);
        const BookResult result = c.run();
        EXPECT_EQ(result.OutcomeOf(c.number), InvoiceOutcome::NotLocked);
        // NotLocked counts as failure, unlike warnings on a stored save.
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(texts(result), QStringList{c.text});
        ASSERT_EQ(ui.waitTexts.size(), 1);
        // The wait text names the lock holder in quotes.
        EXPECT_TRUE(ui.waitTexts[0].contains(QStringLiteral("\"BERND\"")));
    }
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    // The held lock kept all three commands out: RE-1 is unchanged and RE-2 was not created.
    EXPECT_EQ(stored("RE-1")->fremdbelegnr, QStringLiteral("alt"));
    EXPECT_EQ(stored("RE-2"), nullptr);
}

TEST_F(InvoiceCommandsTest, AFailingStoreWritesNothingAndGivesItsWords) {
    auto old = invoice("RE-1", "alt");
    store(*old);
    auto item = stored("RE-1");
    item->fremdbelegnr = QStringLiteral("neu");
    // After the copy is read, the database is made to reject writes of RE-1.
    failWritesOf("RE-1");

    const BookResult result = commands().Save(*item, false);

    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Failed);
    ASSERT_EQ(texts(result).size(), 2);
    EXPECT_EQ(texts(result)[1], QStringLiteral("Konnte Rechnung \"RE-1\" nicht speichern."));
    // The detail carries the SQLite result code; RAISE(ABORT) in a trigger ends the statement with
    // 19, SQLITE_CONSTRAINT.
    EXPECT_TRUE(result.messages[1].detail.startsWith(QStringLiteral("Datenbankfehler. ( 19 ")));
    EXPECT_EQ(stored("RE-1")->fremdbelegnr, QStringLiteral("alt"));
}

TEST_F(InvoiceCommandsTest, CreateStampsANewInvoiceAndRefusesATakenNumber) {
    // Created from a lower-case number, then stored and reported as "RE-5".
    const BookResult created = commands().Create(QStringLiteral("re-5"), 45300);
    EXPECT_EQ(created.OutcomeOf(QStringLiteral("RE-5")), InvoiceOutcome::Inserted);
    ASSERT_EQ(created.invoices.size(), 1u);
    EXPECT_EQ(created.invoices[0].number, QStringLiteral("RE-5"));
    const auto item = stored("RE-5");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->angelegtvon, QStringLiteral("ANNA"));
    EXPECT_EQ(item->geaendertvon, QStringLiteral("ANNA"));
    EXPECT_GT(item->angelegt, 0);
    EXPECT_EQ(item->rdatum, 45300);
    EXPECT_EQ(item->vdatum, 45300);
    EXPECT_EQ(item->rfaellig, 45300);
    // The entry date is the day of creation, while the invoice, value and due dates take the given
    // day.
    EXPECT_EQ(item->rerfasst, Today());
    EXPECT_EQ(item->waehrk, QStringLiteral("EUR"));

    // A folder named after RE-6 inside the journal folder makes that number taken, although the
    // journal holds no RE-6.
    folder.write(QStringLiteral("ERECHNUNGEN/RE-6/Lieferschein.pdf"), "%PDF");
    for (const char* number : {"RE-5", "RE-6"}) {
        SCOPED_TRACE(number);
        const BookResult taken = commands().Create(QLatin1String(number), 45300);
        EXPECT_EQ(taken.OutcomeOf(QLatin1String(number)), InvoiceOutcome::NumberTaken);
        EXPECT_EQ(
            texts(taken),
            QStringList{
                QStringLiteral("Rechnung \"%1\" existiert bereits.").arg(QLatin1String(number))});
    }
    EXPECT_EQ(stored("RE-6"), nullptr);
}

TEST_F(InvoiceCommandsTest, DeleteRemovesTheInvoiceItsCostCarriersAndItsDocument) {
    auto item = invoice("RE-1");
    store(*item);
    TSplitbuchung split;
    split.rgnr = QStringLiteral("RE-1");
    split.menge = 1;
    book->Journal().AddSplit(split);
    const QString document =
        folder.write(QStringLiteral("ERECHNUNGEN/DOC/RE-1.PDF"), QByteArray("%PDF-1.4"));
    const QString otherDocument =
        folder.write(QStringLiteral("ERECHNUNGEN/DOC/RE-2.PDF"), QByteArray("%PDF-1.4"));

    // Spaces and case are normalised: " re-1 " deletes RE-1.
    const BookResult deleted = commands().Delete(QStringLiteral(" re-1 "));

    EXPECT_EQ(deleted.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::Deleted);
    EXPECT_TRUE(deleted.messages.empty());
    EXPECT_EQ(stored("RE-1"), nullptr);
    EXPECT_TRUE(book->Journal().LoadSplits(QStringLiteral("RE-1")).empty());
    // The invoice's PDF in DOC is removed, while another invoice's PDF stays.
    EXPECT_FALSE(QFile::exists(document));
    EXPECT_TRUE(QFile::exists(otherDocument));

    // A second delete finds nothing and reports it.
    const BookResult again = commands().Delete(QStringLiteral("RE-1"));
    EXPECT_EQ(again.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::NotFound);
    EXPECT_EQ(texts(again),
              QStringList{QStringLiteral("Die Rechnung \"RE-1\" konnte nicht geloescht werden.")});
}

TEST(InvoiceBookWithoutJournal, CommandsOnAJournalThatCouldNotBeOpenedWriteNothing) {
    kwm::test::RecordingUserInterface ui;
    // The journal is never opened, so every write must fail before touching any file.
    InvoiceBook book(std::make_unique<TERechnungsjournalDB>(),
                     std::make_unique<TERechnungsJConfig>(),
                     std::make_unique<TCustomerAddressPool>(QString()), std::make_unique<IniFile>(),
                     QStringLiteral("ANNA"));
    TERechnungsjournalItem item;
    item.rnr = QStringLiteral("RE-1");
    item.mwstbetraege.AddAmount(19, Currency::fromCents(100), Currency::fromCents(19));
    item.rgbrutto = Currency::fromCents(119);
    const BookResult result = book.Commands().Save(item, true);
    // Without an open journal the lock cannot be taken; the first message reports the failed open.
    EXPECT_EQ(result.OutcomeOf(QStringLiteral("RE-1")), InvoiceOutcome::NotLocked);
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_TRUE(result.messages[0].text.startsWith(QStringLiteral("Fehler beim Oeffnen")));
    EXPECT_EQ(result.messages[1].text,
              QStringLiteral("Die Rechnung \"RE-1\" wurde nicht gespeichert."));
}

}  // namespace
