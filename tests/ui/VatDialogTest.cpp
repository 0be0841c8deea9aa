/*
 * Tests the dialog that edits one VAT row. It covers the list of rate presets built from the
 * system settings and the split of the remaining gross amount into VAT and net after a preset
 * click or a typed rate. It also covers rounding to five cents, edit mode, the refusal of a
 * negative rate and the Enter key path to OK. The fixture starts from freshly created settings
 * with 7 % reduced, 19 % normal and no increased rate. Each call to open() builds a new dialog and
 * waits until it is the active window; replacing the unique_ptr destroys the previous one.
 */
#include <QListWidget>

#include "DialogTestSupport.h"
#include "core/Settings.h"
#include "support/RecordingUserInterface.h"
#include "ui/common/AmountEdit.h"
#include "ui/payments/MwStSatzEditForm.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// System settings with the rates 7 % (reduced), 19 % (normal) and none increased.
class VatDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseSettings();
        CreateSettings();
        SystemSettings()->VatReduced = 7;
        SystemSettings()->VatNormal = 19;
        SystemSettings()->VatIncreased = 0;
    }
    void TearDown() override { ReleaseSettings(); }
    void open(Currency remaining, bool editMode, VatRowValues values = {}) {
        dialog = std::make_unique<TMwStSatzEditForm1>(roundcurr, values, remaining, editMode);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QListWidget* presets() const { return Named<QListWidget>(*dialog, "MwStSaetze"); }
    AmountEdit* edit(const char* name) const { return Named<AmountEdit>(*dialog, name); }
    void clickPreset(int row) {
        // The click lands on the centre of the item in the viewport, so the selection goes through
        // mouse handling as a user's click does.
        const QRect rect = presets()->visualItemRect(presets()->item(row));
        QTest::mouseClick(presets()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // VAT amount and net amount as shown.
    std::pair<QString, QString> shown() const {
        return {edit("MwStBetrag")->text(), edit("Netto")->text()};
    }

    RecordingUserInterface ui;
    bool roundcurr = false;
    std::unique_ptr<TMwStSatzEditForm1> dialog;
};

using Shown = std::pair<QString, QString>;

// With reduced 7, normal 19 and increased 0, the list is "0 %", "7 %", "19 %". The zero increased
// rate is skipped, while tax free always comes first.
TEST_F(VatDialog, PresetsStartWithTaxFreeAndSkipRatesThatAreZero) {
    open(Currency(), false);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("[MSED - 01] - MwSt-Betrag"));
    QStringList rates;
    for (int i = 0; i < presets()->count(); ++i) rates << presets()->item(i)->text();
    EXPECT_EQ(rates, QStringList({"0 %", "7 %", "19 %"}));
    EXPECT_EQ(dialog->focusWidget(), presets());

    SystemSettings()->VatReduced = 0;
    SystemSettings()->VatIncreased = 5.5;
    // A new dialog is opened to see the changed rates. Reduced 0 drops out and the increased 5.5
    // follows the normal rate, shown with a decimal comma.
    open(Currency(), false);
    rates.clear();
    for (int i = 0; i < presets()->count(); ++i) rates << presets()->item(i)->text();
    EXPECT_EQ(rates, QStringList({"0 %", "19 %", "5,5 %"}));
}

TEST_F(VatDialog, NewRowSplitsTheRemainingAmountByTheChosenRate) {
    open(Currency::fromCents(11900), false);
    // 119.00 remaining at 19 % gives 19.00 VAT and 100.00 net after the click, because 119 × 19 /
    // 119 = 19.
    EXPECT_EQ(shown(), Shown("0,00", "119,00")) << "the given rate 0 is split on opening";
    clickPreset(2);
    EXPECT_EQ(edit("MwStSatz")->text(), QStringLiteral("19,00"));
    EXPECT_EQ(shown(), Shown("19,00", "100,00"));
    ClickOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Result().rate, 19.0);
    EXPECT_EQ(dialog->Result().vat, Currency::fromCents(1900));
    EXPECT_EQ(dialog->Result().net, Currency::fromCents(10000));
}

// Worked cases: 107.00 at 7 % gives 7.00 and 100.00, and 116.00 at a typed 16 gives 16.00 and
// 100.00. With five-cent rounding, 100.00 at 19 % gives a net of about 84.0336, which becomes
// 84.05 and leaves 15.95 VAT. For 0.09 the net of about 0.0756 becomes 0.10, above the amount, so
// everything stays net.
TEST_F(VatDialog, SplitFollowsPresetsAndTheTypedRate) {
    const struct {
        const char* name;
        std::int64_t remaining;
        bool roundcurr;
        int preset;  // -1: type the rate instead
        const char* typedRate;
        Shown expected;
    } cases[] = {
        {"tax free", 5000, false, 0, "", {"0,00", "50,00"}},
        {"reduced", 10700, false, 1, "", {"7,00", "100,00"}},
        {"typed rate, on leaving the field", 11600, false, -1, "16", {"16,00", "100,00"}},
        {"rounded to five cents", 10000, true, 2, "", {"15,95", "84,05"}},
        {"net rounded up beyond the amount: no VAT", 9, true, 2, "", {"0,00", "0,09"}},
        {"negative rate: all net", 5000, false, -1, "-1", {"0,00", "50,00"}},
    };
    for (const auto& c : cases) {
        roundcurr = c.roundcurr;
        // Each case opens with a given rate of 5, which is not a preset; the click or the typed
        // rate replaces it.
        open(Currency::fromCents(c.remaining), false, {5, {}, {}});
        if (c.preset >= 0) {
            clickPreset(c.preset);
        } else {
            TypeInto(edit("MwStSatz"), QString::fromLatin1(c.typedRate));
            // Tab leaves the rate field, and that is when a typed rate is applied.
            QTest::keyClick(edit("MwStSatz"), Qt::Key_Tab);
        }
        EXPECT_EQ(shown(), c.expected) << c.name;
    }
}

TEST_F(VatDialog, WithNothingRemainingNoAmountChanges) {
    // Nothing remains to split, so changing the rate, by preset or by typing, leaves the given
    // 3.80 and 20.00 as they are.
    open(Currency(), false, {19, Currency::fromCents(380), Currency::fromCents(2000)});
    // Row 2 is "19 %" in the list "0 %", "7 %", "19 %".
    EXPECT_EQ(presets()->currentRow(), 2) << "the given rate is selected";
    clickPreset(1);
    EXPECT_EQ(edit("MwStSatz")->text(), QStringLiteral("7,00"));
    TypeInto(edit("MwStSatz"), QStringLiteral("5"));
    QTest::keyClick(edit("MwStSatz"), Qt::Key_Tab);
    EXPECT_EQ(shown(), Shown("3,80", "20,00"));
}

TEST_F(VatDialog, AnUnknownRateSelectsNoPreset) {
    open(Currency(), false, {16, {}, {}});
    EXPECT_TRUE(presets()->selectedItems().isEmpty());
    EXPECT_EQ(edit("MwStSatz")->text(), QStringLiteral("16,00"));
}

TEST_F(VatDialog, EditModeKeepsTheRateAndReturnsTheChangedAmounts) {
    // In edit mode the rate field is read-only, a preset click does not change it, and the typed
    // amounts are returned as entered.
    open(Currency(), true, {19, Currency::fromCents(1900), Currency::fromCents(10000)});
    EXPECT_EQ(dialog->focusWidget(), edit("MwStBetrag"));
    EXPECT_TRUE(edit("MwStSatz")->isReadOnly());
    clickPreset(1);
    EXPECT_EQ(edit("MwStSatz")->text(), QStringLiteral("19,00"));
    TypeInto(edit("MwStBetrag"), QStringLiteral("18,99"));
    TypeInto(edit("Netto"), QStringLiteral("100,01"));
    ClickOk(*dialog);
    EXPECT_EQ(dialog->Result().rate, 19.0);
    EXPECT_EQ(dialog->Result().vat, Currency::fromCents(1899));
    EXPECT_EQ(dialog->Result().net, Currency::fromCents(10001));
}

TEST_F(VatDialog, ANegativeRateIsRefusedAndTheDialogStaysOpen) {
    open(Currency::fromCents(5000), false);
    TypeInto(edit("MwStSatz"), QStringLiteral("-2"));
    // A negative rate stops OK with one error message and puts focus back on the rate field.
    ClickOk(*dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Sie muessen eine Mehrwertsteuersatz angeben."));
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), edit("MwStSatz"));

    // Cancel closes the dialog without checking the rate, so no second message appears.
    ClickCancel(*dialog);
    EXPECT_EQ(ui.messages.size(), 1u) << "Abbrechen never checks";
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(VatDialog, EnterWalksFromThePresetsToOk) {
    open(Currency::fromCents(11900), false);
    QTest::keyClick(presets(), Qt::Key_Down);
    // Down from row 0 selects 7 % on 119.00. The shown 7.78 and 111.22 add up to the 119.00
    // remaining.
    EXPECT_EQ(shown(), Shown("7,78", "111,22")) << "choosing by keyboard counts as a click";
    QTest::keyClick(presets(), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), edit("MwStSatz"));
    // Return moves from the rate field to VAT, then to net, and from there to the OK button.
    QTest::keyClick(edit("MwStSatz"), Qt::Key_Return);
    QTest::keyClick(edit("MwStBetrag"), Qt::Key_Return);
    QTest::keyClick(edit("Netto"), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), DialogButton(*dialog, QDialogButtonBox::AcceptRole));
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Result().rate, 7.0);
}

}  // namespace
