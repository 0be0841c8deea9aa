/*
 * Tests the dialog that edits one payment booking against a context. The context holds an invoice
 * of 1.190,00 gross with 190,00 already paid, two payment terms (10 days with 2 %, and 30 days)
 * and a value date of 2 May 2024. The dialog presets what is still open, marks an overpayment red
 * and bold and asks before accepting it. It fills payment and discount from a double-clicked term
 * and writes into the booking only on OK. RecordingUserInterface records each message shown and
 * supplies the answers queued with answerNext.
 */
#include <QLabel>

#include "DialogTestSupport.h"
#include "journal/PaymentTerm.h"
#include "journal/ZahlungsBuchung.h"
#include "support/RecordingUserInterface.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/PaymentTermList.h"
#include "ui/payments/URGJZahlungenForm.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Exact warning text expected when payments exceed the gross amount.
const QString kOverpayment =
    QStringLiteral("Die Summe der Zahlungen uebersteigt den Brutto-Rechnungsbetrag.");

// An invoice of 1.190,00 with an earlier payment of 190,00, and the dialog on a
// new booking for it.
class PaymentDialog : public ::testing::Test {
protected:
    // The first term gives 2 % discount within 10 days; the second sets only 30 days.
    PaymentDialog() {
        auto discount = std::make_unique<TPaymentTerm>();
        discount->days = 10;
        discount->percent = 2;
        terms.Add(std::move(discount));
        auto net = std::make_unique<TPaymentTerm>();
        net->days = 30;
        terms.Add(std::move(net));
        context.currency = QStringLiteral("EUR");
        // With this value date the 10-day term falls due on 12.05.2024.
        context.valueDate = DayNumberFromDate(QDate(2024, 5, 2));
        context.terms = &terms;
        // Still open before this booking: 1.190,00 - 190,00 = 1.000,00.
        context.otherPayments = Currency::fromCents(19000);
        context.gross = Currency::fromCents(119000);
    }

    // Each call builds a fresh dialog over the current booking and context, replacing any earlier
    // one. It waits until the dialog is active so that focus checks and key clicks land.
    void open() {
        dialog = std::make_unique<TURGJZahlungenForm>(booking, context);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    AmountEdit* amount(const char* name) const { return Named<AmountEdit>(*dialog, name); }
    QLineEdit* openAmount() const { return Named<QLineEdit>(*dialog, "offen"); }

    RecordingUserInterface ui;
    TPaymentTermObjectList terms;
    // The context is handed over at construction, so tests change it before calling open().
    PaymentDialogContext context;
    // OK writes into this record; until then it keeps its fields.
    TZahlungsBuchung booking;
    std::unique_ptr<TURGJZahlungenForm> dialog;
};

// A new booking starts with payment 1.000,00, which leaves 0,00 open in normal type, with focus on
// the payment field.
TEST_F(PaymentDialog, NewPaymentIsPresetToWhatIsStillOpen) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("[URGJ - 01] - Zahlung bearbeiten"));
    EXPECT_EQ(amount("fvbetrag")->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(amount("skonto")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Named<QLineEdit>(*dialog, "brutto")->text(), QStringLiteral("1.190,00"));
    EXPECT_EQ(openAmount()->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(openAmount()->font().bold());
    // An unexported booking shows "Nein" instead of an export stamp.
    EXPECT_EQ(Named<QLabel>(*dialog, "fibuexp")->text(), QStringLiteral("Nein"));
    EXPECT_EQ(dialog->focusWidget(), amount("fvbetrag"));
}

// Typing 1.100,00 against 1.000,00 open leaves -100,00, shown red and bold.
TEST_F(PaymentDialog, OverpaymentShowsRedBoldAndAsksBeforeAccepting) {
    open();
    TypeInto(amount("fvbetrag"), QStringLiteral("1.100,00"));
    EXPECT_EQ(openAmount()->text(), QStringLiteral("-100,00"));
    EXPECT_TRUE(openAmount()->font().bold());
    EXPECT_EQ(openAmount()->palette().color(QPalette::Text), QColor(Qt::red));

    // The first answer, Cancel, keeps the dialog open and the booking at zero. The second attempt
    // asks again, which makes two messages, and Ok then accepts and stores 110000 cents.
    ui.answerNext(mrCancel);
    ClickOk(*dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kOverpayment);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtWarning);
    EXPECT_EQ(ui.messages[0].buttons, Buttons({mbOK, mbCancel}));
    EXPECT_TRUE(dialog->isVisible()) << "Cancel returns to the dialog";
    EXPECT_TRUE(booking.fvbetrag.isZero());

    ui.answerNext(mrOk);
    ClickOk(*dialog);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(booking.fvbetrag, Currency::fromCents(110000));
}

// A discount of 5 alone leaves -5,00 open. Then 995 + 5 = 1.000 covers the amount exactly, and the
// normal look returns.
TEST_F(PaymentDialog, OpenAmountTurnsNormalAgainWhenCovered) {
    open();
    TypeInto(amount("skonto"), QStringLiteral("5"));
    EXPECT_EQ(openAmount()->text(), QStringLiteral("-5,00"));
    TypeInto(amount("fvbetrag"), QStringLiteral("995"));
    EXPECT_EQ(openAmount()->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(openAmount()->font().bold());
    EXPECT_NE(openAmount()->palette().color(QPalette::Text), QColor(Qt::red));
}

// Cancel and Escape both close without a warning, even with 5.000 entered against 1.000 open, and
// neither writes to the booking.
TEST_F(PaymentDialog, CancelNeverAsksAndChangesNothing) {
    open();
    TypeInto(amount("fvbetrag"), QStringLiteral("5.000"));
    ClickCancel(*dialog);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(booking.fvbetrag.isZero());

    // Second run on a new dialog, this time closed by the Escape key.
    open();
    TypeInto(amount("fvbetrag"), QStringLiteral("5.000"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(dialog->isVisible());
}

// Guarantee 3 and other 4 are entered first to show that choosing a term clears them. The first
// term gives 2 % of 1.000 = 20,00 discount and 980,00 to pay, so nothing stays open.
TEST_F(PaymentDialog, DoubleClickOnATermTakesItsPaymentAndDiscount) {
    open();
    TypeInto(amount("gewaehr"), QStringLiteral("3"));
    TypeInto(amount("sonst"), QStringLiteral("4"));
    auto* list = Named<PaymentTermList>(*dialog, "zahlungsbedingungen");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(
        list->item(0)->text(),
        QStringLiteral("Bis 10 Tage 2 % Skonto.\nBis zum 12.05.2024 sind 980,00 EUR faellig."));
    // The single click selects the item before the double click takes it.
    const QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(amount("fvbetrag")->text(), QStringLiteral("980,00"));
    EXPECT_EQ(amount("skonto")->text(), QStringLiteral("20,00"));
    EXPECT_EQ(amount("gewaehr")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(amount("sonst")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(openAmount()->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog->focusWidget(), amount("fvbetrag"));
}

// The booking date preset to 1 June must survive OK. "950,5" parses to 95050 cents, and with 49,50
// discount the total is exactly 1.000, so no warning appears. The remark is trimmed and its runs
// of blanks reduced to one.
TEST_F(PaymentDialog, OkStoresAmountsDatesAndTheRemarkWithSingleBlanks) {
    booking.buchdatum = DayNumberFromDate(QDate(2024, 6, 1));
    open();
    TypeInto(amount("fvbetrag"), QStringLiteral("950,5"));
    TypeInto(amount("skonto"), QStringLiteral("49,5"));
    TypeInto(Named<DateEdit>(*dialog, "bvdatum"), QStringLiteral("03.06.2024"));
    TypeInto(Named<QLineEdit>(*dialog, "descr"), QStringLiteral("  Teil   zahlung  Mai "));
    ClickOk(*dialog);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(booking.fvbetrag, Currency::fromCents(95050));
    EXPECT_EQ(booking.skonto, Currency::fromCents(4950));
    EXPECT_EQ(booking.buchdatum, DayNumberFromDate(QDate(2024, 6, 1)));
    EXPECT_EQ(booking.bvdatum, DayNumberFromDate(QDate(2024, 6, 3)));
    EXPECT_EQ(booking.descr, QStringLiteral("Teil zahlung Mai"));
}

// An existing booking keeps its own amounts instead of the preset: 1.000 - 300 - 10 = 690,00 open.
// The export label shows date, time and user. With direction set, the caption "Zu zahlen" appears.
TEST_F(PaymentDialog, AnExistingBookingIsShownAsItIs) {
    booking.fvbetrag = Currency::fromCents(30000);
    booking.sonst = Currency::fromCents(1000);
    booking.fibuexp = true;
    booking.fibudate = DayNumberFromDateTime(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    booking.fibuby = QStringLiteral("ANNA");
    context.direction = true;
    open();
    EXPECT_EQ(amount("fvbetrag")->text(), QStringLiteral("300,00"));
    EXPECT_EQ(amount("sonst")->text(), QStringLiteral("10,00"));
    EXPECT_EQ(openAmount()->text(), QStringLiteral("690,00"));
    EXPECT_EQ(Named<QLabel>(*dialog, "fibuexp")->text(),
              QStringLiteral("01.07.2024 09:30:00 ANNA"));
    bool captionFound = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        captionFound |= label->text() == QStringLiteral("Zu zahlen");
    EXPECT_TRUE(captionFound);
}

// Return and Enter both move to the next field and Shift+Return moves back; none of them closes
// the dialog.
TEST_F(PaymentDialog, EnterMovesOnAndShiftEnterMovesBack) {
    open();
    QTest::keyClick(amount("fvbetrag"), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), amount("skonto"));
    QTest::keyClick(amount("skonto"), Qt::Key_Enter);
    EXPECT_EQ(dialog->focusWidget(), amount("gewaehr"));
    QTest::keyClick(amount("gewaehr"), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(dialog->focusWidget(), amount("skonto"));
    EXPECT_TRUE(dialog->isVisible()) << "Enter never closes the dialog from a field";
}

}  // namespace
