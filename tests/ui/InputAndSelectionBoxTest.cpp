/*
 * Tests the two small modal dialogs by keyboard and mouse. InputBox takes a caption, an optional
 * label, a default text and a length limit, and returns what was typed on acceptance. Without
 * label text it shows no label. SelectionBox lists the given choices and returns the chosen index,
 * or -1 when nothing was chosen, when it is cancelled, or when the list is empty.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui/common/InputBox.h"
#include "ui/common/SelectionBox.h"

using namespace kwm;

namespace {

// Returns null when no button has exactly this text.
QPushButton* buttonCalled(const QWidget& window, const char* caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QLatin1String(caption)) return button;
    return nullptr;
}

// A failing ASSERT here returns only from this helper, and the calling test goes on.
void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(InputBox, TypingReplacesTheDefaultAndEnterAccepts) {
    // The last argument is the length limit. Typing replaces the default, and the text is returned
    // as typed, with no upper-casing.
    InputBox box(QStringLiteral("Neue interne laufende Nr."), QStringLiteral("Nr."),
                 QStringLiteral("2024-00001"), 50);
    showActive(box);
    auto* edit = box.findChild<QLineEdit*>();
    ASSERT_EQ(box.focusWidget(), edit);
    EXPECT_EQ(box.findChild<QLabel*>()->text(), QStringLiteral("Nr."));
    QTest::keyClicks(edit, QStringLiteral("er-2024-7"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.text(), QStringLiteral("er-2024-7"));
}

TEST(InputBox, TheLengthLimitStopsTyping) {
    InputBox box(QStringLiteral("Neue interne laufende Nr."), QStringLiteral("Nr."), QString(), 50);
    showActive(box);
    // 60 characters are typed, and only the first 50 are kept.
    QTest::keyClicks(box.focusWidget(), QString(60, QLatin1Char('7')));
    QTest::mouseClick(buttonCalled(box, "&OK"), Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.text(), QString(50, QLatin1Char('7')));
}

TEST(InputBox, EscapeAndAbbrechenCancel) {
    InputBox escaped(QStringLiteral("Pwd"), QString(), QString());
    showActive(escaped);
    // An empty label text leaves the box with no QLabel at all.
    EXPECT_EQ(escaped.findChild<QLabel*>(), nullptr);
    QTest::keyClicks(escaped.focusWidget(), QStringLiteral("^#"));
    QTest::keyClick(escaped.focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    EXPECT_FALSE(escaped.isVisible());

    InputBox clicked(QStringLiteral("Pwd"), QString(), QString());
    showActive(clicked);
    QTest::mouseClick(buttonCalled(clicked, "&Abbrechen"), Qt::LeftButton);
    EXPECT_EQ(clicked.result(), QDialog::Rejected);
}

const QStringList prefixes{QStringLiteral("ER"), QStringLiteral("EK"), QStringLiteral("GS")};

TEST(SelectionBox, KeyboardChoiceGivesTheIndex) {
    SelectionBox box(QStringLiteral("Auswahl Nummernkreis"), prefixes);
    showActive(box);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Auswahl Nummernkreis"));
    // Before any choice the index is -1.
    EXPECT_EQ(box.chosenIndex(), -1);
    // One Down from the starting position makes item 1 the choice.
    QTest::keyClick(box.focusWidget(), Qt::Key_Down);
    QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.chosenIndex(), 1);
}

TEST(SelectionBox, DoubleClickChoosesAndCancelGivesMinusOne) {
    SelectionBox box(QStringLiteral("Auswahl Nummernkreis"), prefixes);
    showActive(box);
    auto* list = box.findChild<QListWidget*>();
    const QRect third = list->visualItemRect(list->item(2));
    // Click, then double-click on the third item, which chooses index 2 and closes the box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(box.chosenIndex(), 2);

    SelectionBox cancelled(QStringLiteral("Auswahl Nummernkreis"), prefixes);
    showActive(cancelled);
    QTest::keyClick(cancelled.focusWidget(), Qt::Key_Down);
    // Cancelling after moving the selection still gives -1.
    QTest::mouseClick(buttonCalled(cancelled, "&Abbrechen"), Qt::LeftButton);
    EXPECT_EQ(cancelled.chosenIndex(), -1);

    SelectionBox empty(QStringLiteral("Auswahl Nummernkreis"), {});
    showActive(empty);
    // OK on an empty list gives -1.
    QTest::mouseClick(buttonCalled(empty, "&OK"), Qt::LeftButton);
    EXPECT_EQ(empty.chosenIndex(), -1);
}

}  // namespace
