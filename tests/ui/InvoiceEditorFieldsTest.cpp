/*
 * Drives the data and info controls of the invoice editor by typing and key presses, and checks
 * what reaches the loaded invoice, the store and the modified flag. Each test stores sample
 * invoices first, then calls build() and usually LoadInvoice, so the controls have an invoice to
 * write into. The cases cover typing without an invoice, loading and clearing, trimming and length
 * limits, counter account parsing, the derived net amount, date checks and due dates from payment
 * terms, the cost carrier tab, and description presets kept in the ini settings.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "InvoiceEditorTestSupport.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/PaymentTermList.h"
#include "ui/invoice/InvoiceCostCarrierTab.h"

using namespace kwm;
using namespace kwm::test;

namespace {

using InvoiceEditorFields = InvoiceEditorFixture;

// build() without LoadInvoice leaves the editor with no invoice, so typed text, even leaving the
// date field, must neither mark the editor nor reach the record, the database or the change list.
TEST_F(InvoiceEditorFields, TypingWithoutAnInvoiceChangesAndMarksNothing) {
    build();
    TypeInto(data().documentNo, QStringLiteral("R-1"));
    TypeInto(data().gross, QStringLiteral("119,00"));
    TypeInto(data().description->lineEdit(), QStringLiteral("Miete"));
    TypeInto(data().invoiceDate, QStringLiteral("01.02.2024"));
    info().remarks->setFocus();
    QTest::keyClicks(info().remarks, QStringLiteral("Notiz"));
    // Leaving the date field runs its leave handling, which in other tests sets the value and due
    // dates.
    leave(data().invoiceDate);

    EXPECT_FALSE(editor->IsModified());
    EXPECT_TRUE(invoice().rnr.isEmpty());
    EXPECT_TRUE(invoice().fremdbelegnr.isEmpty());
    EXPECT_EQ(invoice().rgbrutto, Currency());
    EXPECT_TRUE(invoice().info.isEmpty());
    EXPECT_EQ(db.RecordCount(), 0);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(InvoiceEditorFields, ShowingAnInvoiceFillsEveryControlAndNeverMarks) {
    auto item = sampleInvoice(QStringLiteral("2024-00001"));
    item->lieferer = {QStringLiteral("70001"), QStringLiteral("Muster GmbH")};
    item->gkonto = QStringLiteral("4400");
    item->rgstatus = QStringLiteral("geprueft");
    item->kz = QStringList{QStringLiteral("Eilt")};
    item->info = QStringLiteral("Zeile 1\nZeile 2");
    item->fibuexp = true;
    // The fractional part of the export date appears as the time of day in the expected export
    // stamp.
    item->fibuexpdate = 45302.5;
    item->fibuexpby = QStringLiteral("CARL");
    store(item);
    build();

    editor->LoadInvoice(QStringLiteral("2024-00001"));
    EXPECT_FALSE(editor->IsModified());
    EXPECT_TRUE(editor->IsReady());
    EXPECT_EQ(data().supplier->text(), QStringLiteral("70001"));
    EXPECT_EQ(data().supplierText->text(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(data().documentNo->text(), QStringLiteral("R-4711"));
    EXPECT_EQ(data().invoiceDate->text(), QStringLiteral("09.01.2024"));
    EXPECT_EQ(data().dueDate->text(), QStringLiteral("08.02.2024"));
    EXPECT_EQ(data().counterAccount->currentText(), QStringLiteral("4400"));
    EXPECT_EQ(data().description->currentText(), QStringLiteral("Schrauben"));
    EXPECT_EQ(data().state->currentText(), QStringLiteral("geprueft"));
    EXPECT_EQ(data().gross->text(), QStringLiteral("119,00"));
    EXPECT_EQ(data().net->text(), QStringLiteral("100,00"));
    ASSERT_EQ(data().vatRows->count(), 1);
    // The VAT row joins amount, rate and net base; net 100,00 is gross 119,00 less the single
    // 19,00 row.
    EXPECT_EQ(data().vatRows->item(0)->text(), QStringLiteral("19,00 EUR (19%) auf Netto 100,00"));
    EXPECT_EQ(data().statusLine->text(),
              QStringLiteral("Angelegt am 10.01.2024 12:00:00 von BERT.\n"
                             "Geaendert am 10.01.2024 12:00:00 von BERT."));
    EXPECT_EQ(info().entryDate->text(), QStringLiteral("10.01.2024"));
    EXPECT_EQ(info().marks->count(), 1);
    EXPECT_EQ(info().remarks->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_TRUE(info().exported->isChecked());
    EXPECT_EQ(info().exportedBy->text(), QStringLiteral("11.01.2024 12:00:00 CARL"));

    // Showing the same invoice again and loading an empty number both leave the editor unmarked;
    // the empty number clears each control.
    editor->ShowInvoice();
    EXPECT_FALSE(editor->IsModified());
    editor->LoadInvoice(QString());
    EXPECT_FALSE(editor->IsModified());
    EXPECT_TRUE(data().documentNo->text().isEmpty());
    EXPECT_TRUE(data().statusLine->text().isEmpty());
    EXPECT_EQ(data().vatRows->count(), 0);
    EXPECT_FALSE(info().exported->isChecked());
}

TEST_F(InvoiceEditorFields, TypedChangesGoIntoTheInvoiceTrimmedAndStampIt) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));

    // Leading and trailing blanks are cut before storing, and any change also stamps the invoice
    // with the current user as last editor, which the status line shows at once.
    TypeInto(data().documentNo, QStringLiteral("  R-9 "));
    EXPECT_EQ(invoice().fremdbelegnr, QStringLiteral("R-9"));
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(invoice().geaendertvon, QStringLiteral("ANNA"));
    EXPECT_TRUE(data().statusLine->text().endsWith(QStringLiteral("von ANNA.")));

    TypeInto(data().docType->lineEdit(), QStringLiteral(" Gutschrift "));
    TypeInto(data().description->lineEdit(), QStringLiteral("Miete Maerz "));
    info().remarks->setFocus();
    QTest::keyClicks(info().remarks, QStringLiteral(" Anruf"));
    EXPECT_EQ(invoice().belegart, QStringLiteral("Gutschrift"));
    EXPECT_EQ(invoice().at, QStringLiteral("Miete Maerz"));
    // The remarks are stored untrimmed, so the leading blank stays while the combo texts above
    // lose theirs.
    EXPECT_EQ(invoice().info, QStringLiteral(" Anruf"));
}

// The counter account is stored up to its first blank, whether typed or chosen.
TEST_F(InvoiceEditorFields, CounterAccountIsStoredWithoutItsDescription) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    // Only the text up to the first blank reaches the invoice: "4400 Wareneingang" stores "4400".
    TypeInto(data().counterAccount->lineEdit(), QStringLiteral("4400 Wareneingang"));
    EXPECT_EQ(invoice().gkonto, QStringLiteral("4400"));

    // Ctrl+Home, index 0 and then Down pick the second entry by keyboard, so choosing from the
    // list is tested as well as typing.
    data().counterAccount->setFocus();
    press(data().counterAccount, Qt::Key_Home, Qt::ControlModifier);
    data().counterAccount->setCurrentIndex(0);
    press(data().counterAccount, Qt::Key_Down);
    EXPECT_EQ(data().counterAccount->currentText(), QStringLiteral("3400 Wareneingang 19 %"));
    EXPECT_EQ(invoice().gkonto, QStringLiteral("3400"));

    ASSERT_TRUE(editor->SaveInvoice());
    EXPECT_EQ(stored(QStringLiteral("2024-00001"))->gkonto, QStringLiteral("3400"));
}

TEST_F(InvoiceEditorFields, NetAmountIsTheGrossAmountLessTheVatRows) {
    auto withoutVat = sampleInvoice(QStringLiteral("2024-00002"));
    withoutVat->mwstbetraege.Clear();
    store(sampleInvoice(QStringLiteral("2024-00001")));
    store(withoutVat);
    build();

    // With the single 19,00 VAT row, net is 119,00 less 19,00 = 100,00; with the VAT rows cleared,
    // net equals the gross amount.
    const struct {
        const char* number;
        const char* net;
    } cases[] = {{"2024-00001", "100,00"}, {"2024-00002", "119,00"}};
    for (const auto& c : cases) {
        editor->LoadInvoice(QLatin1String(c.number));
        // Typing 50 first makes the following 119,00 a real change even though it equals the
        // stored gross, so the editor recalculates the net amount and marks itself.
        TypeInto(data().gross, QStringLiteral("50"));
        TypeInto(data().gross, QStringLiteral("119,00"));
        EXPECT_EQ(data().net->text(), QLatin1String(c.net)) << c.number;
        EXPECT_EQ(invoice().rgbrutto, Currency::fromCents(11900));
        EXPECT_EQ(FormatAmount(invoice().rgnetto), QLatin1String(c.net));
        EXPECT_TRUE(editor->IsModified());
        ASSERT_TRUE(editor->SaveInvoice());
    }
}

TEST_F(InvoiceEditorFields, ControlsStopTextLongerThanItsColumnAndNumbersTakeOnlyDigits) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    // Sixty characters exceed every column below, so each edit must stop at its own width: 50, 20,
    // 20, 20 and 25.
    const QString tooLong(60, QLatin1Char('X'));
    const struct {
        const char* name;
        QLineEdit* edit;
        int columnSize;
    } cases[] = {{"Rechnung-Nr.", data().documentNo, 50},
                 {"Belegart", data().docType->lineEdit(), 20},
                 {"Kostenart", data().costType->lineEdit(), 20},
                 {"Gegenkonto", data().counterAccount->lineEdit(), 20},
                 {"Lieferer", data().supplier, 25}};
    for (const auto& c : cases) {
        TypeInto(c.edit, tooLong);
        EXPECT_EQ(c.edit->text().size(), c.columnSize) << c.name;
    }
    // The description is checked on the invoice, where 300 typed characters arrive as 255.
    TypeInto(data().description->lineEdit(), QString(300, QLatin1Char('D')));
    EXPECT_EQ(invoice().at.size(), 255);

    // Characters that are not allowed are dropped as typed: "1a2b3,4x5" keeps 1, 2, 3, the comma,
    // 4 and 5, giving "123,45", and the date keeps only digits and dots.
    TypeInto(data().gross, QStringLiteral("1a2b3,4x5"));
    EXPECT_EQ(data().gross->text(), QStringLiteral("123,45"));
    TypeInto(data().invoiceDate, QStringLiteral("3x.0y1.2024"));
    EXPECT_EQ(data().invoiceDate->text(), QStringLiteral("3.01.2024"));

    ASSERT_TRUE(editor->SaveInvoice());
    const auto saved = stored(QStringLiteral("2024-00001"));
    EXPECT_EQ(saved->fremdbelegnr, tooLong.left(50));
    EXPECT_EQ(saved->at.size(), 255);
}

TEST_F(InvoiceEditorFields, LeavingTheInvoiceDateSetsValueAndDueDateFromTheTerms) {
    auto item = sampleInvoice(QStringLiteral("2024-00001"));
    // With a 30-day term, leaving the invoice date 01.03.2024 gives the due date 01.03.2024 + 30
    // days = 31.03.2024.
    auto net30 = std::make_unique<TPaymentTerm>();
    net30->days = 30;
    item->zahlungsbedingungen.Add(std::move(net30));
    store(item);
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));

    TypeInto(data().invoiceDate, QStringLiteral("01.03.2024"));
    EXPECT_EQ(data().valueDate->text(), QStringLiteral("09.01.2024")) << "only on leaving";
    QTest::keyClick(data().invoiceDate, Qt::Key_Tab);
    EXPECT_EQ(data().valueDate->text(), QStringLiteral("01.03.2024"));
    EXPECT_EQ(data().dueDate->text(), QStringLiteral("31.03.2024"));
    EXPECT_EQ(invoice().vdatum, invoice().rdatum);
    EXPECT_EQ(FormatDate(invoice().rfaellig), QStringLiteral("31.03.2024"));
    // The editor remembers the last invoice date taken in.
    EXPECT_EQ(editor->LastInvoiceDate(), invoice().rdatum);
}

// An impossible date is refused where it was typed; the invoice keeps its dates
// and the leave handlers of the field do not run.
TEST_F(InvoiceEditorFields, AnImpossibleDateIsRefusedAndTheInvoiceKeepsItsDates) {
    auto item = sampleInvoice(QStringLiteral("2024-00001"));
    // The value date is set apart from the invoice date so that any copy between the two dates
    // would show.
    item->vdatum = 45301;
    store(item);
    build();
    // Each of the three date fields is tried on a freshly loaded invoice.
    for (DateEdit* field : {data().invoiceDate, data().valueDate, data().dueDate}) {
        SCOPED_TRACE(field->objectName().toStdString());
        editor->LoadInvoice(QStringLiteral("2024-00001"));
        ui.messages.clear();
        // There is no 31 February, so Tab must bring the message and keep focus in the field.
        TypeInto(field, QStringLiteral("31.02.2026"));
        press(field, Qt::Key_Tab);
        EXPECT_EQ(messageTexts(),
                  QStringList{QStringLiteral("\"31.02.2026\" ist kein gueltiges Datum.")});
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(invoice().rdatum, 45300);
        EXPECT_EQ(invoice().vdatum, 45301);
        EXPECT_EQ(invoice().rfaellig, 45330);
        // Writing the field's own date back replaces the refused text, and focus moves away, so
        // the next round starts clean.
        field->setDate(field->date());
        data().documentNo->setFocus();
    }
}

TEST_F(InvoiceEditorFields, ADueDateBeforeTheInvoiceDateIsWarnedOfAndKept) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    const struct {
        const char* due;
        bool warned;
    } cases[] = {{"08.01.2024", true}, {"09.01.2024", false}, {"10.01.2024", false}};
    for (const auto& c : cases) {
        ui.messages.clear();
        TypeInto(data().dueDate, QLatin1String(c.due));
        press(data().dueDate, Qt::Key_Tab);
        EXPECT_EQ(messageTexts(),
                  c.warned ? QStringList{QStringLiteral(
                                 "Die Rechnung \"2024-00001\" ist am 08.01.2024 faellig, vor "
                                 "ihrem Rechnungsdatum 09.01.2024.")}
                           : QStringList{})
            << c.due;
        if (c.warned) {
            EXPECT_EQ(ui.messages.at(0).type, TMsgDlgType::mtWarning);
        }
        EXPECT_EQ(FormatDate(invoice().rfaellig), QLatin1String(c.due));
    }
}

}  // namespace

namespace {

// Two splits of 2 x 20,00 belong to the first invoice, so the bookings sum is 80,00; net 100,00
// leaves a difference of 20,00. Gross 129,00 less the 19,00 VAT row makes net 110,00 and the
// difference 30,00. The split of the second invoice must not be listed.
TEST_F(InvoiceEditorFields, CostCarrierTabListsTheInvoiceRowsWithTheirSums) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    store(sampleInvoice(QStringLiteral("2024-00002")));
    for (const char* number : {"2024-00001", "2024-00001", "2024-00002"}) {
        TSplitbuchung split;
        split.rgnr = QLatin1String(number);
        split.projektref = QStringLiteral("A-100");
        split.menge = 2;
        split.ep = Currency::fromCents(2000);
        db.AddSplit(split);
    }
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    TInvoiceCostCarrierTab& tab = editor->CostCarrierTab();
    EXPECT_EQ(tab.grid->rowCount(), 2);
    // Column 3 shows the unit price 20,00, not the row total of 40,00.
    EXPECT_EQ(tab.grid->item(0, 3)->text(), QStringLiteral("20,00"));
    EXPECT_EQ(tab.bookingsSum->text(), QStringLiteral("80,00"));
    EXPECT_EQ(tab.netAmount->text(), QStringLiteral("100,00"));
    EXPECT_EQ(tab.difference->text(), QStringLiteral("20,00"));

    TypeInto(data().gross, QStringLiteral("129,00"));
    EXPECT_EQ(tab.difference->text(), QStringLiteral("30,00"));

    tab.grid->setCurrentCell(0, 0);
    tab.grid->actions().at(2)->trigger();  // "Kostentraeger loeschen", without a question
    EXPECT_EQ(tab.grid->rowCount(), 1);
    EXPECT_EQ(tab.bookingsSum->text(), QStringLiteral("40,00"));
    // The deletion reaches the database at once, without saving the invoice.
    EXPECT_EQ(db.LoadSplits(QStringLiteral("2024-00001")).size(), 1u);
    editor->LoadInvoice(QString());
    EXPECT_EQ(tab.grid->rowCount(), 0);
}

}  // namespace

TEST_F(InvoiceEditorFields, DescriptionPresetsWithBlanksAndCommasSurviveARestart) {
    // The preset line is comma separated, and entries holding blanks or commas are quoted; reading
    // must yield three items and writing must give back the identical string.
    const QString stored = QStringLiteral("\"Lieferung Zement\",\"Schrauben, Dübel\",Miete");
    ini.writeString(QStringLiteral("templates"), QStringLiteral("descr"), stored);
    build();
    editor->ReadSettings();
    QStringList shown;
    for (int i = 0; i < data().description->count(); ++i) shown << data().description->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Lieferung Zement", "Schrauben, Dübel", "Miete"}));
    editor->WriteSettings();
    EXPECT_EQ(ini.readString(QStringLiteral("templates"), QStringLiteral("descr")), stored);
}
