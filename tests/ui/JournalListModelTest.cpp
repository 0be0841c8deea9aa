/*
 * Tests the paged journal list model against a journal written to a temporary folder: column
 * headers and alignment, cell texts, how pages are read by position or by key, the word filter,
 * rows that grow through fetchMore, and the delayed counting of row positions. Each test writes
 * invoices with WriteJournal, then open() opens the journal, wraps it in a JournalListModel and
 * attaches a QAbstractItemModelTester to it. The tester only warns, so SetUp installs a handler
 * that collects its "qt.modeltest" messages, and TearDown turns any collected message into a test
 * failure.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include "JournalListTestData.h"
#include "core/Formats.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The model tester's findings, as test failures.
QStringList testerFindings;
// Keeps only messages of the model tester's category; every other message stops here and is not
// passed on to the handler that was installed before.
void recordTesterFindings(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (qstrcmp(context.category, "qt.modeltest") == 0) testerFindings << message;
}

class JournalListModelTest : public ::testing::Test {
protected:
    // Findings of an earlier test are cleared, and the old handler is kept so TearDown can put it
    // back.
    void SetUp() override {
        testerFindings.clear();
        previousHandler = qInstallMessageHandler(recordTesterFindings);
    }
    void TearDown() override {
        // The tester is released while recordTesterFindings is still installed, so anything it
        // reports up to this point still counts, and only then is the old handler restored.
        tester.reset();
        qInstallMessageHandler(previousHandler);
        EXPECT_TRUE(testerFindings.isEmpty())
            << testerFindings.join(QLatin1Char('\n')).toStdString();
    }

    // The journal is written before it is opened, so the model's first read already sees every
    // row, and the tester is attached last so it checks the model from its first state. A failing
    // ASSERT here returns only from open(), which leaves model null for the rest of the test.
    void open(const std::vector<ListedInvoice>& invoices) {
        WriteJournal(folder.path(), invoices);
        ASSERT_TRUE(journal.Open(folder.path()));
        model = std::make_unique<JournalListModel>(journal);
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    // Display text of one cell, read through the default role of data().
    QString text(int row, int column) const {
        return model->data(model->index(row, column)).toString();
    }

    TestFolder folder;
    RecordingUserInterface ui;
    TERechnungsjournalDB journal;
    std::unique_ptr<JournalListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Stays null until SetUp replaces the handler and is handed back to Qt in TearDown.
    QtMessageHandler previousHandler = nullptr;
};

}  // namespace

// One invoice is enough because row 0 has to exist for the alignment check; bold marks the
// sortable headers, and only the two amount columns are right-aligned.
TEST_F(JournalListModelTest, EightColumnsWithBoldTitlesForTheSortableOnes) {
    open(NumberedInvoices(1));
    const struct {
        const char* title;
        bool bold;
        bool right;
    } columns[] = {{"Interne Nr.", true, false},   {"Rechnung-Nr.", true, false},
                   {"Datum", false, false},        {"faellig am", true, false},
                   {"Beschreibung", false, false}, {"Lieferer", true, false},
                   {"Summe brutto", false, true},  {"Offener Betrag", true, true}};
    // Checked before the loop because the loop indexes the eight-entry columns table.
    ASSERT_EQ(model->columnCount(), 8);
    for (int column = 0; column < 8; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                  QString::fromLatin1(columns[column].title));
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(),
                  columns[column].bold);
        const auto alignment =
            model->data(model->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(alignment.testFlag(Qt::AlignRight), columns[column].right);
    }
}

// The first row comes from WriteJournal. The second row is saved directly with zero dates, empty
// texts, CHF as its currency and a payment of 1,00 against a gross of 0,50, so its open amount
// shows as 0,50 − 1,00 = −0,50 CHF.
TEST_F(JournalListModelTest, CellsShowTextsDatesAndAmountsWithTheRowsCurrency) {
    // The gross of 123456789 cents shows as "1.234.567,89 EUR" in both amount columns. The invoice
    // date and "Material" come from SampleInvoice, as the expected first row shows.
    WriteJournal(folder.path(), {{"RE-1", "RE 4711", "L-100", "Müller GmbH", 46035, 123456789}});
    {
        TERechnungsjournalDB writer;
        ASSERT_TRUE(writer.Open(folder.path()));
        auto item = SampleInvoice(QStringLiteral("RE-2"), {}, {}, Currency::fromCents(50));
        // Zero dates come out as empty cells, as the second expected row shows.
        item->rdatum = 0;
        item->rfaellig = 0;
        item->at.clear();
        item->fremdbelegnr.clear();
        item->waehrk = QStringLiteral("CHF");
        AddPayment(*item, Currency::fromCents(100));
        ASSERT_NO_THROW(writer.Save(*item));
    }
    // An empty list adds nothing, because the journal already holds both rows.
    open({});
    const QStringList first{"RE-1",     "RE 4711", FormatDate(46000),  FormatDate(46035),
                            "Material", "L-100",   "1.234.567,89 EUR", "1.234.567,89 EUR"};
    const QStringList second{"RE-2", "", "", "", "", "", "0,50 CHF", "-0,50 CHF"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(text(0, column), first.at(column)) << column;
        EXPECT_EQ(text(1, column), second.at(column)) << column;
    }
    // Pins the day-number format that the expected date texts depend on.
    EXPECT_EQ(FormatDate(46035), QStringLiteral("13.01.2026"));
}

TEST_F(JournalListModelTest, RowsAreReadPageByPageOnwardByKeyAndByPositionOnJumps) {
    // With three full pages and 17 more rows, the fourth page is only partly filled. Numbers rise
    // as R00000, R00001 … while document numbers fall, so index "002" lists the rows in the
    // reverse order.
    const int count = JournalListModel::PageSize * 3 + 17;
    std::vector<ListedInvoice> invoices;
    for (int i = 0; i < count; ++i)
        invoices.push_back({QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0')),
                            QStringLiteral("D%1").arg(count - i, 5, 10, QLatin1Char('0'))});
    open(invoices);
    ASSERT_EQ(model->rowCount(), count);
    // Pages read by position and by key since `reads` was last called.
    int offsetBefore = model->PagesReadByOffset(), keyBefore = model->PagesReadByKey();
    const auto reads = [&] {
        const std::pair result{model->PagesReadByOffset() - offsetBefore,
                               model->PagesReadByKey() - keyBefore};
        offsetBefore = model->PagesReadByOffset();
        keyBefore = model->PagesReadByKey();
        return result;
    };
    for (int row = 0; row < count; ++row)
        ASSERT_EQ(model->NumberAt(row), invoices[row].number) << row;
    // A forward walk reads the first page by position and each of the three later pages by key: 1
    // and 3.
    EXPECT_EQ(model->PagesReadByOffset(), 1);
    EXPECT_EQ(model->PagesReadByKey(), 3);

    // Backwards from the last page, in the order of another index.
    journal.SetActiveIndex(QStringLiteral("002"));
    model->Reload();
    // Discards the reads counted before the reload, so the next result covers only the jump.
    reads();
    model->NumberAt(count - 1);
    // Reaching the last row first costs exactly one read by position.
    EXPECT_EQ(reads(), std::pair(1, 0));
    for (int row = count - 1; row >= 0; --row)
        ASSERT_EQ(model->NumberAt(row), invoices[count - 1 - row].number) << row;
    // Walking back from the end reads no further page by position.
    EXPECT_EQ(reads().first, 0);
    // Rows outside 0..count−1 give an empty number and a row id of 0.
    EXPECT_TRUE(model->NumberAt(count).isEmpty());
    EXPECT_EQ(model->RowIdAt(-1), 0);

    // A jump into the middle reads that page by its position.
    model->Reload();
    reads();
    // PageSize·2+5 lies in the third page. Index "002" is still active, so the row holds
    // invoices[count−1−middle].
    const int middle = JournalListModel::PageSize * 2 + 5;
    EXPECT_EQ(model->NumberAt(middle), invoices[count - 1 - middle].number);
    EXPECT_EQ(reads(), std::pair(1, 0));
}

// Four rows, two of them from the same supplier. The lowercase query "müller" finds both, and the
// current invoice moves to the first match.
TEST_F(JournalListModelTest, FollowsTheWordFilterAndFindsTheCurrentRow) {
    open({{"RE-1", "A", "L-1", "Bäcker KG"},
          {"RE-2", "B", "L-2", "Müller GmbH"},
          {"RE-3", "C", "L-3", "Schulz AG"},
          {"RE-4", "D", "L-2", "Müller GmbH"}});
    // RE-3 is the third row in number order, so its row is 2.
    ASSERT_TRUE(journal.Locate(QStringLiteral("RE-3")));
    EXPECT_EQ(model->RowOfCurrent(), 2);
    journal.SetSearchText(QStringLiteral("müller"));
    model->Reload();
    EXPECT_EQ(ModelNumbers(*model), (QStringList{"RE-2", "RE-4"}));
    EXPECT_EQ(journal.CurrentNumber(), QStringLiteral("RE-2"));
    EXPECT_EQ(model->RowOfCurrent(), 0);
    journal.SetSearchText(QStringLiteral("niemand"));
    model->Reload();
    // A filter that matches nothing leaves no rows, and RowOfCurrent reports −1.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->RowOfCurrent(), -1);
}

TEST_F(JournalListModelTest, UnderAWordFilterTheRowsGrowWhenTheEndIsReached) {
    const int page = JournalListModel::PageSize;
    // Every second invoice matches the filter, so exactly `matching` rows match: FetchPages full
    // pages plus a fifth of a page.
    const int matching = page * JournalListModel::FetchPages + page / 5;
    std::vector<ListedInvoice> invoices;
    for (int i = 0; i < matching * 2; ++i)
        invoices.push_back(
            {QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0')),
             {},
             {},
             i % 2 == 0 ? QStringLiteral("Müller GmbH") : QStringLiteral("Weiß KG")});
    open(invoices);
    // Without a filter the row count is known in full, so there is nothing to fetch.
    EXPECT_FALSE(model->canFetchMore({}));
    journal.SetSearchText(QStringLiteral("müller"));
    model->Reload();
    // The first read under the filter stops after FetchPages pages, and one fetchMore brings in
    // the remaining page/5 rows.
    EXPECT_EQ(model->rowCount(), page * JournalListModel::FetchPages);
    ASSERT_TRUE(model->canFetchMore({}));
    model->fetchMore({});
    EXPECT_EQ(model->rowCount(), matching);
    EXPECT_FALSE(model->canFetchMore({}));
    // Only even invoices match, so matching row k holds invoices[2k].
    EXPECT_EQ(model->NumberAt(matching - 1), invoices[(matching - 1) * 2].number);

    // A row positioned on beyond the rows known so far extends them.
    model->Reload();
    ASSERT_TRUE(journal.Locate(invoices[(matching - 3) * 2].number));
    EXPECT_EQ(model->RowOfCurrent(), matching - 3);
    EXPECT_GE(model->rowCount(), matching - 2);
    EXPECT_EQ(model->NumberAt(matching - 3), invoices[(matching - 3) * 2].number);
}

// A long list shows the rows around a jump or a reload at once, numbered from
// the page before the current row, and renumbers them by their counted
// position from the event loop; a jump into the first page and one to the
// last row are counted at once.
TEST_F(JournalListModelTest, ALongListShowsTheRowsAroundAJumpFirstAndCountsThemAMomentLater) {
    const int page = JournalListModel::PageSize;
    // Four full pages plus 17 rows, well beyond the counting limit of one page set below.
    const int count = page * 4 + 17;
    std::vector<ListedInvoice> invoices;
    for (int i = 0; i < count; ++i)
        invoices.push_back({QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0'))});
    open(invoices);
    // With the limit at one page, the jumps below start out uncounted, as the expectations show.
    model->SetCountingLimit(page);
    // rowsShifted carries as its first argument how far the rows shown were moved once the
    // positions were counted.
    QSignalSpy shifts(model.get(), &PagedTableModel::rowsShifted);

    // target = page·2+5. The rows shown start one page before it, at page+5, so the current row
    // first shows as row `page` out of two pages. After counting, the shift is target − page =
    // page+5 and the current row becomes target.
    const int target = page * 2 + 5;
    ASSERT_TRUE(journal.Locate(invoices[target].number));
    EXPECT_EQ(model->RowOfCurrent(), page);
    EXPECT_FALSE(model->PositionsCounted());
    EXPECT_EQ(model->rowCount(), page * 2);
    for (int row = 0; row < model->rowCount(); ++row)
        ASSERT_EQ(model->NumberAt(row), invoices[target - page + row].number) << row;

    // Counting runs from the event loop, so qWaitFor keeps the loop running for up to 5 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->PositionsCounted(); }, 5000));
    ASSERT_EQ(shifts.size(), 1);
    EXPECT_EQ(shifts.first().first().toInt(), target - page);
    EXPECT_EQ(model->RowOfCurrent(), target);
    ASSERT_EQ(model->rowCount(), count);
    for (int row = 0; row < count; ++row)
        ASSERT_EQ(model->NumberAt(row), invoices[row].number) << row;

    // A jump into the first page, to row page−3, is counted at once and moves no rows.
    ASSERT_TRUE(journal.Locate(invoices[page - 3].number));
    EXPECT_EQ(model->RowOfCurrent(), page - 3);
    EXPECT_TRUE(model->PositionsCounted());
    // A reload counts neither the rows nor the position before showing them.
    ASSERT_TRUE(journal.Locate(invoices[target].number));
    model->Reload();
    EXPECT_FALSE(model->PositionsCounted());
    // Same window as after the jump: two pages, with the current row at `page`.
    EXPECT_EQ(model->rowCount(), page * 2);
    EXPECT_EQ(model->RowOfCurrent(), page);
    // Near the top, row 3 already shows at its true position, yet only two pages are listed until
    // counting completes.
    ASSERT_TRUE(journal.Locate(invoices[3].number));
    model->Reload();
    EXPECT_EQ(model->RowOfCurrent(), 3);
    EXPECT_EQ(model->rowCount(), page * 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->PositionsCounted(); }, 5000));
    EXPECT_EQ(model->RowOfCurrent(), 3);
    EXPECT_EQ(model->rowCount(), count);
    EXPECT_EQ(model->NumberAt(count - 1), invoices[count - 1].number);

    ASSERT_TRUE(journal.Locate(invoices[target].number));
    model->Reload();
    // Jumping to the last row after a reload is counted at once, and both ends of the list can be
    // read.
    ASSERT_TRUE(journal.Cursor().Last());
    EXPECT_EQ(model->RowOfCurrent(), count - 1);
    EXPECT_TRUE(model->PositionsCounted());
    EXPECT_EQ(model->NumberAt(count - 1), invoices[count - 1].number);
    EXPECT_EQ(model->NumberAt(0), invoices[0].number);
}
