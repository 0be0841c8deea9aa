/*
 * Builds the invoice book's main window and runs its start and end. The constructor lays out a
 * vertical splitter with an empty framed journal panel above a tab control of four empty pages,
 * and below them a grey status line and the command bar. FormCreate then sets up the system from
 * the program folder, sets the title and logs in, and only after that reads the per-user program
 * ini. Closing writes the remembered values back to that ini once and drops it. Without a
 * successful FormCreate, nothing is written on close.
 */
#include "ui/MainWindow.h"

#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "ui/PrepareForm.h"
#include "ui/common/CommandButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kwm {

namespace {
// Ini sections: the program's own, this window's, and the list of template descriptions.
const QString kMainSection = QStringLiteral("KWM00607");
const QString kFormSection = QStringLiteral("KWM00607Form1");
const QString kTemplates = QStringLiteral("templates");
}  // namespace

TKWM00607Form1::TKWM00607Form1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("KWM00607Form1"));
    buildFrame();
}

TKWM00607Form1::~TKWM00607Form1() = default;

void TKWM00607Form1::buildFrame() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    auto* panel = new QFrame(splitter);
    panel->setFrameShape(QFrame::StyledPanel);
    // The panel and the pages are created empty here and handed out through the accessors declared
    // in the header.
    journalPanel_ = panel;
    journalPanel_->setObjectName(QStringLiteral("JournalPanel"));
    journalPanel_->setMinimumHeight(160);
    pageControl_ = new QTabWidget(splitter);
    pageControl_->setObjectName(QStringLiteral("PageControl"));
    for (const char* title : {"Rechnungsdaten", "Informationen zur Rechnung", "Zahlungen",
                              "Kostentraegerbuchungen"}) {
        auto* page = new QWidget(pageControl_);
        // The object name keeps the untranslated title while the tab shows the translation, so a
        // page can be found by name in any language.
        page->setObjectName(QString::fromLatin1(title));
        pageControl_->addTab(page, Tr(title));
    }
    // Equal stretch factors share any extra height evenly; 300 and 330 are only the starting
    // heights.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 330});
    layout->addWidget(splitter, 1);

    statusCaption_ = new QLabel(central);
    statusCaption_->setObjectName(QStringLiteral("StatusCaption"));
    statusCaption_->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(statusCaption_);
    layout->addWidget(buildCommandBar());
    setCentralWidget(central);
    resize(1024, 690);
}

QWidget* TKWM00607Form1::buildCommandBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CommandBar"));
    bar->setProperty(kColorTagProperty, 1);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 0);
    const struct {
        const char* name;
        const char* caption;
        const char* key;
    } commands[] = {{"NewButton", "Neu", "F2"},
                    {"DeleteButton", "Loeschen", ""},
                    {"PaymentButton", "Zahlung erfassen", "F8"},
                    {"OpenLiabilitiesButton", "Offene Verbindlichkeiten", ""},
                    {"AppointmentButton", "Termin", ""},
                    {"CostCarrierButton", "Kostentraeger", "F4"}};
    for (const auto& command : commands) {
        auto* button = new CommandButton(Tr(command.caption), QString::fromLatin1(command.key), bar);
        button->setObjectName(QString::fromLatin1(command.name));
        // their commands arrive with the invoice editing and the payment windows
        button->setEnabled(false);
        row->addWidget(button);
    }
    auto* editOrder = new CommandButton(QStringLiteral("…"), QString(), bar);
    editOrder->setObjectName(QStringLiteral("EditOrderButton"));
    editOrder->setToolTip(Tr("Bearbeitungsreihenfolge festlegen"));
    editOrder->setEnabled(false);
    // The stretch pushes the order button and Beenden to the right end of the bar.
    row->addStretch(1);
    row->addWidget(editOrder);
    closeButton_ = new CommandButton(Tr("Beenden"), QStringLiteral("F12"), bar);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    // Beenden goes through QWidget::close, so it reaches closeEvent and FormClose just like
    // closing the window frame.
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(closeButton_);
    return bar;
}

// Returns false if system set-up or the login fails. The tenant is the second argument; a missing
// argument becomes an empty string.
bool TKWM00607Form1::FormCreate(const QStringList& arguments, const QString& executableFolder) {
    if (!InitSystem(TInitMode::BinFolder, executableFolder)) return false;
    QApplication::setApplicationDisplayName(Tr("Eingangsrechnungsbuch"));
    const QString tenant = arguments.value(1);
    setWindowTitle(QStringLiteral("[0607 - 01] - ") + tenant + QStringLiteral(" - ") +
                   Tr("Eingangsrechnungsbuch"));
    if (!Login(tenant, arguments.value(2))) return false;
    PrepareForm(this, true);
    // An exception during set-up is swallowed and FormCreate still returns true. FormClose then
    // saves only if the ini had already been created.
    try {
        setUpAfterLogin();
    } catch (const std::exception&) {
        // the window opens with whatever could be set up
    }
    return true;
}

void TKWM00607Form1::setUpAfterLogin() {
    startDate_ = Today();
    // The wait indicator is held until this function returns and goes away with it.
    const auto wait = ActiveUserInterface().showWait(Tr("Bitte warten..."), false);
    const TBenutzerEinstellungen& user = *UserSettings();
    // The ini file name is matched without regard to case inside the user's tenant folder.
    programIni_ = std::make_unique<IniFile>(
        ResolveCaseInsensitive(user.UserTenantDir, QStringLiteral("KWM00607.INI")));
    // Without a stored value, the last open folder starts as the user's documents folder.
    lastOpenDir_ = programIni_->readString(
        kFormSection, QStringLiteral("lastOpenDir"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The descriptions are stored as one comma-separated value; empty entries are dropped on
    // reading, and FormClose joins them with commas again.
    templateDescriptions_ = programIni_->readString(kTemplates, QStringLiteral("descr"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts);
    EnsureDirectory(SystemSettings()->InvoiceJournalDir() + QStringLiteral("DOC"));
    statusCaption_->clear();
}

void TKWM00607Form1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TKWM00607Form1::FormClose() {
    // The flag is set before anything else, so a second close does nothing.
    if (closed_) return;
    closed_ = true;
    if (!programIni_) return;
    // LastSelRechnung is written back with the value it already holds.
    programIni_->writeString(kMainSection, QStringLiteral("LastSelRechnung"),
                             programIni_->readString(kMainSection, QStringLiteral("LastSelRechnung")));
    programIni_->writeString(kFormSection, QStringLiteral("lastOpenDir"), lastOpenDir_);
    programIni_->writeString(kTemplates, QStringLiteral("descr"),
                             templateDescriptions_.join(QLatin1Char(',')));
    // A failed save is only written to the protocol; the window still closes.
    if (!programIni_->save())
        Protocol(plError, FormatText(Tr("Datei \"%s\" konnte nicht geschrieben werden."),
                                     {programIni_->fileName()}));
    // After this, programIni() returns null.
    programIni_.reset();
}

}  // namespace kwm
