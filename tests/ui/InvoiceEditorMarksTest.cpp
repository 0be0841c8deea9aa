/*
 * Checks the mark list on the info page of a loaded invoice that carries the marks Eilt and
 * Skonto. add() puts text into the mark choice and clicks the add button, and select() sets the
 * current row of the list. Adding a mark already in the list only selects it, while a new mark is
 * trimmed and appended. Moves past either end change nothing and leave the editor unmodified.
 */
#include <QListWidget>
#include <QPushButton>

#include "InvoiceEditorTestSupport.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class InvoiceEditorMarks : public InvoiceEditorFixture {
protected:
    InvoiceEditorMarks() {
        auto item = sampleInvoice(QStringLiteral("2024-00001"));
        item->kz = QStringList{QStringLiteral("Eilt"), QStringLiteral("Skonto")};
        store(item);
        build();
        editor->LoadInvoice(QStringLiteral("2024-00001"));
    }
    void add(const QString& text) {
        info().markChoice->setEditText(text);
        info().addMark->click();
    }
    void select(int row) { info().marks->setCurrentRow(row); }
};

TEST_F(InvoiceEditorMarks, AnExistingMarkIsOnlySelectedAndANewOneAppendedTrimmed) {
    add(QStringLiteral("Skonto"));
    EXPECT_EQ(info().marks->currentRow(), 1);
    EXPECT_FALSE(editor->IsModified());

    add(QStringLiteral("  Geprueft "));
    EXPECT_EQ(info().markChoice->currentText(), QStringLiteral("Geprueft"));
    EXPECT_EQ(invoice().kz, QStringList({"Eilt", "Skonto", "Geprueft"}));
    EXPECT_EQ(info().marks->currentRow(), 2);
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(InvoiceEditorMarks, UpAtTheFirstAndDownAtTheLastChangeNothingOtherwiseTheyMove) {
    select(0);
    info().markUp->click();
    select(1);
    info().markDown->click();
    EXPECT_EQ(invoice().kz, QStringList({"Eilt", "Skonto"}));
    EXPECT_FALSE(editor->IsModified());

    // Row 1 is still selected after the refused Down, so Up moves Skonto to the top; delete then
    // removes that moved, selected mark.
    info().markUp->click();
    EXPECT_EQ(invoice().kz, QStringList({"Skonto", "Eilt"}));
    EXPECT_EQ(info().marks->currentRow(), 0) << "the moved mark stays selected";
    EXPECT_EQ(info().marks->item(0)->text(), QStringLiteral("Skonto"));
    info().deleteMark->click();
    EXPECT_EQ(invoice().kz, QStringList({"Eilt"}));
    EXPECT_TRUE(editor->IsModified());
}

}  // namespace
