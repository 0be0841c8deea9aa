/*
 * Builds and runs the invoice book's main window. The constructor only lays out the frame and the
 * command bar, whose editing buttons start disabled. FormCreate must follow: it creates the
 * journal list and the invoice editor, reads the settings, wires and enables the buttons and
 * shortcuts, then selects the first invoice. List and editor are joined by callbacks: the editor
 * saves before the list changes row, a new row loads into the editor, and editor changes reload
 * the list. Closing saves or asks to discard; FormClose then writes the settings to the program
 * INI file once.
 */
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "ui/common/CommandButton.h"
#include "ui/common/PrepareForm.h"
#include "ui/einvoice/EInvoiceImportCommand.h"
#include "ui/invoice/InvoiceDocumentPane.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/liabilities/OpenLiabilitiesForm.h"
#include "ui/main/DataCheck.h"
#include "ui/planner/InvoiceAppointment.h"

namespace kwm {

namespace {
// kMainSection holds the last selected invoice; kFormSection holds the document pane keys and the
// last document folder.
const QString kMainSection = QStringLiteral("KWM00607");
const QString kFormSection = QStringLiteral("KWM00607Form1");
const QString kDocumentPaneKey = QStringLiteral("DocumentPane");
const QString kDocumentPaneWidthKey = QStringLiteral("DocumentPaneWidth");
// Pane width in pixels used when the INI file has none.
constexpr int kDocumentPaneWidth = 340;
}  // namespace

TKWM00607Form1::TKWM00607Form1(InvoiceBook& book, QWidget* parent)
    : QMainWindow(parent), book_(book) {
    setObjectName(QStringLiteral("KWM00607Form1"));
    // Only the frame is built here; editor_ and journalFrame_ stay null until FormCreate, which
    // closeEvent and the button handlers check for.
    buildFrame();
}

TKWM00607Form1::~TKWM00607Form1() = default;

void TKWM00607Form1::buildFrame() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    // The journal panel becomes pane 0 of this splitter; createJournalAndEditor adds the editor's
    // splitter as pane 1.
    splitter_ = new QSplitter(Qt::Vertical, central);
    journalPanel_ = new QFrame(splitter_);
    journalPanel_->setObjectName(QStringLiteral("JournalPanel"));
    journalPanel_->setMinimumHeight(160);
    auto* panelLayout = new QVBoxLayout(journalPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the splitter all spare height; the caption and command bar keep their
    // natural height.
    layout->addWidget(splitter_, 1);

    statusCaption_ = new QLabel(central);
    statusCaption_->setObjectName(QStringLiteral("StatusCaption"));
    statusCaption_->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(statusCaption_);
    layout->addWidget(buildCommandBar());
    setCentralWidget(central);
    resize(1280, 760);
}

QWidget* TKWM00607Form1::buildCommandBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CommandBar"));
    bar->setProperty(kColorTagProperty, 1);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 0);
    // Each call appends one button to the row, so the buttons appear in the order of the calls
    // below.
    const auto add = [&](const char* name, const char* caption, const char* key) {
        auto* button = new CommandButton(Tr(caption), QString::fromLatin1(key), bar);
        button->setObjectName(QString::fromLatin1(name));
        row->addWidget(button);
        return button;
    };
    newButton_ = add("NewButton", "Neu", "F2");
    deleteButton_ = add("DeleteButton", "Loeschen", "");
    paymentButton_ = add("PaymentButton", "Zahlung erfassen", "F8");
    openLiabilitiesButton_ = add("OpenLiabilitiesButton", "Offene Verbindlichkeiten", "");
    // Connected here rather than in connectCommands and never disabled, so the handler checks
    // editor_ itself.
    connect(add("AppointmentButton", "Termin", ""), &QPushButton::clicked, this, [this] {
        if (editor_) SetInvoiceAppointment(editor_->Invoice(), this);
    });
    costCarrierButton_ = add("CostCarrierButton", "Kostentraeger", "F4");
    // Not kept in a member; connectCommands finds it by this object name, which must stay the
    // same.
    add("EInvoiceImportButton", "E-Rechnung importieren", "Strg+I");
    documentButton_ = add("DocumentPaneButton", "Dokument", "F6");
    // Its toggled signal is connected to the document pane in createDocumentPane.
    documentButton_->setCheckable(true);
    documentButton_->setToolTip(Tr("Dokument neben der Rechnung zeigen"));
    auto* dataCheck = new DataCheckArea(bar);
    // Stretch 1 lets the blank area take the spare width, which pushes the order and close buttons
    // to the right end.
    row->addWidget(dataCheck, 1);
    connect(dataCheck, &DataCheckArea::clicked, this, [this] {
        // The check runs only when an editor exists and its changes are saved; afterwards the list
        // is read again.
        if (!editor_ || !editor_->SaveIfModified()) return;
        RunDataCheck(book_);
        journalFrame_->Reload();
    });
    editOrderButton_ = new CommandButton(QStringLiteral("…"), QString(), bar);
    editOrderButton_->setObjectName(QStringLiteral("EditOrderButton"));
    editOrderButton_->setToolTip(Tr("Bearbeitungsreihenfolge festlegen"));
    row->addWidget(editOrderButton_);
    closeButton_ = add("CloseButton", "Beenden", "F12");
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // These stay disabled until connectCommands, so none can be clicked while editor_ is still
    // null.
    for (CommandButton* button : {newButton_, deleteButton_, paymentButton_, openLiabilitiesButton_,
                                  costCarrierButton_, editOrderButton_})
        button->setEnabled(false);
    return bar;
}

IniFile& TKWM00607Form1::programIni() const { return book_.ProgramIni(); }

void TKWM00607Form1::FormCreate(const QStringList& arguments) {
    QApplication::setApplicationDisplayName(Tr("Eingangsrechnungsbuch"));
    // For arguments {"prog", "A"} the title is "[0607 - 01] - A - Eingangsrechnungsbuch".
    setWindowTitle(QStringLiteral("[0607 - 01] - ") + arguments.value(1) + QStringLiteral(" - ") +
                   Tr("Eingangsrechnungsbuch"));
    PrepareForm(this, true);
    startDate_ = Today();
    // The editor must exist before the folder is set and the commands are connected, so this step
    // comes first.
    createJournalAndEditor(arguments);
    const QString lastOpenDir = programIni().readString(
        kFormSection, QStringLiteral("lastOpenDir"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    editor_->SetLastDocumentFolder(lastOpenDir);
    connectCommands();
    statusCaption_->clear();
    selectStartInvoice(arguments);
    // Called last, once every callback between list and editor is in place.
    journalFrame_->TriggerSelection();
}

void TKWM00607Form1::createJournalAndEditor(const QStringList& arguments) {
    journalFrame_ = new TERechnungsjournalFrame1(journalPanel_, book_.Journal());
    // journalPanel_ got its layout in buildFrame, so layout() is that column.
    journalPanel_->layout()->addWidget(journalFrame_);
    // Becomes pane 1 of the vertical splitter: the editor on the left and, later, the document
    // pane on the right.
    documentSplitter_ = new QSplitter(Qt::Horizontal, splitter_);
    editor_ = new TInvoiceEditor(book_, documentSplitter_);
    editor_->setObjectName(QStringLiteral("PageControl"));
    // Passes arguments 1 and 2 only; for {"prog", "A", "B", "-SR", "7"} the editor gets {"A",
    // "B"}.
    editor_->SetProgramArguments(arguments.mid(1, 2));
    editor_->SetNewButton(newButton_);
    // The list stays on its row while it is read again: the stored invoice is
    // not loaded a second time.
    editor_->SetReferenceActivated([this](const QString& number, const QString& documentNumber) {
        // The error names documentNumber, while the search uses number.
        if (!journalFrame_->SelectNumber(number))
            MessageDlgFmt(Tr("Rechnung \"%s\" nicht gefunden."), {documentNumber},
                          TMsgDlgType::mtError, Buttons({mbOK}));
    });
    editor_->SetJournalChanged([this](TInvoiceEditor::JournalChange change, const QString& number) {
        // Every change reloads the list; only an inserted invoice is selected afterwards.
        journalFrame_->Reload();
        if (change == TInvoiceEditor::JournalChange::Inserted) journalFrame_->SelectNumber(number);
    });
    journalFrame_->SetBeforeChangeCallback(
        [this](const QString&) { return editor_->SaveIfModified(); });
    journalFrame_->SetLoadCallback([this](const QString& number) { editor_->LoadInvoice(number); });
    journalFrame_->ReadSettings(programIni());
    editor_->ReadSettings();
    createDocumentPane();
    // Equal stretch shares any change in height between list and editor; they start at 280 and 360
    // pixels.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({280, 360});
}

// The pane follows the invoice shown; whether it is shown and its width are
// kept in the program's INI file.
void TKWM00607Form1::createDocumentPane() {
    // Created after the editor, so it is the right-hand pane of documentSplitter_.
    documentPane_ = new TInvoiceDocumentPane(documentSplitter_);
    editor_->SetDocumentShown([this](const QString& file) { documentPane_->ShowDocument(file); });
    const IniFile& ini = programIni();
    const bool shown = ini.readBool(kFormSection, kDocumentPaneKey, true);
    const int paneWidth = ini.readInteger(kFormSection, kDocumentPaneWidthKey, kDocumentPaneWidth);
    // Only the editor stretches; the pane keeps its width when the window is resized.
    documentSplitter_->setStretchFactor(0, 1);
    // With the 1280-pixel width from buildFrame and the default 340, the sizes are {940, 340}.
    documentSplitter_->setSizes({width() - paneWidth, paneWidth});
    documentPane_->setVisible(shown);
    documentButton_->setChecked(shown);
    // Connected after setChecked, so the initial state raises no toggle here.
    connect(documentButton_, &QPushButton::toggled, documentPane_, &QWidget::setVisible);
}

void TKWM00607Form1::writeDocumentPaneSettings(IniFile& ini) const {
    ini.writeBool(kFormSection, kDocumentPaneKey, documentButton_->isChecked());
    // The width is written only while the pane is shown, so the stored width is kept while it is
    // hidden.
    if (documentPane_->isVisible())
        ini.writeInteger(kFormSection, kDocumentPaneWidthKey, documentPane_->width());
}

void TKWM00607Form1::connectCommands() {
    connect(newButton_, &QPushButton::clicked, this, &TKWM00607Form1::newInvoice);
    connect(deleteButton_, &QPushButton::clicked, this, &TKWM00607Form1::deleteInvoice);
    connect(paymentButton_, &QPushButton::clicked, editor_, &TInvoiceEditor::CapturePayment);
    connect(editOrderButton_, &QPushButton::clicked, editor_, &TInvoiceEditor::EditOrderDialog);
    connect(openLiabilitiesButton_, &QPushButton::clicked, this, &TKWM00607Form1::openLiabilities);
    connect(costCarrierButton_, &QPushButton::clicked, editor_, &TInvoiceEditor::CostCarrier);
    // Enabled only now that editor_ exists and every button is connected.
    for (CommandButton* button : {newButton_, deleteButton_, paymentButton_, openLiabilitiesButton_,
                                  costCarrierButton_, editOrderButton_})
        button->setEnabled(true);
    // the command bar's buttons carry F2, F8 and F12 for the whole window
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, editor_, &TInvoiceEditor::SaveInvoice);
    auto* previous = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(previous, &QShortcut::activated, journalFrame_, &TERechnungsjournalFrame1::MovePrior);
    auto* next = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(next, &QShortcut::activated, journalFrame_, &TERechnungsjournalFrame1::MoveNext);
    // Saves the editor's changes before an import; afterwards it reloads the list and selects the
    // imported number.
    new EInvoiceImportCommand(
        book_, *this, findChild<CommandButton*>(QStringLiteral("EInvoiceImportButton")),
        [this] { return editor_->SaveIfModified(); },
        [this](const QString& number) {
            journalFrame_->Reload();
            journalFrame_->SelectNumber(number);
        });
}

void TKWM00607Form1::selectStartInvoice(const QStringList& arguments) {
    // The -SR switch takes precedence over the remembered invoice; if that number is not found an
    // error is shown and the remembered one is not tried.
    if (HasCmdSwitch(QStringLiteral("-SR"), arguments)) {
        const QString number = GetCmdSwitchValue(QStringLiteral("-SR"), arguments).trimmed();
        if (!journalFrame_->SelectNumber(number))
            MessageDlgFmt(Tr("Rechnung \"%s\" nicht gefunden."), {number}, TMsgDlgType::mtError,
                          Buttons({mbOK}));
        return;
    }
    // Written by FormClose at the end of the last run.
    const QString last = programIni().readString(kMainSection, QStringLiteral("LastSelRechnung"));
    if (!last.isEmpty()) journalFrame_->SelectNumber(last);
}

// Payments booked there change open amounts: the list and the invoice shown follow.
void TKWM00607Form1::openLiabilities() {
    // Unsaved changes that cannot be saved stop the dialog from opening.
    if (!editor_->SaveIfModified()) return;
    if (!TKWM00607Form2::Execute(book_, this)) return;
    journalFrame_->Reload();
    // The invoice shown is read again by its number so its open amounts match the booked payments.
    editor_->LoadInvoice(editor_->Invoice().rnr);
}

void TKWM00607Form1::newInvoice() {
    const QString number = editor_->NewInvoice();
    // An empty number means no invoice was created, so the selection stays.
    if (!number.isEmpty()) journalFrame_->SelectNumber(number);
}

void TKWM00607Form1::deleteInvoice() {
    // The list is read again only when the editor reports the deletion done.
    if (editor_->DeleteInvoice(journalFrame_->CurrentNumber())) journalFrame_->Reload();
}

void TKWM00607Form1::closeEvent(QCloseEvent* event) {
    // The discard question comes only when saving fails; already closed or no editor lets the
    // close go through at once.
    if (!closed_ && editor_ && !editor_->SaveIfModified() && !discardConfirmed()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// The invoice could not be saved: closing drops its changes only when the user says so.
bool TKWM00607Form1::discardConfirmed() {
    // Only Yes confirms; No keeps the window open with its changes.
    return MessageDlg(FormatText(Tr("Die Aenderungen an der Rechnung \"%s\" wurden nicht "
                                    "gespeichert. Sollen sie verworfen werden?"),
                                 {editor_->Invoice().rnr}),
                      TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) == mrYes;
}

void TKWM00607Form1::FormClose() {
    // The flag makes the settings write run once, and lets a later closeEvent skip the save
    // question.
    if (closed_) return;
    closed_ = true;
    if (!editor_) return;  // never set up
    IniFile& ini = programIni();
    journalFrame_->WriteSettings(ini);
    writeDocumentPaneSettings(ini);
    ini.writeString(kMainSection, QStringLiteral("LastSelRechnung"),
                    journalFrame_->CurrentNumber());
    ini.writeString(kFormSection, QStringLiteral("lastOpenDir"), editor_->LastDocumentFolder());
    editor_->WriteSettings();
    QString failure;
    // A failed save is only logged; the window still closes.
    if (!ini.save(&failure)) Protocol(plError, failure);
}

}  // namespace kwm
