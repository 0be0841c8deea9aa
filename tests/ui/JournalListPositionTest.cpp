#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "DialogTestSupport.h"
#include "JournalListTestData.h"
#include "book/InvoiceBook.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// A shown frame on 700 invoices, every other one of "Müller" with the
// supplier document numbers running the other way, searched for "ller": 350
// found rows, of which the list has read the first page only.
class JournalListPosition : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<ListedInvoice> invoices;
        for (int i = 1; i <= 700; ++i)
            invoices.push_back({QStringLiteral("RE-%1").arg(i, 4, 10, QLatin1Char('0')),
                                QStringLiteral("D-%1").arg(1000 - i),
                                {},
                                i % 2 == 0 ? QStringLiteral("Müller") : QStringLiteral("Weber")});
        WriteJournal(folder.path(), invoices);
        journal = OpenJournalStore(folder.path());
        frame = std::make_unique<TERechnungsjournalFrame1>(nullptr, *journal);
        frame->resize(900, 400);
        frame->show();
        TypeInto(Named<QLineEdit>(*frame, "Suchtext"), QStringLiteral("ller"));
        QTest::keyClick(Named<QLineEdit>(*frame, "Suchtext"), Qt::Key_Return);
        ASSERT_TRUE(frame->Model()->canFetchMore({})) << "the list must still be growing";
    }

    // The grid's current row, which must be the journal's current invoice.
    int selectedRow() const {
        const int row = frame->Grid()->currentIndex().row();
        EXPECT_EQ(frame->Model()->NumberAt(row), frame->CurrentNumber());
        EXPECT_EQ(SelectedNumber(*frame), frame->CurrentNumber());
        return row;
    }

    TestFolder folder;
    RecordingUserInterface ui;
    std::unique_ptr<JournalStore> journal;
    std::unique_ptr<TERechnungsjournalFrame1> frame;
};

}  // namespace

// "Gehe zu" lands beyond the rows read so far, on the row of the found
// invoice, and the rows around it are the found neighbours.
TEST_F(JournalListPosition, GoToInsideTheFoundRowsLandsOnItsRow) {
    Named<QCheckBox>(*frame, "FremdbelNr")->setChecked(false);
    const struct {
        const char* text;
        const char* found;
        int row;
    } jumps[] = {{"RE-06", "RE-0600", 299}, {"RE-0001", "RE-0002", 0}, {"RE-0699", "RE-0700", 349}};
    auto* goTo = Named<QLineEdit>(*frame, "GeheZu");
    for (const auto& jump : jumps) {
        SCOPED_TRACE(jump.text);
        goTo->clear();
        TypeInto(goTo, QString::fromLatin1(jump.text));
        EXPECT_EQ(frame->CurrentNumber(), QString::fromLatin1(jump.found));
        EXPECT_EQ(selectedRow(), jump.row);
    }
    QTest::keyClick(frame->Grid(), Qt::Key_Up);
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("RE-0698"));
    EXPECT_EQ(selectedRow(), 348);
}

// Sorting while searching keeps the invoice selected at its row in the new
// order; Ctrl+End and rows far from it follow that order too.
TEST_F(JournalListPosition, SortAndLastRowInsideTheFoundRowsFollowTheNewOrder) {
    ASSERT_TRUE(frame->SelectNumber(QStringLiteral("RE-0600")));
    EXPECT_EQ(selectedRow(), 299);
    QHeaderView* header = frame->Grid()->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(JournalListModel::colSupplierDocNo) + 10,
               header->height() / 2));
    ASSERT_EQ(frame->Journal().ActiveIndex(), QStringLiteral("002"));
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("RE-0600"));
    EXPECT_EQ(selectedRow(), 50) << "D-400 comes after D-300 ... D-398";
    frame->Grid()->setFocus();
    QTest::keyClick(frame->Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("RE-0002"));
    EXPECT_EQ(selectedRow(), 349);
    EXPECT_EQ(frame->Model()->NumberAt(120), QStringLiteral("RE-0460"));
    EXPECT_EQ(frame->Model()->NumberAt(0), QStringLiteral("RE-0700"));
}
