/*
 * Tests the dialog that edits one payment term, starting from 14 days, 2,5 % and 5 days per week.
 * The dialog shows the term's kind, number, percent and days per week, and choosing the
 * half-months kind relabels the number and hides the week row. OK writes the entries back into the
 * term, clamped to their ranges, while Escape leaves it untouched. Return steps from the number to
 * the percent and then to OK.
 */
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "DialogTestSupport.h"
#include "journal/PaymentTerm.h"
#include "ui/common/AmountEdit.h"
#include "ui/payments/PaymentTermDialog.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class PaymentTermDialog : public ::testing::Test {
protected:
    // kind is left at its default, which the tests expect to be ptDays.
    PaymentTermDialog() {
        term.days = 14;
        term.percent = 2.5;
        term.daysPerWeek = 5;
    }
    void open() {
        dialog = std::make_unique<TKWM00207Form5>(term);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Clicks the radio button on its circle (the button may be wider than its text).
    void choose(const char* kind) {
        auto* radio = Named<QRadioButton>(*dialog, kind);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
    QSpinBox* number() const { return Named<QSpinBox>(*dialog, "Tage"); }
    AmountEdit* percent() const { return Named<AmountEdit>(*dialog, "Prozent"); }
    QWidget* weekRow() const { return Named<QWidget>(*dialog, "WocheZeile"); }
    // Only visible labels count, so captions hidden for the other kind do not match.
    bool hasLabel(const char* text) const {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == QString::fromUtf8(text)) return true;
        return false;
    }

    TPaymentTerm term;
    std::unique_ptr<TKWM00207Form5> dialog;
};

TEST_F(PaymentTermDialog, ShowsTheTermOfKindDays) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("[0207 - 05] - Zahlungsbedingung bearbeiten"));
    EXPECT_TRUE(Named<QRadioButton>(*dialog, "BisXTage")->isChecked());
    EXPECT_EQ(number()->value(), 14);
    EXPECT_EQ(percent()->text(), QStringLiteral("2,50"));
    EXPECT_EQ(Named<QSpinBox>(*dialog, "TageProWoche")->value(), 5);
    EXPECT_TRUE(hasLabel("Bis"));
    EXPECT_TRUE(hasLabel("Tage"));
    EXPECT_TRUE(weekRow()->isVisible());
    EXPECT_TRUE(number()->hasFocus());
}

// Switching kind keeps the number 14 and stores it as 14 half months.
TEST_F(PaymentTermDialog, SwitchingToHalfMonthsChangesLabelsAndHidesTheWeek) {
    open();
    choose("HalbeMonate");
    EXPECT_TRUE(hasLabel("Plus"));
    EXPECT_TRUE(hasLabel("halbe Monate"));
    EXPECT_FALSE(hasLabel("Bis"));
    EXPECT_FALSE(weekRow()->isVisible());
    EXPECT_EQ(number()->value(), 14);
    ClickOk(*dialog);
    EXPECT_EQ(term.kind, TPaymentTerm::ptHalfMonths);
    EXPECT_EQ(term.days, 14);
}

// Starting as half months hides the week row. Switching back and entering 30 and 3 stores them,
// and the Up key raises days per week from 5 to 6.
TEST_F(PaymentTermDialog, OkStoresWhatWasEntered) {
    term.kind = TPaymentTerm::ptHalfMonths;
    open();
    EXPECT_FALSE(weekRow()->isVisible());
    choose("BisXTage");
    TypeInto(number()->findChild<QLineEdit*>(), QStringLiteral("30"));
    TypeInto(percent(), QStringLiteral("3"));
    QTest::keyClick(Named<QSpinBox>(*dialog, "TageProWoche"), Qt::Key_Up);
    ClickOk(*dialog);
    EXPECT_EQ(term.kind, TPaymentTerm::ptDays);
    EXPECT_EQ(term.days, 30);
    EXPECT_EQ(term.percent, 3.0);
    EXPECT_EQ(term.daysPerWeek, 6);
}

// A stored 0 days per week shows as 7. Of "12345" the field keeps only 123, and "-4" is stored as
// 4.0.
TEST_F(PaymentTermDialog, NumbersStayInTheirRanges) {
    term.daysPerWeek = 0;  // counts every day, as 7 does
    open();
    EXPECT_EQ(Named<QSpinBox>(*dialog, "TageProWoche")->value(), 7);
    TypeInto(number()->findChild<QLineEdit*>(), QStringLiteral("12345"));
    TypeInto(percent(), QStringLiteral("-4"));
    ClickOk(*dialog);
    EXPECT_EQ(term.days, 123);
    EXPECT_EQ(term.percent, 4.0);
    EXPECT_EQ(term.daysPerWeek, 7);
}

// Escape rejects the dialog after changes to kind, number and percent, and all four fields of the
// term keep their values.
TEST_F(PaymentTermDialog, CancelLeavesTheTermUnchanged) {
    open();
    choose("HalbeMonate");
    TypeInto(number()->findChild<QLineEdit*>(), QStringLiteral("3"));
    TypeInto(percent(), QStringLiteral("1"));
    QTest::keyClick(percent(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(term.kind, TPaymentTerm::ptDays);
    EXPECT_EQ(term.days, 14);
    EXPECT_EQ(term.percent, 2.5);
    EXPECT_EQ(term.daysPerWeek, 5);
}

// Return moves focus from the number to the percent and then to the accept button without closing
// the dialog.
TEST_F(PaymentTermDialog, EnterGoesFromTheNumberToPercentToOk) {
    open();
    QTest::keyClick(number(), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), percent());
    QTest::keyClick(percent(), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), DialogButton(*dialog, QDialogButtonBox::AcceptRole));
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
