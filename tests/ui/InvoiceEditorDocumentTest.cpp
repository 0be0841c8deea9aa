/*
 * Checks how the invoice editor handles the document file of an invoice. The fixture stores and
 * loads one sample invoice. The test then attaches a file, attaches the stored document itself,
 * and deletes it once the confirmation is answered first with no, then with yes. The link label's
 * "tag" property shows which state it is in: 101 without a document and 100 with one.
 */
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include "InvoiceEditorTestSupport.h"
#include "book/InvoiceDocument.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class InvoiceEditorDocument : public InvoiceEditorFixture {
protected:
    // The invoice is stored before build() and loaded right after, so each test starts with a
    // shown, unmodified invoice.
    InvoiceEditorDocument() {
        store(sampleInvoice(QStringLiteral("2024-00001")));
        build();
        editor->LoadInvoice(QStringLiteral("2024-00001"));
    }
    int linkTag() const { return data().documentLink->property("tag").toInt(); }
    QString document() const {
        return InvoiceDocumentFile(db.Folder(), QStringLiteral("2024-00001"));
    }
};

TEST_F(InvoiceEditorDocument, TheLinkSwitchesWithTheDocumentAndDeletingAsksFirst) {
    EXPECT_EQ(linkTag(), 101);
    EXPECT_TRUE(data().documentLink->text().contains(QStringLiteral("hinzufuegen")));
    EXPECT_FALSE(data().deleteDocument->isVisible());

    editor->AttachDocumentFile(folder.write(QStringLiteral("scan.pdf"), "%PDF"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtInformation);
    EXPECT_EQ(linkTag(), 100);
    EXPECT_TRUE(data().deleteDocument->isVisible());
    EXPECT_EQ(editor->LastDocumentFolder(), QDir::cleanPath(folder.path()));

    ui.messages.clear();
    // Attaching the file that already is the invoice's document must copy nothing and show no
    // message.
    editor->AttachDocumentFile(document());
    EXPECT_TRUE(ui.messages.empty()) << "the document itself: nothing copied, nothing said";

    // answerNext sets the reply to the next confirmation, so the first delete is refused and the
    // file has to remain.
    ui.answerNext(mrNo);
    editor->DeleteDocument();
    EXPECT_TRUE(QFile::exists(document()));
    ui.answerNext(mrYes);
    editor->DeleteDocument();
    EXPECT_FALSE(QFile::exists(document()));
    EXPECT_EQ(linkTag(), 101);
    EXPECT_FALSE(editor->IsModified());
}

}  // namespace
