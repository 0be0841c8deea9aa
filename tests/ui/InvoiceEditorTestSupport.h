/*
 * Gives the invoice editor tests a live editor over real files and a way to answer the modal
 * dialogs its actions open. DialogScript polls for the active modal QDialog and hands each one to
 * the next queued handler, while the test body is blocked inside the action that opened it.
 * InvoiceEditorFixture prepares fresh settings, opens a journal and an address table in a
 * temporary folder and fills the journal configuration. A test first stores its invoices with
 * store(), then calls build() to show a TInvoiceEditor over the fixture's InvoiceBook, and queries
 * it through data(), info() and invoice().
 */
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "address/AddressPool.h"
#include "address/DBAdress.h"
#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "helpers/AddressRows.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/invoice/InvoiceInfoTab.h"

namespace kwm::test {

// Answers the modal dialogs an action opens, one handler per dialog in turn.
// A dialog left open by its handler is cancelled; a dialog without a handler
// is cancelled and counted as unexpected, so no test can hang on a dialog.
class DialogScript {
public:
    using Handler = std::function<void(QDialog&)>;
    // A modal dialog runs its own event loop and the triggering call does not return until it
    // closes, so answers must come from timer events processed inside that loop; polling every 5
    // ms keeps tests fast.
    DialogScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenDialog(); });
        timer_.start();
    }
    // Handlers are consumed first in, first out, one per modal dialog seen, so they must be queued
    // in the order the dialogs will open.
    void then(Handler handler) { handlers_.push_back(std::move(handler)); }
    // Counts dialogs given to a handler; `unexpected` counts dialogs that found the queue empty.
    int answered = 0;
    int unexpected = 0;

private:
    // Only the topmost visible modal widget that is a QDialog is answered; message boxes shown
    // through the recording user interface never reach this path. If a handler processes events,
    // the timer can fire again while it runs, and `busy_` makes such nested calls return at once
    // instead of feeding the same dialog another handler.
    void answerOpenDialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || busy_) return;
        busy_ = true;
        if (handlers_.empty()) {
            ++unexpected;
        } else {
            // The handler is taken off the queue before it runs, so anything it triggers already
            // sees the next handler at the front.
            const Handler handler = std::move(handlers_.front());
            handlers_.pop_front();
            ++answered;
            handler(*dialog);
        }
        // Runs for answered and unexpected dialogs alike: a handler that confirmed the dialog has
        // hidden it, while one that only read fields leaves it open and it is cancelled here so
        // the action can return.
        if (dialog->isVisible()) dialog->reject();
        busy_ = false;
    }
    // Owned by the script, so polling stops when a test's local DialogScript goes out of scope.
    QTimer timer_;
    std::deque<Handler> handlers_;
    bool busy_ = false;
};

// A journal, an address table, the journal configuration and a program INI file
// in a temporary folder, and the editor over them shown in its own window.
class InvoiceEditorFixture : public ::testing::Test {
protected:
    // Settings are released before being created so each test starts from defaults even if an
    // earlier test left settings behind; user, currency and both VAT rates are then fixed for
    // every test in this fixture.
    InvoiceEditorFixture() {
        ReleaseSettings();
        CreateSettings();
        UserSettings()->UserName = QStringLiteral("ANNA");
        SystemSettings()->HomeCurrencyShort = QStringLiteral("EUR");
        SystemSettings()->VatReduced = 7;
        SystemSettings()->VatNormal = 19;
        EXPECT_TRUE(db.Open(folder.file(QStringLiteral("ERECHNUNGEN/"))));
        addresses.OpenTables(addressDir(), false, false);
        config.gegenkonto =
            QStringList{QStringLiteral("3400 Wareneingang 19 %"),
                        QStringLiteral("4400 Wareneingang"), QStringLiteral("4980 Betriebsbedarf")};
        config.belegarten = QStringList{QStringLiteral("Rechnung"), QStringLiteral("Gutschrift")};
        config.kostenart = QStringList{QStringLiteral("Material")};
        config.status = QStringList{QStringLiteral("offen"), QStringLiteral("geprueft")};
        config.kz =
            QStringList{QStringLiteral("Eilt"), QStringLiteral(" "), QStringLiteral("Skonto")};
    }
    // The editor is destroyed before the book because it was built over `*book`; settings are
    // released last so neither sees them vanish during teardown.
    ~InvoiceEditorFixture() override {
        editor.reset();
        book.reset();
        ReleaseSettings();
    }

    // Shared by the address table opened in the constructor and the address pool inside the book,
    // so rows inserted through `addresses` are visible to the editor.
    QString addressDir() const { return folder.file(QStringLiteral("ADRESSEN/")); }

    // An address row as the address program writes it; `xml` holds its terms and ways.
    void addAddress(const QString& id, const QString& name, const QString& xml) {
        InsertSupplierAddress(addresses, id, name, xml);
    }
    // A supplier with a 2 % discount within 10 days, net within 30 days, and a transfer.
    void addSupplier(const QString& id, const QString& name) {
        // `%1` is filled with the supplier's name as the comment of its single payment way.
        addAddress(id, name,
                   QStringLiteral(
                       "<kundenadr>\r\n<pwl>\r\n<pw payway=\"3\" comm=\"%1\" inst=\"Sparkasse\" "
                       "bcode=\"\" acc=\"\" c=\"\" iban=\"DE02120300000000202051\" "
                       "bic=\"BYLADEM1001\"/>\r\n</pwl>\r\n<ptl>\r\n"
                       "  <pt type=\"0\" perc=\"2\" days=\"10\" dpw=\"7\"/>\r\n"
                       "  <pt type=\"0\" perc=\"0\" days=\"30\" dpw=\"7\"/>\r\n</ptl>\r\n"
                       "</kundenadr>")
                       .arg(name));
    }

    void build() {
        // Assumes the book and its journal are ready; tests store their invoices first, so the
        // editor can load them right after this returns.
        editor = std::make_unique<TInvoiceEditor>(*book);
        editor->SetJournalChanged(
            [this](TInvoiceEditor::JournalChange change, const QString& number) {
                // Records each journal change as the enum's integer, a space and the invoice
                // number, so tests can compare the sequence with `changes`.
                changes << QStringLiteral("%1 %2").arg(static_cast<int>(change)).arg(number);
            });
        editor->resize(1000, 560);
        editor->show();
        editor->activateWindow();
        // An active window is needed for key clicks and focus changes to reach the editor's
        // fields; on failure the assertion only returns from build(), so the caller's following
        // steps still run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    // An invoice of 119,00 with a VAT row of 19,00 at 19 % on 100,00.
    static std::unique_ptr<TERechnungsjournalItem> sampleInvoice(const QString& number) {
        // The item is returned owned so a test can adjust fields, such as clearing the VAT rows,
        // before storing it.
        auto owned = std::make_unique<TERechnungsjournalItem>();
        TERechnungsjournalItem& item = *owned;
        item.rnr = number;
        item.fremdbelegnr = QStringLiteral("R-4711");
        item.rdatum = item.vdatum = 45300;
        item.rfaellig = 45330;
        item.rerfasst = 45301;
        item.angelegt = item.geaendert = 45301.5;
        item.angelegtvon = item.geaendertvon = QStringLiteral("BERT");
        item.waehrk = QStringLiteral("EUR");
        item.rgbrutto = Currency::fromCents(11900);
        item.rgnetto = Currency::fromCents(10000);
        // The whole gross amount is left open.
        item.rgoffen = item.rgbrutto;
        item.mwstbetraege.AddAmount(19, Currency::fromCents(10000), Currency::fromCents(1900));
        item.at = QStringLiteral("Schrauben");
        return owned;
    }
    // ASSERT_NO_THROW inside a helper fails the test but only returns from the helper.
    void store(TERechnungsjournalItem& item) { ASSERT_NO_THROW(db.Save(item)); }
    void store(const std::unique_ptr<TERechnungsjournalItem>& item) { store(*item); }
    std::unique_ptr<TERechnungsjournalItem> stored(const QString& number) {
        auto item = std::make_unique<TERechnungsjournalItem>();
        item->rnr = number;
        // EXPECT rather than ASSERT: on a failed load the test goes on with an item holding only
        // its number, and the message names that number.
        EXPECT_TRUE(db.Load(*item)) << number.toStdString();
        return item;
    }

    TInvoiceDataTab& data() const { return editor->DataTab(); }
    TInvoiceInfoTab& info() const { return editor->InfoTab(); }
    const TERechnungsjournalItem& invoice() const { return editor->Invoice(); }
    // Focusing first and then pressing Tab makes the field lose focus the way a user leaving it
    // would, so its leave handling runs.
    void leave(QWidget* field) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
    }
    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
    }
    // Only the texts, in the order the recording interface received them.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : ui.messages) texts << message.text;
        return texts;
    }

    RecordingUserInterface ui;
    TestFolder folder;
    // The book of the user "ANNA" over a journal opened by the fixture.
    std::unique_ptr<InvoiceBook> book = std::make_unique<InvoiceBook>(
        std::make_unique<TERechnungsjournalDB>(), std::make_unique<TERechnungsJConfig>(),
        std::make_unique<TCustomerAddressPool>(addressDir()), std::make_unique<IniFile>(),
        QStringLiteral("ANNA"));
    // These three references point into `book`, which is declared above them and therefore
    // constructed first; `folder` precedes `book` because the book's address pool is built from
    // addressDir().
    TERechnungsjournalDB& db = static_cast<TERechnungsjournalDB&>(book->Journal());
    TERechnungsJConfig& config = book->Config();
    IniFile& ini = book->ProgramIni();
    // A second handle on the address folder, opened by the fixture and used only to insert
    // supplier rows.
    TDBAdress addresses;
    std::unique_ptr<TInvoiceEditor> editor;
    QStringList changes;
};

}  // namespace kwm::test
