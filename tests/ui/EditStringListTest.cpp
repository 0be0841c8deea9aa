/*
 * Tests the string-list dialog, which starts from a preset list and lets the user add, edit, move
 * and delete entries in place. items() returns the current entries in display order. isChanged()
 * compares them with the presets, so moving an entry away and back again counts as unchanged.
 * Entries left blank, including ones holding only spaces, are removed, and the Up and Down buttons
 * are disabled at the ends of the list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui/common/EditStringList.h"

using namespace kwm;

namespace {

const QStringList presets{QStringLiteral("Buero"), QStringLiteral("Wareneingang"),
                          QStringLiteral("Fracht")};

class EditStringListTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }
    QPushButton* button(const char* caption) const {
        for (QPushButton* b : editor.findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption)) return b;
        ADD_FAILURE() << caption;
        return nullptr;
    }
    void click(const char* caption) const { QTest::mouseClick(button(caption), Qt::LeftButton); }
    // Types into the open in-place editor and commits with Enter.
    void typeIntoEditor(const QString& text) const {
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(field, nullptr);
        // Selecting all first makes the typed text replace the entry's old text.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();  // the editor commits after the key has passed it
    }
    QListWidget* list() const { return editor.findChild<QListWidget*>(); }

    TEditStringList editor{QStringLiteral("Vorgaben bearbeiten"), presets};
};

TEST_F(EditStringListTest, AddedAndEditedEntriesAreReturned) {
    click("Hinzufuegen");
    typeIntoEditor(QStringLiteral("Reisekosten"));
    list()->setCurrentRow(0);
    // F2 opens the in-place editor on the current row.
    QTest::keyClick(list(), Qt::Key_F2);
    typeIntoEditor(QStringLiteral("Buerobedarf"));
    EXPECT_EQ(editor.items(),
              QStringList({QStringLiteral("Buerobedarf"), QStringLiteral("Wareneingang"),
                           QStringLiteral("Fracht"), QStringLiteral("Reisekosten")}));
    EXPECT_TRUE(editor.isChanged());
    click("&OK");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(EditStringListTest, BlankEntriesAreDropped) {
    click("Hinzufuegen");
    // Escaping a new, still blank entry drops it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    list()->setCurrentRow(1);
    click("Bearbeiten");
    // Text of only spaces counts as blank, so the edited entry "Wareneingang" is removed and the
    // dialog stays open.
    typeIntoEditor(QStringLiteral("   "));
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(editor.items(), QStringList({QStringLiteral("Buero"), QStringLiteral("Fracht")}));
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(EditStringListTest, MovingAndDeletingFollowTheSelection) {
    list()->setCurrentRow(0);
    EXPECT_FALSE(button("Nach oben")->isEnabled());
    // Buero moves down twice to the last row, where "Nach unten" is disabled, just as "Nach oben"
    // was in the first row.
    click("Nach unten");
    click("Nach unten");
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_FALSE(button("Nach unten")->isEnabled());
    EXPECT_EQ(editor.items(), QStringList({QStringLiteral("Wareneingang"), QStringLiteral("Fracht"),
                                           QStringLiteral("Buero")}));
    click("Nach oben");
    click("Nach oben");
    // After moving back, the order matches the presets again, so nothing counts as changed.
    EXPECT_FALSE(editor.isChanged());
    list()->setCurrentRow(1);
    click("Loeschen");
    EXPECT_EQ(editor.items(), QStringList({QStringLiteral("Buero"), QStringLiteral("Fracht")}));
    click("&Abbrechen");
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

}  // namespace
