/*
 * Tests the journal's full-text search over an FTS5 index: which rows each search text finds, that
 * the index follows saves and deletes, and how a journal without the index is upgraded when it is
 * opened. Results are read by walking the cursor. The index's state is checked with FTS5's
 * integrity-check and with a count of rows matching "RE-". The upgrade tests remove the index, its
 * triggers or the count tables through raw SQL and then open the journal, sometimes while another
 * SQLite connection locks the file or blocks the change. Each time the journal is expected to
 * open, search and show the user no message.
 */
#include <gtest/gtest.h>

#include "core/SqliteDatabase.h"
#include "helpers/JournalSamples.h"
#include "journal/JournalDB.h"
#include "journal/JournalDBCounts.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::RecordingUserInterface;
using kwm::test::SampleInvoice;
using kwm::test::TestFolder;

namespace {

QStringList visibleNumbers(TERechnungsjournalDB& db) {
    QStringList numbers;
    for (bool row = db.Cursor().First(); row; row = db.Cursor().Next())
        numbers << db.CurrentNumber();
    return numbers;
}

// info is empty by default, so the number and the supplier text give the searchable words.
void save(TERechnungsjournalDB& db, const QString& number, const QString& supplierText,
          const QString& info = {}) {
    auto item = SampleInvoice(number, QStringLiteral("L-1"), supplierText);
    item->info = info;
    ASSERT_NO_THROW(test::ReplaceStored(db, *item)) << number.toStdString();
}

// FTS5 compares the index with the search texts and fails on any difference.
void expectIndexInStep(SqlDatabase& db) {
    // exec throws on a mismatch, which EXPECT_NO_THROW records as a failure without stopping the
    // test.
    EXPECT_NO_THROW(
        db.exec(QStringLiteral("INSERT INTO ERGJOURNALSUCHINDEX (ERGJOURNALSUCHINDEX, rank) VALUES "
                               "('integrity-check', 1)")));
}

int indexRows(SqlDatabase& db) {
    auto query = db.prepare(QStringLiteral(
        "SELECT count(*) FROM ERGJOURNALSUCHINDEX WHERE ERGJOURNALSUCHINDEX MATCH '\"RE-\"'"));
    // Counts rows matching the quoted phrase RE-, which every sample number holds, so the result
    // is the number of indexed invoices. It is -1 if the query yields no row.
    return query.step() ? static_cast<int>(query.columnInt64(0)) : -1;
}

class JournalSearchIndex : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.Open(folder.path())); }

    TestFolder folder;
    RecordingUserInterface ui;
    TERechnungsjournalDB db;
};

}  // namespace

// The index only narrows the rows to test; what is found is decided by the
// words themselves, short ones and markup characters included.
TEST_F(JournalSearchIndex, FindsExactlyTheRowsHoldingEveryWord) {
    // Supplier texts and infos carry umlauts, ß, quotes, an ampersand and an emoji. The cases
    // below show that matching ignores case for these letters and also finds parts of words.
    save(db, QStringLiteral("RE-1"), QStringLiteral("Müller & Söhne"), QStringLiteral("Zement"));
    save(db, QStringLiteral("RE-2"), QStringLiteral("Bäcker \"Nord\""), QStringLiteral("Straße 5"));
    save(db, QStringLiteral("RE-3"), QStringLiteral("Schmidt"),
         QStringLiteral("Emoji 😀AB geprüft"));
    save(db, QStringLiteral("RE-4"), QStringLiteral("Müllerei"), QStringLiteral("Zementsack"));
    // Each word must occur somewhere in a row, also inside a longer word. "mülle" finds Müller and
    // Müllerei, and "ü" finds RE-1, RE-3 (geprüft) and RE-4. "re" finds every row through its
    // number. "müller schmidt" finds nothing because no row holds both words, and "llermüller"
    // finds nothing because no text holds it whole.
    const struct {
        const char* words;
        QStringList found;
    } cases[] = {
        {"müller", {"RE-1", "RE-4"}},
        {"müller zement", {"RE-1", "RE-4"}},
        {"zementsack", {"RE-4"}},
        {"& söhne", {"RE-1"}},
        {"\"nord\"", {"RE-2"}},
        {"straße", {"RE-2"}},
        {"😀ab", {"RE-3"}},
        {"re-3 geprüft", {"RE-3"}},
        {"ü", {"RE-1", "RE-3", "RE-4"}},
        {"re", {"RE-1", "RE-2", "RE-3", "RE-4"}},
        {"müller schmidt", {}},
        {"mülle", {"RE-1", "RE-4"}},
        {"llermüller", {}},
    };
    // RecordCount must match the walk, so the count follows the search as well.
    for (const auto& c : cases) {
        db.SetSearchText(QString::fromUtf8(c.words));
        EXPECT_EQ(visibleNumbers(db), c.found) << c.words;
        EXPECT_EQ(db.RecordCount(), c.found.size()) << c.words;
    }
    db.SetSearchText(QStringLiteral("müller zement"));
    // Locate moves only among found rows, and the failed Locate of RE-2 leaves the cursor on RE-4.
    EXPECT_TRUE(db.Locate(QStringLiteral("RE-4")));
    EXPECT_FALSE(db.Locate(QStringLiteral("RE-2"))) << "a hidden row cannot be located";
    EXPECT_EQ(db.CurrentNumber(), QStringLiteral("RE-4"));
}

TEST_F(JournalSearchIndex, FollowsEverySaveAndDelete) {
    save(db, QStringLiteral("RE-1"), QStringLiteral("Alpha"));
    save(db, QStringLiteral("RE-2"), QStringLiteral("Alpha"));
    // Saving RE-1 again swaps Alpha for Gamma, so the index must drop the old words, not only add
    // the new ones.
    save(db, QStringLiteral("RE-1"), QStringLiteral("Gamma"));
    ASSERT_TRUE(db.Delete(QStringLiteral("RE-2")));
    save(db, QStringLiteral("RE-3"), QStringLiteral("Gamma"));

    // Alpha is left on no row, since RE-1 was changed and RE-2 deleted. The index holds exactly
    // RE-1 and RE-3.
    db.SetSearchText(QStringLiteral("alpha"));
    EXPECT_EQ(visibleNumbers(db), QStringList{});
    db.SetSearchText(QStringLiteral("gamma"));
    EXPECT_EQ(visibleNumbers(db), (QStringList{"RE-1", "RE-3"}));
    expectIndexInStep(*db.Database);
    EXPECT_EQ(indexRows(*db.Database), 2);
}

// A journal as written before the index existed.
void writeJournalWithoutIndex(const QString& folder) {
    // Writes a current journal with two invoices, then drops the three triggers and the index
    // table so the file looks like one made before the index. db closes when the function returns.
    TERechnungsjournalDB db;
    ASSERT_TRUE(db.Open(folder));
    save(db, QStringLiteral("RE-1"), QStringLiteral("Köhler Fracht"));
    save(db, QStringLiteral("RE-2"), QStringLiteral("Weber"));
    db.Database->exec(
        QStringLiteral("DROP TRIGGER ERGJOURNALSUCHE_AI; DROP TRIGGER ERGJOURNALSUCHE_AD; "
                       "DROP TRIGGER ERGJOURNALSUCHE_AU; DROP TABLE ERGJOURNALSUCHINDEX"));
}

// A journal written before the index existed gets it, filled, when it is opened.
TEST(JournalSearchIndexUpgrade, JournalWithoutIndexIsIndexedOnOpening) {
    TestFolder folder;
    RecordingUserInterface ui;
    writeJournalWithoutIndex(folder.path());
    TERechnungsjournalDB db;
    ASSERT_TRUE(db.Open(folder.path()));
    // Opening has built the index from both stored rows, and no message reached the user.
    expectIndexInStep(*db.Database);
    EXPECT_EQ(indexRows(*db.Database), 2);
    db.SetSearchText(QStringLiteral("köhler"));
    EXPECT_EQ(visibleNumbers(db), QStringList{"RE-1"});
    EXPECT_TRUE(ui.messages.empty());
}

// While another connection holds the write lock, the journal opens without the
// index and searches by scanning; the next opening builds it.
TEST(JournalSearchIndexUpgrade, WriteLockHeldElsewhereLeavesTheIndexForLater) {
    TestFolder folder;
    RecordingUserInterface ui;
    writeJournalWithoutIndex(folder.path());
    // BEGIN IMMEDIATE takes SQLite's write lock on the file and holds it until the ROLLBACK below.
    SqliteDatabase other(folder.file(QStringLiteral("TABLES.SQLITE")),
                         SqliteDatabase::OpenMode::ReadWriteCreate);
    other.exec(QStringLiteral("BEGIN IMMEDIATE"));
    {
        TERechnungsjournalDB db;
        // Open must still succeed, and "fracht" still finds RE-1 without the index. This journal
        // is closed before the lock is released.
        ASSERT_TRUE(db.Open(folder.path()));
        db.SetSearchText(QStringLiteral("fracht"));
        EXPECT_EQ(visibleNumbers(db), QStringList{"RE-1"});
    }
    other.exec(QStringLiteral("ROLLBACK"));
    // With the lock released, this second opening creates and fills the index.
    TERechnungsjournalDB db;
    ASSERT_TRUE(db.Open(folder.path()));
    expectIndexInStep(*db.Database);
    EXPECT_EQ(indexRows(*db.Database), 2);
    EXPECT_TRUE(ui.messages.empty());
}

// An index that cannot be made (here a trigger name already taken) leaves the
// journal usable: it opens, searches by scanning and keeps the search texts.
TEST(JournalSearchIndexUpgrade, IndexThatCannotBeMadeLeavesTheJournalSearchingByScan) {
    TestFolder folder;
    RecordingUserInterface ui;
    writeJournalWithoutIndex(folder.path());
    {
        SqliteDatabase other(folder.file(QStringLiteral("TABLES.SQLITE")),
                             SqliteDatabase::OpenMode::ReadWriteCreate);
        // A trigger named ERGJOURNALSUCHE_AI on another table blocks the journal's own trigger of
        // that name.
        other.exec(
            QStringLiteral("CREATE TABLE ELSEWHERE (X); CREATE TRIGGER ERGJOURNALSUCHE_AI "
                           "AFTER INSERT ON ELSEWHERE BEGIN SELECT 1; END"));
    }
    TERechnungsjournalDB db;
    ASSERT_TRUE(db.Open(folder.path()));
    // RE-3, saved after the failed upgrade, must still be found, so its search text is written
    // without the index.
    save(db, QStringLiteral("RE-3"), QStringLiteral("Köhler Spedition"));
    db.SetSearchText(QStringLiteral("köhler"));
    EXPECT_EQ(visibleNumbers(db), (QStringList{"RE-1", "RE-3"}));
    // sqlite_master must list no ERGJOURNALSUCHINDEX after the failed attempt.
    auto index = db.Database->prepare(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ERGJOURNALSUCHINDEX'"));
    ASSERT_TRUE(index.step());
    EXPECT_EQ(index.columnInt64(0), 0) << "nothing of the failed index is left behind";
    EXPECT_TRUE(ui.messages.empty());
}

// A journal opened for the first time since the counts are kept gets them;
// they follow every save and delete, also of a program writing an invoice
// without its search text, which the next opening then writes.
TEST(JournalCounts, KeptCountsFollowEveryWriterAndRevealAMissingSearchText) {
    using KeptCounts = std::pair<std::int64_t, std::int64_t>;
    TestFolder folder;
    RecordingUserInterface ui;
    // Reads the kept invoice and search-text counts, with (-1, -1) when none can be read.
    const auto kept = [](TERechnungsjournalDB& db) {
        const auto counts = journalcounts::Read(*db.Database);
        return counts ? KeptCounts(counts->invoices, counts->searchTexts) : KeptCounts(-1, -1);
    };
    writeJournalWithoutIndex(folder.path());
    {
        // Drops the count table and its four triggers so the journal looks older still.
        SqliteDatabase old(folder.file(QStringLiteral("TABLES.SQLITE")),
                           SqliteDatabase::OpenMode::ReadWriteCreate);
        old.exec(
            QStringLiteral("DROP TABLE ERGJOURNALANZAHL; DROP TRIGGER ERGJOURNAL_ANZAHL_AI; "
                           "DROP TRIGGER ERGJOURNAL_ANZAHL_AD; DROP TRIGGER "
                           "ERGJOURNALSUCHE_ANZAHL_AI; DROP TRIGGER ERGJOURNALSUCHE_ANZAHL_AD"));
    }
    {
        TERechnungsjournalDB db;
        ASSERT_TRUE(db.Open(folder.path()));
        // Opening creates the counts from the two stored invoices and their two search texts.
        EXPECT_EQ(kept(db), KeptCounts(2, 2));
        save(db, QStringLiteral("RE-3"), QStringLiteral("Köhler Möbel"));
        ASSERT_TRUE(db.Delete(QStringLiteral("RE-2")));
        // Adding RE-3 and deleting RE-2 cancel out, leaving both counts at 2.
        EXPECT_EQ(kept(db), KeptCounts(2, 2));
        // The raw INSERT writes an invoice row without a search text, as another program might.
        // The invoice count rises to 3 while the search-text count stays at 2.
        db.Database->exec(QStringLiteral(
            "INSERT INTO ERGJOURNAL (RGNR, FREMDBELEGNR, BELEGART, GEGENKONTO, KONTO, CREATED, "
            "CHANGED, ADRLIEFERERTXT) VALUES ('RE-4', '', 'R', '', '', 0, 0, 'Köhler Bau')"));
        EXPECT_EQ(kept(db), KeptCounts(3, 2));
    }
    TERechnungsjournalDB db;
    ASSERT_TRUE(db.Open(folder.path()));
    // The next opening writes RE-4's missing search text, so both counts reach 3 and "köhler"
    // finds RE-4.
    EXPECT_EQ(kept(db), KeptCounts(3, 3));
    db.SetSearchText(QStringLiteral("köhler"));
    EXPECT_EQ(visibleNumbers(db), (QStringList{"RE-1", "RE-3", "RE-4"}));
    EXPECT_TRUE(ui.messages.empty());
}
