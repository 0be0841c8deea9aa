/*
 * Drives the cost-carrier dialog with Qt's test keyboard and mouse helpers, then checks what it
 * shows, what it refuses and what it writes back. The fixture writes a TEMPLATES.INI with two
 * article groups into a temporary folder before it builds the dialog over a split booking, an INI
 * object and that file, so the file exists by the time the dialog is constructed. The tests read
 * every message the dialog raises from the recording user interface. typed() enters a field and
 * leaves it with Tab, so the dialog's on-exit handling runs before the field's text is read back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "DialogTestSupport.h"
#include "core/IniFile.h"
#include "journal/Splitbuchung.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/invoice/CostCarrierDialog.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class CostCarrierDialog : public ::testing::Test {
protected:
    CostCarrierDialog() {
        // The artgrp key holds two comma-separated entries, and the last test expects exactly two
        // items in the ArticleGroup combo box, so editing this list changes that count.
        folder.write(QStringLiteral("TEMPLATES.INI"), "[templates]\nartgrp=Holz,Metall\n");
        dialog = std::make_unique<TKWM00607Form6>(
            booking, ini, folder.file(QStringLiteral("TEMPLATES.INI")), folder.path());
        // The dialog is shown and made active so that simulated key clicks and focus checks reach
        // it; if the window never becomes active, the check fails as a non-fatal expectation.
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Looks the edit up by object name on every call; Named records a test failure and returns
    // null when no such child exists.
    QLineEdit* edit(const char* name) const { return Named<QLineEdit>(*dialog, name); }
    // Types into the field and leaves it with Tab.
    QString typed(const char* name, const QString& text) {
        // The text is read back after Tab, so the result is what the dialog left in the field
        // after leaving it, for example a formula replaced by its formatted value.
        TypeInto(edit(name), text);
        QTest::keyClick(edit(name), Qt::Key_Tab);
        return edit(name)->text();
    }

    RecordingUserInterface ui;
    TestFolder folder;
    IniFile ini;
    TSplitbuchung booking;
    // Declared last, so it is destroyed before the booking and INI object it was built over.
    std::unique_ptr<TKWM00607Form6> dialog;
};

// Both points are mapped into dialog coordinates: the button's top edge against the combo box's
// bottom edge, so nested layouts do not affect the comparison.
TEST_F(CostCarrierDialog, TheButtonsSitBelowTheFields) {
    const QWidget* buttons = DialogButton(*dialog, QDialogButtonBox::AcceptRole);
    ASSERT_NE(buttons, nullptr);
    const QWidget* lastField = Named<QComboBox>(*dialog, "ArticleGroup");
    EXPECT_GT(buttons->mapTo(dialog.get(), QPoint(0, 0)).y(),
              lastField->mapTo(dialog.get(), QPoint(0, lastField->height())).y());
}

// 12,5 * 4 uses the decimal comma and gives 50, shown with two decimals; 1/3 in Quantity gives
// 0,333 with three decimals; neither raises a message.
TEST_F(CostCarrierDialog, FormulasAreEvaluatedOnLeavingTheAmounts) {
    EXPECT_EQ(typed("UnitPrice", QStringLiteral("12,5 * 4")), QStringLiteral("50,00"));
    EXPECT_EQ(typed("Quantity", QStringLiteral("1/3")), QStringLiteral("0,333"));
    EXPECT_TRUE(ui.messages.empty());
    // An incomplete formula empties the field and raises exactly one error message.
    EXPECT_EQ(typed("Quantity", QStringLiteral("2+")), QString());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Fehler beim Auswerten der Formel."));
}

TEST_F(CostCarrierDialog, ClosingChecksJobQuantityAndPriceInTurnAndStoresTheUnitsShortForm) {
    // Each case gets the earlier fields right and one field wrong, so a single refusal shows that
    // the checks run job, then quantity, then price. A refusal moves the focus to the failing
    // field and keeps the dialog open; a blank job and a zero quantity both count as missing.
    const struct {
        const char* job;
        const char* quantity;
        const char* price;
        const char* refusal;
        const char* focus;
    } cases[] = {
        {"   ", "1", "1", "Sie muessen eine Auftragsnummer angeben!", "Job"},
        {"A-1", "0", "1", "Sie muessen eine Menge angeben.", "Quantity"},
        {"A-1", "2", "", "Sie muessen einen Einzelpreis angeben.", "UnitPrice"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so every iteration sees only its own refusal.
        ui.messages.clear();
        edit("Job")->setText(QLatin1String(c.job));
        edit("Quantity")->setText(QLatin1String(c.quantity));
        edit("UnitPrice")->setText(QLatin1String(c.price));
        dialog->accept();
        ASSERT_EQ(ui.messages.size(), 1u) << c.refusal;
        EXPECT_EQ(ui.messages[0].text, QLatin1String(c.refusal));
        EXPECT_EQ(QApplication::focusWidget(), edit(c.focus)) << c.refusal;
        EXPECT_TRUE(dialog->isVisible());
    }
    // Quantity still holds 2 from the last case. The job is stored trimmed as A-1, and 1.234,50,
    // with a dot for thousands, is stored as 123450 cents.
    edit("Job")->setText(QStringLiteral(" A-1 "));
    edit("UnitPrice")->setText(QStringLiteral("1.234,50"));
    // Only the text before the bracketed description, m2, ends up in the booking.
    Named<QComboBox>(*dialog, "Unit")->setCurrentText(QStringLiteral("m2 (Quadratmeter)"));
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(booking.projektref, QStringLiteral("A-1"));
    EXPECT_EQ(booking.menge, 2);
    EXPECT_EQ(booking.ep, Currency::fromCents(123450));
    EXPECT_EQ(booking.me, QStringLiteral("m2"));
    // Accepting also writes the dialog's geometry into the INI under its form name.
    EXPECT_TRUE(ini.valueExists(QStringLiteral("KWM00607Form6"), QStringLiteral("left")));
}

// Rejecting skips every check, so no message appears and the booking's project reference stays
// empty.
TEST_F(CostCarrierDialog, CancellingChecksNothingAndTheGroupPresetsComeFromTheTemplates) {
    EXPECT_EQ(Named<QComboBox>(*dialog, "ArticleGroup")->count(), 2);
    dialog->reject();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(booking.projektref.isEmpty());
}

}  // namespace
