/*
 * Tests the edit-order container, which moves focus through its registered fields in order, and
 * the dialog that chooses which fields are visited. Fields are registered with a name and,
 * optionally, an action. Fields marked unvisited are skipped, a disabled field is never entered,
 * and after the last field focus moves to a separate control. The container also follows focus
 * changes made by mouse or Tab. The visited flags are written to and read from their own INI
 * section, keyed by field name, and the dialog edits a copy of them that only OK hands back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/IniFile.h"
#include "support/TestFolders.h"
#include "ui/common/BearbeitungsreihenfolgeForm.h"
#include "ui/common/EditLineContainer.h"

using namespace kwm;

namespace {

// A window with the kinds of fields an edit order holds: edits, a combo box,
// a list with an action and a disabled button with an action.
class EditLineContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // The widgets are laid out in the same order as the fields are registered.
        for (QWidget* w : std::initializer_list<QWidget*>{supplier, number, documentType, vatRows,
                                                          costCarrier, neu})
            layout->addWidget(w);
        // The first item is empty, so the combo box starts with no choice.
        documentType->addItems(
            {QString(), QStringLiteral("Rechnung"), QStringLiteral("Gutschrift")});
        // Being disabled, this button is never focused by focusNext and its action never runs, as
        // the first test shows.
        costCarrier->setEnabled(false);
        container.addField("Lieferer", supplier);
        container.addField("Rechnung-Nr.", number);
        container.addField("Belegart", documentType);
        container.addField("MwSt-Betraege", vatRows, [this] { actions << QStringLiteral("MwSt"); });
        container.addField("Kostentraeger hinzufuegen", costCarrier,
                           [this] { actions << QStringLiteral("Kostentraeger"); });
        // Neu is not a field. Focus lands on it once the fields are exhausted.
        container.setAfterLast(neu);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    // The window is declared before these members, so it exists when they are created as its
    // children, and it deletes them.
    QLineEdit* supplier = new QLineEdit(&window);
    QLineEdit* number = new QLineEdit(&window);
    QComboBox* documentType = new QComboBox(&window);
    QListWidget* vatRows = new QListWidget(&window);
    QPushButton* costCarrier = new QPushButton(QStringLiteral("Kostentraeger"), &window);
    QPushButton* neu = new QPushButton(QStringLiteral("Neu"), &window);
    // The name given here is the INI section the choice is kept in.
    TEditLineContainer container{QStringLiteral("EditOrder")};
    QStringList actions;
};

TEST_F(EditLineContainerTest, EnterWalksTheFieldsRunsActionsAndEndsOnTheControlAfterTheLast) {
    container.focusFirst();
    EXPECT_TRUE(supplier->hasFocus());
    container.focusNext();
    EXPECT_TRUE(number->hasFocus());
    container.focusNext();
    // Focusing a combo box opens its drop-down list, which then has the keyboard. The check
    // therefore uses the window's focus widget instead of hasFocus.
    EXPECT_EQ(window.focusWidget(), documentType);  // its drop-down list has the keyboard now
    EXPECT_TRUE(documentType->view()->isVisible());
    // Closing the popup lets the next focusNext start from the combo box.
    documentType->hidePopup();
    container.focusNext();
    EXPECT_EQ(actions, QStringList({QStringLiteral("MwSt")}));
    EXPECT_TRUE(neu->hasFocus());
    // Index 3 is the list whose action ran. It stays current even though focus went on to Neu.
    EXPECT_EQ(container.currentIndex(), 3);
}

TEST_F(EditLineContainerTest, MouseAndTabMakeAFieldCurrentAndUnvisitedFieldsAreSkipped) {
    // With fields 2 and 3 unvisited, focusNext from the number goes straight to Neu, and the
    // list's action does not run.
    container.setVisited(2, false);
    container.setVisited(3, false);
    QTest::mouseClick(number, Qt::LeftButton);
    ASSERT_TRUE(number->hasFocus());
    EXPECT_EQ(container.currentIndex(), 1);
    container.focusNext();
    EXPECT_TRUE(neu->hasFocus());
    EXPECT_TRUE(actions.isEmpty());

    supplier->setFocus(Qt::MouseFocusReason);
    // Tab moves focus by ordinary tab order, and the container follows it to index 1.
    QTest::keyClick(supplier, Qt::Key_Tab);
    EXPECT_EQ(container.currentIndex(), 1);
    container.setVisited(3, true);
    // Field 2 is still skipped, so from index 1 the list is reached and its action runs.
    container.focusNext();
    EXPECT_EQ(actions, QStringList({QStringLiteral("MwSt")}));
}

TEST_F(EditLineContainerTest, TheChoiceIsKeptInItsOwnIniSection) {
    test::TestFolder folder;
    const QString fileName = folder.file(QStringLiteral("KWM00607.INI"));
    {
        IniFile ini(fileName);
        // A key in another section checks that writeSettings leaves the rest of the file alone.
        ini.writeString(QStringLiteral("KWM00607"), QStringLiteral("LastSelRechnung"),
                        QStringLiteral("ER-1"));
        container.setVisited(1, false);
        container.writeSettings(ini);
        ASSERT_TRUE(ini.save());
    }
    IniFile ini(fileName);
    ASSERT_TRUE(ini.load());
    // The unvisited field is written under its name as "0".
    EXPECT_EQ(ini.readString(QStringLiteral("EditOrder"), QStringLiteral("Rechnung-Nr.")),
              QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("KWM00607"), QStringLiteral("LastSelRechnung")),
              QStringLiteral("ER-1"));

    TEditLineContainer restored{QStringLiteral("EditOrder")};
    restored.addField("Lieferer", supplier);
    restored.addField("Rechnung-Nr.", number);
    // A field with no entry in the file counts as visited after reading.
    restored.addField("Status", documentType);  // not in the file yet
    restored.readSettings(ini);
    EXPECT_TRUE(restored.isVisited(0));
    EXPECT_FALSE(restored.isVisited(1));
    EXPECT_TRUE(restored.isVisited(2));
}

TEST_F(EditLineContainerTest, TheDialogTicksTheVisitedFieldsAndOkHandsOverTheChoice) {
    container.setVisited(4, false);
    TBearbeitungsreihenfolgeForm form(container);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* list = form.findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("MwSt-Betraege"));
    EXPECT_EQ(list->item(4)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    // Space unticks row 0, then Down and Space untick row 1. The container itself stays unchanged
    // until the dialog is accepted.
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(container.isVisited(0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(container.isVisited(0));
    EXPECT_FALSE(container.isVisited(1));
    EXPECT_TRUE(container.isVisited(2));

    // A new dialog starts from the container's current flags. Unticking row 2 and then cancelling
    // leaves field 2 visited.
    TBearbeitungsreihenfolgeForm cancelled(container);
    cancelled.show();
    auto* items = cancelled.findChild<QListWidget*>();
    items->item(2)->setCheckState(Qt::Unchecked);
    for (QPushButton* button : cancelled.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Abbrechen"))
            QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(container.isVisited(2));
}

}  // namespace
