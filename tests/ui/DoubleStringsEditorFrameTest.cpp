/*
 * Tests the two-column pair list model and the editor frame built on it, using real mouse and
 * keyboard input on a shown window. The model test runs under QAbstractItemModelTester, so every
 * append, edit, removal and header change must send the signals the tester checks. The fixture
 * sets the columns, hands over two pairs and waits until the window is active, because clicks and
 * key presses only reach widgets in an active window. A signal spy on `changed` counts edits.
 * Loading pairs through setPairs is expected to leave that count at zero, while adds, removals and
 * typed cells raise it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "ui/common/DoubleStringListModel.h"
#include "ui/common/DoubleStringsEditorFrame.h"

using namespace kwm;

namespace {

// Builds two pairs by appending "1" or "2" to both prefixes. Each call returns a new list, because
// its entries are owned through unique_ptr.
TDoubleStringListObjectList references() {
    TDoubleStringListObjectList pairs;
    for (const char* number : {"1", "2"})
        pairs.Add(std::make_unique<TDoubleString>(
            TDoubleString{QStringLiteral("ER-2024-0000") + QLatin1String(number),
                          QStringLiteral("R 471") + QLatin1String(number)}));
    return pairs;
}

// "key=value" for every pair, in order.
QStringList textsOf(const TDoubleStringListObjectList& pairs) {
    QStringList texts;
    // Joining key and value with '=' lets a whole pair list be compared as one QStringList in a
    // single expectation.
    for (const auto& pair : pairs) texts << pair->Key + QLatin1Char('=') + pair->Value;
    return texts;
}

// Matches what references() yields, in the same order.
const QStringList referenceTexts{QStringLiteral("ER-2024-00001=R 4711"),
                                 QStringLiteral("ER-2024-00002=R 4712")};

TEST(DoubleStringListModel, PassesTheModelTesterThroughEveryChange) {
    DoubleStringListModel model;
    // The tester is attached before any change so that it sees each one. Fatal mode stops at the
    // first inconsistent signal.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setPairs(references());
    model.appendPair(QStringLiteral("ER-3"), QStringLiteral("R 3"));
    // Row 2 is the appended ER-3 pair and column 1 is its value. The list is then ER-…1, ER-…2,
    // ER-3=R 33.
    EXPECT_TRUE(model.setData(model.index(2, 1), QStringLiteral("R 33"), Qt::EditRole));
    // Removing row 0 leaves two rows. Row 5 is out of range, and the check below that exactly two
    // pairs remain shows that it changes nothing.
    model.removePair(0);
    model.removePair(5);
    model.setHeader(0, QStringLiteral("Interne Nr."));
    EXPECT_EQ(textsOf(model.pairs()),
              QStringList({QStringLiteral("ER-2024-00002=R 4712"), QStringLiteral("ER-3=R 33")}));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(),
              QStringLiteral("ER-2024-00002"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Interne Nr."));
    // Once the model is read-only, both the flags and setData refuse editing, so a view cannot
    // open an editor.
    model.setEditable(false);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole));
}

class EditorFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.setColumn(0, QStringLiteral("Interne Nr."), 120);
        frame.setColumn(1, QStringLiteral("Rechnungs-Nr."), 120);
        frame.setPairs(references());
        frame.resize(420, 220);
        frame.show();
        frame.activateWindow();
        // If the window never becomes active, the ASSERT ends SetUp and the test body does not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
    QTableView* view() const { return frame.findChild<QTableView*>(); }
    // Finds a button by its exact visible text. If no button matches, it records a non-fatal
    // failure naming the caption and returns null.
    QPushButton* button(const char* caption) const {
        for (QPushButton* b : frame.findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption)) return b;
        ADD_FAILURE() << caption;
        return nullptr;
    }
    void selectRow(int row) const {
        // visualRect is in viewport coordinates, so the click goes to the viewport at the centre
        // of the row's first cell.
        const QRect cell = view()->visualRect(view()->model()->index(row, 0));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void typeIntoEditor(const QString& text, Qt::Key finish) const {
        // The in-place editor is expected to be a QLineEdit with focus. A failing ASSERT here
        // returns only from this helper.
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, text);
        // Tab moves on to the next cell's editor, and Return ends editing.
        QTest::keyClick(field, finish);
        QApplication::processEvents();  // the editor commits after the key has passed it
    }

    TDoubleStringsEditorFrame frame;
    // Declared after the frame, so it is built after the frame and destroyed before it.
    QSignalSpy changes{&frame, &TDoubleStringsEditorFrame::changed};
};

TEST_F(EditorFrameTest, ShowsThePairsUnderTheOwnersColumnsWithoutCountingAsChange) {
    EXPECT_EQ(view()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Interne Nr."));
    EXPECT_EQ(view()->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Rechnungs-Nr."));
    EXPECT_EQ(view()->columnWidth(0), 120);
    EXPECT_EQ(view()->model()->rowCount(), 2);
    EXPECT_EQ(textsOf(frame.pairs()), referenceTexts);
    // With no rows there is nothing to delete, so Loeschen is disabled. Replacing the pairs still
    // counts as no change.
    frame.setPairs({});
    EXPECT_FALSE(button("Loeschen")->isEnabled());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(EditorFrameTest, AHandlerTakesOverAddingAndItsPairsCountAsChanges) {
    int asked = 0;
    // The handler takes the place of in-place adding. The pair it adds through addPair counts as
    // exactly one change.
    frame.setAddHandler([&] {
        ++asked;
        frame.addPair(QStringLiteral("ER-2024-00009"), QStringLiteral("R 9"));
    });
    QTest::mouseClick(button("Hinzufuegen"), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(textsOf(frame.pairs()).value(2), QStringLiteral("ER-2024-00009=R 9"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(EditorFrameTest, TheGuardDecidesBeforeAPairIsRemoved) {
    QList<TDoubleString> asked;
    bool allow = false;
    frame.setRemoveGuard([&](const TDoubleString& pair) {
        asked << pair;
        return allow;
    });
    // Row 1 holds ER-2024-00002. The first click is refused by the guard and leaves both the list
    // and the count untouched, while the second click is allowed.
    selectRow(1);
    QTest::mouseClick(button("Loeschen"), Qt::LeftButton);
    EXPECT_EQ(textsOf(frame.pairs()), referenceTexts);
    EXPECT_EQ(changes.count(), 0);
    allow = true;
    QTest::mouseClick(button("Loeschen"), Qt::LeftButton);
    // The guard is asked on both clicks, each time with the selected row's pair.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].Key, QStringLiteral("ER-2024-00002"));
    EXPECT_EQ(textsOf(frame.pairs()), QStringList({QStringLiteral("ER-2024-00001=R 4711")}));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(EditorFrameTest, DoubleClickReportsThePair) {
    QSignalSpy activated(&frame, &TDoubleStringsEditorFrame::pairActivated);
    const QPoint cell = view()->visualRect(view()->model()->index(1, 1)).center();
    // A single click first selects the cell, then the double click activates it. One pairActivated
    // is expected, carrying row 1's pair, and no editor opens, so focus stays on the view.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(activated.count(), 1);
    // activated[0][0] is the first argument of the first emission.
    EXPECT_EQ(activated[0][0].value<TDoubleString>().Value, QStringLiteral("R 4712"));
    EXPECT_EQ(QApplication::focusWidget(), view());
}

TEST_F(EditorFrameTest, PairsAreTypedInPlaceAndBlankOnesDropped) {
    // Without a handler, adding opens an editor in the key cell of a new row. Tab then opens the
    // value cell and Return commits. Each cell commit may count, hence at least two changes.
    QTest::mouseClick(button("Hinzufuegen"), Qt::LeftButton);
    typeIntoEditor(QStringLiteral("ER-7"), Qt::Key_Tab);
    typeIntoEditor(QStringLiteral("R 7"), Qt::Key_Return);
    EXPECT_EQ(textsOf(frame.pairs()).value(2), QStringLiteral("ER-7=R 7"));
    EXPECT_GE(changes.count(), 2);

    QTest::mouseClick(button("Hinzufuegen"), Qt::LeftButton);
    // Escaping a freshly added row leaves it blank. Blank rows are dropped, so three pairs remain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(frame.pairs().Count(), 3);

    selectRow(0);
    // Bearbeiten opens the key cell of row 0. The result "ER-1=R 4711" shows that typing replaces
    // the old key and keeps the value.
    QTest::mouseClick(button("Bearbeiten"), Qt::LeftButton);
    typeIntoEditor(QStringLiteral("ER-1"), Qt::Key_Return);
    EXPECT_EQ(textsOf(frame.pairs()).value(0), QStringLiteral("ER-1=R 4711"));
}

TEST_F(EditorFrameTest, ReadOnlyPairsCannotBeEdited) {
    // Besides hiding Bearbeiten, a read-only frame must let neither F2 nor Hinzufuegen open any
    // line edit inside the view.
    frame.setEditable(false);
    EXPECT_FALSE(button("Bearbeiten")->isVisible());
    selectRow(0);
    QTest::keyClick(view(), Qt::Key_F2);
    QTest::mouseClick(button("Hinzufuegen"), Qt::LeftButton);
    EXPECT_EQ(view()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(textsOf(frame.pairs()), referenceTexts);
    EXPECT_EQ(changes.count(), 0);
}

}  // namespace
