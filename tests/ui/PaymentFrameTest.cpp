/*
 * Tests the frame that lists an invoice's payments. Each payment is a top-level row with VAT child
 * rows, and net and gross totals sit below the list. Capture, edit and delete run through a
 * context menu, double click or direct calls; each completed change fires the change callback and
 * updates the invoice's open amount. The frame owns at most one open payment dialog at a time and
 * drops it when cancelled or when another invoice is shown. Column widths are saved to and read
 * from an INI section, and the sales direction renames the first column.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include "DialogTestSupport.h"
#include "core/IniFile.h"
#include "journal/InvoiceItem.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/common/AmountEdit.h"
#include "ui/payments/URGJZahlungenForm.h"
#include "ui/payments/URGJZahlungenFrame.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Builds a booking of the given payment and discount cents, dated 2 April 2024 for both dates, by
// user ANNA, ready for zahlungen.Add.
std::unique_ptr<TZahlungsBuchung> Payment(std::int64_t cents, std::int64_t discountCents = 0) {
    auto booking = std::make_unique<TZahlungsBuchung>();
    booking->fvbetrag = Currency::fromCents(cents);
    booking->skonto = Currency::fromCents(discountCents);
    booking->buchdatum = booking->bvdatum = DayNumberFromDate(QDate(2024, 4, 2));
    booking->user = QStringLiteral("ANNA");
    return booking;
}

// The frame on an invoice of 119,00 EUR with one 19 % VAT row.
class PaymentFrame : public ::testing::Test {
protected:
    // Setup runs in SetUp so the fatal ASSERT on window activation is allowed. The invoice is
    // 119,00 gross and open, with one VAT row of 100,00 net and 19,00 tax.
    void SetUp() override {
        invoice.rnr = QStringLiteral("2024-00001");
        invoice.waehrk = QStringLiteral("EUR");
        invoice.rgbrutto = invoice.rgoffen = Currency::fromCents(11900);
        auto vat = std::make_unique<TMwStBetrag>();
        vat->satz = 19;
        vat->zuverst = Currency::fromCents(10000);
        vat->betrag = Currency::fromCents(1900);
        invoice.mwstbetraege.Add(std::move(vat));
        // Every change reported by the frame is counted here, so tests can tell a real edit from
        // mere display.
        frame.SetChangeCallback([this] { ++changes; });
        frame.resize(900, 300);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    QTreeWidget* list() const { return frame.List(); }
    QString sumNet() const { return Named<QLabel>(frame, "SummeNetto")->text(); }
    QString sumGross() const { return Named<QLabel>(frame, "SummeBrutto")->text(); }
    // Opens the context menu on the list and picks its entry `index` by keyboard.
    void chooseFromMenu(int index) {
        const QPoint pos(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos,
                                list()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list()->viewport(), &event);
        auto* menu = Named<QMenu>(frame, "ZahlungenMenu");
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        for (int i = 0; i <= index; ++i) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    // Clicks the row's center, which makes it current and selected.
    void selectRow(int row) {
        const QRect rect = list()->visualItemRect(list()->topLevelItem(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Records a failure when no dialog is open but still returns the pointer, so callers that need
    // it also ASSERT.
    TURGJZahlungenForm* dialog() const {
        EXPECT_NE(frame.PaymentDialog(), nullptr);
        return frame.PaymentDialog();
    }

    RecordingUserInterface ui;
    TERechnungsjournalItem invoice;
    TURGJZahlungenFrame frame;
    int changes = 0;
};

// DistributeVAT splits the 116,62 payment at 19 %: 116,62 * 19 / 119 = 18,62. The 2,38 discount
// splits to 0,38 the same way. Net total is (116,62 - 18,62) + (2,38 - 0,38) = 100,00; gross is
// 119,00.
TEST_F(PaymentFrame, ListsPaymentsWithVatChildRowsAndTotals) {
    invoice.zahlungen.Add(Payment(11662, 238));
    invoice.zahlungen.DistributeVAT(invoice.mwstbetraege, false, invoice.rgbrutto);
    frame.ShowInvoice(&invoice);

    QStringList titles;
    for (int c = 0; c < list()->columnCount(); ++c) titles << list()->headerItem()->text(c);
    EXPECT_EQ(titles, QStringList({"Kosten", "Skonto", "Gewaehrleistung", "Sonstiges",
                                   "Buchungsdatum", "Belegdatum", "Benutzer", "Bemerkung"}));
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("116,62 EUR"));
    EXPECT_EQ(row->text(1), QStringLiteral("2,38 EUR"));
    EXPECT_EQ(row->text(4), QStringLiteral("02.04.2024"));
    EXPECT_EQ(row->text(6), QStringLiteral("ANNA"));
    EXPECT_TRUE(row->textAlignment(0) & Qt::AlignRight);
    ASSERT_EQ(row->childCount(), 1);
    EXPECT_TRUE(row->isExpanded());
    EXPECT_EQ(row->child(0)->text(0), QStringLiteral("18,62 EUR zum Steuersatz 19%"));
    EXPECT_EQ(row->child(0)->text(1), QStringLiteral("0,38 EUR zum Steuersatz 19%"));
    EXPECT_TRUE(row->child(0)->text(2).isEmpty());
    EXPECT_EQ(sumNet(), QStringLiteral("100,00 EUR"));
    EXPECT_EQ(sumGross(), QStringLiteral("119,00 EUR"));
    // Displaying an invoice must not fire the change callback.
    EXPECT_EQ(changes, 0) << "showing is no change";

    // A null invoice empties the list and blanks the totals.
    frame.ShowInvoice(nullptr);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(sumGross().isEmpty());
}

// An earlier 19,00 payment leaves 100,00 open, which becomes the preset. With 98 paid and 2
// discount, nothing remains open. The new payment's VAT is 98 * 19 / 119 = 15,647, stored as
// 15,65. Its dates default to today, the earlier payment gets VAT too, and the new row becomes
// current.
TEST_F(PaymentFrame, CaptureAppendsTheEnteredPaymentWithItsVat) {
    invoice.zahlungen.Add(Payment(1900));
    frame.ShowInvoice(&invoice);
    chooseFromMenu(0);
    ASSERT_NE(dialog(), nullptr);
    auto* amount = Named<AmountEdit>(*dialog(), "fvbetrag");
    EXPECT_EQ(amount->text(), QStringLiteral("100,00"));
    TypeInto(amount, QStringLiteral("98"));
    TypeInto(Named<AmountEdit>(*dialog(), "skonto"), QStringLiteral("2"));
    ClickOk(*dialog());

    ASSERT_EQ(invoice.zahlungen.Count(), 2);
    const TZahlungsBuchung& added = invoice.zahlungen[1];
    EXPECT_EQ(added.fvbetrag, Currency::fromCents(9800));
    EXPECT_EQ(added.buchdatum, Today());
    EXPECT_EQ(added.bvdatum, Today());
    ASSERT_EQ(added.fvbetragMwSt.Count(), 1);
    EXPECT_EQ(added.fvbetragMwSt[0].betrag, Currency::fromCents(1565));
    EXPECT_EQ(invoice.zahlungen[0].fvbetragMwSt.Count(), 1) << "all payments get their VAT";
    EXPECT_TRUE(invoice.rgoffen.isZero());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(sumGross(), QStringLiteral("119,00 EUR"));
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(1));
}

// Cancel adds nothing, fires nothing and clears the frame's dialog pointer, so the next Capture
// opens a new dialog.
TEST_F(PaymentFrame, CancelledCaptureLeavesTheInvoiceAlone) {
    frame.ShowInvoice(&invoice);
    frame.Capture();
    ASSERT_NE(dialog(), nullptr);
    ClickCancel(*dialog());
    EXPECT_EQ(invoice.zahlungen.Count(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame.PaymentDialog(), nullptr);
    frame.Capture();
    EXPECT_NE(frame.PaymentDialog(), nullptr) << "a closed dialog does not block the next one";
}

// Payments are 50,00 and 20,00. Editing the second shows 119 - 50 - 20 = 49,00 open. Raising it to
// 69 makes 50 + 69 = 119, so no warning, and the row text follows.
TEST_F(PaymentFrame, DoubleClickEditsTheBookingAgainstTheOtherPayments) {
    invoice.zahlungen.Add(Payment(5000));
    invoice.zahlungen.Add(Payment(2000));
    frame.ShowInvoice(&invoice);
    const QRect rect = list()->visualItemRect(list()->topLevelItem(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(Named<QLineEdit>(*dialog(), "offen")->text(), QStringLiteral("49,00"));
    TypeInto(Named<AmountEdit>(*dialog(), "fvbetrag"), QStringLiteral("69"));
    ClickOk(*dialog());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(invoice.zahlungen[1].fvbetrag, Currency::fromCents(6900));
    EXPECT_EQ(list()->topLevelItem(1)->text(0), QStringLiteral("69,00 EUR"));
    EXPECT_EQ(changes, 1);
}

// The first payment is deleted without any question. What remains is 23,80 gross, 20,00 net at 19
// %, and 119,00 - 23,80 = 95,20 open.
TEST_F(PaymentFrame, DeleteAsksNothingAndUpdatesBothTotals) {
    invoice.zahlungen.Add(Payment(5950));
    invoice.zahlungen.Add(Payment(2380));
    frame.ShowInvoice(&invoice);
    selectRow(0);
    chooseFromMenu(2);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(invoice.zahlungen.Count(), 1);
    EXPECT_EQ(invoice.zahlungen[0].fvbetrag, Currency::fromCents(2380));
    EXPECT_EQ(sumGross(), QStringLiteral("23,80 EUR"));
    EXPECT_EQ(sumNet(), QStringLiteral("20,00 EUR"));
    EXPECT_EQ(invoice.rgoffen, Currency::fromCents(9520));
    EXPECT_EQ(changes, 1);
}

// Capture without an invoice, and edit or delete without a current row, do nothing and report no
// change.
TEST_F(PaymentFrame, CommandsNeedAnInvoiceAndASelectedPayment) {
    frame.Capture();
    EXPECT_EQ(frame.PaymentDialog(), nullptr);
    invoice.zahlungen.Add(Payment(5000));
    frame.ShowInvoice(&invoice);
    list()->clearSelection();
    list()->setCurrentItem(nullptr);
    frame.EditSelected();
    frame.DeleteSelected();
    EXPECT_EQ(frame.PaymentDialog(), nullptr);
    EXPECT_EQ(invoice.zahlungen.Count(), 1);
    EXPECT_EQ(changes, 0);
}

// Selecting a VAT child row targets its parent payment, so deleting removes that payment.
TEST_F(PaymentFrame, AChildRowStandsForItsPayment) {
    invoice.zahlungen.Add(Payment(5950));
    invoice.zahlungen.DistributeVAT(invoice.mwstbetraege, false, invoice.rgbrutto);
    frame.ShowInvoice(&invoice);
    const QRect rect = list()->visualItemRect(list()->topLevelItem(0)->child(0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    frame.DeleteSelected();
    EXPECT_EQ(invoice.zahlungen.Count(), 0);
}

// Switching the invoice while a dialog is open discards the dialog without saving into either
// invoice.
TEST_F(PaymentFrame, ShowingAnotherInvoiceCancelsAnOpenDialog) {
    frame.ShowInvoice(&invoice);
    frame.Capture();
    ASSERT_NE(dialog(), nullptr);
    TERechnungsjournalItem other;
    frame.ShowInvoice(&other);
    EXPECT_EQ(frame.PaymentDialog(), nullptr);
    EXPECT_EQ(invoice.zahlungen.Count(), 0);
    EXPECT_EQ(other.zahlungen.Count(), 0);
    EXPECT_EQ(changes, 0);
}

// Each column width is stored under section URGJZahlungenFrame1 as ZahlungenListe followed by the
// column number, eight keys for eight columns. A new frame reads both the saved width and one
// edited directly in the INI.
TEST_F(PaymentFrame, ColumnWidthsGoToTheProgramIni) {
    TestFolder folder;
    IniFile ini(folder.file(QStringLiteral("KWM00607.INI")));
    list()->setColumnWidth(3, 77);
    frame.WriteSettings(ini);
    EXPECT_EQ(ini.readInteger(QStringLiteral("URGJZahlungenFrame1"),
                              QStringLiteral("ZahlungenListe3"), 0),
              77);
    EXPECT_EQ(ini.keys(QStringLiteral("URGJZahlungenFrame1")).size(), 8);

    ini.writeInteger(QStringLiteral("URGJZahlungenFrame1"), QStringLiteral("ZahlungenListe7"), 321);
    TURGJZahlungenFrame second;
    second.ReadSettings(ini);
    EXPECT_EQ(second.List()->columnWidth(7), 321);
    EXPECT_EQ(second.List()->columnWidth(3), 77);
}

// With the second constructor argument true, the first column is titled "Erloes" instead of
// "Kosten".
TEST(PaymentFrameDirection, SalesTitleTheFirstAmountErloes) {
    TURGJZahlungenFrame frame(nullptr, true);
    EXPECT_EQ(frame.List()->headerItem()->text(0), QStringLiteral("Erloes"));
}

}  // namespace
