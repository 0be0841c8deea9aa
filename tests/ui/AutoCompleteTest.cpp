/*
 * Tests the autocomplete used for number fields: AutoCompleteModel filters pairs of number and
 * display text, and TAutoCompleteControl attaches such a model to a QLineEdit with a popup list
 * below it. The model tests set entries, change the filter and read the numbers left, in row
 * order. The control tests type into an edit in an active window, with a second edit to take the
 * focus. They check the popup, the edit text after arrow keys, Enter or clicks, and what leaving
 * does to text that is no known number.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

#include "ui/common/AutoCompleteControl.h"
#include "ui/common/AutoCompleteModel.h"

using namespace kwm;

namespace {

void add(TDoubleStringListObjectList& list, const char* number, const char* displayText) {
    list.Add(std::make_unique<TDoubleString>(
        TDoubleString{QString::fromUtf8(number), QString::fromUtf8(displayText)}));
}

// Three L numbers and one K number; one name carries an umlaut, so case folding beyond ASCII is
// covered.
TDoubleStringListObjectList suppliers() {
    TDoubleStringListObjectList list;
    add(list, "L10001", "Mueller GmbH, Hamburg");
    add(list, "L10002", "Schmidt & Co, Koeln");
    add(list, "L20001", "Baumarkt Müller");
    add(list, "K10001", "Kunde Luebeck");
    return list;
}

QStringList numbersOf(const AutoCompleteModel& model) {
    QStringList numbers;
    for (int row = 0; row < model.rowCount(); ++row) numbers << model.numberAt(row);
    return numbers;
}

TEST(AutoCompleteModel, MatchesNumberPrefixInCapitalsOrDisplayTextIgnoringCase) {
    AutoCompleteModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setEntries(suppliers());
    // 'l1' matches as a number prefix in capitals; 'HAMBURG' and 'co, k' match inside the display
    // text ignoring case; 'l' matches the three L numbers and K10001 through the l of its text;
    // '0001' is no prefix and appears in no text; 'L100011' is longer than any number.
    const struct {
        const char* typed;
        const char* numbers;
    } cases[] = {{"", "L10001,L10002,L20001,K10001"},
                 {"l1", "L10001,L10002"},
                 {"HAMBURG", "L10001"},
                 {"MÜLLER", "L20001"},
                 {"co, k", "L10002"},
                 {"l", "L10001,L10002,L20001,K10001"},
                 {"0001", ""},
                 {"L100011", ""}};
    for (const auto& c : cases) {
        model.setFilterText(QString::fromUtf8(c.typed));
        EXPECT_EQ(numbersOf(model).join(QLatin1Char(',')), QString::fromLatin1(c.numbers))
            << c.typed;
    }
    model.setFilterText(QStringLiteral("schmidt"));
    // The display role joins number and text with a tab, while NumberRole gives the number alone.
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(),
              QStringLiteral("L10002\tSchmidt & Co, Koeln"));
    EXPECT_EQ(model.data(model.index(0), AutoCompleteModel::NumberRole).toString(),
              QStringLiteral("L10002"));
}

TEST(AutoCompleteModel, AddedEntriesFollowTheFilterAndNumbersStayUnique) {
    AutoCompleteModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TDoubleStringListObjectList twice = suppliers();
    // The second L10001 is dropped, so entryCount stays 4.
    add(twice, "L10001", "Doppelt");
    model.setEntries(twice);
    EXPECT_EQ(model.entryCount(), 4);
    // Entries added under filter L3 show only if they match it: L30001 shows, M1 is kept but
    // hidden, and the duplicate L10002 is refused, so the count becomes 6.
    model.setFilterText(QStringLiteral("L3"));
    model.addEntry(QStringLiteral("L30001"), QStringLiteral("Neu"));
    model.addEntry(QStringLiteral("M1"), QStringLiteral("Anderer"));
    model.addEntry(QStringLiteral("L10002"), QStringLiteral("nochmal"));
    EXPECT_EQ(numbersOf(model), QStringList({QStringLiteral("L30001")}));
    EXPECT_TRUE(model.containsNumber(QStringLiteral("M1")));
    // containsNumber compares exactly, so the lower-case number finds nothing.
    EXPECT_FALSE(model.containsNumber(QStringLiteral("l10001")));
    EXPECT_EQ(model.entryCount(), 6);
}

class AutoCompleteControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(supplier);
        layout->addWidget(next);
        control->setEntries(suppliers());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The edit needs the focus so that key clicks reach it as they would from a user.
        supplier->setFocus();
        ASSERT_TRUE(supplier->hasFocus());
    }
    QListView* list() const { return control->popup(); }
    QString shownRow(int row) const { return list()->model()->index(row, 0).data().toString(); }

    QWidget window;
    QLineEdit* supplier = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
    TAutoCompleteControl* control = new TAutoCompleteControl(supplier);
};

TEST_F(AutoCompleteControlTest, TypingShowsTheMatchingEntriesBelowTheEdit) {
    QTest::keyClicks(supplier, QStringLiteral("hamb"));
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->model()->rowCount(), 1);
    EXPECT_EQ(shownRow(0), QStringLiteral("L10001\tMueller GmbH, Hamburg"));
    // The popup opens right under the edit, its top-left at the edit's bottom-left in screen
    // coordinates.
    EXPECT_EQ(list()->geometry().topLeft(), supplier->mapToGlobal(QPoint(0, supplier->height())));
    EXPECT_EQ(supplier->text(), QStringLiteral("hamb"));
    // Removing the last three characters from the start brings back the empty filter, which lists
    // all four entries.
    QTest::keyClick(supplier, Qt::Key_Backspace);
    QTest::keyClick(supplier, Qt::Key_Home);
    QTest::keyClick(supplier, Qt::Key_Delete);
    QTest::keyClick(supplier, Qt::Key_Delete);
    QTest::keyClick(supplier, Qt::Key_Delete);
    EXPECT_EQ(supplier->text(), QString());
    EXPECT_EQ(list()->model()->rowCount(), 4);
}

TEST_F(AutoCompleteControlTest, UpAndDownPutTheChosenNumberIntoTheEditAndLeavingKeepsIt) {
    QTest::keyClicks(supplier, QStringLiteral("l1"));
    // Down puts the selected number into the edit without refiltering, so both rows stay; the
    // third Down stays on the last row, L10002.
    QTest::keyClick(supplier, Qt::Key_Down);
    EXPECT_EQ(supplier->text(), QStringLiteral("L10001"));
    QTest::keyClick(supplier, Qt::Key_Down);
    QTest::keyClick(supplier, Qt::Key_Down);
    EXPECT_EQ(supplier->text(), QStringLiteral("L10002"));
    QTest::keyClick(supplier, Qt::Key_Up);
    EXPECT_EQ(supplier->text(), QStringLiteral("L10001"));
    EXPECT_EQ(list()->model()->rowCount(), 2);
    // Tab closes the list and moves on, and the chosen known number stays in the edit.
    QTest::keyClick(supplier, Qt::Key_Tab);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(supplier->text(), QStringLiteral("L10001"));
}

TEST_F(AutoCompleteControlTest, LeavingRemovesAnUnknownTextButKeepsAKnownNumber) {
    // 'L1000' is only a prefix, not a whole number, so leaving clears it; a complete number such
    // as K10001 stays.
    QTest::keyClicks(supplier, QStringLiteral("L1000"));
    next->setFocus();
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(supplier->text(), QString());

    supplier->setFocus();
    QTest::keyClicks(supplier, QStringLiteral("K10001"));
    next->setFocus();
    EXPECT_EQ(supplier->text(), QStringLiteral("K10001"));
}

// The focus leaves a focused edit while it is being destroyed; the control
// must not read or change it then (the sanitizer build aborts on such a call).
TEST_F(AutoCompleteControlTest, DestroyingTheFocusedEditLeavesItAlone) {
    QTest::keyClicks(supplier, QStringLiteral("L1000"));
    ASSERT_TRUE(supplier->hasFocus());
    delete supplier;
    // Set to null so that nothing later uses the deleted pointer.
    supplier = nullptr;
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(AutoCompleteControlTest, SwitchingToAnotherWindowKeepsTheTypedText) {
    QTest::keyClicks(supplier, QStringLiteral("Muel"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(supplier->text(), QStringLiteral("Muel"));
    // Back in the window, the edit has the focus and its text; only leaving within the window
    // clears the unknown 'Muel'.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(supplier->hasFocus());
    next->setFocus();
    EXPECT_EQ(supplier->text(), QString());
}

TEST_F(AutoCompleteControlTest, EnterAndF3LeaveTheListClosedAndEscapeClosesIt) {
    // Return and F3 on an empty edit leave the list closed, while Left opens it with all four
    // entries.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F3}) {
        QTest::keyClick(supplier, key);
        EXPECT_FALSE(list()->isVisible()) << key;
    }
    QTest::keyClick(supplier, Qt::Key_Left);
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->model()->rowCount(), 4);
    QTest::keyClick(supplier, Qt::Key_Escape);
    EXPECT_FALSE(list()->isVisible());
    // Setting the text by code leaves the list closed.
    supplier->setText(QStringLiteral("L2"));
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(AutoCompleteControlTest, EnterTakesTheOnlyEntryShownAndLeavingNamesAnUnknownText) {
    QStringList removed;
    // Collects each text that the control removes on leaving.
    QObject::connect(control, &TAutoCompleteControl::unknownTextRemoved,
                     [&removed](const QString& text) { removed << text; });
    QTest::keyClicks(supplier, QStringLiteral("hamb"));
    ASSERT_EQ(list()->model()->rowCount(), 1);
    // With a single row shown, Return takes that row's number.
    QTest::keyClick(supplier, Qt::Key_Return);
    EXPECT_EQ(supplier->text(), QStringLiteral("L10001"));

    supplier->clear();
    // L99999 is no entry, so leaving removes it and reports it once through unknownTextRemoved.
    QTest::keyClicks(supplier, QStringLiteral("L99999"));
    next->setFocus();
    EXPECT_EQ(removed, QStringList{QStringLiteral("L99999")});
}

TEST_F(AutoCompleteControlTest, KeysReachingTheOpenListGoToTheEdit) {
    QTest::keyClick(supplier, Qt::Key_Down);
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(supplier->text(), QStringLiteral("L10001"));
    supplier->clear();
    // Keys sent to the popup go to the edit: the letters filter, Down selects L20001 as the only
    // match of 'baum', and Return closes the list.
    QTest::keyClicks(list(), QStringLiteral("baum"));
    EXPECT_EQ(supplier->text(), QStringLiteral("baum"));
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(supplier->text(), QStringLiteral("L20001"));
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(supplier->text(), QStringLiteral("L20001"));
}

TEST_F(AutoCompleteControlTest, ClickingAnEntryTakesIt) {
    QTest::keyClicks(supplier, QStringLiteral("l"));
    // Row 2 under filter 'l' is L20001; clicking the centre of that row takes it and closes the
    // list.
    const QRect third = list()->visualRect(list()->model()->index(2, 0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(supplier->text(), QStringLiteral("L20001"));
    EXPECT_FALSE(list()->isVisible());
}

}  // namespace
