/*
 * Tests the main invoice-book window on a test installation of tenant T1: caption, tabs and
 * command bar, the translated command bar, F12 closing and writing the program INI, a refused
 * login, and form preparation with scheme colours and the classic size. It also covers saving on
 * Page Down, closing while another process holds the journal lock, the list refreshing after a
 * payment, and the command keys wherever the focus is. Settings are released before and after each
 * test. Dialogs are answered through RecordingUserInterface's queued answers, and invoices are
 * checked through a fresh journal connection.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "DialogTestSupport.h"
#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "core/DatabaseCursor.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "helpers/HolderProcess.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/PrepareForm.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/journal/JournalListModel.h"
#include "ui/main/MainWindow.h"
#include "ui/payments/URGJZahlungenForm.h"
#include "ui/payments/URGJZahlungenFrame.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ReleaseSettings(); }
    void TearDown() override { ReleaseSettings(); }
    // Program name, tenant T1 and user; the installation accepts anna, while otto is refused at
    // login.
    QStringList arguments(const char* user) const {
        return {QStringLiteral("KWM00607"), QStringLiteral("T1"), QString::fromLatin1(user)};
    }
    // Sets the window up for user anna, shows it and waits until the invoice
    // `number` is loaded.
    bool showWith(TKWM00607Form1& window, const char* number) const {
        // Loading the first invoice does not finish within show(), so qWaitFor spins the event
        // loop until the editor holds `number` or its default timeout runs out.
        window.FormCreate(arguments("anna"));
        window.show();
        return QTest::qWaitFor(
            [&] { return window.editor()->Invoice().rnr == QLatin1String(number); });
    }
    TestInstallation installation;
    RecordingUserInterface ui;
};

TEST_F(MainWindowTest, StartsWithItsCaptionTabsAndCommandBar) {
    auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
    ASSERT_NE(book, nullptr);
    TKWM00607Form1 window(*book);
    window.FormCreate(arguments("anna"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("[0607 - 01] - T1 - Eingangsrechnungsbuch"));
    QStringList tabs;
    for (int i = 0; i < window.editor()->count(); ++i) tabs << window.editor()->tabText(i);
    EXPECT_EQ(
        tabs,
        QStringList({QStringLiteral("Rechnungsdaten"), QStringLiteral("Informationen zur Rechnung"),
                     QStringLiteral("Zahlungen"), QStringLiteral("Kostentraegerbuchungen")}));
    // Exactly one wait text is shown during startup.
    EXPECT_EQ(ui.waitTexts, QStringList({QStringLiteral("Bitte warten...")}));
    EXPECT_TRUE(window.programIni().fileName().endsWith(QStringLiteral("/KWM00607.INI")));
    EXPECT_TRUE(ui.messages.empty());
}

// The window is built before the installation's language is known; its
// command bar speaks that language all the same.
TEST_F(MainWindowTest, CommandBarSpeaksTheLanguageOfTheInstallation) {
    // Selects en_US and copies its translation file into the installation before the book starts.
    installation.write(QStringLiteral("ETC/APPLICATION.INI"), "[Language]\nName=en_US\n");
    installation.write(QStringLiteral("RSC/kwm_en.qm"),
                       ReadAll(QStringLiteral(KWM_TRANSLATIONS_DIR "/kwm_en.qm")));
    {
        auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
        ASSERT_NE(book, nullptr);
        TKWM00607Form1 window(*book);
        window.FormCreate(arguments("anna"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("NewButton"))->text(),
                  QStringLiteral("New"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("PaymentButton"))->text(),
                  QStringLiteral("Record payment"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("CloseButton"))->text(),
                  QStringLiteral("Exit"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("EditOrderButton"))->toolTip(),
                  QStringLiteral("Set edit order"));
        EXPECT_EQ(window.editor()->tabText(0), QStringLiteral("Invoice data"));
    }
    // Switches back to German after the window is gone, so later tests find German texts again.
    SwitchLanguage(QStringLiteral("de_DE"), QString());
}

TEST_F(MainWindowTest, F12ClosesAndWritesTheProgramIniOnce) {
    auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
    ASSERT_NE(book, nullptr);
    TKWM00607Form1 window(*book);
    window.FormCreate(arguments("anna"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F12);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }));
    // Closing with F12 writes the user's program INI, including its templates section.
    EXPECT_TRUE(ReadAll(installation.path(QStringLiteral("USR/ANNA/ETC/T1/KWM00607.INI")))
                    .contains("[templates]"));
}

TEST_F(MainWindowTest, FailedLoginCreatesNothingBehindIt) {
    EXPECT_EQ(StartInvoiceBook(arguments("otto"), installation.binDir()), nullptr);
    // A refused login shows no wait text either, because nothing after login is started.
    EXPECT_TRUE(ui.waitTexts.isEmpty());
}

TEST_F(MainWindowTest, TaggedControlsTakeTheSchemeColoursAndModeZeroCentresTheClassicSize) {
    // Starts the system and logs in directly, without a book. Forms=0 is written after login but
    // before PrepareForm, which applies that mode.
    ASSERT_TRUE(InitSystem(TInitMode::BinFolder, installation.binDir()));
    ASSERT_TRUE(Login(QStringLiteral("T1"), QStringLiteral("anna")));
    installation.write(QStringLiteral("USR/ANNA/ETC/APPLICATION.INI"),
                       "[Screenresolution]\nForms=0\n");
    QWidget form;
    QWidget tagged(&form);
    // Tag 4 takes a scheme colour, while tag 6 leaves the palette as it was.
    tagged.setProperty(kColorTagProperty, 4);
    QWidget untagged(&form);
    untagged.setProperty(kColorTagProperty, 6);
    const QColor before = untagged.palette().color(QPalette::Window);
    PrepareForm(&form, true);
    EXPECT_EQ(tagged.palette().color(QPalette::Window), QColor(0xD6, 0xDF, 0xF7));  // 16244694
    EXPECT_EQ(untagged.palette().color(QPalette::Window), before);
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    // Mode zero gives the classic 1024×690 size. The form is centred only if the screen's
    // available area is at least 1024 wide; otherwise the reference rectangle starts at the area's
    // top left.
    EXPECT_EQ(form.size(), QSize(1024, 690));
    if (area.width() >= 1024) {
        EXPECT_EQ(form.geometry().center(), area.center());
        EXPECT_EQ(ReferenceRect(), form.geometry());
    } else {
        EXPECT_EQ(ReferenceRect(), QRect(area.topLeft(), QSize(1024, 690)));
    }
}

}  // namespace

namespace {

// Two invoices in the journal of the test installation's tenant.
void writeTwoInvoices(const TestInstallation& installation) {
    // ER-1 and ER-2 with document numbers F-ER-1 and F-ER-2 and no amounts or VAT row. Closing
    // with changes therefore also warns about the missing VAT row.
    TERechnungsjournalDB journal;
    ASSERT_TRUE(journal.Open(installation.path(QStringLiteral("DATA/T1/Journale/ERECHNUNGEN/"))));
    for (const char* number : {"ER-1", "ER-2"}) {
        TERechnungsjournalItem item;
        item.rnr = QString::fromLatin1(number);
        item.fremdbelegnr = QStringLiteral("F-") + item.rnr;
        item.rdatum = item.vdatum = item.rfaellig = DayNumberFromDate(QDate(2026, 3, 2));
        ASSERT_NO_THROW(journal.Save(item));
    }
}

// Two open invoices of 119,00 with their VAT row.
void writeTwoOpenInvoices(const TestInstallation& installation) {
    // Gross and open amount are both 119,00 EUR: 100,00 net plus 19,00 at 19 %.
    TERechnungsjournalDB journal;
    ASSERT_TRUE(journal.Open(installation.path(QStringLiteral("DATA/T1/Journale/ERECHNUNGEN/"))));
    for (const char* number : {"ER-1", "ER-2"}) {
        TERechnungsjournalItem item;
        item.rnr = QString::fromLatin1(number);
        item.fremdbelegnr = QStringLiteral("F-") + item.rnr;
        item.rdatum = item.vdatum = item.rfaellig = DayNumberFromDate(QDate(2026, 3, 2));
        item.waehrk = QStringLiteral("EUR");
        item.rgbrutto = item.rgoffen = Currency::fromCents(11900);
        item.mwstbetraege.AddAmount(19, Currency::fromCents(10000), Currency::fromCents(1900));
        ASSERT_NO_THROW(journal.Save(item));
    }
}

// Reads through its own connection, so the result is what was stored and not what the editor
// holds; the results of Open and Load are not checked.
QString storedDocumentNumber(const TestInstallation& installation, const QString& number) {
    TERechnungsjournalDB journal;
    journal.Open(installation.path(QStringLiteral("DATA/T1/Journale/ERECHNUNGEN/")));
    TERechnungsjournalItem item;
    item.rnr = number;
    journal.Load(item);
    return item.fremdbelegnr;
}

TEST_F(MainWindowTest, PageDownSavesTheEditedInvoiceBeforeMovingOn) {
    writeTwoInvoices(installation);
    auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
    ASSERT_NE(book, nullptr);
    TKWM00607Form1 window(*book);
    window.FormCreate(arguments("anna"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.editor()->Invoice().rnr == QLatin1String("ER-1"); }));

    // RechnungNr edits the supplier document number, the field storedDocumentNumber reads back.
    auto* documentNo = window.findChild<QLineEdit*>(QStringLiteral("RechnungNr"));
    ASSERT_NE(documentNo, nullptr);
    documentNo->setFocus();
    documentNo->selectAll();
    QTest::keyClicks(documentNo, QStringLiteral("RG-4711"));
    EXPECT_TRUE(window.editor()->IsModified());
    // Page Down saves before moving on. The save is already stored when the key press returns,
    // while loading ER-2 is waited for afterwards.
    QTest::keyClick(documentNo, Qt::Key_PageDown);

    EXPECT_EQ(storedDocumentNumber(installation, QStringLiteral("ER-1")),
              QStringLiteral("RG-4711"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.editor()->Invoice().rnr == QLatin1String("ER-2"); }));
    // Closing records the invoice last shown, ER-2, in the program INI.
    window.close();
    EXPECT_TRUE(ReadAll(installation.path(QStringLiteral("USR/ANNA/ETC/T1/KWM00607.INI")))
                    .contains("LastSelRechnung=ER-2"));
}

// Another program holds the journal lock: the edited invoice cannot be saved,
// and closing asks before its changes are dropped.
TEST_F(MainWindowTest, ClosingWithAnInvoiceThatCouldNotBeSavedAsksFirst) {
    writeTwoInvoices(installation);
    auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
    ASSERT_NE(book, nullptr);
    TKWM00607Form1 window(*book);
    ASSERT_TRUE(showWith(window, "ER-1"));
    auto* documentNo = window.findChild<QLineEdit*>(QStringLiteral("RechnungNr"));
    ASSERT_NE(documentNo, nullptr);
    documentNo->setFocus();
    documentNo->selectAll();
    QTest::keyClicks(documentNo, QStringLiteral("RG-4711"));
    // A second process takes the journal's lock file as another user, and waitLocked returns only
    // once the lock is held.
    HolderProcess holder({QStringLiteral("lockdb"),
                          book->Journal().Folder() + QStringLiteral("LOCKDB.SRW"),
                          QStringLiteral("BERT"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    ui.cancelWaitAfter(2);

    // Each round sees three messages in order: no VAT row, not saved, then the discard question.
    // mrNo keeps the window open; mrYes closes it. In both rounds the changes stay unsaved in the
    // editor.
    for (const int answer : {mrNo, mrYes}) {
        ui.messages.clear();
        ui.answerNext(mrOk);  // it has no VAT row
        ui.answerNext(mrOk);  // it was not saved
        ui.answerNext(answer);
        window.close();
        ASSERT_EQ(ui.messages.size(), 3u);
        EXPECT_EQ(ui.messages[2].text,
                  QStringLiteral("Die Aenderungen an der Rechnung \"ER-1\" wurden nicht "
                                 "gespeichert. Sollen sie verworfen werden?"));
        EXPECT_EQ(window.isVisible(), answer == mrNo);
        EXPECT_EQ(window.editor()->IsModified(), true);
    }
    // Once the lock is released the holder exits with 0, and the stored document number is still
    // the old one.
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_NE(storedDocumentNumber(installation, QStringLiteral("ER-1")),
              QStringLiteral("RG-4711"));
}

// The list is read again on its row: the invoice shown is not loaded a second time.
TEST_F(MainWindowTest, AStoredPaymentShowsTheNewOpenAmountInTheListAtOnce) {
    writeTwoOpenInvoices(installation);
    auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
    ASSERT_NE(book, nullptr);
    TKWM00607Form1 window(*book);
    ASSERT_TRUE(showWith(window, "ER-1"));
    JournalListModel& list = *window.journalFrame()->Model();
    // Row 0 is ER-1, the invoice being shown.
    const QModelIndex open = list.index(0, JournalListModel::colOpen);
    EXPECT_EQ(list.data(open).toString(), QStringLiteral("119,00 EUR"));
    // Counts cursor moves, to show that the list is updated without moving off its row.
    QSignalSpy moves(&book->Journal().Cursor(), &TDatabaseCursor::afterMove);

    window.editor()->CapturePayment();
    QDialog* payment = window.editor()->PaymentFrame().PaymentDialog();
    ASSERT_NE(payment, nullptr);
    // A payment of 19,00 leaves 119,00 − 19,00 = 100,00 open.
    TypeInto(Named<AmountEdit>(*payment, "fvbetrag"), QStringLiteral("19,00"));
    ClickOk(*payment);
    ASSERT_TRUE(window.editor()->SaveInvoice());

    EXPECT_EQ(list.data(list.index(0, JournalListModel::colOpen)).toString(),
              QStringLiteral("100,00 EUR"));
    EXPECT_EQ(window.journalFrame()->CurrentNumber(), QStringLiteral("ER-1"));
    EXPECT_EQ(moves.count(), 0) << "the list stayed on its row";
    EXPECT_TRUE(ui.messages.empty());
}

// Ctrl+S, F2, F8 and F12 are keys of the whole window: in the list, its
// search fields, the command bar and the editor alike.
TEST_F(MainWindowTest, CommandKeysWorkWhereverTheFocusIs) {
    writeTwoOpenInvoices(installation);
    // The grid, both search fields, a command button and an editor field. Each place gets a fresh
    // book and window and stores its own number, such as "RG-Jour" for JournalGrid, taken from the
    // place's first four letters.
    for (const char* place : {"JournalGrid", "GeheZu", "Suchtext", "NewButton", "RechnungNr"}) {
        SCOPED_TRACE(place);
        auto book = StartInvoiceBook(arguments("anna"), installation.binDir());
        ASSERT_NE(book, nullptr);
        TKWM00607Form1 window(*book);
        window.FormCreate(arguments("anna"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window.editor()->Invoice().rnr == QLatin1String("ER-1"); }));
        QWidget* target = window.findChild<QWidget*>(QLatin1String(place));
        // The grid is not looked up by this name; it is taken from the journal frame instead.
        if (QLatin1String(place) == QLatin1String("JournalGrid"))
            target = window.journalFrame()->Grid();
        ASSERT_NE(target, nullptr);
        const QString documentNumber = QStringLiteral("RG-") + QLatin1String(place).left(4);
        TypeInto(window.findChild<QLineEdit*>(QStringLiteral("RechnungNr")), documentNumber);
        // Focus is set again before each key, because the command before it may have moved it.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            target->setFocus();
            QTest::keyClick(target, key, modifiers);
        };

        press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(window.editor()->IsModified());
        EXPECT_EQ(storedDocumentNumber(installation, QStringLiteral("ER-1")), documentNumber);

        // The next input prompt is answered with cancel, and the prompts seen so far are counted
        // so the one F2 asks for can be detected.
        ui.inputNext(std::nullopt);
        const qsizetype asked = ui.inputCaptions.size();
        press(Qt::Key_F2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ui.inputCaptions.size() > asked; }))
            << "the new number was asked for";

        press(Qt::Key_F8);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.editor()->PaymentFrame().PaymentDialog() != nullptr; }));
        // The payment dialog is closed if F8 opened it, and the editor returns to its first tab
        // before F12.
        if (QDialog* payment = window.editor()->PaymentFrame().PaymentDialog()) payment->reject();
        window.editor()->setCurrentIndex(0);

        press(Qt::Key_F12);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
        // F12 closes the window with no message at any of the places.
        EXPECT_TRUE(ui.messages.empty());
    }
}

}  // namespace
