/*
 * Lets the user pick invoices of the journal into the caller's result list, using a journal list
 * frame of its own. Adding takes the journal's current invoice, loads it into the result and
 * redraws the memory list from the result. With the single flag the memory pane and its buttons
 * are hidden, and only OK fills the result. Execute opens the journal view for the dialog's
 * lifetime, and Cancel empties the result.
 */
#include "ui/journal/InvoiceSelectionDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "book/InvoiceBook.h"
#include "core/Formats.h"
#include "core/Translate.h"
#include "journal/InvoiceItemList.h"
#include "journal/JournalStore.h"
#include "ui/common/BookReport.h"
#include "ui/common/CommandButton.h"
#include "ui/common/DialogButtons.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/journal/JournalListModel.h"

namespace kwm {

// The dialog works on the caller's list itself: invoices already in it are shown at once, and each
// add or clear changes it before OK or Cancel.
TKWM00607Form4::TKWM00607Form4(TERechnungsjournalItemObjectList& result, bool single,
                               JournalStore& journal, QWidget* parent)
    : QDialog(parent), result_(result), single_(single) {
    setObjectName(QStringLiteral("KWM00607Form4"));
    setWindowTitle(QStringLiteral("[0607 - 04] - ") + Tr("Rechnung auswaehlen"));
    journalList_ = new TERechnungsjournalFrame1(nullptr, journal);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(journalList_);
    splitter->addWidget(buildMemory());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    // Its key F10 works while it is shown, that is without the single flag.
    auto* add = new CommandButton(Tr("Zum Speicher hinzufuegen"), QStringLiteral("F10"));
    add->setObjectName(QStringLiteral("ZumSpeicherHinzufuegen"));
    auto* clear = new QPushButton(Tr("Speicher loeschen"));
    clear->setObjectName(QStringLiteral("SpeicherLoeschen"));
    connect(add, &QPushButton::clicked, this, &TKWM00607Form4::addSelectedInvoice);
    connect(clear, &QPushButton::clicked, this, &TKWM00607Form4::clearMemory);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(AddOkCancelButtons(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    // Single mode leaves only the list and OK/Cancel; the double-click is connected only without
    // the flag.
    if (single_) {
        splitter->widget(1)->hide();
        splitter->handle(1)->hide();
        add->hide();
        clear->hide();
    } else {
        connect(journalList_->Grid(), &QTableView::doubleClicked, this,
                &TKWM00607Form4::addSelectedInvoice);
    }
    showMemory();
    resize(1050, single_ ? 480 : 640);
}

TKWM00607Form4::~TKWM00607Form4() = default;

bool TKWM00607Form4::Execute(TERechnungsjournalItemObjectList& result, bool single,
                             InvoiceBook& book, QWidget* parent) {
    // The view is declared before the dialog, so it is destroyed after it and the list frame
    // detaches from a journal that still exists.
    const std::unique_ptr<JournalStore> journal = book.OpenJournalView();
    TKWM00607Form4 dialog(result, single, *journal, parent);
    return dialog.exec() == QDialog::Accepted;
}

QWidget* TKWM00607Form4::buildMemory() {
    auto* group = new QGroupBox(Tr("Speicher"));
    memory_ = new QListWidget;
    memory_->setObjectName(QStringLiteral("Speicher"));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(memory_);
    return group;
}

void TKWM00607Form4::addSelectedInvoice() {
    if (!journalList_->IsOpen() || journalList_->Model()->rowCount() == 0) return;
    JournalStore& journal = journalList_->Journal();
    const QString number = journal.CurrentNumber();
    // An empty number means there is no current invoice; a number already in the result is not
    // added twice.
    if (number.isEmpty() || result_.IndexOfNumber(number) >= 0) return;
    auto item = std::make_unique<TERechnungsjournalItem>();
    item->rnr = number;
    try {
        // The item is kept only when Load returns true; a store error is reported and the item is
        // dropped, and the memory is redrawn in both cases.
        if (journal.Load(*item)) result_.Add(std::move(item));
    } catch (const EJournalStoreError& error) {
        ReportStoreError(error);
    }
    showMemory();
}

void TKWM00607Form4::clearMemory() {
    result_.Clear();
    showMemory();
}

void TKWM00607Form4::showMemory() {
    memory_->clear();
    for (int i = 0; i < result_.Count(); ++i) {
        const TERechnungsjournalItem& item = result_[i];
        memory_->addItem(
            FormatText(QStringLiteral("%s - %s %s"), {item.fremdbelegnr, item.rnr, item.at}));
    }
}

void TKWM00607Form4::accept() {
    // With an empty result, OK takes the list's current invoice, which is how single mode returns
    // one.
    if (result_.Count() == 0) addSelectedInvoice();
    QDialog::accept();
}

void TKWM00607Form4::reject() {
    // Clears the caller's list, including invoices it held before the dialog opened.
    result_.Clear();
    QDialog::reject();
}

}  // namespace kwm
