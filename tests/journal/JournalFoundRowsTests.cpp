/*
 * Checks, for each SQL engine the suite is instantiated for, that the rows matching a search text
 * get positions that agree with the cursor's walk in every index order. The fixture saves twelve
 * invoices with alternating supplier texts. The tests then compare the walked numbers with
 * PositionOfCurrent after Locate and, while a search text is set, with pages from ReadFoundRows.
 * Further tests check that saves, deletes and another connection's writes move rows in and out
 * after Refresh. They also check that found rows are numbered only once a position past the first
 * is asked for.
 */
#include <gtest/gtest.h>

#include "helpers/JournalEngines.h"
#include "helpers/JournalSamples.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::RecordingUserInterface;
using kwm::test::SampleInvoice;
using kwm::test::TestFolder;

namespace {

// Adds the invoice or replaces the one stored under this number. The number goes into the failure
// message, so a failing save names its invoice. ASSERT_NO_THROW returns only from this helper, and
// the calling test goes on.
void save(TERechnungsjournalDB& db, const QString& number, const QString& supplierText,
          const QString& docNo) {
    auto item = SampleInvoice(number, QStringLiteral("L-1"), supplierText);
    item->fremdbelegnr = docNo;
    ASSERT_NO_THROW(test::ReplaceStored(db, *item)) << number.toStdString();
}

// The visible numbers as the cursor walks them, one row after the other.
QStringList walkedNumbers(TERechnungsjournalDB& db) {
    QStringList numbers;
    for (bool row = db.Cursor().First(); row; row = db.Cursor().Next())
        numbers << db.CurrentNumber();
    return numbers;
}

// Takes the first column of each row, which is RGNR when called from expectPositionsAsWalked.
QStringList numbersOf(const std::vector<TDatabaseCursor::Row>& rows) {
    QStringList numbers;
    for (const auto& row : rows) numbers << row.values.at(0).toString();
    return numbers;
}

// Positions and reads by position give the rows the cursor walks, in its order.
void expectPositionsAsWalked(TERechnungsjournalDB& db) {
    const QStringList walked = walkedNumbers(db);
    const QStringList columns{QStringLiteral("RGNR")};
    // ReadFoundRows is compared only while a search narrows the rows. The second read asks for
    // three rows from offset 2, and walked.mid clips at the list's end. So with fewer than five
    // found rows, such as none for "niemand", the expected page is shorter or empty.
    if (!db.SearchText().isEmpty()) {
        EXPECT_EQ(numbersOf(db.ReadFoundRows(columns, 0, 1000)), walked);
        EXPECT_EQ(numbersOf(db.ReadFoundRows(columns, 2, 3)), walked.mid(2, 3));
    }
    for (int i = 0; i < walked.size(); ++i) {
        // Each walked number must be locatable and sit at its walk index, e.g. the third walked
        // row at position 2.
        ASSERT_TRUE(db.Locate(walked.at(i)));
        EXPECT_EQ(db.PositionOfCurrent(), i) << walked.at(i).toStdString();
    }
}

class JournalFoundRows : public ::testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override {
        if (!server.Prepare(GetParam())) return;
        server.Assign(db);
        // The numbers are zero-padded from RE-01 to RE-12, so they sort as text. The document
        // numbers fall from D-99 for RE-01 to D-88 for RE-12.
        ASSERT_TRUE(db.Open(folder.path()));
        // Müller on every other invoice; the document numbers run the other way.
        for (int i = 1; i <= 12; ++i)
            save(db, QStringLiteral("RE-%1").arg(i, 2, 10, QLatin1Char('0')),
                 i % 2 ? QStringLiteral("Weber KG") : QStringLiteral("Müller GmbH"),
                 QStringLiteral("D-%1").arg(100 - i));
    }

    // Members are destroyed in reverse order, so db is closed before server and folder go.
    TestFolder folder;
    RecordingUserInterface ui;
    test::JournalServer server;
    TERechnungsjournalDB db;
};

}  // namespace

// Runs every TEST_P once per engine from JournalEngines, naming each run with EngineName.
INSTANTIATE_TEST_SUITE_P(Engines, JournalFoundRows, test::JournalEngines(), test::EngineName);

TEST_P(JournalFoundRows, FoundRowsAreNumberedInTheOrderOfEachIndex) {
    // The searches are an empty text, a word, a phrase across a space and a word found nowhere.
    // Index 001 comes back last to check that switching back gives its order again.
    for (const char* search : {"", "müller", "ller gmbh", "niemand"}) {
        db.SetSearchText(QString::fromUtf8(search));
        for (const char* index : {"001", "002", "003", "001"}) {
            SCOPED_TRACE(std::string(search) + " " + index);
            db.SetActiveIndex(QString::fromLatin1(index));
            expectPositionsAsWalked(db);
        }
    }
    // Under index 002 the walk starts at RE-12, which has the smallest document number, D-88. The
    // even numbers 02 to 12 make the six Müller rows.
    db.SetSearchText(QStringLiteral("müller"));
    db.SetActiveIndex(QStringLiteral("002"));
    EXPECT_EQ(walkedNumbers(db).first(), QStringLiteral("RE-12"));
    EXPECT_EQ(db.RecordCount(), 6);
}

// Invoices saved or deleted here, and by another program once the journal is
// refreshed, join and leave the found rows at their places.
TEST_P(JournalFoundRows, FoundRowsFollowSavesDeletesAndOtherPrograms) {
    db.SetSearchText(QStringLiteral("müller"));
    expectPositionsAsWalked(db);
    // RE-05A joins between RE-02 and RE-06. RE-04, saved again as Schulz AG, leaves the found
    // rows, and RE-08 is deleted.
    save(db, QStringLiteral("RE-05A"), QStringLiteral("Müller GmbH"), QStringLiteral("D-1"));
    save(db, QStringLiteral("RE-04"), QStringLiteral("Schulz AG"), QStringLiteral("D-96"));
    ASSERT_TRUE(db.Delete(QStringLiteral("RE-08")));
    EXPECT_EQ(walkedNumbers(db), (QStringList{"RE-02", "RE-05A", "RE-06", "RE-10", "RE-12"}));
    expectPositionsAsWalked(db);

    {
        // A second journal on the same server and folder writes behind db's back. The block closes
        // it before Refresh.
        TERechnungsjournalDB other;
        server.Assign(other);
        ASSERT_TRUE(other.Open(folder.path()));
        save(other, QStringLiteral("RE-00"), QStringLiteral("Müller GmbH"), QStringLiteral("D-0"));
        ASSERT_TRUE(other.Delete(QStringLiteral("RE-10")));
    }
    // Only after Refresh does db see RE-00 join in front and RE-10 leave, which keeps the count at
    // five.
    db.Refresh();
    EXPECT_EQ(db.RecordCount(), 5);
    EXPECT_EQ(walkedNumbers(db), (QStringList{"RE-00", "RE-02", "RE-05A", "RE-06", "RE-12"}));
    expectPositionsAsWalked(db);
}

// Found rows in every few invoices are numbered only once a position among
// them is asked for: the first of them is reached without it.
TEST_P(JournalFoundRows, ManyFoundRowsAreNumberedOnlyForAPosition) {
    // Nothing is numbered before a search is set.
    EXPECT_FALSE(db.FoundRowsNumbered());
    db.SetSearchText(QStringLiteral("müller"));
    const struct {
        const char* index;
        const char* first;
        const char* third;
    } orders[] = {{"001", "RE-02", "RE-06"}, {"002", "RE-12", "RE-08"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.index);
        db.SetActiveIndex(QString::fromLatin1(order.index));
        // Position 0 is the first found row in the index order and is reached without numbering.
        // Position 2 needs it, e.g. RE-08 as the third row under 002, after RE-12 and RE-10.
        ASSERT_TRUE(db.MoveToPosition(0));
        EXPECT_EQ(db.CurrentNumber(), QString::fromLatin1(order.first));
        EXPECT_FALSE(db.FoundRowsNumbered());
        ASSERT_TRUE(db.MoveToPosition(2));
        EXPECT_EQ(db.CurrentNumber(), QString::fromLatin1(order.third));
        EXPECT_TRUE(db.FoundRowsNumbered());
        EXPECT_EQ(db.PositionOfCurrent(), 2);
    }
    // Clearing the search text drops the numbering.
    db.SetSearchText({});
    EXPECT_FALSE(db.FoundRowsNumbered());
}
