/*
 * Checks the document pane of the invoice main window against a demo installation created in a
 * temporary folder, in which only some invoices get PDF documents. SetUp builds the installation
 * and records which invoice numbers have a PDF. open() starts the invoice book with fixed
 * arguments naming the invoice to select, builds and shows the main window, and waits until the
 * editor holds that invoice. Settings are released before each start and at teardown, and the
 * window is reset before the book, so a second open() in one test starts over from the stored
 * state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "book/InvoiceBook.h"
#include "book/InvoiceDocument.h"
#include "book/ProgramStart.h"
#include "core/Formats.h"
#include "core/Settings.h"
#include "helpers/DemoJournal.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalStore.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/invoice/InvoiceDocumentPane.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/main/MainWindow.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The main window over a demo installation whose newest invoices carry the
// supplier's paper as their document.
class DocumentPane : public ::testing::Test {
protected:
    void SetUp() override {
        // Released first, so settings held from an earlier test are not carried into this
        // installation.
        ReleaseSettings();
        // Each call returns its list of problems, which is empty on success.
        ASSERT_EQ(demo::CreateDemoInstallation(root()), QStringList());
        ASSERT_EQ(demo::CreateDemoInvoiceDocuments(root()), QStringList());
        // Removing the four-character .PDF extension leaves the invoice number that the document
        // belongs to.
        for (const QString& file : QDir(documentDir()).entryList({QStringLiteral("*.PDF")}))
            withDocument << file.chopped(4);
    }
    void TearDown() override {
        // The window goes before the book it was built over.
        window.reset();
        book.reset();
        ReleaseSettings();
    }
    QString root() const { return folder.file(QStringLiteral("kwm")); }
    QString journalDir() const {
        return root() + QStringLiteral("/DATA/DEMO/JOURNALE/ERECHNUNGEN/");
    }
    QString documentDir() const { return journalDir() + QStringLiteral("DOC/"); }
    void open(const QString& number) {
        window.reset();
        book.reset();
        ReleaseSettings();
        const QStringList arguments = {QStringLiteral("KWM00607"), QStringLiteral("DEMO"),
                                       QStringLiteral("DEMO"), QStringLiteral("-SR"), number};
        book = StartInvoiceBook(arguments, root() + QStringLiteral("/BIN/"));
        ASSERT_NE(book, nullptr);
        window = std::make_unique<TKWM00607Form1>(*book);
        window->FormCreate(arguments);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(shows(number));
    }
    // The editor loads the selected invoice once the list has settled.
    bool shows(const QString& number) const {
        // Polls for up to 5000 ms.
        return QTest::qWaitFor([&] { return window->editor()->Invoice().rnr == number; }, 5000);
    }
    TInvoiceDocumentPane& pane() const { return *window->documentPane(); }
    // Dark pixels in the pane's pages: the page was rendered, not only framed.
    bool paintsText() const {
        // Samples every second pixel in both directions and counts those with a gray value below
        // 96; more than 50 such pixels count as rendered content.
        const QImage shot = Named<QWidget>(pane(), "DocumentView")->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 96;
        return dark > 50;
    }
    // The text of page 0 only.
    QString shownText() const { return pane().Document()->getAllText(0).text(); }
    // The invoice with the lowest number, which is older than those with a document.
    QString selectInvoiceWithoutDocument() const {
        // Returns empty when there are no invoices, when the first one has a document, when the
        // list cannot select it, or when the editor never shows it.
        const auto invoices = StoredInvoices(journalDir());
        if (invoices.empty()) return {};
        const TERechnungsjournalItem& oldest = *invoices.front();
        if (withDocument.contains(oldest.rnr) || !window->journalFrame()->SelectNumber(oldest.rnr))
            return {};
        return shows(oldest.rnr) ? oldest.rnr : QString();
    }

    TestFolder folder;
    RecordingUserInterface ui;
    QStringList withDocument;
    std::unique_ptr<InvoiceBook> book;
    std::unique_ptr<TKWM00607Form1> window;
};

TEST_F(DocumentPane, ShowsTheDocumentOfTheInvoiceAndFollowsTheSelection) {
    // The demo documents cover eight invoices; the last recorded one is opened.
    ASSERT_EQ(withDocument.size(), 8);
    open(withDocument.last());
    const TERechnungsjournalItem& invoice = window->editor()->Invoice();
    ASSERT_EQ(invoice.rnr, withDocument.last());
    EXPECT_TRUE(pane().isVisible());
    EXPECT_EQ(pane().Placeholder(), QString());
    ASSERT_EQ(pane().Document()->pageCount(), 1);
    // The page text must contain the invoice's fremdbelegnr and its gross amount formatted the way
    // the program formats amounts.
    EXPECT_TRUE(shownText().contains(invoice.fremdbelegnr)) << shownText().toStdString();
    EXPECT_TRUE(shownText().contains(FormatAmount(invoice.rgbrutto)));
    // Rendering can lag behind loading, so the test waits for dark pixels instead of checking
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paintsText(); }, 5000)) << "the page stays blank";

    const QString without = selectInvoiceWithoutDocument();
    ASSERT_FALSE(without.isEmpty());
    EXPECT_EQ(window->editor()->Invoice().rnr, without);
    // Without a document the pane shows the placeholder and an empty document with zero pages.
    EXPECT_EQ(pane().Placeholder(), QStringLiteral("Kein Dokument"));
    EXPECT_EQ(pane().Document()->pageCount(), 0);
}

// Attaching, a damaged file and deleting through the editor: the pane shows
// what the journal's document folder holds.
TEST_F(DocumentPane, FollowsTheDocumentCommandsOfTheEditor) {
    open(withDocument.first());
    const QString number = selectInvoiceWithoutDocument();
    ASSERT_FALSE(number.isEmpty());
    TInvoiceEditor& editor = *window->editor();

    // Attaching a copy of another invoice's PDF makes the pane show one page at once.
    editor.AttachDocumentFile(documentDir() + withDocument.first() + QStringLiteral(".PDF"));
    EXPECT_EQ(pane().Document()->pageCount(), 1);
    EXPECT_EQ(pane().Placeholder(), QString());

    // The path where this invoice's document is stored; it is checked after deletion.
    const QString file = InvoiceDocumentFile(book->Journal().Folder(), number);
    // A file with only a PDF header cannot be rendered, and the pane shows a placeholder instead
    // of pages.
    const QString damaged = folder.write(QStringLiteral("damaged.pdf"), "%PDF-1.4 kaputt");
    editor.AttachDocumentFile(damaged);
    EXPECT_EQ(pane().Placeholder(), QStringLiteral("Das Dokument kann nicht angezeigt werden."));

    // Yes answers the question the deletion asks.
    ui.answerNext(mrYes);
    editor.DeleteDocument();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(pane().Placeholder(), QStringLiteral("Kein Dokument"));
}

// Hidden, the pane reads no document; the next start keeps it hidden.
TEST_F(DocumentPane, StaysHiddenOnTheNextStartAndReadsNothingWhileHidden) {
    open(withDocument.last());
    // The toggle starts checked; unchecking it hides the pane, and closing the window stores that
    // state for the next start.
    auto* toggle = Named<QPushButton>(*window, "DocumentPaneButton");
    ASSERT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_FALSE(pane().isVisible());
    window->close();

    open(withDocument.last());
    toggle = Named<QPushButton>(*window, "DocumentPaneButton");
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(pane().isVisible());
    // A hidden pane has not loaded a document, so its status is Null; checking the toggle loads
    // the single page.
    EXPECT_EQ(pane().Document()->status(), QPdfDocument::Status::Null);
    toggle->click();
    EXPECT_TRUE(pane().isVisible());
    EXPECT_EQ(pane().Document()->pageCount(), 1);
}

}  // namespace
