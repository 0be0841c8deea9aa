/*
 * Edits one payment booking of an invoice in a modal dialog: four amount edits and the booking's
 * dates and remark on the left, the invoice's gross, the open amount and its payment terms on the
 * right. The constructor builds the controls, copies the booking into them and, when all four
 * amounts are zero, proposes the amount still due. Every text change of an amount recomputes the
 * open amount as gross minus other payments minus the four amounts, and a double-click on a term
 * fills payment and discount from it. The booking is written only in accept, after any overpayment
 * has been confirmed.
 */
#include "ui/payments/URGJZahlungenForm.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/PaymentTerm.h"
#include "journal/ZahlungsBuchung.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/EnterFocusNavigation.h"
#include "ui/common/PaymentTermList.h"

namespace kwm {

namespace {

// Adds a caption and an amount edit as a new row at the grid's current row count, so rows appear
// in call order; the caption's buddy lets its shortcut focus the edit.
AmountEdit* addAmountRow(QGridLayout* grid, const QString& caption, const char* name) {
    auto* edit = new AmountEdit;
    edit->setObjectName(QLatin1String(name));
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// Like addAmountRow, but for figures that are only shown: the edit is read-only and takes no
// focus, so focus moves past it, and its caption has no buddy.
QLineEdit* addReadOnlyAmount(QGridLayout* grid, const QString& caption, const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

}  // namespace

TURGJZahlungenForm::TURGJZahlungenForm(TZahlungsBuchung& booking,
                                       const PaymentDialogContext& context, QWidget* parent)
    : QDialog(parent), booking_(booking), context_(context) {
    setObjectName(QStringLiteral("URGJZahlungenForm"));
    setWindowTitle(QStringLiteral("[URGJ - 01] - ") + Tr("Zahlung bearbeiten"));
    // The controls must exist before showBooking fills them.
    buildControls();
    showBooking();
    new EnterFocusNavigation(this, true);
    // Focus starts on the payment amount, which showBooking may already have filled with the due
    // amount.
    payment_->setFocus();
}

// The edits report their last change while they are destroyed; the dialog is no longer there to
// hear it.
TURGJZahlungenForm::~TURGJZahlungenForm() {
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

bool TURGJZahlungenForm::Execute(TZahlungsBuchung& booking, const PaymentDialogContext& context,
                                 QWidget* parent) {
    // The dialog lives on the stack and is destroyed when Execute returns; the booking changes
    // only through accept.
    TURGJZahlungenForm dialog(booking, context, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TURGJZahlungenForm::buildControls() {
    auto* entry = new QGridLayout;
    // The caption of the first amount follows context_.direction; each object name matches the
    // booking field the edit shows.
    payment_ = addAmountRow(entry, context_.direction ? Tr("Zu zahlen") : Tr("Erloes"), "fvbetrag");
    discount_ = addAmountRow(entry, Tr("Skonto"), "skonto");
    warranty_ = addAmountRow(entry, Tr("Gewaehrleistung"), "gewaehr");
    other_ = addAmountRow(entry, Tr("Sonstiges"), "sonst");
    bookingDate_ = new DateEdit;
    bookingDate_->setObjectName(QStringLiteral("buchdatum"));
    documentDate_ = new DateEdit;
    documentDate_->setObjectName(QStringLiteral("bvdatum"));
    remark_ = new QLineEdit;
    remark_->setObjectName(QStringLiteral("descr"));
    exported_ = new QLabel;
    exported_->setObjectName(QStringLiteral("fibuexp"));
    // The remaining rows come from a table; each caption is passed to Tr at run time, and each
    // control is aligned left in its cell rather than stretched.
    const std::pair<const char*, QWidget*> rows[] = {{"Buchungsdatum", bookingDate_},
                                                     {"Belegdatum", documentDate_},
                                                     {"Bemerkung", remark_},
                                                     {"An FiBu exportiert", exported_}};
    for (const auto& [caption, control] : rows) {
        const int row = entry->rowCount();
        auto* label = new QLabel(Tr(caption));
        label->setBuddy(control);
        entry->addWidget(label, row, 0);
        entry->addWidget(control, row, 1, Qt::AlignLeft);
    }
    remark_->setMinimumWidth(260);
    // An empty stretching row below the last entry keeps the rows packed at the top.
    entry->setRowStretch(entry->rowCount(), 1);

    auto* invoiceBox = new QGroupBox;
    auto* context = new QVBoxLayout(invoiceBox);
    auto* totals = new QGridLayout;
    gross_ = addReadOnlyAmount(totals, Tr("Brutto"), "brutto");
    open_ = addReadOnlyAmount(totals, Tr("Offener Betrag"), "offen");
    context->addLayout(totals);
    context->addWidget(new QLabel(Tr("Zahlungsbedingungen")));
    terms_ = new PaymentTermList;
    terms_->setObjectName(QStringLiteral("zahlungsbedingungen"));
    terms_->setMinimumWidth(320);
    // The term list takes whatever height the box has left.
    context->addWidget(terms_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(entry);
    columns->addWidget(invoiceBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(AddOkCancelButtons(this));

    // Any text change in one of the four amounts refreshes the open amount at once.
    for (AmountEdit* amount : {payment_, discount_, warranty_, other_})
        connect(amount, &QLineEdit::textChanged, this, &TURGJZahlungenForm::showOpenAmount);
    connect(terms_, &QListWidget::itemDoubleClicked, this, &TURGJZahlungenForm::takeTerm);
}

void TURGJZahlungenForm::showBooking() {
    payment_->setAmount(booking_.fvbetrag);
    discount_->setAmount(booking_.skonto);
    warranty_->setAmount(booking_.gewaehr);
    other_->setAmount(booking_.sonst);
    bookingDate_->setDate(booking_.buchdatum);
    documentDate_->setDate(booking_.bvdatum);
    remark_->setText(booking_.descr);
    // Shows when and by whom the booking was exported, or "Nein" when it is not flagged as
    // exported or has no export time.
    exported_->setText(booking_.fibuexp && booking_.fibudate > 0
                           ? FormatDateTime(booking_.fibudate) + QLatin1Char(' ') + booking_.fibuby
                           : Tr("Nein"));
    gross_->setText(FormatAmount(context_.gross));
    // a new booking proposes what is still open of the invoice
    const bool isNew = booking_.fvbetrag.isZero() && booking_.skonto.isZero() &&
                       booking_.gewaehr.isZero() && booking_.sonst.isZero();
    // Example: gross 1000 and other payments 400 propose a payment of 600, leaving an open amount
    // of 0.
    if (isNew) payment_->setAmount(dueBeforeThisPayment());
    showOpenAmount();
    // The term list gets the due amount before this payment, not the typed amounts, so its figures
    // stay fixed while the user types.
    terms_->ShowTerms(context_.terms, context_.currency, context_.roundcurr, context_.valueDate,
                      dueBeforeThisPayment());
}

// Example: gross 1000, other payments 400, payment 550 and discount 50 leave 0; another 20 under
// Sonstiges gives -20, which showOpenAmount marks and accept asks about.
Currency TURGJZahlungenForm::OpenAmount() const {
    return dueBeforeThisPayment() - payment_->amount() - discount_->amount() - warranty_->amount() -
           other_->amount();
}

void TURGJZahlungenForm::showOpenAmount() {
    const Currency open = OpenAmount();
    open_->setText(FormatAmount(open));
    // A negative open amount is drawn red and bold; otherwise the dialog's own palette and a
    // regular font come back, so the marking disappears once the sum drops again.
    QPalette colours = palette();
    if (open < Currency()) colours.setColor(QPalette::Text, Qt::red);
    open_->setPalette(colours);
    QFont font = open_->font();
    font.setBold(open < Currency());
    open_->setFont(font);
}

void TURGJZahlungenForm::takeTerm(QListWidgetItem* item) {
    // The item's row is used as the index into context_.terms, so the list has to show the terms
    // in that order; without a term list, or with a row out of range, nothing happens.
    const int index = terms_->row(item);
    if (!context_.terms || index < 0 || index >= context_.terms->Count()) return;
    const Currency due = dueBeforeThisPayment();
    // The term's payable amount becomes the payment and the rest of the due amount the discount,
    // while warranty and other are cleared, so the open amount comes to zero.
    const Currency payable = (*context_.terms)[index].PayableAmount(context_.roundcurr, due);
    payment_->setAmount(payable);
    discount_->setAmount(due - payable);
    warranty_->setAmount(Currency());
    other_->setAmount(Currency());
    payment_->setFocus();
}

void TURGJZahlungenForm::accept() {
    // Only an overpayment needs confirmation; Cancel leaves the dialog open with the values as
    // typed.
    if (OpenAmount() < Currency() &&
        MessageDlg(Tr("Die Summe der Zahlungen uebersteigt den Brutto-Rechnungsbetrag."),
                   TMsgDlgType::mtWarning, Buttons({mbOK, mbCancel})) != mrOk)
        return;
    // The booking is written before QDialog::accept, so it is complete when exec returns or
    // finished is emitted.
    storeBooking();
    QDialog::accept();
}

void TURGJZahlungenForm::storeBooking() {
    // Only the amounts, dates and remark are written back; the export state is shown but never
    // stored, and the remark is stored with its ends trimmed and inner whitespace runs collapsed.
    booking_.fvbetrag = payment_->amount();
    booking_.skonto = discount_->amount();
    booking_.gewaehr = warranty_->amount();
    booking_.sonst = other_->amount();
    booking_.buchdatum = bookingDate_->date();
    booking_.bvdatum = documentDate_->date();
    booking_.descr = remark_->text().simplified();
}

}  // namespace kwm
