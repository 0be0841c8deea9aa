/*
 * Exercises the invoice selection dialog TKWM00607Form4 over a journal of three invoices written
 * in SetUp. The dialog writes the chosen invoices into the fixture's `result` list, which it
 * receives by reference. In single mode OK returns the current row; otherwise rows can also be
 * gathered in the "Speicher" list by double click, the add button or F10, and OK returns the
 * gathered rows. Each test opens the dialog through open(), which reopens the journal store first.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "DialogTestSupport.h"
#include "JournalListTestData.h"
#include "book/InvoiceBook.h"
#include "journal/InvoiceItemList.h"
#include "journal/JournalStore.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/journal/InvoiceSelectionDialog.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class InvoiceSelection : public ::testing::Test {
protected:
    void SetUp() override {
        // Each pair is an invoice number and its supplier document number, as the check of
        // `fremdbelegnr` confirms.
        WriteJournal(folder.path(), {{"RE-1", "A-1"}, {"RE-2", "B-2"}, {"RE-3", "C-3"}});
    }
    std::unique_ptr<TKWM00607Form4> open(bool single) {
        // The store is kept in the fixture because the dialog is built over `*journal`, which must
        // outlive it.
        journal = OpenJournalStore(folder.path());
        auto dialog = std::make_unique<TKWM00607Form4>(result, single, *journal);
        dialog->show();
        dialog->activateWindow();
        // An active window is needed for key clicks on the grid to arrive.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    static QStringList numbers(const TERechnungsjournalItemObjectList& list) {
        QStringList result;
        for (int i = 0; i < list.Count(); ++i) result << list[i].rnr;
        return result;
    }
    // Each line shows the supplier document number, the invoice number and a description.
    static QStringList memoryLines(const TKWM00607Form4& dialog) {
        QStringList lines;
        const auto* memory = Named<QListWidget>(dialog, "Speicher");
        for (int i = 0; i < memory->count(); ++i) lines << memory->item(i)->text();
        return lines;
    }

    TestFolder folder;
    RecordingUserInterface ui;
    TERechnungsjournalItemObjectList result;
    std::unique_ptr<JournalStore> journal;
};

}  // namespace

TEST_F(InvoiceSelection, OkWithoutCollectingReturnsTheSelectedInvoice) {
    for (bool single : {true, false}) {
        SCOPED_TRACE(single);
        // `result` is shared by both passes, so it is emptied first to check only this pass's
        // output.
        result.Clear();
        auto dialog = open(single);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("[0607 - 04] - Rechnung auswaehlen"));
        dialog->JournalList()->MoveNext();
        ClickOk(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(numbers(result), QStringList{"RE-2"});
        EXPECT_EQ(result[0].fremdbelegnr, QStringLiteral("B-2"));
    }
}

TEST_F(InvoiceSelection, TheSameInvoiceIsCollectedOnceAndOkReturnsTheCollection) {
    auto dialog = open(false);
    QTableView* grid = dialog->JournalList()->Grid();
    const QPoint firstRow = grid->visualRect(grid->model()->index(0, 1)).center();
    // The second double click on the same row must not add it again.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, firstRow);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, firstRow);
    dialog->JournalList()->MoveNext();
    dialog->JournalList()->MoveNext();
    // After two MoveNext calls the current row is RE-3; pressing the button twice still collects
    // it once, and the result keeps the gathering order.
    QTest::mouseClick(Named<QPushButton>(*dialog, "ZumSpeicherHinzufuegen"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(*dialog, "ZumSpeicherHinzufuegen"), Qt::LeftButton);
    EXPECT_EQ(memoryLines(*dialog), (QStringList{"A-1 - RE-1 Material", "C-3 - RE-3 Material"}));
    ClickOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(numbers(result), (QStringList{"RE-1", "RE-3"}));
}

TEST_F(InvoiceSelection, ClearingTheMemoryAndCancellingEmptyTheResult) {
    auto dialog = open(false);
    // F10 gathers the current row into `result` at once, before any OK.
    QTest::keyClick(dialog->JournalList()->Grid(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.Count() == 1; }, 5000));
    // Emptying the collection empties `result` as well.
    QTest::mouseClick(Named<QPushButton>(*dialog, "SpeicherLoeschen"), Qt::LeftButton);
    EXPECT_TRUE(memoryLines(*dialog).isEmpty());
    EXPECT_EQ(result.Count(), 0);

    dialog->JournalList()->MoveNext();
    QTest::keyClick(dialog->JournalList()->Grid(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.Count() == 1; }, 5000));
    EXPECT_EQ(memoryLines(*dialog), QStringList{"B-2 - RE-2 Material"});
    // Cancelling after gathering leaves `result` empty.
    ClickCancel(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(result.Count(), 0);
}

TEST_F(InvoiceSelection, SingleModeHidesTheMemoryAndCollectsNothingWithF10) {
    auto dialog = open(true);
    // isVisibleTo checks against the dialog rather than the screen.
    EXPECT_FALSE(Named<QListWidget>(*dialog, "Speicher")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(Named<QPushButton>(*dialog, "ZumSpeicherHinzufuegen")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(Named<QPushButton>(*dialog, "SpeicherLoeschen")->isVisibleTo(dialog.get()));
    // In single mode F10 gathers nothing.
    QTest::keyClick(dialog->JournalList()->Grid(), Qt::Key_F10);
    EXPECT_EQ(result.Count(), 0);
}
