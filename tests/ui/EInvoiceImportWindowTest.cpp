#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include "InvoiceEditorTestSupport.h"
#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "core/Settings.h"
#include "einvoice/EInvoiceTestFiles.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"
#include "ui/einvoice/EInvoiceResultList.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/main/MainWindow.h"

namespace kwm::test {
namespace {

// The main window of a fresh installation, shown, with its "E-Rechnung importieren".
class EInvoiceImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Releasing settings first keeps anything left by an earlier test out of this start.
        ReleaseSettings();
        const QStringList arguments{QStringLiteral("KWM00607"), QStringLiteral("T1"),
                                    QStringLiteral("anna")};
        // A null book means the start failed, and the test stops here.
        book = StartInvoiceBook(arguments, installation.binDir());
        ASSERT_NE(book, nullptr);
        // The window holds a reference to the book, which is why TearDown resets the window first.
        window = std::make_unique<TKWM00607Form1>(*book);
        window->FormCreate(arguments);
        window->resize(1200, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        book.reset();
        ReleaseSettings();
    }

    // The rows of the result list the import left open: file, internal number, result.
    QStringList resultRows() const {
        const auto* list = window->findChild<EInvoiceResultList*>();
        // No list, or a hidden one, gives no rows, so a cancelled or closed import reads as empty.
        if (!list || !list->isVisible()) return {};
        const auto* table = list->findChild<QTableWidget*>(QStringLiteral("Results"));
        QStringList rows;
        // Each row is joined with " | ". An empty number field leaves two separators with nothing
        // between them, as in "x.xml |  | reason".
        for (int row = 0; row < table->rowCount(); ++row)
            rows << QStringList{table->item(row, 0)->text(), table->item(row, 1)->text(),
                                table->item(row, 2)->text()}
                        .join(QStringLiteral(" | "));
        return rows;
    }
    // Closes the result list; the main window is active again.
    void closeResultList() const {
        // Every result list is closed, and the main window is reactivated so that later key clicks
        // reach it.
        for (auto* list : window->findChildren<EInvoiceResultList*>()) list->close();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The invoice selected in the list and shown in the editor, once both agree.
    QString selectedInvoice() const {
        // The journal list and the editor update separately. qWaitFor keeps processing events
        // until the editor's invoice number equals the list's current number, or until it times
        // out. The list's number is returned either way.
        QTest::qWaitFor([this] {
            return window->editor()->Invoice().rnr == window->journalFrame()->CurrentNumber();
        });
        return window->journalFrame()->CurrentNumber();
    }
    // Chooses `files` in the file dialog and confirms.
    static DialogScript::Handler choose(const QStringList& files, QString& title) {
        // The title is captured by reference so the test can check it after the dialog has closed.
        // The caller's string must outlive the handler.
        return [files, &title](QDialog& dialog) {
            // A dynamic_cast on a reference throws std::bad_cast if the scripted dialog is not a
            // file dialog.
            auto& fileDialog = dynamic_cast<QFileDialog&>(dialog);
            title = fileDialog.windowTitle();
            EXPECT_EQ(fileDialog.fileMode(), QFileDialog::ExistingFiles);
            QStringList quoted;
            // Each name is quoted and the names are joined with spaces, which is how the file
            // dialog's name field accepts several files at once.
            for (const QString& file : files) quoted << QLatin1Char('"') + file + QLatin1Char('"');
            fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(quoted.join(QLatin1Char(' ')));
            dialog.accept();  // QFileDialog checks the typed names
        };
    }
    void drop(const QStringList& paths) const {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // The window must accept the drag enter. Both events are sent synchronously, so the import
        // has finished when drop() returns.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
    }

    TestInstallation installation;
    RecordingUserInterface ui;
    std::unique_ptr<InvoiceBook> book;
    std::unique_ptr<TKWM00607Form1> window;
};

TEST_F(EInvoiceImportWindowTest, TheButtonAndCtrlIOpenTheFileChoiceAndImportWhatWasChosen) {
    const QString pdf = EInvoiceFile(QStringLiteral("corpus/FX/EN16931_Einfach.pdf"));
    const QString xml = EInvoiceFile(QStringLiteral("kosit/01.10a-INVOICE_ubl.xml"));
    QString title;
    {
        DialogScript script;
        script.then(choose({pdf, xml}, title));
        QTest::mouseClick(Named<QPushButton>(*window, "EInvoiceImportButton"), Qt::LeftButton);
        // Exactly one dialog, the file choice, must have been answered.
        EXPECT_EQ(script.answered, 1);
    }
    EXPECT_EQ(title, QStringLiteral("E-Rechnung importieren"));
    ASSERT_EQ(resultRows().size(), 2);
    EXPECT_TRUE(resultRows()[0].startsWith(QStringLiteral("EN16931_Einfach.pdf | ")));
    EXPECT_TRUE(resultRows()[1].startsWith(QStringLiteral("01.10a-INVOICE_ubl.xml | ")));
    // Field 1 of the XML's row is the internal number the import assigned to it.
    const QString last = resultRows()[1].section(QStringLiteral(" | "), 1, 1);
    EXPECT_FALSE(last.isEmpty());
    EXPECT_EQ(selectedInvoice(), last);
    closeResultList();

    // Ctrl+I: the same file again is refused as already recorded
    {
        DialogScript script;
        script.then(choose({xml}, title));
        // The same XML a second time is refused. Its row has an empty number, and the reason names
        // the internal number recorded earlier.
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(script.answered, 1);
    }
    ASSERT_EQ(resultRows().size(), 1);
    EXPECT_TRUE(
        resultRows()[0].startsWith(QStringLiteral("01.10a-INVOICE_ubl.xml |  | Die "
                                                  "Rechnung \"Rechnungsnummer\"")))
        << resultRows()[0].toStdString();
    EXPECT_TRUE(resultRows()[0].endsWith(QStringLiteral("ist bereits erfasst (interne Nr. \"") +
                                         last + QStringLiteral("\").")));
}

TEST_F(EInvoiceImportWindowTest, ACancelledFileChoiceImportsNothing) {
    DialogScript script;
    // Rejecting the file dialog must create no result list and record nothing in the journal.
    script.then([](QDialog& dialog) { dialog.reject(); });
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(script.answered, 1);
    EXPECT_EQ(window->findChild<EInvoiceResultList*>(), nullptr);
    EXPECT_EQ(book->Journal().RecordCount(), 0);
}

TEST_F(EInvoiceImportWindowTest, DroppedFilesAreImportedAndListedWithNumberOrReason) {
    TestFolder dropped;
    // Well-formed XML whose root element is neither a UBL nor a CII invoice, so it yields a reason
    // row.
    const QString bad = dropped.write(QStringLiteral("Bestellung.xml"),
                                      "<Order xmlns=\"urn:example\"><ID>1</ID></Order>");
    const QString good = EInvoiceFile(QStringLiteral("kosit/01.01a-INVOICE_uncefact.xml"));
    // Rows follow the drop order: the good file first, then the bad one.
    drop({good, bad});
    const QStringList rows = resultRows();
    ASSERT_EQ(rows.size(), 2);
    const QString number = rows[0].section(QStringLiteral(" | "), 1, 1);
    EXPECT_FALSE(number.isEmpty());
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("01.01a-INVOICE_uncefact.xml | ") + number +
                                   QStringLiteral(" | importiert; neuer Lieferant \"")))
        << rows[0].toStdString();
    // A new supplier is created from the file's seller data, and the row ends with the seller name
    // and city in parentheses.
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("\" ([Seller name], [Seller city])")))
        << rows[0].toStdString();
    EXPECT_EQ(rows[1], QStringLiteral("Bestellung.xml |  | Die Datei ist weder eine UBL- noch "
                                      "eine CII-Rechnung (Element \"Order\")."));
    EXPECT_EQ(selectedInvoice(), number);
    // The editor shows the imported invoice, including its supplier document number taken from the
    // file.
    EXPECT_EQ(window->editor()->Invoice().fremdbelegnr, QStringLiteral("123456XX"));
    EXPECT_EQ(book->Journal().RecordCount(), 1);
}

}  // namespace
}  // namespace kwm::test
