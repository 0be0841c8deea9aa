#include <QPushButton>
#include <QTableView>

#include "InvoiceEditorTestSupport.h"
#include "ui/common/DoubleStringsEditorFrame.h"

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
        build();
        editor->LoadInvoice(QStringLiteral("2024-00001"));
    }
};

// The other invoice loses its back reference in the journal first.
TEST_F(InvoiceEditorReferences, RemovingAPairTakesTheBackReferenceOutOfTheOtherInvoice) {
    TDoubleStringsEditorFrame& references = *info().references;
    ASSERT_EQ(references.pairs().Count(), 1);
    auto* view = references.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    view->setCurrentIndex(view->model()->index(0, 0));
    for (QPushButton* button : references.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Loeschen")) button->click();

    EXPECT_EQ(references.pairs().Count(), 0);
    EXPECT_TRUE(invoice().rgreferenzen.IsEmpty());
    EXPECT_TRUE(editor->IsModified());
    EXPECT_TRUE(stored(QStringLiteral("2024-00002"))->rgreferenzen.IsEmpty());
}

}  // namespace
