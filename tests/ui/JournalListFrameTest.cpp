/*
 * Tests the journal list frame TERechnungsjournalFrame1: a grid over a JournalListModel with a
 * go-to field, a word search and sortable column titles. The frame reports every row being left to
 * a before-change callback, whose false answer sends the selection back, and reports the row
 * finally reached to a load callback, which after quick moves fires once for the last row. Each
 * test writes a journal into a temporary folder and opens a frame on it through open(); the tests
 * then drive keys, clicks and the frame's own methods and compare the callbacks' records with the
 * selected and listed numbers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "DialogTestSupport.h"
#include "JournalListTestData.h"
#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "journal/JournalStore.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The click lands 10 px into the column's title, away from the section border, at half the
// header's height.
void clickTitle(const TERechnungsjournalFrame1& frame, int column) {
    QHeaderView* header = frame.Grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
}

class JournalListFrame : public ::testing::Test {
protected:
    // A frame on a journal of `invoices`, shown, with both callbacks recorded.
    TERechnungsjournalFrame1& open(const std::vector<ListedInvoice>& invoices) {
        // The journal is written before the store is opened, so the frame sees every listed
        // invoice from the start.
        WriteJournal(folder.path(), invoices);
        journal = OpenJournalStore(folder.path());
        frame = std::make_unique<TERechnungsjournalFrame1>(nullptr, *journal);
        // Returning false tells the frame that the invoice being left could not be saved.
        frame->SetBeforeChangeCallback([this](const QString& number) {
            left << number;
            return !savesFail;
        });
        frame->SetLoadCallback([this](const QString& number) { loaded << number; });
        // Shown without a parent, so the frame is its own window.
        frame->resize(900, 400);
        frame->show();
        return *frame;
    }
    template <class T>
    T* child(const char* name) {
        return Named<T>(*frame, name);
    }
    // Waits for the load callback to have run `count` times (never longer than 5 s).
    void waitForLoads(int count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return loaded.size() >= count; }, 5000));
    }

    TestFolder folder;
    RecordingUserInterface ui;
    std::unique_ptr<JournalStore> journal;
    std::unique_ptr<TERechnungsjournalFrame1> frame;
    QStringList left;
    QStringList loaded;
    // Flips the answer of the before-change callback for the tests that simulate a failed save.
    bool savesFail = false;
};

}  // namespace

TEST_F(JournalListFrame, QuickRowMovesLoadOnlyTheLastRowButAnnounceEveryRowLeft) {
    open(NumberedInvoices(15));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-01"));
    frame->Grid()->setFocus();
    // Every row left is announced at once, while the load waits until the moves stop.
    for (int i = 0; i < 10; ++i) QTest::keyClick(frame->Grid(), Qt::Key_Down);
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(left, (QStringList{"RE-01", "RE-02", "RE-03", "RE-04", "RE-05", "RE-06", "RE-07",
                                 "RE-08", "RE-09", "RE-10"}));
    waitForLoads(1);
    EXPECT_EQ(loaded, QStringList{"RE-11"});
    // Waiting longer shows that only one load happened.
    QTest::qWait(500);
    EXPECT_EQ(loaded, QStringList{"RE-11"});
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-11"));
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("RE-11"));
}

// The invoice shown could not be saved when the user moved on: the list goes
// back to it and nothing else is loaded over its changes.
TEST_F(JournalListFrame, LeavingAnInvoiceWhoseSaveFailedReturnsToIt) {
    open(NumberedInvoices(5));
    frame->Grid()->setFocus();
    // Only the first move away is announced; the second key arrives while the list is returning to
    // RE-01 and starts no second save attempt.
    savesFail = true;
    QTest::keyClick(frame->Grid(), Qt::Key_Down);
    QTest::keyClick(frame->Grid(), Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return SelectedNumber(*frame) == "RE-01"; }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(left, QStringList{"RE-01"}) << "one save attempt for one move away";
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("RE-01"));

    // With saves working again the same key moves on and loads the next invoice.
    savesFail = false;
    QTest::keyClick(frame->Grid(), Qt::Key_Down);
    waitForLoads(1);
    EXPECT_EQ(loaded, QStringList{"RE-02"});
}

TEST_F(JournalListFrame, GoToTurnsLettersIntoCapitalsAndLandsAtOrAfterTheNumber) {
    open({{"AB-1", "X1"}, {"EQ-5", "X2"}, {"ER-3", "X3"}, {"ER-2", "X4"}, {"ZZ-1", "X5"}});
    // The box starts checked; unchecking it makes the go-to field look up invoice numbers.
    QTest::mouseClick(child<QCheckBox>("FremdbelNr"), Qt::LeftButton);
    ASSERT_FALSE(child<QCheckBox>("FremdbelNr")->isChecked());
    auto* goTo = child<QLineEdit>("GeheZu");
    TypeInto(goTo, QStringLiteral("er"));
    EXPECT_EQ(goTo->text(), QStringLiteral("ER"));
    // "ER" lands on ER-2, the first number at or after it in number order, since ER-2 sorts before
    // ER-3.
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("ER-2"));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("ER-2"));
    // Nothing at or after the text: the last row.
    TypeInto(goTo, QStringLiteral("zzz"));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("ZZ-1"));
    TypeInto(goTo, QStringLiteral("x").repeated(30));
    // Input is cut to 20 characters.
    EXPECT_EQ(goTo->text(), QStringLiteral("X").repeated(20));
}

// In a long list a jump shows its rows at once; once their positions are
// counted the grid shows the same rows, now at their rows in the whole list.
TEST_F(JournalListFrame, GoToInALongListShowsTheRowsAtOnceAndTheirPositionsAMomentLater) {
    std::vector<ListedInvoice> invoices;
    for (int i = 1; i <= 1000; ++i)
        invoices.push_back({QStringLiteral("RE-%1").arg(i, 4, 10, QLatin1Char('0'))});
    open(invoices);
    // Limiting the counting to one page makes the row positions be counted after the jump instead
    // of at once.
    frame->Model()->SetCountingLimit(JournalListModel::PageSize);
    child<QCheckBox>("FremdbelNr")->setChecked(false);
    TypeInto(child<QLineEdit>("GeheZu"), QStringLiteral("RE-0600"));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-0600"));
    ASSERT_FALSE(frame->Model()->PositionsCounted());
    QTableView* grid = frame->Grid();
    const QString shownFirst = frame->Model()->NumberAt(grid->rowAt(0));
    ASSERT_FALSE(shownFirst.isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Model()->PositionsCounted(); }, 5000));
    // RE-0600 is row 599 because rows count from zero.
    EXPECT_EQ(grid->currentIndex().row(), 599);
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-0600"));
    EXPECT_EQ(frame->Model()->rowCount(), 1000);
    // The same invoice stays at the top of the viewport, so the grid does not jump when the
    // positions arrive.
    EXPECT_EQ(frame->Model()->NumberAt(grid->rowAt(0)), shownFirst);
    EXPECT_EQ(frame->CurrentNumber(), QStringLiteral("RE-0600"));
}

TEST_F(JournalListFrame, GoToBySupplierNumberStaysOnACurrentRowCarryingIt) {
    open({{"RE-1", "A-7"}, {"RE-2", "X-100"}, {"RE-3", "M-1"}, {"RE-4", "X-100"}});
    // Checked by default, so go-to looks up supplier document numbers.
    ASSERT_TRUE(child<QCheckBox>("FremdbelNr")->isChecked());
    ASSERT_TRUE(frame->SelectNumber(QStringLiteral("RE-4")));
    left.clear();
    auto* goTo = child<QLineEdit>("GeheZu");
    goTo->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("x-100"));
    // Pasted text is turned into capitals like typed text.
    QTest::keyClick(goTo, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(goTo->text(), QStringLiteral("X-100"));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-4"));
    // RE-4 already carries X-100, so the selection stays and nothing is left.
    EXPECT_TRUE(left.isEmpty());
    // From another row the same text finds the first invoice carrying it; the
    // list keeps its number order.
    ASSERT_TRUE(frame->SelectNumber(QStringLiteral("RE-1")));
    goTo->clear();
    QTest::keyClick(goTo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-2"));
    EXPECT_EQ(ModelNumbers(*frame->Model()), (QStringList{"RE-1", "RE-2", "RE-3", "RE-4"}));
}

TEST_F(JournalListFrame, IndexedTitlesSortAndKeepTheSelectedInvoiceOtherTitlesDoNothing) {
    // Dates and amounts are ordered so that sorting by supplier document number, date, due date or
    // open amount gives RE-2, RE-3, RE-1, while sorting by the third column gives RE-3, RE-1,
    // RE-2.
    open({{"RE-1", "C", "L-2", {}, 46003, 300},
          {"RE-2", "A", "L-3", {}, 46001, 100},
          {"RE-3", "B", "L-1", {}, 46002, 200}});
    ASSERT_TRUE(frame->SelectNumber(QStringLiteral("RE-2")));
    left.clear();
    const struct {
        int column;
        const char* index;
        QStringList order;
    } titles[] = {
        {JournalListModel::colSupplierDocNo, "002", {"RE-2", "RE-3", "RE-1"}},
        {JournalListModel::colDate, "002", {"RE-2", "RE-3", "RE-1"}},
        {JournalListModel::colSupplier, "003", {"RE-3", "RE-1", "RE-2"}},
        {JournalListModel::colDescription, "003", {"RE-3", "RE-1", "RE-2"}},
        {JournalListModel::colGross, "003", {"RE-3", "RE-1", "RE-2"}},
        {JournalListModel::colDue, "004", {"RE-2", "RE-3", "RE-1"}},
        {JournalListModel::colOpen, "005", {"RE-2", "RE-3", "RE-1"}},
        {JournalListModel::colNumber, "001", {"RE-1", "RE-2", "RE-3"}},
    };
    for (const auto& title : titles) {
        SCOPED_TRACE(title.column);
        clickTitle(*frame, title.column);
        EXPECT_EQ(frame->Journal().ActiveIndex(), QString::fromLatin1(title.index));
        EXPECT_EQ(ModelNumbers(*frame->Model()), title.order);
        // Sorting keeps the same invoice selected and calls no callback, as the empty `left` below
        // confirms.
        EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-2"));
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(JournalListFrame, EndingTheSearchKeepsTheInvoiceSelectedAndEmptiesTheText) {
    open({{"RE-1", "A", "L-1", "Bäcker GmbH"},
          {"RE-2", "B", "L-2", "Müller GmbH"},
          {"RE-3", "C", "L-3", "Müller AG"},
          {"RE-4", "D", "L-2", "Müller GmbH"},
          {"RE-5", "E", "L-4", "Weiß OHG"}});
    auto* search = child<QLineEdit>("Suchtext");
    auto* endSearch = child<QPushButton>("SucheBeenden");
    EXPECT_FALSE(endSearch->isEnabled());
    // Three Down presses from RE-1 select RE-4.
    for (int i = 0; i < 3; ++i) QTest::keyClick(frame->Grid(), Qt::Key_Down);
    ASSERT_EQ(SelectedNumber(*frame), QStringLiteral("RE-4"));
    // Every word must occur: "ller" finds the three Müller, "gmbh" leaves two of them.
    // The found rows are shown from the first, even when the selected one is among them.
    TypeInto(search, QStringLiteral("  ller gmbh "));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(ModelNumbers(*frame->Model()), (QStringList{"RE-2", "RE-4"}));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-2"));
    EXPECT_TRUE(endSearch->isEnabled());
    QTest::keyClick(frame->Grid(), Qt::Key_Down);
    ASSERT_EQ(SelectedNumber(*frame), QStringLiteral("RE-4"));
    left.clear();
    // Ending the search announces the invoice being left, then shows the full list with the same
    // invoice selected.
    QTest::mouseClick(endSearch, Qt::LeftButton);
    EXPECT_EQ(ModelNumbers(*frame->Model()), (QStringList{"RE-1", "RE-2", "RE-3", "RE-4", "RE-5"}));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-4"));
    EXPECT_EQ(left, QStringList{"RE-4"});
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(endSearch->isEnabled());
}

// The found rows are read a page at a time; Ctrl+End still reaches the last one.
TEST_F(JournalListFrame, CtrlEndInAGrowingListOfFoundRowsReachesTheLastFoundRow) {
    std::vector<ListedInvoice> invoices;
    // Every second invoice is a Müller, so 350 rows match the search.
    for (int i = 1; i <= 700; ++i)
        invoices.push_back({QStringLiteral("RE-%1").arg(i, 4, 10, QLatin1Char('0')),
                            {},
                            {},
                            i % 2 == 0 ? QStringLiteral("Müller") : QStringLiteral("Weber")});
    open(invoices);
    TypeInto(child<QLineEdit>("Suchtext"), QStringLiteral("ller"));
    QTest::keyClick(child<QLineEdit>("Suchtext"), Qt::Key_Return);
    // Found rows are still being read page by page, so Ctrl+End must fetch the rest before it can
    // land.
    ASSERT_TRUE(frame->Model()->canFetchMore({})) << "the list must still be growing";
    left.clear();
    frame->Grid()->setFocus();
    QTest::keyClick(frame->Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-0700"));
    EXPECT_EQ(frame->Model()->rowCount(), 350);
    // After the search the first found row, RE-0002, was selected, and it is the only row left.
    EXPECT_EQ(left, QStringList{"RE-0002"});
    waitForLoads(1);
    EXPECT_EQ(loaded.last(), QStringLiteral("RE-0700"));
    QTest::keyClick(frame->Grid(), Qt::Key_Up);
    // The row above holds the previous even number, RE-0698.
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-0698"));
}

TEST_F(JournalListFrame, JournalThatCannotBeOpenedIsReportedAndLeavesAnEmptyUsableFrame) {
    // A directory under the name TABLES.SQLITE in the journal folder makes opening the journal
    // fail.
    QDir(folder.path()).mkpath(QStringLiteral("TABLES.SQLITE"));
    const auto brokenJournal = OpenJournalStore(folder.path());
    TERechnungsjournalFrame1 broken(nullptr, *brokenJournal);
    broken.show();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_TRUE(ui.messages.back().text.contains(
        QStringLiteral("Fehler beim Oeffnen der Datenbank \"%1\".").arg(folder.path())))
        << ui.messages.back().text.toStdString();
    EXPECT_EQ(ui.messages.back().type, TMsgDlgType::mtError);
    EXPECT_FALSE(broken.IsOpen());
    // The open error must be the only message; none of the actions below may report another.
    const std::size_t reported = ui.messages.size();

    EXPECT_EQ(broken.Model()->rowCount(), 0);
    // Each of these actions must do nothing on the empty frame without raising a message.
    QTest::keyClick(broken.Grid(), Qt::Key_Down);
    TypeInto(Named<QLineEdit>(broken, "GeheZu"), QStringLiteral("re"));
    TypeInto(Named<QLineEdit>(broken, "Suchtext"), QStringLiteral("x"));
    QTest::mouseClick(Named<QPushButton>(broken, "SucheStarten"), Qt::LeftButton);
    clickTitle(broken, 0);
    broken.MoveNext();
    broken.Reload();
    EXPECT_FALSE(broken.SelectNumber(QStringLiteral("RE-1")));
    EXPECT_TRUE(broken.CurrentNumber().isEmpty());
    EXPECT_EQ(ui.messages.size(), reported);
}

TEST_F(JournalListFrame, PageKeysOfTheOwnerMoveTheSelectionAndReloadKeepsTheInvoice) {
    open(NumberedInvoices(5));
    frame->MoveNext();
    frame->MoveNext();
    frame->MovePrior();
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-02"));
    // Each move announces the row it leaves: RE-01 and RE-02 on the way down, RE-03 on the way
    // back.
    EXPECT_EQ(left, (QStringList{"RE-01", "RE-02", "RE-03"}));

    // Another part of the program inserts an invoice before it and deletes one after it.
    {
        TERechnungsjournalDB other;
        ASSERT_TRUE(other.Open(folder.path()));
        auto inserted = SampleInvoice(QStringLiteral("RE-00"));
        ASSERT_NO_THROW(other.Save(*inserted));
        ASSERT_TRUE(other.Delete(QStringLiteral("RE-04")));
    }
    frame->Reload();
    EXPECT_EQ(ModelNumbers(*frame->Model()),
              (QStringList{"RE-00", "RE-01", "RE-02", "RE-03", "RE-05"}));
    // Reload finds the shown invoice by its number, so rows inserted before it or deleted after it
    // do not move the selection.
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-02"));

    // The shown invoice deleted elsewhere: the one after it is selected.
    {
        TERechnungsjournalDB other;
        ASSERT_TRUE(other.Open(folder.path()));
        ASSERT_TRUE(other.Delete(QStringLiteral("RE-02")));
    }
    frame->Reload();
    // With RE-02 deleted, the next remaining number, RE-03, is selected.
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-03"));
}

TEST_F(JournalListFrame, InvoiceSavedThroughTheJournalIsShownAndSelected) {
    open(NumberedInvoices(3));
    auto item = SampleInvoice(QStringLiteral("re-02a"));
    // The number is saved in lowercase and the list shows it in capitals, sorted between RE-02 and
    // RE-03.
    ASSERT_NO_THROW(frame->Journal().Save(*item));
    ASSERT_TRUE(frame->SelectNumber(QStringLiteral("RE-02A")));
    EXPECT_EQ(ModelNumbers(*frame->Model()), (QStringList{"RE-01", "RE-02", "RE-02A", "RE-03"}));
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-02A"));
    waitForLoads(1);
    // Saving through the frame's journal also lets the load callback run for the new invoice.
    EXPECT_EQ(loaded, QStringList{"RE-02A"});
}

TEST_F(JournalListFrame, DetachedNotificationsReachNoCallback) {
    open(NumberedInvoices(4));
    frame->DetachNotifications();
    // While notifications are detached the frame still follows the journal's position but calls
    // neither callback.
    frame->Journal().Locate(QStringLiteral("RE-03"));
    frame->AttachNotifications();
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(SelectedNumber(*frame), QStringLiteral("RE-03"));
    QTest::keyClick(frame->Grid(), Qt::Key_Up);
    // After attaching again, moves are announced as usual.
    EXPECT_EQ(left, QStringList{"RE-03"});
}

TEST_F(JournalListFrame, ColumnWidthsAndTheSupplierNumberBoxLiveInTheProgramIni) {
    open(NumberedInvoices(1));
    IniFile defaults;
    // An empty INI leaves the supplier number box checked.
    frame->ReadSettings(defaults);
    EXPECT_TRUE(child<QCheckBox>("FremdbelNr")->isChecked());

    IniFile stored;
    for (int column = 0; column < JournalListModel::ColumnCount; ++column)
        stored.writeInteger(QStringLiteral("ERechnungsjournalFrame1"),
                            QStringLiteral("Journalliste%1").arg(column), 60 + column * 10);
    stored.writeBool(QStringLiteral("ERechnungsjournalFrame1"), QStringLiteral("FremdbelNr"),
                     false);
    frame->ReadSettings(stored);
    // Column 7 receives 60 + 7 × 10 = 130.
    EXPECT_EQ(frame->Grid()->columnWidth(7), 130);
    EXPECT_FALSE(child<QCheckBox>("FremdbelNr")->isChecked());

    IniFile written;
    frame->WriteSettings(written);
    for (int column = 0; column < JournalListModel::ColumnCount; ++column)
        EXPECT_EQ(written.readInteger(QStringLiteral("ERechnungsjournalFrame1"),
                                      QStringLiteral("Journalliste%1").arg(column), 0),
                  60 + column * 10);
    // Reading with a default of true shows that false was actually written.
    EXPECT_FALSE(written.readBool(QStringLiteral("ERechnungsjournalFrame1"),
                                  QStringLiteral("FremdbelNr"), true));
}
