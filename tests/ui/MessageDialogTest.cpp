/*
 * Checks the message dialog's buttons, layout, titles and icons. Each button kind gets a German
 * caption and a fixed result code, and clicking it closes the dialog. Buttons are laid out in one
 * order whatever order they are passed in. A Help button alone does not close the dialog, and the
 * dialog type chooses the window title and whether an icon label exists.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/common/MessageDialog.h"

using namespace kwm;

namespace {

// Collects the dialog's push buttons in child order; the order test compares this sequence against
// the expected on-screen order.
QList<QPushButton*> buttonsOf(const MessageDialog& dialog) {
    return dialog.findChildren<QPushButton*>();
}

// Each case builds a dialog with just one button. Cancel and Abort share the caption "&Abbrechen"
// but must still return different codes, 2 and 3.
TEST(MessageDialog, EachButtonReturnsItsResult) {
    const struct {
        TMsgDlgBtn kind;
        const char* caption;
        int result;
    } cases[] = {{mbYes, "&Ja", 6},
                 {mbNo, "&Nein", 7},
                 {mbOK, "&OK", 1},
                 {mbCancel, "&Abbrechen", 2},
                 {mbAbort, "&Abbrechen", 3},
                 {mbRetry, "&Wiederholen", 4},
                 {mbIgnore, "&Ignorieren", 5},
                 {mbAll, "&Alle", 8},
                 {mbNoToAll, "A&lle Nein", 9},
                 {mbYesToAll, "A&lle Ja", 10}};
    for (const auto& c : cases) {
        MessageDialog dialog(QStringLiteral("Frage"), TMsgDlgType::mtConfirmation,
                             Buttons({c.kind}));
        dialog.show();
        const auto buttons = buttonsOf(dialog);
        // Exactly one button proves the dialog adds none of its own beside the requested kind.
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), QString::fromUtf8(c.caption));
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        EXPECT_EQ(dialog.result(), c.result) << c.caption;
        // A click both sets the result and hides the dialog.
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Passed as Cancel, No, Yes, the buttons must come out as Yes, No, Cancel. None is a default
// button, and focus starts on the first one.
TEST(MessageDialog, ButtonsAppearInFixedOrderWithFocusOnTheFirst) {
    MessageDialog dialog(QStringLiteral("Speichern?"), TMsgDlgType::mtConfirmation,
                         Buttons({mbCancel, mbNo, mbYes}));
    dialog.show();
    // Waits for exposure so that focus has been assigned before focusWidget is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QStringList captions;
    for (QPushButton* b : buttonsOf(dialog)) {
        captions << b->text();
        EXPECT_FALSE(b->isDefault());
    }
    EXPECT_EQ(captions, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein"),
                                     QStringLiteral("&Abbrechen")}));
    EXPECT_EQ(dialog.focusWidget(), buttonsOf(dialog).first());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bestaetigung"));
}

// Help alone does not close the dialog, so the window's close box is the only way out, and it
// yields mrCancel.
TEST(MessageDialog, HelpAloneDoesNotCloseAndTheCloseBoxGivesCancel) {
    MessageDialog dialog(QStringLiteral("Hilfe?"), TMsgDlgType::mtInformation, Buttons({mbHelp}));
    dialog.show();
    const auto buttons = buttonsOf(dialog);
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("&Hilfe"));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_EQ(dialog.result(), mrCancel);
}

// mtCustom has no fixed title of its own: it takes the application display name and shows no
// widget named "icon".
TEST(MessageDialog, TitlesAndIconsByType) {
    const struct {
        TMsgDlgType type;
        const char* title;
        bool icon;
    } cases[] = {{TMsgDlgType::mtWarning, "Warnung", true},
                 {TMsgDlgType::mtError, "Fehler", true},
                 {TMsgDlgType::mtInformation, "Information", true},
                 {TMsgDlgType::mtConfirmation, "Bestaetigung", true},
                 {TMsgDlgType::mtCustom, "Eingangsrechnungsbuch", false}};
    // Set before the loop because the custom case reads its title from this name.
    QApplication::setApplicationDisplayName(QStringLiteral("Eingangsrechnungsbuch"));
    for (const auto& c : cases) {
        MessageDialog dialog(QStringLiteral("x"), c.type, Buttons({mbOK}));
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("icon")) != nullptr, c.icon) << c.title;
    }
}

}  // namespace
