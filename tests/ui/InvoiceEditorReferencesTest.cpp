/*
 * Checks the reference pairs on the info page and the back references they mirror in other
 * invoices. The fixture stores 2024-00001 and 2024-00002 referring to each other, plus 2024-00003
 * with no references, and loads the first. click() presses a button of the reference frame by its
 * caption, and keys() lists the keys of the pairs. Adding and removing write the other invoice's
 * record at once, without saving the current one.
 */
#include <QPushButton>
#include <QTableView>

#include "InvoiceEditorTestSupport.h"
#include "ui/common/DoubleStringsEditorFrame.h"
#include "ui/journal/InvoiceSelectionDialog.h"
#include "ui/journal/JournalListFrame.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class InvoiceEditorReferences : public InvoiceEditorFixture {
protected:
    InvoiceEditorReferences() {
        auto a = sampleInvoice(QStringLiteral("2024-00001"));
        a->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"2024-00002", "R-2"}));
        store(a);
        auto b = sampleInvoice(QStringLiteral("2024-00002"));
        b->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"2024-00001", "R-1"}));
        store(b);
        store(sampleInvoice(QStringLiteral("2024-00003")));
        build();
        editor->LoadInvoice(QStringLiteral("2024-00001"));
    }
    void click(const char* caption) {
        for (QPushButton* button : info().references->findChildren<QPushButton*>())
            if (button->text() == QLatin1String(caption)) button->click();
    }
    // Only the keys are compared; the values of the pairs are ignored.
    static QStringList keys(const TDoubleStringListObjectList& pairs) {
        QStringList result;
        for (int i = 0; i < pairs.Count(); ++i) result << pairs[i].Key;
        return result;
    }
};

// Chosen in the selection dialog: the third invoice and the current one itself,
// which adds nothing.
TEST_F(InvoiceEditorReferences, AddingThroughTheSelectionWritesTheBackReferenceAtOnce) {
    DialogScript dialogs;
    // The selection dialog marks two numbers in its journal list, adds each to its collection and
    // is closed with OK; the test expects that one dialog and no other.
    dialogs.then([](QDialog& dialog) {
        auto& selection = dynamic_cast<TKWM00607Form4&>(dialog);
        for (const char* number : {"2024-00003", "2024-00001"}) {
            ASSERT_TRUE(selection.JournalList()->SelectNumber(QString::fromLatin1(number)));
            QTest::mouseClick(Named<QPushButton>(dialog, "ZumSpeicherHinzufuegen"), Qt::LeftButton);
        }
        ClickOk(dialog);
    });
    click("Hinzufuegen");

    EXPECT_EQ(dialogs.answered, 1);
    EXPECT_EQ(dialogs.unexpected, 0);
    // The current invoice's own number adds nothing, and the existing pair stays first, so only
    // 2024-00003 is appended.
    EXPECT_EQ(keys(info().references->pairs()), (QStringList{"2024-00002", "2024-00003"}));
    EXPECT_EQ(keys(invoice().rgreferenzen), (QStringList{"2024-00002", "2024-00003"}));
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(keys(stored(QStringLiteral("2024-00003"))->rgreferenzen), QStringList{"2024-00001"});
    EXPECT_EQ(keys(stored(QStringLiteral("2024-00002"))->rgreferenzen), QStringList{"2024-00001"});
}

// The other invoice loses its back reference in the journal first.
TEST_F(InvoiceEditorReferences, RemovingAPairTakesTheBackReferenceOutOfTheOtherInvoice) {
    TDoubleStringsEditorFrame& references = *info().references;
    ASSERT_EQ(references.pairs().Count(), 1);
    auto* view = references.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // The only pair is selected before Loeschen is pressed, since the button acts on the current
    // row.
    view->setCurrentIndex(view->model()->index(0, 0));
    click("Loeschen");

    EXPECT_EQ(references.pairs().Count(), 0);
    EXPECT_TRUE(invoice().rgreferenzen.IsEmpty());
    EXPECT_TRUE(editor->IsModified());
    EXPECT_TRUE(stored(QStringLiteral("2024-00002"))->rgreferenzen.IsEmpty());
}

}  // namespace
