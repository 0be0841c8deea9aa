/*
 * Checks how the invoice editor adds, refuses and deletes VAT rows on a loaded invoice. SetUp
 * stores invoice 2024-00001 at 150,00 gross with no VAT rows and loads it into the editor. The add
 * action opens the VAT dialog and, in these tests, keeps asking until the rows cover the gross
 * amount, so every test queues its dialog answers in a DialogScript before triggering it. Results
 * are read back from the row texts, the net field, the invoice and the program INI.
 */
#include <QListWidget>

#include "InvoiceEditorTestSupport.h"
#include "ui/common/AmountEdit.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class InvoiceEditorVat : public InvoiceEditorFixture {
protected:
    // Clearing the rows and setting net equal to gross leaves the whole 150,00 uncovered, which is
    // what every test starts from.
    void SetUp() override {
        auto item = sampleInvoice(QStringLiteral("2024-00001"));
        item->mwstbetraege.Clear();
        item->rgbrutto = Currency::fromCents(15000);
        item->rgnetto = item->rgbrutto;
        store(item);
        build();
        editor->LoadInvoice(QStringLiteral("2024-00001"));
    }
    // Action 0 of the VAT row list is the add action; it returns only after every dialog it opened
    // has closed, so a DialogScript must already exist.
    void addVatRows() { data().vatRows->actions().at(0)->trigger(); }
    // In the VAT dialog: click the preset of that row and confirm.
    static DialogScript::Handler choosePreset(int row) {
        // In these tests preset row 2 yields 19 % rows and row 0 yields 0 % rows, as the expected
        // row texts show.
        return [row](QDialog& dialog) {
            auto* presets = Named<QListWidget>(dialog, "MwStSaetze");
            const QRect rect = presets->visualItemRect(presets->item(row));
            QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, rect.center());
            ClickOk(dialog);
        };
    }
    QStringList vatTexts() const {
        QStringList texts;
        for (int row = 0; row < data().vatRows->count(); ++row)
            texts << data().vatRows->item(row)->text();
        return texts;
    }
};

// Rows that cover more than the gross amount leave nothing for another row:
// the dialog proposes no amount, never a negative one.
TEST_F(InvoiceEditorVat, RowsCoveringMoreThanTheGrossAmountLeaveNothingToPropose) {
    // The first add covers the 150,00 with one 19 % row, 126,05 net plus 23,95 VAT; typing a gross
    // of 100,00 then leaves that row over the amount.
    DialogScript script;
    script.then(choosePreset(2));
    addVatRows();
    TypeInto(data().gross, QStringLiteral("100,00"));
    QStringList proposed;
    // This handler only reads the proposed amounts and does not confirm, so the script cancels the
    // dialog and the row list stays unchanged.
    script.then([&proposed](QDialog& dialog) {
        auto* presets = Named<QListWidget>(dialog, "MwStSaetze");
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {},
                          presets->visualItemRect(presets->item(2)).center());
        proposed << Named<AmountEdit>(dialog, "MwStBetrag")->text()
                 << Named<AmountEdit>(dialog, "Netto")->text();
    });
    addVatRows();

    EXPECT_EQ(script.answered, 2);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_EQ(proposed, QStringList({QStringLiteral("0,00"), QStringLiteral("0,00")}));
    EXPECT_EQ(vatTexts(), QStringList{QStringLiteral("23,95 EUR (19%) auf Netto 126,05")});
}

// 150,00: first 19 % on 100,00 typed by hand, then 19 % again (refused), then
// 0 % on the remaining 31,00, which covers the gross amount.
TEST_F(InvoiceEditorVat, AddingKeepsAskingUntilTheRowsCoverTheGrossAmount) {
    DialogScript script;
    // Worked case: 100,00 plus 19,00 covers 119,00 of 150,00, leaving 31,00; the second 19 % is
    // refused, and the 0 % preset proposes the remaining 31,00, after which the rows cover the
    // amount and no fourth dialog opens.
    script.then([](QDialog& dialog) {
        auto* presets = Named<QListWidget>(dialog, "MwStSaetze");
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {},
                          presets->visualItemRect(presets->item(2)).center());
        TypeInto(Named<AmountEdit>(dialog, "MwStBetrag"), QStringLiteral("19,00"));
        TypeInto(Named<AmountEdit>(dialog, "Netto"), QStringLiteral("100,00"));
        ClickOk(dialog);
    });
    script.then(choosePreset(2));
    script.then(choosePreset(0));
    addVatRows();

    EXPECT_EQ(script.answered, 3);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Der Mehrwertsteuersatz 19% existiert bereits.")});
    EXPECT_EQ(vatTexts(), QStringList({QStringLiteral("19,00 EUR (19%) auf Netto 100,00"),
                                       QStringLiteral("0,00 EUR (0%) auf Netto 31,00")}));
    // Net is the sum of the rows' net amounts: 100,00 + 31,00 = 131,00.
    EXPECT_EQ(invoice().rgnetto, Currency::fromCents(13100));
    EXPECT_EQ(data().net->text(), QStringLiteral("131,00"));
    // The program INI keeps the rate of the last row added.
    EXPECT_EQ(ini.readString(QStringLiteral("MSED01"), QStringLiteral("MSSatz")),
              QStringLiteral("0"));
    EXPECT_TRUE(editor->IsModified());

    // No handler is left, so any dialog opened here would count as unexpected.
    addVatRows();
    EXPECT_EQ(script.unexpected, 0) << "covered: no dialog";
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("Keine weiteren Mehrwertsteuerbetraege erforderlich."));
}

TEST_F(InvoiceEditorVat, CancellingStopsTheLoopAndDeletingRecomputesTheNetAmount) {
    DialogScript script;
    // Only the first handler is meant for this add; the cancel handler stays queued for the add
    // after the deletion.
    script.then(choosePreset(2));
    script.then([](QDialog& dialog) { ClickCancel(dialog); });
    TypeInto(data().gross, QStringLiteral("238,00"));
    ini.writeString(QStringLiteral("MSED01"), QStringLiteral("MSSatz"), QStringLiteral("7"));
    // At 238,00 gross one 19 % row proposes 200,00 net and 38,00 VAT, which covers the gross
    // amount, so the loop ends after one dialog.
    addVatRows();
    EXPECT_EQ(script.answered, 1) << "the split covers the gross amount at once";
    EXPECT_EQ(vatTexts(), QStringList{QStringLiteral("38,00 EUR (19%) auf Netto 200,00")});
    EXPECT_EQ(data().net->text(), QStringLiteral("200,00"));

    data().vatRows->setCurrentRow(0);
    data().vatRows->actions().at(2)->trigger();  // "Loeschen"
    EXPECT_TRUE(vatTexts().isEmpty());
    // Without rows the net amount is the gross amount again.
    EXPECT_EQ(data().net->text(), QStringLiteral("238,00"));
    // The remaining handler cancels this dialog, which ends the add loop without a row.
    addVatRows();
    EXPECT_EQ(script.answered, 2);
    EXPECT_TRUE(vatTexts().isEmpty());
}

}  // namespace
