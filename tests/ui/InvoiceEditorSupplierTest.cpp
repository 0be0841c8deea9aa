/*
 * Checks how the supplier field, payment ways and payment terms follow the supplier address. SetUp
 * registers two supplier addresses and stores an invoice for the first, with one 30-day term and a
 * payment way of kind 3. Leaving the supplier field looks the number up: unknown or emptied input
 * keeps everything, while a known number replaces the address text, the terms and the payment way.
 * F3 runs an external address program from the configured bin directory and accepts its answer
 * only when it meets the supplier criteria.
 */
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>

#include "InvoiceEditorTestSupport.h"
#include "ui/common/DateEdit.h"
#include "ui/common/PaymentTermList.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class InvoiceEditorSupplier : public InvoiceEditorFixture {
protected:
    void SetUp() override {
        addSupplier(QStringLiteral("70001"), QStringLiteral("Muster GmbH"));
        addSupplier(QStringLiteral("70002"), QStringLiteral("Beispiel AG"));
        auto item = sampleInvoice(QStringLiteral("2024-00001"));
        item->lieferer = {QStringLiteral("70001"), QStringLiteral("Muster GmbH")};
        auto term = std::make_unique<TPaymentTerm>();
        term->days = 30;
        item->zahlungsbedingungen.Add(std::move(term));
        item->zahlungsweg.kind = 3;
        item->zahlungsweg.iban = QStringLiteral("DE02120300000000202051");
        store(item);
        build();
        editor->LoadInvoice(QStringLiteral("2024-00001"));
    }
};

// An unknown number or an emptied field is no address found: the invoice keeps
// its supplier with terms and payment way.
TEST_F(InvoiceEditorSupplier, UnknownNumberIsNamedOnLeavingAndTheSupplierStays) {
    // The memo must show the payment way beforehand, so that the later check that it is still
    // filled means something.
    ASSERT_FALSE(data().paymentMemo->toPlainText().isEmpty());
    for (const char* typed : {"L99999", ""}) {
        ui.messages.clear();
        TypeInto(data().supplier, QLatin1String(typed));
        QTest::keyClick(data().supplier, Qt::Key_Tab);

        // Only a non-empty unknown number is named; in both cases the field returns to the
        // invoice's own number.
        EXPECT_EQ(messageTexts(),
                  *typed ? QStringList{QStringLiteral("Adresse \"L99999\" nicht gefunden.")}
                         : QStringList{});
        EXPECT_EQ(data().supplier->text(), QStringLiteral("70001")) << typed;
        EXPECT_EQ(data().supplierText->text(), QStringLiteral("Muster GmbH"));
        EXPECT_EQ(invoice().lieferer.Key, QStringLiteral("70001"));
        EXPECT_EQ(invoice().zahlungsbedingungen.Count(), 1);
        EXPECT_EQ(invoice().zahlungsweg.kind, 3);
        EXPECT_FALSE(data().paymentMemo->toPlainText().isEmpty());
        EXPECT_FALSE(editor->IsModified());
    }
}

// Tab without an edit must not look the supplier up again, so the invoice keeps its one term.
TEST_F(InvoiceEditorSupplier, LeavingWithoutChangingTheNumberChangesNothing) {
    data().supplier->setFocus();
    QTest::keyClick(data().supplier, Qt::Key_End);
    QTest::keyClick(data().supplier, Qt::Key_Tab);
    EXPECT_EQ(invoice().lieferer.Key, QStringLiteral("70001"));
    EXPECT_EQ(invoice().zahlungsbedingungen.Count(), 1);
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(InvoiceEditorSupplier, KnownNumberTakesTheAddressTextAndTerms) {
    TypeInto(data().supplier, QStringLiteral("70002"));
    QTest::keyClick(data().supplier, Qt::Key_Tab);

    EXPECT_EQ(invoice().lieferer.Key, QStringLiteral("70002"));
    EXPECT_EQ(invoice().lieferer.Value, QStringLiteral("Beispiel AG"));
    EXPECT_EQ(data().supplierText->text(), QStringLiteral("Beispiel AG"));
    // The address brings two terms in place of the invoice's one, and the old payment way drops to
    // kind 0.
    ASSERT_EQ(invoice().zahlungsbedingungen.Count(), 2);
    EXPECT_EQ(data().terms->count(), 2);
    EXPECT_EQ(invoice().zahlungsweg.kind, 0) << "the old payment way is removed";
    // The due date 09.01.2024 + 30 days = 08.02.2024 is unchanged because the new terms give the
    // same result.
    EXPECT_EQ(data().dueDate->text(), QStringLiteral("08.02.2024")) << "net in 30 days";
    EXPECT_TRUE(editor->IsModified());

    // Down in the type-ahead list puts the first matching number into the edit.
    TypeInto(data().supplier, QStringLiteral("Muster"));
    QTest::keyClick(data().supplier, Qt::Key_Down);
    EXPECT_EQ(data().supplier->text(), QStringLiteral("70001"));
}

TEST_F(InvoiceEditorSupplier, PaymentWaysComeFromTheSupplierAddressWhenTheListDropsDown) {
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    data().paymentWay->setFocus();
    // The payment way list is filled only when it drops down; its single entry, taken with Return,
    // sets the comment from the address text and the memo from the payment way's display text.
    data().paymentWay->showPopup();
    ASSERT_EQ(data().paymentWay->count(), 1);
    QListView* view = qobject_cast<QListView*>(data().paymentWay->view());
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(invoice().zahlungsweg.comment, QStringLiteral("Muster GmbH"));
    EXPECT_EQ(data().paymentMemo->toPlainText(), invoice().zahlungsweg.DisplayText());
    EXPECT_TRUE(editor->IsModified());

    data().paymentMemo->actions().first()->trigger();  // "Zahlungsweg entfernen"
    EXPECT_EQ(invoice().zahlungsweg.kind, 0);
    EXPECT_TRUE(data().paymentMemo->toPlainText().isEmpty());
}

TEST_F(InvoiceEditorSupplier, TermsFromTheAddressReplaceTheInvoiceTerms) {
    // The terms list has five context actions: entry 4 replaces the terms from the address, and
    // entry 2 deletes the selected term.
    QList<QAction*> entries = data().terms->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[4]->text(),
              QStringLiteral("Zahlungsbedingungen aus Adressenstamm uebernehmen"));
    entries[4]->trigger();
    EXPECT_EQ(invoice().zahlungsbedingungen.Count(), 2);
    EXPECT_EQ(data().terms->count(), 2);
    EXPECT_TRUE(editor->IsModified());

    data().terms->setCurrentRow(0);
    entries[2]->trigger();  // "Loeschen"
    EXPECT_EQ(invoice().zahlungsbedingungen.Count(), 1);
}

// The address program stand-in answers with L100 (group LIEF), L200 and L300.
TEST_F(InvoiceEditorSupplier, F3TakesTheAddressChosenInTheAddressProgram) {
    // Empty bin and temp folders make the first F3 fail: nothing changes, and the single message
    // must not name an ".EXE" file.
    const QString bin = folder.file(QStringLiteral("BIN/"));
    ASSERT_TRUE(QDir().mkpath(bin));
    SystemSettings()->BinDir = bin;
    SystemSettings()->WinTempDir = folder.file(QStringLiteral("TMP/"));
    ASSERT_TRUE(QDir().mkpath(SystemSettings()->WinTempDir));
    press(data().documentNo, Qt::Key_F3);
    EXPECT_EQ(invoice().lieferer.Key, QStringLiteral("70001")) << "no address program";
    EXPECT_FALSE(editor->IsModified());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_FALSE(messageTexts()[0].contains(QStringLiteral(".EXE")));
    // Copied into the bin folder under this name, the program is found and run by the next F3.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KWM_ADDRESS_STANDIN), bin + QStringLiteral("KWM00207")));

    ui.messages.clear();
    // With the address group KUND, the returned L100 is rejected, and the message names the empty
    // number range and the group.
    config.addrgrp = QStringLiteral("KUND");
    press(data().documentNo, Qt::Key_F3);
    EXPECT_EQ(invoice().lieferer.Key, QStringLiteral("70001")) << "a rejected address is not taken";
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Die Adresse \"L100\" entspricht nicht den "
                                         "Auswahlkriterien eines Lieferanten (Nummernkreis \"\", "
                                         "Adressgruppe \"KUND\").")});

    // With the matching group, L100 is taken, the payment way is cleared, and focus goes to the
    // supplier field.
    config.addrgrp = QStringLiteral("LIEF");
    press(data().documentNo, Qt::Key_F3);
    EXPECT_EQ(invoice().lieferer.Key, QStringLiteral("L100"));
    EXPECT_EQ(data().supplier->text(), QStringLiteral("L100"));
    EXPECT_EQ(invoice().zahlungsweg.kind, 0);
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(QApplication::focusWidget(), data().supplier) << "first field of the edit order";
}

}  // namespace
