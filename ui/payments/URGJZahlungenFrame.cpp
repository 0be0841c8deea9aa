/*
 * Lists the payments of one invoice in a tree: each booking is a top-level row with its four
 * amounts, dates, user and remark, and its VAT portions sit below it as child rows. Capture,
 * EditSelected and DeleteSelected change the invoice's payment list; capture and edit go through a
 * window-modal TURGJZahlungenForm held in dialog_, whose finished signal applies the result. After
 * each change afterChange redistributes VAT, updates the invoice's open amount, refills the list
 * and calls the change callback. A new booking waits in pending_ until its dialog closes and is
 * then either moved into the invoice or dropped.
 */
#include "ui/payments/URGJZahlungenFrame.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "ui/payments/URGJZahlungenForm.h"

namespace kwm {

namespace {

// The first kAmountColumns columns hold amounts; kDefaultWidths has one entry per column and
// serves both as the starting width and as the fallback in ReadSettings.
constexpr int kColumnCount = 8;
constexpr int kAmountColumns = 4;
constexpr int kDefaultWidths[kColumnCount] = {210, 210, 210, 210, 110, 110, 90, 200};

// Empty when there are no user settings.
QString currentUserName() { return UserSettings() ? UserSettings()->UserName : QString(); }

// The VAT lists of a booking in column order.
std::array<const TMwStBetragsObjectList*, kAmountColumns> vatListsOf(const TZahlungsBuchung& b) {
    return {&b.fvbetragMwSt, &b.skontoMwSt, &b.gewaehrMwSt, &b.sonstMwSt};
}

// Used for booking rows and VAT child rows alike, so all amounts line up in the first four
// columns.
void alignAmounts(QTreeWidgetItem* item) {
    for (int column = 0; column < kAmountColumns; ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

TURGJZahlungenFrame::TURGJZahlungenFrame(QWidget* parent, bool direction)
    : QWidget(parent), direction_(direction) {
    setObjectName(QStringLiteral("URGJZahlungenFrame1"));
    buildControls();
    buildMenu();
}

TURGJZahlungenFrame::~TURGJZahlungenFrame() = default;

TURGJZahlungenForm* TURGJZahlungenFrame::PaymentDialog() const {
    // dialog_ is a QPointer and becomes null once the dialog has deleted itself; a dialog that
    // still exists but is hidden also counts as closed.
    return dialog_ && dialog_->isVisible() ? dialog_.data() : nullptr;
}

void TURGJZahlungenFrame::buildControls() {
    auto* caption = new QLabel(Tr("Erfasste Zahlungen zur Rechnung"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    sumNet_ = new QLabel;
    sumNet_->setObjectName(QStringLiteral("SummeNetto"));
    sumGross_ = new QLabel;
    sumGross_->setObjectName(QStringLiteral("SummeBrutto"));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 2, 4, 2);
    header->addWidget(caption);
    header->addStretch(1);
    header->addWidget(new QLabel(Tr("Summe netto:")));
    header->addWidget(sumNet_);
    header->addSpacing(16);
    header->addWidget(new QLabel(Tr("Summe brutto:")));
    header->addWidget(sumGross_);

    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("ZahlungenListe"));
    list_->setColumnCount(kColumnCount);
    // Only the first header depends on direction_.
    list_->setHeaderLabels({direction_ ? Tr("Erloes") : Tr("Kosten"), Tr("Skonto"),
                            Tr("Gewaehrleistung"), Tr("Sonstiges"), Tr("Buchungsdatum"),
                            Tr("Belegdatum"), Tr("Benutzer"), Tr("Bemerkung")});
    for (int column = 0; column < kColumnCount; ++column) {
        list_->setColumnWidth(column, kDefaultWidths[column]);
        if (column < kAmountColumns)
            list_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The tree is made to look like a flat list whose child rows are always shown: no decoration
    // or indentation, and no collapsing; fillList expands every row.
    list_->setRootIsDecorated(false);
    list_->setIndentation(0);
    list_->setItemsExpandable(false);
    list_->setExpandsOnDoubleClick(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double-click on a VAT child row also edits its booking, since selectedIndex maps a child
    // to its parent.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(list_, 1);
}

void TURGJZahlungenFrame::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ZahlungenMenu"));
    // Each action carries its MenuTag as data, and the one triggered connection below dispatches
    // on it through runMenuCommand.
    for (const auto& [caption, tag] :
         {std::pair{"Erfassen", tagCapture}, std::pair{"Bearbeiten", tagEdit},
          std::pair{"Loeschen", tagDelete}}) {
        QAction* action = menu_->addAction(Tr(caption));
        action->setData(tag);
    }
    connect(menu_, &QMenu::triggered, this,
            [this](QAction* action) { runMenuCommand(action->data().toInt()); });
    // The position arrives in viewport coordinates, so it is mapped to global through the
    // viewport.
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(list_->viewport()->mapToGlobal(pos)); });
}

void TURGJZahlungenFrame::runMenuCommand(int tag) {
    switch (tag) {
        case tagCapture:
            Capture();
            break;
        case tagEdit:
            EditSelected();
            break;
        case tagDelete:
            DeleteSelected();
            break;
        // Any other tag is ignored.
        default:
            break;
    }
}

void TURGJZahlungenFrame::ReadSettings(const IniFile& ini) {
    for (int column = 0; column < kColumnCount; ++column) {
        // A missing key yields the default width; a stored width of zero or less leaves the
        // column's current width.
        const int width = ini.readInteger(
            objectName(), list_->objectName() + QString::number(column), kDefaultWidths[column]);
        if (width > 0) list_->setColumnWidth(column, width);
    }
}

void TURGJZahlungenFrame::WriteSettings(IniFile& ini) const {
    // Keys are the list's object name plus the column number, for example "ZahlungenListe3" for
    // the fourth column, in the section named after the frame.
    for (int column = 0; column < kColumnCount; ++column)
        ini.writeInteger(objectName(), list_->objectName() + QString::number(column),
                         list_->columnWidth(column));
}

void TURGJZahlungenFrame::ShowInvoice(TERechnungsjournalItem* invoice) {
    // A dialog still open edits a booking of the previous invoice, so it is rejected first; its
    // finished handler then applies nothing and drops any pending booking.
    if (PaymentDialog()) dialog_->reject();
    invoice_ = invoice;
    fillList();
}

void TURGJZahlungenFrame::Capture() {
    if (!invoice_ || PaymentDialog()) return;
    // pending_ owns the new booking while the dialog edits it; on OK it is moved into the invoice
    // and the new last row is selected, otherwise the finished handler drops it.
    pending_ = std::make_unique<TZahlungsBuchung>();
    pending_->buchdatum = pending_->bvdatum = Today();
    pending_->user = currentUserName();
    // For a new booking all existing payments count as other payments.
    openDialog(*pending_, invoice_->zahlungen.SumTotal(), [this] {
        invoice_->zahlungen.Add(std::move(pending_));
        afterChange(invoice_->zahlungen.Count() - 1);
    });
}

void TURGJZahlungenFrame::EditSelected() {
    const int index = selectedIndex();
    if (index < 0 || PaymentDialog()) return;
    TZahlungsBuchung& booking = invoice_->zahlungen[index];
    // The invoice's own booking is edited in place, and its own total is subtracted so that only
    // the other payments reduce the amount due; for example, payments totalling 1000 of which this
    // one is 300 give 700.
    openDialog(booking, invoice_->zahlungen.SumTotal() - booking.Total(),
               [this, index] { afterChange(index); });
}

void TURGJZahlungenFrame::DeleteSelected() {
    const int index = selectedIndex();
    if (index < 0 || PaymentDialog()) return;
    // Deletes without asking; afterChange then selects the row that moved up into the index, or
    // the new last row when the last one was deleted.
    invoice_->zahlungen.Delete(index);
    afterChange(index);
}

// Only a current item that is also selected counts, and only while an invoice is shown.
int TURGJZahlungenFrame::selectedIndex() const {
    if (!invoice_) return -1;
    QTreeWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected()) return -1;
    // A VAT child row maps to its booking row, whose top-level index equals the booking's index
    // because fillList adds rows in list order.
    if (item->parent()) item = item->parent();
    return list_->indexOfTopLevelItem(item);
}

void TURGJZahlungenFrame::openDialog(TZahlungsBuchung& booking, Currency otherPayments,
                                     std::function<void()> onAccepted) {
    // The dialog gets copies of the invoice data it needs, plus a pointer to the invoice's terms
    // that must stay valid while the dialog is open.
    PaymentDialogContext context;
    context.direction = direction_;
    context.roundcurr = invoice_->roundcurr;
    context.currency = invoice_->waehrk;
    context.valueDate = invoice_->vdatum;
    context.terms = &invoice_->zahlungsbedingungen;
    context.otherPayments = otherPayments;
    context.gross = invoice_->rgbrutto;
    dialog_ = new TURGJZahlungenForm(booking, context, this);
    // The dialog deletes itself when closed, which also clears dialog_.
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // onAccepted runs only on OK; pending_ is reset in every case, which drops an unaccepted new
    // booking and does nothing once Capture has moved it into the invoice.
    connect(dialog_, &QDialog::finished, this, [this, onAccepted](int result) {
        if (result == QDialog::Accepted) onAccepted();
        pending_.reset();
    });
    // open returns at once, so Capture and EditSelected finish before the user decides; the
    // PaymentDialog checks in the commands keep a second dialog from opening.
    dialog_->open();
}

void TURGJZahlungenFrame::afterChange(int rowToSelect) {
    // VAT is split again over all payments before the open amount is updated and the rows are
    // rebuilt, so the child rows show the new split.
    invoice_->zahlungen.DistributeVAT(invoice_->mwstbetraege, invoice_->roundcurr,
                                      invoice_->rgbrutto);
    invoice_->UpdateOpenAmount();
    fillList();
    // Example: deleting row 2 of three leaves two rows, so row 1 is selected; with no rows left
    // row is -1 and nothing is selected.
    const int row = std::min(rowToSelect, list_->topLevelItemCount() - 1);
    if (row >= 0) list_->setCurrentItem(list_->topLevelItem(row));
    if (changed_) changed_();
}

void TURGJZahlungenFrame::fillList() {
    list_->clear();
    sumNet_->clear();
    sumGross_->clear();
    // Without an invoice the list and both totals stay empty.
    if (!invoice_) return;
    for (const auto& booking : invoice_->zahlungen) addBookingRow(*booking);
    // Rows are expanded here because the user cannot expand them.
    list_->expandAll();
    sumNet_->setText(FormatAmountWithCurrency(invoice_->zahlungen.SumNet(), invoice_->waehrk));
    sumGross_->setText(FormatAmountWithCurrency(invoice_->zahlungen.SumTotal(), invoice_->waehrk));
}

void TURGJZahlungenFrame::addBookingRow(const TZahlungsBuchung& booking) {
    const QString& currency = invoice_->waehrk;
    auto* row = new QTreeWidgetItem(list_);
    const Currency amounts[kAmountColumns] = {booking.fvbetrag, booking.skonto, booking.gewaehr,
                                              booking.sonst};
    for (int column = 0; column < kAmountColumns; ++column)
        row->setText(column, FormatAmountWithCurrency(amounts[column], currency));
    row->setText(4, FormatDate(booking.buchdatum));
    row->setText(5, FormatDate(booking.bvdatum));
    row->setText(6, booking.user);
    row->setText(7, booking.descr);
    alignAmounts(row);

    // A booking gets as many child rows as its longest VAT list; in each child, a column whose
    // list is shorter stays empty. Example: two payment rates and one discount rate give two
    // children, the second showing only the payment column.
    const auto vatLists = vatListsOf(booking);
    int childCount = 0;
    for (const auto* vat : vatLists) childCount = std::max(childCount, vat->Count());
    for (int i = 0; i < childCount; ++i) {
        auto* child = new QTreeWidgetItem(row);
        for (int column = 0; column < kAmountColumns; ++column) {
            if (i >= vatLists[column]->Count()) continue;
            const TMwStBetrag& vat = (*vatLists[column])[i];
            child->setText(column,
                           FormatText(Tr("%n %s zum Steuersatz %s%%"),
                                      {FormatAmount(vat.betrag), currency, FloatToText(vat.satz)}));
        }
        alignAmounts(child);
    }
}

}  // namespace kwm
