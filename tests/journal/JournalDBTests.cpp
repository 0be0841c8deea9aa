/*
 * Exercises TERechnungsjournalDB on each engine through a parameterized fixture that prepares the
 * engine, opens the journal in a fresh folder and records messages. The tests cover saving and
 * loading, case folding of numbers, quotes and wildcards, deleting with split rows, checks for
 * taken numbers and supplier document numbers, and word search. They also cover failed and
 * truncated saves, open-invoice queries, the cursor over the active index, split bookings and
 * their sums, paged reading, the upgrade of an old split table, and lock-file problems on SQLite
 * only.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "core/SqliteDatabase.h"
#include "helpers/JournalEngines.h"
#include "helpers/JournalSamples.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::AddPayment;
using kwm::test::ReadAll;
using kwm::test::RecordingUserInterface;
using kwm::test::SampleInvoice;
using kwm::test::TestFolder;

namespace {

// The journal's store on each engine: an SQLite file, a PostgreSQL server.
class JournalDB : public ::testing::TestWithParam<SqlEngine> {
protected:
    // When Prepare returns false, the journal is neither assigned nor opened.
    void SetUp() override {
        if (!server.Prepare(GetParam())) return;
        server.Assign(db);
        ASSERT_TRUE(db.Open(folder.path()));
    }

    // Saves the given item, which Save may change, as the upper-cased number below shows.
    void save(TERechnungsjournalItem& item) { ASSERT_NO_THROW(db.Save(item)); }
    // Stores a fresh sample invoice with the given number, supplier and text through
    // ReplaceStored.
    void save(const QString& number, const QString& supplier = {}, const QString& text = {}) {
        auto item = SampleInvoice(number, supplier, text);
        ASSERT_NO_THROW(test::ReplaceStored(db, *item));
    }
    std::unique_ptr<TERechnungsjournalItem> load(const QString& number) {
        auto item = std::make_unique<TERechnungsjournalItem>();
        item->rnr = number;
        // Load looks the row up by the number already set in the item, fills the item, and reports
        // whether the row was found.
        EXPECT_TRUE(db.Load(*item)) << number.toStdString();
        return item;
    }
    QStringList visibleNumbers() {
        QStringList numbers;
        // Walks from the first row with Next, so it lists exactly the rows that the active index
        // and the search text let through, in that order.
        for (bool row = db.Cursor().First(); row; row = db.Cursor().Next())
            numbers << db.CurrentNumber();
        return numbers;
    }

    TestFolder folder;
    RecordingUserInterface ui;
    test::JournalServer server;
    TERechnungsjournalDB db;
};

// What only the SQLite store has: its lock file beside the database file.
class JournalDBFile : public JournalDB {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, JournalDB, test::JournalEngines(), test::EngineName);
// The lock-file tests run on SQLite alone.
INSTANTIATE_TEST_SUITE_P(Engines, JournalDBFile, ::testing::Values(SqlEngine::SQLite),
                         test::EngineName);

TEST_P(JournalDB, NumberIsStoredUpperCasedAndTheItemFollows) {
    auto item = SampleInvoice(QStringLiteral("re-2024/1"));
    save(*item);
    // Save writes the upper-cased number back into the item.
    EXPECT_EQ(item->rnr, QStringLiteral("RE-2024/1"));
    EXPECT_EQ(db.CurrentNumber(), QStringLiteral("RE-2024/1"));
    // A lower-case number still finds the row.
    EXPECT_EQ(load(QStringLiteral("re-2024/1"))->rnr, QStringLiteral("RE-2024/1"));
    EXPECT_EQ(db.RecordCount(), 1);
}

TEST_P(JournalDB, UpdateKeepsCreationStampsAndWritesEverythingElse) {
    auto item = SampleInvoice(QStringLiteral("RE-1"), QStringLiteral("L-100"),
                              QStringLiteral("Müller GmbH"));
    item->kz = QStringList{QStringLiteral("Eilig"), QStringLiteral("Geprüft")};
    AddPayment(*item, Currency::fromCents(5000), Currency::fromCents(200));
    item->rgoffen = Currency::fromCents(99900);
    save(*item);
    // The creation stamps are changed here, but the second save must keep those of the first.
    item->angelegt = 47000;
    item->angelegtvon = QStringLiteral("BERND");
    item->geaendert = 46002.25;
    item->geaendertvon = QStringLiteral("BERND");
    item->at = QStringLiteral("  Material für Baustelle  ");
    item->fibuexp = true;
    item->terminref = 17;
    save(*item);

    auto loaded = load(QStringLiteral("RE-1"));
    // The first save's creation stamps remain, while the change stamps and the other fields come
    // from the second save.
    EXPECT_EQ(loaded->angelegt, 46001.5);
    EXPECT_EQ(loaded->angelegtvon, QStringLiteral("ANNA"));
    EXPECT_EQ(loaded->geaendert, 46002.25);
    EXPECT_EQ(loaded->geaendertvon, QStringLiteral("BERND"));
    // Blanks at both ends are trimmed on save.
    EXPECT_EQ(loaded->at, QStringLiteral("Material für Baustelle"));
    // The open amount set above is replaced by gross minus payments: 11900 − (5000 + 200) = 6700
    // cents.
    EXPECT_EQ(loaded->rgoffen, Currency::fromCents(11900 - 5200)) << "gross minus payments";
    EXPECT_EQ(loaded->kz, item->kz);
    EXPECT_EQ(loaded->lieferer.Value, QStringLiteral("Müller GmbH"));
    EXPECT_TRUE(loaded->fibuexp);
    EXPECT_EQ(loaded->terminref, 17);
    ASSERT_EQ(loaded->zahlungen.Count(), 1);
    EXPECT_EQ(
        loaded->zahlungen[0].fvbetragMwSt.SumVAT() + loaded->zahlungen[0].fvbetragMwSt.SumTaxable(),
        Currency::fromCents(5000))
        << "the payments' VAT shares are computed on load";
    EXPECT_EQ(db.RecordCount(), 1);
}

TEST_P(JournalDB, ValuesWithQuotesAndWildcardsAreStoredAndFoundExactly) {
    // Every number is also saved as its own supplier, so the quotes reach the supplier filter
    // below as well.
    const QString numbers[] = {QStringLiteral("A'1\"X"),   QStringLiteral("B%"),
                               QStringLiteral("B*"),       QStringLiteral("B_1"),
                               QStringLiteral("C--;DROP"), QStringLiteral("BX")};
    for (const QString& number : numbers) save(number, number);
    for (const QString& number : numbers) {
        EXPECT_TRUE(db.Locate(number)) << number.toStdString();
        EXPECT_EQ(db.CurrentNumber(), number);
    }
    // Prefix search matches percent and underscore as themselves and returns the greatest matching
    // number. Of B%, B*, BX and B_1, the prefix B gives B_1.
    EXPECT_EQ(db.LastNumberWithPrefix(QStringLiteral("B%")), QStringLiteral("B%"));
    EXPECT_EQ(db.LastNumberWithPrefix(QStringLiteral("B_")), QStringLiteral("B_1"));
    EXPECT_EQ(db.LastNumberWithPrefix(QStringLiteral("B")), QStringLiteral("B_1"));
    // No number starts with a percent sign, so the result is empty; an empty prefix gives the
    // greatest number of all.
    EXPECT_EQ(db.LastNumberWithPrefix(QStringLiteral("%")), QString());
    EXPECT_EQ(db.LastNumberWithPrefix(QString()), QStringLiteral("C--;DROP"));
    TERechnungsjournalItemObjectList open;
    db.LoadOpenInvoices(open, QStringLiteral("A'1\"X"), 0, 0, 0);
    ASSERT_EQ(open.Count(), 1);
    EXPECT_EQ(open[0].rnr, QStringLiteral("A'1\"X"));
    // A percent sign in the search text matches only itself.
    db.SetSearchText(QStringLiteral("%"));
    EXPECT_EQ(visibleNumbers(), QStringList{QStringLiteral("B%")});
    db.SetSearchText({});
    EXPECT_TRUE(db.Delete(QStringLiteral("C--;DROP")));
    EXPECT_EQ(db.RecordCount(), 5);
}

TEST_P(JournalDB, DeleteRemovesTheSplitRowsAndAnUnknownNumberGivesOne) {
    save(QStringLiteral("RE-1"));
    save(QStringLiteral("RE-2"));
    // RE-1 gets two split rows and RE-2 one.
    for (const char* number : {"RE-1", "RE-1", "RE-2"}) {
        TSplitbuchung split;
        split.rgnr = QString::fromLatin1(number);
        split.projektref = QStringLiteral("P%1").arg(db.SplitCursor().RecordCount());
        db.AddSplit(split);
    }
    // Delete ignores letter case and also removes the invoice's split rows; an unknown number
    // returns false.
    EXPECT_TRUE(db.Delete(QStringLiteral("re-1")));
    EXPECT_FALSE(db.Delete(QStringLiteral("RE-9")));
    // An empty selection shows the split rows of every invoice.
    db.SelectSplits({});
    EXPECT_EQ(db.SplitCursor().RecordCount(), 1);
    TSplitbuchung left;
    ASSERT_TRUE(db.ReadCurrentSplit(left));
    EXPECT_EQ(left.rgnr, QStringLiteral("RE-2"));
    EXPECT_EQ(visibleNumbers(), QStringList{QStringLiteral("RE-2")});
}

TEST_P(JournalDB, NumberTakenByARowOrByADocumentFolderWithContent) {
    save(QStringLiteral("RE-1"));
    // RE-2 exists only as an empty folder, and RE-3 as a folder holding a file.
    QDir().mkpath(folder.file(QStringLiteral("RE-2")));
    folder.write(QStringLiteral("RE-3/scan.pdf"), "%PDF");
    const struct {
        const char* number;
        bool taken;
    } cases[] = {
        {"re-1", true}, {"RE-2", false}, {"RE-3", true}, {"RE-4", false}, {"../RE-3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(db.NumberTaken(QString::fromLatin1(c.number)), c.taken) << c.number;
    db.SetSearchText(QStringLiteral("nichts"));
    EXPECT_TRUE(db.NumberTaken(QStringLiteral("RE-1"))) << "the word filter does not hide numbers";
}

TEST_P(JournalDB, SupplierDocumentNumberCountsOnlyForOtherInvoices) {
    auto first = SampleInvoice(QStringLiteral("RE-1"), QStringLiteral("L-7"));
    first->fremdbelegnr = QStringLiteral("AB-55");
    save(*first);
    save(QStringLiteral("RE-2"));
    QString message;
    // The invoice that holds the document number does not count against itself, and in that case
    // no message is set.
    EXPECT_FALSE(db.SupplierDocNoTaken(QStringLiteral("ab-55"), QStringLiteral("RE-1"), message));
    EXPECT_TRUE(message.isEmpty());
    // Any other invoice counts, matched in any letter case, and the message names the stored
    // document number, the internal number and the supplier.
    EXPECT_TRUE(db.SupplierDocNoTaken(QStringLiteral("ab-55"), QStringLiteral("RE-2"), message));
    EXPECT_EQ(message, QStringLiteral("Die Rechnung-Nr. \"AB-55\" existiert bereits.\r\n"
                                      "Interne Nr. \"RE-1\" - L-7"));
    EXPECT_EQ(db.CurrentNumber(), QStringLiteral("RE-2")) << "the cursor stays";
    // An unknown document number, with no own invoice given, is free.
    EXPECT_FALSE(db.SupplierDocNoTaken(QStringLiteral("AB-56"), {}, message));
}

TEST_P(JournalDB, WordSearchPassesOnlyRowsHoldingEveryWord) {
    auto both = SampleInvoice(QStringLiteral("RE-2024-1"), QStringLiteral("L-1"),
                              QStringLiteral("Müller Bau"));
    auto nameOnly =
        SampleInvoice(QStringLiteral("RE-1"), QStringLiteral("L-1"), QStringLiteral("MÜLLER"));
    auto yearOnly = SampleInvoice(QStringLiteral("RE-2024-2"), QStringLiteral("L-2"),
                                  QStringLiteral("Mueller"));
    auto inXml =
        SampleInvoice(QStringLiteral("RE-3"), QStringLiteral("L-3"), QStringLiteral("Schmidt"));
    inXml->info = QStringLiteral("Rückfrage bei müller, Lieferung 2024");
    auto mark =
        SampleInvoice(QStringLiteral("RE-4"), QStringLiteral("L-4"), QStringLiteral("Müller"));
    mark->kz = QStringList{QStringLiteral("Jahr 2024")};
    for (auto* item : {both.get(), nameOnly.get(), yearOnly.get(), inXml.get(), mark.get()})
        save(*item);

    // Words are upper-cased, and each must occur somewhere in the row. RE-2024-1 has them in its
    // number and supplier, RE-3 in the info inside its XML, RE-4 in its marks. RE-1 lacks 2024,
    // and Mueller does not match Müller.
    db.SetSearchText(QStringLiteral("müller 2024"));
    EXPECT_EQ(db.SearchText(), QStringLiteral("MÜLLER 2024"));
    EXPECT_EQ(visibleNumbers(), (QStringList{"RE-2024-1", "RE-3", "RE-4"}));
    EXPECT_EQ(db.RecordCount(), 3);
    EXPECT_FALSE(db.Locate(QStringLiteral("RE-1"))) << "hidden rows cannot be located";
    // A search of blanks only removes the filter.
    db.SetSearchText(QStringLiteral("  "));
    EXPECT_EQ(db.RecordCount(), 5);
    db.SetSearchText(QStringLiteral("straße"));
    EXPECT_EQ(db.SearchText(), QStringLiteral("STRAßE")) << "ß keeps its length";
}

TEST_P(JournalDB, SavingARowHiddenByTheSearchUpdatesIt) {
    save(QStringLiteral("RE-1"), QStringLiteral("L-1"), QStringLiteral("Alpha"));
    auto item = load(QStringLiteral("RE-1"));
    item->lieferer.Value = QStringLiteral("Beta");
    // The search hides the stored row, which still holds Alpha.
    db.SetSearchText(QStringLiteral("beta"));
    save(*item);
    db.SetSearchText({});
    // Save updated the hidden row instead of adding a second one, and the row's search text now
    // holds the new supplier.
    EXPECT_EQ(db.RecordCount(), 1);
    db.SetSearchText(QStringLiteral("beta"));
    EXPECT_EQ(db.RecordCount(), 1);
}

TEST_P(JournalDB, FailedSaveStoresNothingAndKeepsTheOldRow) {
    save(QStringLiteral("RE-1"), QStringLiteral("L-1"), QStringLiteral("Alt"));
    auto item = load(QStringLiteral("RE-1"));
    item->lieferer.Value = QStringLiteral("Neu");
    // a rule of the table refuses every change: SQLite's constraint code 19, SQLSTATE 23514
    const bool server = GetParam() == SqlEngine::PostgreSQL;
    // Each engine gets a trigger in its own dialect, and both refuse every update of the journal
    // table.
    if (server) {
        db.Database->exec(QStringLiteral(
            "CREATE FUNCTION KAPUTT() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN "
            "RAISE EXCEPTION 'x' USING ERRCODE = 'check_violation'; END $body$"));
        db.Database->exec(
            QStringLiteral("CREATE TRIGGER KAPUTT BEFORE UPDATE ON ERGJOURNAL "
                           "FOR EACH ROW EXECUTE FUNCTION KAPUTT()"));
    } else {
        db.Database->exec(
            QStringLiteral("CREATE TRIGGER KAPUTT BEFORE UPDATE ON ERGJOURNAL BEGIN "
                           "SELECT RAISE(ABORT, 'x'); END"));
    }
    // Save must throw, with the engine's error code right after the general text.
    try {
        db.Save(*item);
        ADD_FAILURE() << "the save did not fail";
    } catch (const EJournalStoreError& error) {
        EXPECT_TRUE(error.Text().startsWith(server ? QStringLiteral("Datenbankfehler. ( 23514 )")
                                                   : QStringLiteral("Datenbankfehler. ( 19 ")))
            << error.Text().toStdString();
    }
    EXPECT_TRUE(ui.messages.empty()) << "the caller reports, not the store";
    // Neither the row nor, as checked below, its search text changed: the failed save left no part
    // behind.
    EXPECT_EQ(load(QStringLiteral("RE-1"))->lieferer.Value, QStringLiteral("Alt"));
    db.SetSearchText(QStringLiteral("neu"));
    EXPECT_EQ(db.RecordCount(), 0) << "the search text was not changed either";
}

TEST_P(JournalDB, TextsLongerThanTheirColumnAreCutAndNeverFailTheSave) {
    auto item = SampleInvoice(QStringLiteral("RE-1"));
    item->geaendertvon = QStringLiteral("Sachbearbeiterin Annegret");           // 25 of 20
    item->rgstatus = QString(29, QLatin1Char('s')) + QStringLiteral("😀 Ende");  // 36 of 30
    item->info = QString(5000, QLatin1Char('i'));
    // The save must succeed although two texts are longer than their columns.
    save(*item);

    auto loaded = load(QStringLiteral("RE-1"));
    // Cut to the column's 20 characters.
    EXPECT_EQ(loaded->geaendertvon, QStringLiteral("Sachbearbeiterin Ann"));
    // The emoji takes two UTF-16 units, at positions 30 and 31, so a cut at 30 would split it; the
    // whole character goes, leaving 29.
    EXPECT_EQ(loaded->rgstatus, QString(29, QLatin1Char('s'))) << "never half a character";
    EXPECT_EQ(loaded->info.size(), 5000) << "the record's XML is not cut";
}

TEST_P(JournalDB, OpenInvoicesByModeDatesAndSupplier) {
    struct Row {
        const char* number;
        const char* supplier;
        double date, due;
        bool paid;
    };
    // D's payment covers its whole gross amount, so it never counts as open.
    const Row rows[] = {{"A", "L-1", 46000, 46030, false},
                        {"B", "L-1", 46010, 46020, false},
                        {"C", "L-2", 46020, 46050, false},
                        {"D", "L-1", 46005, 46006, true}};
    for (const Row& r : rows) {
        auto item = SampleInvoice(QString::fromLatin1(r.number), QString::fromLatin1(r.supplier));
        item->rdatum = r.date;
        item->rfaellig = r.due;
        if (r.paid) AddPayment(*item, item->rgbrutto);
        save(*item);
    }
    // Mode 1 limits the due date by to, mode 2 limits the invoice date, and mode 0 ignores to. In
    // these cases from limits the invoice date: A, dated 46000 but due 46030, drops out from 46010
    // on.
    const struct {
        const char* name;
        const char* supplier;
        double from, to;
        int mode;
        QStringList expected;
    } cases[] = {
        {"everything open", "", 0, 0, 0, {"A", "B", "C"}},
        {"mode 0 ignores the to date", "", 0, 46000, 0, {"A", "B", "C"}},
        {"mode 1: due until", "", 0, 46030.9, 1, {"A", "B"}},
        {"mode 2: dated until", "", 0, 46010, 2, {"A", "B"}},
        {"from date", "", 46010, 0, 1, {"B", "C"}},
        {"supplier", "L-1", 0, 0, 0, {"A", "B"}},
        {"supplier and mode 2", "L-1", 46005, 46030, 2, {"B"}},
    };
    for (const auto& c : cases) {
        TERechnungsjournalItemObjectList list;
        db.LoadOpenInvoices(list, QString::fromLatin1(c.supplier), c.from, c.to, c.mode);
        QStringList numbers;
        for (const auto& item : list) numbers << item->rnr;
        EXPECT_EQ(numbers, c.expected) << c.name;
    }
}

TEST_P(JournalDB, CursorFollowsTheActiveIndexAndAnnouncesMoves) {
    const struct {
        const char* number;
        const char* docNo;
        const char* supplier;
        double due;
        qint64 grossCents;
    } rows[] = {{"RE-1", "Z-9", "L-3", 46003, 300},
                {"RE-2", "A-1", "L-1", 46001, 100},
                {"RE-3", "M-5", "L-2", 46002, 200}};
    for (const auto& r : rows) {
        auto item = SampleInvoice(QString::fromLatin1(r.number), QString::fromLatin1(r.supplier),
                                  {}, Currency::fromCents(r.grossCents));
        item->fremdbelegnr = QString::fromLatin1(r.docNo);
        item->rfaellig = r.due;
        save(*item);
    }
    // The rows' document numbers, suppliers, due dates and gross amounts all sort as RE-2, RE-3,
    // RE-1, so four indexes give that order while 001 gives RE-1, RE-2, RE-3.
    const struct {
        const char* index;
        QStringList order;
    } orders[] = {{"001", {"RE-1", "RE-2", "RE-3"}},
                  {"002", {"RE-2", "RE-3", "RE-1"}},
                  {"003", {"RE-2", "RE-3", "RE-1"}},
                  {"004", {"RE-2", "RE-3", "RE-1"}},
                  {"005", {"RE-2", "RE-3", "RE-1"}}};
    for (const auto& o : orders) {
        db.SetActiveIndex(QString::fromLatin1(o.index));
        EXPECT_EQ(visibleNumbers(), o.order) << o.index;
    }
    db.SetActiveIndex(QStringLiteral("001"));
    QStringList events;
    // Each move the cursor announces is recorded as a leave and an arrive, named by the current
    // number at that moment.
    QObject::connect(&db.Cursor(), &TDatabaseCursor::beforeMove,
                     [&] { events << QStringLiteral("leave ") + db.CurrentNumber(); });
    QObject::connect(&db.Cursor(), &TDatabaseCursor::afterMove,
                     [&] { events << QStringLiteral("arrive ") + db.CurrentNumber(); });
    // The events raised by moving to the first row are discarded.
    db.Cursor().First();
    events.clear();
    // The nearest to re-2 is RE-2. ZZZ sorts after every number and lands on the last row, RE-3.
    db.GoToNearest(QStringLiteral("re-2"));
    db.GoToNearest(QStringLiteral("ZZZ"));
    db.GoToSupplierDocNo(QStringLiteral("m"));
    // "M" finds "M-5" of the current row RE-3: no move, no announcement.
    EXPECT_EQ(events, (QStringList{"leave RE-1", "arrive RE-2", "leave RE-2", "arrive RE-3"}));
    EXPECT_EQ(db.CurrentNumber(), QStringLiteral("RE-3"));
    EXPECT_EQ(db.ActiveIndex(), QStringLiteral("001"));
    // Next past the last row returns false and sets Eof; record numbers count from 1.
    EXPECT_TRUE(db.Cursor().Next() == false && db.Cursor().Eof());
    EXPECT_EQ(db.Cursor().RecNo(), 3);
    EXPECT_TRUE(db.Cursor().MoveToRecNo(1));
    EXPECT_EQ(db.CurrentNumber(), QStringLiteral("RE-1"));
}

TEST_P(JournalDB, SplitRowsOfTheSelectedInvoice) {
    const struct {
        const char* number;
        const char* project;
        double quantity;
        qint64 priceRaw;
    } rows[] = {{"RE-1", "P2", 3, 3333}, {"RE-1", "P1", 1.5, 10005}, {"RE-2", "P1", 1, 50000}};
    for (const auto& r : rows) {
        TSplitbuchung split;
        split.rgnr = QString::fromLatin1(r.number);
        split.projektref = QString::fromLatin1(r.project);
        split.beschreibung = QStringLiteral("Beton's \"C25\"");
        split.menge = r.quantity;
        split.ep = Currency::fromRaw(r.priceRaw);
        db.AddSplit(split);
    }
    // The blanks around the number are trimmed.
    db.SelectSplits(QStringLiteral(" RE-1 "));
    EXPECT_EQ(db.SplitCursor().RecordCount(), 2);
    // 3 x 0,3333 = 0,9999 -> 1,00 and 1,5 x 1,0005 = 1,50075 -> 1,50
    EXPECT_EQ(db.SumSplits(), Currency::fromCents(250));
    TSplitbuchung first;
    ASSERT_TRUE(db.ReadCurrentSplit(first));
    EXPECT_EQ(first.projektref, QStringLiteral("P1")) << "index order RGNR;PROJEKTREF";
    EXPECT_EQ(first.beschreibung, QStringLiteral("Beton's \"C25\""));
    // 2 × 1,0005 = 2,001 rounds to 2,00, which with RE-1's other 1,00 makes 3,00.
    first.menge = 2;
    db.UpdateCurrentSplit(first);
    EXPECT_EQ(db.SumSplits(), Currency::fromCents(300));
    // After the delete, the cursor stands on the following split row, P2.
    db.DeleteCurrentSplit();
    TSplitbuchung next;
    ASSERT_TRUE(db.ReadCurrentSplit(next));
    EXPECT_EQ(next.projektref, QStringLiteral("P2"));
    // An empty number selects every split row, so RE-1's P2 and RE-2's P1 remain.
    db.SelectSplits(QString());
    EXPECT_EQ(db.SplitCursor().RecordCount(), 2);
}

TEST(JournalDBUpgrade, OldSplitTableIsUpgradedOnceAndKeepsItsRows) {
    TestFolder folder;
    {
        // Builds an old database by hand: the split table lacks three of the current columns and
        // holds one row.
        SqliteDatabase old(folder.file(QStringLiteral("TABLES.SQLITE")),
                           SqliteDatabase::OpenMode::ReadWriteCreate);
        old.exec(QStringLiteral(
            "CREATE TABLE ERGJOURNALAUFTR (RGNR VARCHAR(50) NOT NULL, PROJEKTREF VARCHAR(20) NOT "
            "NULL, "
            "KATALOGARTIKELNR VARCHAR(20), KATALOG VARCHAR(20), AUFTRAGSREF VARCHAR(20), "
            "AUFTRAGSPOSNRREF VARCHAR(30), MENGE FLOAT, EP FLOAT);"
            "CREATE INDEX ERGJOURNALAUFTR_001A ON ERGJOURNALAUFTR (RGNR, PROJEKTREF);"
            "INSERT INTO ERGJOURNALAUFTR VALUES ('RE-1', 'P1', 'K1', 'KAT', 'A1', '10', 2, 3.5)"));
    }
    // Reads the split table's column names in their stored order.
    const auto layout = [](TERechnungsjournalDB& db) {
        TDatabaseTable probe;
        probe.TableName = QStringLiteral("ERGJOURNALAUFTR");
        probe.SetDatabase(db.Database.get());
        probe.ReadFieldDefs();
        return probe.FieldDefs.Names();
    };
    // BESCHREIBUNG and ARTIKELGRUPPE stand after KATALOG and ME after MENGE, so the upgrade has to
    // produce this order rather than add the new columns at the end.
    const QStringList designed{"RGNR",
                               "PROJEKTREF",
                               "KATALOGARTIKELNR",
                               "KATALOG",
                               "BESCHREIBUNG",
                               "ARTIKELGRUPPE",
                               "AUFTRAGSREF",
                               "AUFTRAGSPOSNRREF",
                               "MENGE",
                               "ME",
                               "EP"};
    QString schema;
    {
        TERechnungsjournalDB db;
        ASSERT_TRUE(db.Open(folder.path()));
        EXPECT_EQ(layout(db), designed);
        db.SelectSplits(QStringLiteral("RE-1"));
        TSplitbuchung split;
        ASSERT_TRUE(db.ReadCurrentSplit(split));
        EXPECT_EQ(split.auftragsposnrref, QStringLiteral("10"));
        // The float 3.5 comes back as 350 cents.
        EXPECT_EQ(split.ep, Currency::fromCents(350));
        auto sql =
            db.Database->prepare(QStringLiteral("SELECT group_concat(sql) FROM sqlite_schema"));
        sql.step();
        schema = sql.columnText(0);
    }
    TERechnungsjournalDB again;
    ASSERT_TRUE(again.Open(folder.path()));
    auto sql =
        again.Database->prepare(QStringLiteral("SELECT group_concat(sql) FROM sqlite_schema"));
    sql.step();
    // A second open finds nothing to upgrade: the whole schema text is the same.
    EXPECT_EQ(sql.columnText(0), schema);
    TestFolder fresh;
    TERechnungsjournalDB created;
    ASSERT_TRUE(created.Open(fresh.path()));
    // A new journal gets the same column order.
    EXPECT_EQ(layout(created), designed);
}

TEST_P(JournalDB, CursorReadsRowsInOrderByPositionAndOnwardFromAKey) {
    // Under index 002 the rows follow these document numbers: RE-4, RE-2, RE-5, RE-1, RE-3.
    const char* const docNos[] = {"D", "B", "E", "A", "C"};
    for (int i = 0; i < 5; ++i) {
        auto item = SampleInvoice(QStringLiteral("RE-%1").arg(i + 1), {},
                                  i == 2 ? QStringLiteral("Müller") : QString());
        item->fremdbelegnr = QString::fromLatin1(docNos[i]);
        save(*item);
    }
    db.SetActiveIndex(QStringLiteral("002"));
    // The cursor is placed on RE-1 so the test can show that reading leaves it there.
    db.Locate(QStringLiteral("RE-1"));
    const auto numbers = [](const std::vector<TDatabaseCursor::Row>& rows) {
        QStringList result;
        for (const auto& row : rows) result << row.values.at(0).toString();
        return result;
    };
    const QStringList columns{QStringLiteral("RGNR")};
    // Offset 0 and count 2 read the first two rows. Each row carries its values and its index key,
    // B for RE-2.
    const auto firstTwo = db.Cursor().ReadRows(columns, {}, false, 0, 2);
    EXPECT_EQ(numbers(firstTwo), (QStringList{"RE-4", "RE-2"}));
    EXPECT_EQ(firstTwo.back().key.at(0).toString(), QStringLiteral("B"));
    EXPECT_EQ(numbers(db.Cursor().ReadRows(columns, {}, false, 3, 10)),
              (QStringList{"RE-1", "RE-3"}));
    // Reading after key B starts with the next row, RE-5. With the flag set, the read goes the
    // other way and finds only RE-4 before B.
    EXPECT_EQ(numbers(db.Cursor().ReadRows(columns, firstTwo.back().key, false, 0, 2)),
              (QStringList{"RE-5", "RE-1"}));
    EXPECT_EQ(numbers(db.Cursor().ReadRows(columns, firstTwo.back().key, true, 0, 5)),
              (QStringList{"RE-4"}));
    // Reading leaves the position alone; the word filter applies.
    EXPECT_EQ(db.CurrentNumber(), QStringLiteral("RE-1"));
    db.SetSearchText(QStringLiteral("müller"));
    // The search leaves RE-3, the only row with Müller as its supplier.
    EXPECT_EQ(numbers(db.Cursor().ReadRows(columns, {}, false, 0, 10)), (QStringList{"RE-3"}));
}

TEST_P(JournalDBFile, AnUnusableLockFileGivesNoLockAndIsReportedInGerman) {
    // The lock file sits in the journal folder beside the database.
    const QString lockFile = db.Folder() + QStringLiteral("LOCKDB.SRW");
    const QString victim = folder.write(QStringLiteral("OPFER.TXT"), "Inhalt des Opfers");
    const struct {
        const char* name;
        // Each case puts something other than a plain file at the lock path.
        bool (*plant)(const QString& lockFile, const QString& victim);
        QString reason;
    } cases[] = {
        {"a folder in its place",
         [](const QString& lock, const QString&) { return QDir().mkdir(lock); },
         QString::fromLocal8Bit(std::strerror(EISDIR))},
        {"a link planted to another file",
         [](const QString& lock, const QString& target) { return QFile::link(target, lock); },
         QStringLiteral("keine gewoehnliche Datei")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant(lockFile, victim));
        ui.messages.clear();
        // Lock refuses and reports exactly one error that names the lock file and the reason.
        EXPECT_EQ(db.Lock(QStringLiteral("ANNA")), nullptr);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
        EXPECT_TRUE(ui.messages[0].text.startsWith(
            QStringLiteral("Die Sperrdatei \"") + lockFile +
            QStringLiteral("\" kann nicht benutzt werden: ") + c.reason + QLatin1Char('\n')))
            << ui.messages[0].text.toStdString();
        // The linked file's content must be unchanged, so the lock never wrote through the link.
        EXPECT_EQ(ReadAll(victim), "Inhalt des Opfers");
        // Both removals run for each case so the next case starts with nothing at the lock path;
        // each one fails for the kind of entry that is not there.
        QDir().rmdir(lockFile);
        QFile::remove(lockFile);
    }
}
