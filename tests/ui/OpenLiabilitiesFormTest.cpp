/*
 * Drives the open-liabilities window end to end over a fixture with one supplier and two stored
 * sample invoices. Searching fills the open table, and add-all moves every row into the selected
 * table. The SEPA export, answered by a scripted dialog, writes sepa.xml into the fixture folder,
 * and booking then settles the invoices. A second test checks that a search without a date is
 * refused, with focus sent to the date field, and that clicking a column without a sort order
 * reports it.
 */
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "InvoiceEditorTestSupport.h"
#include "ui/common/DateEdit.h"
#include "ui/liabilities/OpenLiabilitiesForm.h"
#include "ui/sepa/SepaForm.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The constructor stores two invoices for supplier 70001 and opens the window, waiting until it is
// active so that clicks and focus checks reach it.
class OpenLiabilitiesForm : public InvoiceEditorFixture {
protected:
    OpenLiabilitiesForm() {
        addSupplier(QStringLiteral("70001"), QStringLiteral("Muster GmbH"));
        for (const char* number : {"2024-00001", "2024-00002"}) {
            auto item = sampleInvoice(QLatin1String(number));
            item->lieferer = {QStringLiteral("70001"), QStringLiteral("Muster GmbH")};
            store(item);
        }
        // Both settings folders point at the test folder, so the export's sepa.xml can later be
        // read back through folder.file.
        SystemSettings()->TenantEtcDir = folder.path();
        UserSettings()->UserDocDir = folder.path();
        form = std::make_unique<TKWM00607Form2>(*book);
        form->show();
        form->activateWindow();
        // Uses EXPECT because gtest's fatal ASSERT cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    template <class T>
    T* child(QWidget& parent, const char* name) {
        return Named<T>(parent, name);
    }
    // A missing button fails the test under its name; the ASSERT only returns from click, and the
    // calling test goes on.
    void click(QWidget& parent, const char* name) {
        QPushButton* button = child<QPushButton>(parent, name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    std::unique_ptr<TKWM00607Form2> form;
};

TEST_F(OpenLiabilitiesForm, SearchAddAllExportAndBookFromTheWindow) {
    click(*form, "SearchButton");
    auto* open = child<QTableView>(*form, "vstOffen");
    ASSERT_EQ(open->model()->rowCount(), 2);
    // The open sum covers both stored invoices.
    EXPECT_EQ(child<QLabel>(*form, "SumOpen")->text(), QStringLiteral("238,00 EUR"));

    // Add-all empties the open table, and the payment sum takes over the whole former open sum.
    click(*form, "AddAllButton");
    EXPECT_EQ(open->model()->rowCount(), 0);
    EXPECT_EQ(child<QTableView>(*form, "vstSelected")->model()->rowCount(), 2);
    EXPECT_EQ(child<QLabel>(*form, "SumPayments")->text(), QStringLiteral("238,00 EUR"));

    // The script answers exactly one dialog. It fills payee name, IBAN and BIC, steps through two
    // pages, checks that the summary names sepa.xml and closes. answered == 1 and unexpected == 0
    // below confirm that no other dialog appeared.
    DialogScript script;
    script.then([this](QDialog& dialog) {
        child<QLineEdit>(dialog, "Name")->setText(QStringLiteral("Handel GmbH"));
        child<QLineEdit>(dialog, "Iban")->setText(QStringLiteral("DE02 1203 0000 0000 2020 51"));
        child<QLineEdit>(dialog, "Bic")->setText(QStringLiteral("BYLADEM1001"));
        click(dialog, "NextButton");
        click(dialog, "ReviewNextButton");
        EXPECT_TRUE(child<QPlainTextEdit>(dialog, "Summary")->toPlainText().contains("sepa.xml"));
        click(dialog, "CloseButton");
    });
    // Queued answer for the question asked during the export.
    ui.answerNext(mrYes);  // one transfer per supplier
    QAction* sepa = form->findChild<QAction*>(QStringLiteral("SepaFormatAction"));
    ASSERT_NE(sepa, nullptr);
    sepa->trigger();  // "Export", "SEPA-Format"
    EXPECT_EQ(script.answered, 1);
    EXPECT_EQ(script.unexpected, 0);
    // The XML amount uses a decimal point, unlike the comma shown in the window.
    EXPECT_TRUE(
        ReadAll(folder.file(QStringLiteral("sepa.xml"))).contains("<InstdAmt Ccy=\"EUR\">238.00"));

    // The second queued Yes confirms booking. Afterwards the window is accepted, the first invoice
    // has nothing open, and the second carries one payment.
    ui.answerNext(mrYes);  // book now
    click(*form, "BookButton");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(form->Booked());
    EXPECT_EQ(stored(QStringLiteral("2024-00001"))->rgoffen, Currency());
    EXPECT_EQ(stored(QStringLiteral("2024-00002"))->zahlungen.Count(), 1);
}

// In "up to invoice date" mode a zero date refuses the search with a message and puts focus on
// that date field.
TEST_F(OpenLiabilitiesForm, ARefusedSearchFocusesItsDateAndAnOrderlessColumnSaysSo) {
    child<QRadioButton>(*form, "UpToInvoiceDate")->setChecked(true);
    child<DateEdit>(*form, "ToInvoiceDate")->setDate(0);
    click(*form, "SearchButton");
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Geben Sie ein Rechnungsdatum an!")});
    EXPECT_TRUE(child<DateEdit>(*form, "ToInvoiceDate")->hasFocus());

    // Cleared so the next check sees only the sort message.
    ui.messages.clear();
    child<QRadioButton>(*form, "AllInvoices")->setChecked(true);
    click(*form, "SearchButton");
    auto* header = child<QTableView>(*form, "vstOffen")->horizontalHeader();
    // Emits the header signal directly for column 7, which has no sort order.
    emit header->sectionClicked(7);
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Nach dieser Spalte kann nicht sortiert werden.")});
}

}  // namespace
