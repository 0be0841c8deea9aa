/*
 * Edits one in-memory invoice record, item_, across four tabs. The constructor builds the tabs,
 * then the edit order over the data tab's fields, then connects each control's change signal to a
 * field of item_, then fills the choice lists and finally shows the invoice; each step uses
 * widgets made by the one before. Changes only count while ready_ is set; the destructor clears
 * it, and LoadInvoice replaces the record from the journal store. An application-wide event filter
 * picks out key presses inside the editor for Enter and F3, and the description presets and edit
 * order are read from and written to the program INI file.
 */
#include "ui/invoice/InvoiceEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "book/InvoiceBook.h"
#include "core/CommaText.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalConfig.h"
#include "journal/JournalStore.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/AutoCompleteControl.h"
#include "ui/common/BearbeitungsreihenfolgeForm.h"
#include "ui/common/BookReport.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DoubleStringsEditorFrame.h"
#include "ui/common/EditLineContainer.h"
#include "ui/common/EditStringList.h"
#include "ui/common/FocusWatcher.h"
#include "ui/common/PaymentTermList.h"
#include "ui/invoice/InvoiceCostCarrierTab.h"
#include "ui/invoice/InvoiceDataTab.h"
#include "ui/invoice/InvoiceInfoTab.h"
#include "ui/payments/URGJZahlungenFrame.h"

namespace kwm {

namespace {

// INI section and key that hold the description presets as comma text.
const QString kTemplates = QStringLiteral("templates");
const QString kDescriptions = QStringLiteral("descr");

}  // namespace

TInvoiceEditor::TInvoiceEditor(InvoiceBook& book, QWidget* parent)
    : QTabWidget(parent),
      book_(book),
      journal_(book.Journal()),
      config_(book.Config()),
      addressPool_(book.Addresses()),
      programIni_(book.ProgramIni()),
      item_(std::make_unique<TERechnungsjournalItem>()),
      lastInvoiceDate_(Today()) {
    setObjectName(QStringLiteral("PageControl"));
    buildTabs();
    buildEditOrder();
    connectDataFields();
    connectInfoFields();
    buildVatMenu();
    buildTermsMenu();
    dataTab_->FillChoices(config_);
    infoTab_->FillChoices(config_);
    loadSupplierEntries();
    // Installed on the application rather than on each control, so key presses of every child
    // reach eventFilter, which drops widgets outside the editor.
    qApp->installEventFilter(this);
    // Last, because it fills controls whose handlers are connected above.
    ShowInvoice();
}

// The focus leaves the controls while they are still whole: the type-ahead list
// and the leave handlers read the edit they watch.
TInvoiceEditor::~TInvoiceEditor() {
    // Cleared first, so MarkModified and editable() reject any change that the leave handlers set
    // off through clearFocus.
    ready_ = false;
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    // item_ is destroyed with the members, before the QTabWidget base deletes the child frame, so
    // the frame is given no invoice first.
    payments_->ShowInvoice(nullptr);
}

void TInvoiceEditor::buildTabs() {
    dataTab_ = new TInvoiceDataTab(this);
    infoTab_ = new TInvoiceInfoTab(this);
    payments_ = new TURGJZahlungenFrame(this);
    costCarriers_ = new TInvoiceCostCarrierTab(this);
    addTab(dataTab_, Tr("Rechnungsdaten"));
    addTab(infoTab_, Tr("Informationen zur Rechnung"));
    addTab(payments_, Tr("Zahlungen"));
    addTab(costCarriers_, Tr("Kostentraegerbuchungen"));
    connect(costCarriers_, &TInvoiceCostCarrierTab::addRequested, this,
            &TInvoiceEditor::AddCostCarrier);
    connect(costCarriers_, &TInvoiceCostCarrierTab::editRequested, this,
            &TInvoiceEditor::EditCostCarrier);
    connect(costCarriers_, &TInvoiceCostCarrierTab::deleteRequested, this,
            &TInvoiceEditor::DeleteCostCarrier);
    // A payment change recomputes the open amount, refreshes the terms display and marks the
    // invoice modified.
    payments_->SetChangeCallback([this] {
        item_->UpdateOpenAmount();
        showTerms();
        MarkModified();
    });
}

void TInvoiceEditor::buildEditOrder() {
    // Enter on the data tab walks these fields in the container's order; the VAT rows and terms
    // fields also carry an add handler.
    editOrder_ = new TEditLineContainer(QStringLiteral("Bearbeitungsreihenfolge"), this);
    TInvoiceDataTab& tab = *dataTab_;
    editOrder_->addField("Lieferer", tab.supplier);
    editOrder_->addField("Rechnung-Nr.", tab.documentNo);
    editOrder_->addField("Rechnungsdatum", tab.invoiceDate);
    editOrder_->addField("Valuta-Datum", tab.valueDate);
    editOrder_->addField("Faellig am", tab.dueDate);
    editOrder_->addField("Belegart", tab.docType);
    editOrder_->addField("Kostenart", tab.costType);
    editOrder_->addField("Gegenkonto", tab.counterAccount);
    editOrder_->addField("Beschreibung", tab.description);
    editOrder_->addField("Zahlungsweg", tab.paymentWay);
    editOrder_->addField("Status", tab.state);
    editOrder_->addField("Brutto", tab.gross);
    editOrder_->addField("MwSt-Betraege", tab.vatRows, [this] { addVatRows(); });
    editOrder_->addField("Zahlungsbedingungen", tab.terms, [this] { addTerm(); });
}

void TInvoiceEditor::SetNewButton(QWidget* newButton) {
    newButton_ = newButton;
    // After the last field Enter moves to this button.
    editOrder_->setAfterLast(newButton);
}

void TInvoiceEditor::connectDataFields() {
    TInvoiceDataTab& tab = *dataTab_;
    connect(tab.documentLink, &QLabel::linkActivated, this, &TInvoiceEditor::DocumentLinkClicked);
    connect(tab.deleteDocument, &QToolButton::clicked, this, &TInvoiceEditor::DeleteDocument);
    // Watched before the type-ahead list exists, so that the list has taken or
    // removed the text by the time the leaving is handled here.
    new FocusWatcher(
        tab.supplier, [this] { supplierEntered(); }, [this] { supplierLeft(); });
    supplierList_ = new TAutoCompleteControl(tab.supplier);
    connect(supplierList_, &TAutoCompleteControl::unknownTextRemoved, this,
            &TInvoiceEditor::unknownSupplierRemoved);
    connect(tab.selectSupplier, &QPushButton::clicked, this, &TInvoiceEditor::SelectSupplier);

    connect(tab.documentNo, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only the supplier document number passes true for checksNumber.
        textFieldChanged(item_->fremdbelegnr, text.trimmed(), true);
    });
    new FocusWatcher(tab.documentNo, {}, [this] { documentNoLeft(); });
    connect(tab.invoiceDate, &QLineEdit::textChanged, this, [this] {
        dateFieldChanged(item_->rdatum, dataTab_->invoiceDate->date());
        // Only a non-zero date entered while editable() holds becomes the last invoice date.
        if (editable() && item_->rdatum != 0) lastInvoiceDate_ = item_->rdatum;
    });
    connect(tab.valueDate, &QLineEdit::textChanged, this,
            [this] { dateFieldChanged(item_->vdatum, dataTab_->valueDate->date()); });
    connect(tab.dueDate, &QLineEdit::textChanged, this,
            [this] { dateFieldChanged(item_->rfaellig, dataTab_->dueDate->date()); });
    connect(tab.invoiceDate, &DateEdit::left, this, &TInvoiceEditor::invoiceDateLeft);
    connect(tab.valueDate, &DateEdit::left, this, &TInvoiceEditor::valueDateLeft);
    connect(tab.dueDate, &DateEdit::left, this, &TInvoiceEditor::dueDateLeft);

    connect(tab.docType, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { textFieldChanged(item_->belegart, text.trimmed()); });
    connect(tab.costType, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { textFieldChanged(item_->kostenart, text.trimmed()); });
    connect(tab.counterAccount, &QComboBox::currentTextChanged, this,
            &TInvoiceEditor::counterAccountChanged);
    connect(tab.description, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { textFieldChanged(item_->at, text.trimmed()); });
    connect(tab.editPresets, &QToolButton::clicked, this, &TInvoiceEditor::EditDescriptionPresets);
    // The state list reports by index, but its current text is what gets stored.
    connect(tab.state, &QComboBox::currentIndexChanged, this, [this] {
        textFieldChanged(item_->rgstatus, dataTab_->state->currentText().trimmed());
    });

    // The payment ways are filled only just before the list pops up.
    tab.paymentWay->setBeforePopup([this] { fillPaymentWays(); });
    connect(tab.paymentWay, &QComboBox::activated, this, &TInvoiceEditor::paymentWayChosen);
    auto* removeWay = new QAction(Tr("Zahlungsweg entfernen"), tab.paymentMemo);
    connect(removeWay, &QAction::triggered, this, &TInvoiceEditor::removePaymentWay);
    tab.paymentMemo->addAction(removeWay);

    connect(tab.gross, &QLineEdit::textChanged, this, &TInvoiceEditor::grossChanged);
    // Leaving the gross amount refreshes the payment terms shown.
    new FocusWatcher(tab.gross, {}, [this] { showTerms(); });
}

void TInvoiceEditor::connectInfoFields() {
    TInvoiceInfoTab& tab = *infoTab_;
    connect(tab.entryDate, &QLineEdit::textChanged, this,
            [this] { dateFieldChanged(item_->rerfasst, infoTab_->entryDate->date()); });
    connect(tab.remarks, &QPlainTextEdit::textChanged, this,
            [this] { textFieldChanged(item_->info, infoTab_->remarks->toPlainText()); });
    connect(tab.addMark, &QPushButton::clicked, this, &TInvoiceEditor::addMark);
    connect(tab.deleteMark, &QPushButton::clicked, this, &TInvoiceEditor::deleteMark);
    // markUp passes -1 and markDown +1 to moveMark.
    connect(tab.markUp, &QPushButton::clicked, this, [this] { moveMark(-1); });
    connect(tab.markDown, &QPushButton::clicked, this, [this] { moveMark(1); });
    connect(tab.exported, &QCheckBox::clicked, this, &TInvoiceEditor::exportClicked);
    // Adding and removing references keeps both invoices in step.
    tab.references->setEditable(false);
    tab.references->setAddHandler([this] { addReferences(); });
    // removeReference's result is handed to the frame as the guard for each removal.
    tab.references->setRemoveGuard(
        [this](const TDoubleString& pair) { return removeReference(pair); });
    connect(tab.references, &TDoubleStringsEditorFrame::pairActivated, this,
            [this](const TDoubleString& pair) {
                // Key and Value go to the listener as invoice number and supplier document number;
                // without a listener nothing happens.
                if (referenceActivated_) referenceActivated_(pair.Key, pair.Value);
            });
}

void TInvoiceEditor::ReadSettings() {
    descriptionPresets_ = FromCommaText(programIni_.readString(kTemplates, kDescriptions));
    // Signals are blocked while refilling, so clearing the list writes no empty description into
    // item_; the record's description is then put back as edit text.
    dataTab_->description->blockSignals(true);
    dataTab_->description->clear();
    dataTab_->description->addItems(descriptionPresets_);
    dataTab_->description->setEditText(item_->at);
    dataTab_->description->blockSignals(false);
    editOrder_->readSettings(programIni_);
    payments_->ReadSettings(programIni_);
}

void TInvoiceEditor::WriteSettings() {
    programIni_.writeString(kTemplates, kDescriptions, CommaText(descriptionPresets_));
    editOrder_->writeSettings(programIni_);
    payments_->WriteSettings(programIni_);
}

// Without an internal number there is no stored invoice to change.
bool TInvoiceEditor::editable() const { return ready_ && !item_->rnr.isEmpty(); }

void TInvoiceEditor::notify(JournalChange change, const QString& number) const {
    if (journalChanged_) journalChanged_(change, number);
}

void TInvoiceEditor::MarkModified() {
    // Changes while not ready, such as those from filling the controls, are ignored.
    if (!ready_) return;
    modified_ = true;
    item_->StampChange(book_.User());
    showStatusLine();
}

// True without writing when nothing is modified; otherwise SaveInvoice's result.
bool TInvoiceEditor::SaveIfModified() { return !modified_ || SaveInvoice(); }

void TInvoiceEditor::LoadInvoice(QString number) {
    item_->Clear();
    // rnr is set before Load, which reads the record with that number; an empty number leaves a
    // blank record.
    item_->rnr = number;
    try {
        // A record that is not found or a store error leaves a cleared record, so the editor shows
        // no invoice and editable() is false.
        if (!number.isEmpty() && !journal_.Load(*item_)) item_->Clear();
    } catch (const EJournalStoreError& error) {
        ReportStoreError(error);
        item_->Clear();
    }
    ShowInvoice();
}

void TInvoiceEditor::EditOrderDialog() {
    TBearbeitungsreihenfolgeForm dialog(*editOrder_, window());
    dialog.exec();
    // The edit order's fields live on the data tab, so that tab is brought forward before the
    // focus moves.
    setCurrentWidget(dataTab_);
    editOrder_->focusFirst();
}

void TInvoiceEditor::EditDescriptionPresets() {
    if (!ExecEditStringList(Tr("Vorgaben bearbeiten"), descriptionPresets_)) return;
    QComboBox* box = dataTab_->description;
    const QString text = box->currentText();
    box->blockSignals(true);
    box->clear();
    box->addItems(descriptionPresets_);
    // The text typed before editing stays even when it is not among the new presets.
    box->setEditText(text);
    box->blockSignals(false);
}

bool TInvoiceEditor::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses from widgets inside the editor are handled; everything else passes on.
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isAncestorOf(widget)) return false;
    // The cast matches the event type checked above.
    return keyPressed(watched, *static_cast<QKeyEvent*>(event));
}

// True when the key is used up here.
bool TInvoiceEditor::keyPressed(QObject* watched, const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const auto* markChoice = infoTab_->markChoice;
    // Enter in the mark choice or in any widget inside it adds the mark instead of moving to the
    // next field.
    if (enter &&
        (watched == markChoice || markChoice->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        addMark();
        return true;
    }
    // On the data tab Enter always ends here: with Ctrl it jumps to the first field, without it to
    // the next, except that nothing moves while the new button has the focus, and the key is still
    // used up.
    if (enter && currentWidget() == dataTab_) {
        if (key.modifiers() & Qt::ControlModifier)
            editOrder_->focusFirst();
        else if (!newButton_ || !newButton_->hasFocus())
            editOrder_->focusNext();
        return true;
    }
    // F3 works on every tab, but only without modifiers.
    if (key.key() == Qt::Key_F3 && key.modifiers() == Qt::NoModifier) {
        SelectSupplier();
        return true;
    }
    // Other keys go on to their widget.
    return false;
}

}  // namespace kwm
