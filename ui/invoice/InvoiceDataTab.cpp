/*
 * Builds the widgets of the invoice data tab: two form columns side by side, with a bottom row for
 * the status line, the document link and a delete button. All controls are public members; the tab
 * wires no signals itself and leaves filling, reading and reacting to its owner. FillChoices loads
 * only the document type, cost type, counter account and status lists from the journal
 * configuration. DropDownList calls an owner-supplied callback each time it opens, so its entries
 * can be refreshed first.
 */
#include "ui/invoice/InvoiceDataTab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include "core/Translate.h"
#include "journal/JournalConfig.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/PaymentTermList.h"

namespace kwm {

namespace {

// Column sizes of the journal table the fields are stored in.
constexpr int kSupplierChars = 25;
constexpr int kDocumentNoChars = 50;
constexpr int kShortTextChars = 20;
constexpr int kDescriptionChars = 255;

// A counter account is stored up to its first blank ("4400 Wareneingang" is
// 4400), so only that part is bound to the column size; the rest may describe it.
class CounterAccountValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Only the first word is checked against kShortTextChars. A first word of 21 characters is
    // Invalid, so the keystroke is refused; empty input is Acceptable.
    State validate(QString& input, int&) const override {
        const QString stored = input.trimmed().section(QLatin1Char(' '), 0, 0);
        return stored.size() <= kShortTextChars ? Acceptable : Invalid;
    }
};

QComboBox* editableChoice(const char* name, int maxLength, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Typed text is not added to the list; setMaxLength caps the line edit.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(maxLength);
    return box;
}

DateEdit* dateEdit(const char* name, QWidget* parent) {
    auto* edit = new DateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

void fillChoice(QComboBox* box, const QStringList& entries) {
    box->clear();
    // The empty first entry lets the user choose no value.
    box->addItem(QString());
    box->addItems(entries);
}

}  // namespace

void DropDownList::showPopup() {
    // Without a callback the popup opens with its current entries.
    if (beforePopup_) beforePopup_();
    QComboBox::showPopup();
}

TInvoiceDataTab::TInvoiceDataTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Rechnungsdaten"));
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildLeftColumn(), 1);
    columns->addWidget(buildRightColumn(), 1);
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("StatusLine"));
    statusLine->setStyleSheet(QStringLiteral("color: grey;"));
    documentLink = new QLabel(this);
    documentLink->setObjectName(QStringLiteral("DocumentLink"));
    // The link responds to the mouse only, not to the keyboard.
    documentLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    deleteDocument = new QToolButton(this);
    deleteDocument->setObjectName(QStringLiteral("DeleteDocument"));
    deleteDocument->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    deleteDocument->setToolTip(Tr("Dokument loeschen"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLine, 1);
    bottom->addWidget(documentLink);
    bottom->addWidget(deleteDocument);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
}

QWidget* TInvoiceDataTab::buildLeftColumn() {
    auto* column = new QWidget(this);
    auto* form = new QFormLayout(column);
    form->setContentsMargins(0, 0, 0, 0);

    supplier = new QLineEdit(column);
    supplier->setObjectName(QStringLiteral("Lieferer"));
    supplier->setMaxLength(kSupplierChars);
    supplier->setMaximumWidth(140);
    selectSupplier = new QPushButton(QStringLiteral("F3"), column);
    selectSupplier->setObjectName(QStringLiteral("LiefererAuswahl"));
    // The F3 button takes no focus, so tabbing skips it.
    selectSupplier->setFocusPolicy(Qt::NoFocus);
    selectSupplier->setMaximumWidth(40);
    supplierText = new QLabel(column);
    supplierText->setObjectName(QStringLiteral("LiefererText"));
    // Plain text, so a supplier name is never read as rich text.
    supplierText->setTextFormat(Qt::PlainText);
    auto* supplierRow = new QHBoxLayout;
    supplierRow->addWidget(supplier);
    supplierRow->addWidget(supplierText, 1);
    supplierRow->addWidget(selectSupplier);
    form->addRow(Tr("Lieferer"), supplierRow);

    documentNo = new QLineEdit(column);
    documentNo->setObjectName(QStringLiteral("RechnungNr"));
    documentNo->setMaxLength(kDocumentNoChars);
    form->addRow(Tr("Rechnung-Nr."), documentNo);

    invoiceDate = dateEdit("Rechnungsdatum", column);
    valueDate = dateEdit("ValutaDatum", column);
    dueDate = dateEdit("FaelligAm", column);
    form->addRow(Tr("Rechnungsdatum"), invoiceDate);
    form->addRow(Tr("Valuta-Datum"), valueDate);
    form->addRow(Tr("Faellig am"), dueDate);

    docType = editableChoice("Belegart", kShortTextChars, column);
    costType = editableChoice("Kostenart", kShortTextChars, column);
    // The field allows 255 characters for the description, but the validator limits the stored
    // first word to kShortTextChars.
    counterAccount = editableChoice("Gegenkonto", kDescriptionChars, column);
    counterAccount->lineEdit()->setValidator(new CounterAccountValidator(counterAccount));
    form->addRow(Tr("Belegart"), docType);
    form->addRow(Tr("Kostenart"), costType);
    form->addRow(Tr("Gegenkonto"), counterAccount);

    description = editableChoice("Beschreibung", kDescriptionChars, column);
    editPresets = new QToolButton(column);
    editPresets->setObjectName(QStringLiteral("VorgabenBearbeiten"));
    editPresets->setText(QStringLiteral("…"));
    editPresets->setToolTip(Tr("Vorgaben bearbeiten"));
    editPresets->setFocusPolicy(Qt::NoFocus);
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(description, 1);
    descriptionRow->addWidget(editPresets);
    form->addRow(Tr("Beschreibung"), descriptionRow);

    state = new QComboBox(column);
    state->setObjectName(QStringLiteral("Status"));
    form->addRow(Tr("Status"), state);
    return column;
}

QWidget* TInvoiceDataTab::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* form = new QFormLayout(column);
    form->setContentsMargins(0, 0, 0, 0);

    paymentWay = new DropDownList(column);
    paymentWay->setObjectName(QStringLiteral("Zahlungsweg"));
    paymentMemo = new QPlainTextEdit(column);
    paymentMemo->setObjectName(QStringLiteral("ZahlungswegText"));
    paymentMemo->setReadOnly(true);
    paymentMemo->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Two text lines plus 12 pixels for the frame and margins.
    paymentMemo->setFixedHeight(paymentMemo->fontMetrics().lineSpacing() * 2 + 12);
    auto* wayColumn = new QVBoxLayout;
    wayColumn->addWidget(paymentWay);
    wayColumn->addWidget(paymentMemo);
    form->addRow(Tr("Zahlungsweg"), wayColumn);

    terms = new PaymentTermList(column);
    terms->setObjectName(QStringLiteral("Zahlungsbedingungen"));
    terms->setContextMenuPolicy(Qt::ActionsContextMenu);
    terms->setMinimumHeight(90);
    form->addRow(Tr("Zahlungsbedingungen"), terms);

    gross = new AmountEdit(column);
    gross->setObjectName(QStringLiteral("Brutto"));
    form->addRow(Tr("Brutto"), gross);

    vatRows = new QListWidget(column);
    vatRows->setObjectName(QStringLiteral("MwStBetraege"));
    vatRows->setContextMenuPolicy(Qt::ActionsContextMenu);
    vatRows->setMinimumHeight(60);
    form->addRow(Tr("MwSt-Betraege"), vatRows);

    // Read-only and without focus, so tabbing passes over the net amount.
    net = new QLineEdit(column);
    net->setObjectName(QStringLiteral("Netto"));
    net->setReadOnly(true);
    net->setFocusPolicy(Qt::NoFocus);
    net->setAlignment(Qt::AlignRight);
    form->addRow(Tr("Netto"), net);
    return column;
}

void TInvoiceDataTab::FillChoices(const TERechnungsJConfig& config) {
    fillChoice(docType, config.belegarten);
    fillChoice(costType, config.kostenart);
    fillChoice(counterAccount, config.gegenkonto);
    // docType, costType and counterAccount stay editable; state does not.
    fillChoice(state, config.status);
}

}  // namespace kwm
