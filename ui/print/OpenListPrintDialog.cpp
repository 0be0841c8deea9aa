/*
 * The open-liabilities print dialog adds a sort choice to the shared list-print fields and stores
 * it as "Sortierung" in its own INI section, with 1 for date and 0 for number. Execute opens the
 * dialog with the list's discount check date, collects the invoice pointers in list order and
 * passes them with the settings to TOpenListPrint through RunListPrint.
 */
#include "ui/print/OpenListPrintDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>

#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "core/Translate.h"
#include "payments/OpenLiabilities.h"
#include "print/OpenListPrint.h"
#include "ui/common/DateEdit.h"

namespace kwm {

TKWM00607Form3::TKWM00607Form3(InvoiceBook& book, QWidget* parent)
    : TListPrintDialog(book, QStringLiteral("TKWM00607Form3"), parent) {
    setObjectName(QStringLiteral("KWM00607Form3"));
    setWindowTitle(QStringLiteral("[0607 - 03] - ") + Tr("Offene Verbindlichkeiten drucken"));
    byNumber_ = new QRadioButton(Tr("Rechnung-Nr."));
    byNumber_->setObjectName(QStringLiteral("SortByNumber"));
    byDate_ = new QRadioButton(Tr("Rechnungsdatum"));
    byDate_->setObjectName(QStringLiteral("SortByDate"));
    auto* order = new QHBoxLayout;
    order->addWidget(byNumber_);
    order->addWidget(byDate_);
    Fields()->addRow(Tr("Sortieren nach"), order);
    // The qualified call is needed because the base constructor's restoreExtra call cannot reach
    // this override; without it, neither radio button would be checked.
    TKWM00607Form3::restoreExtra();
}

void TKWM00607Form3::restoreExtra() {
    // Any stored value other than 1 selects sorting by number.
    const bool byDate =
        Book().ProgramIni().readInteger(IniSection(), QStringLiteral("Sortierung"), 0) == 1;
    (byDate ? byDate_ : byNumber_)->setChecked(true);
}

void TKWM00607Form3::storeExtra() {
    Book().ProgramIni().writeInteger(IniSection(), QStringLiteral("Sortierung"),
                                     byDate_->isChecked() ? 1 : 0);
}

void TKWM00607Form3::fillExtra(TListPrintSettings& settings) const {
    settings.sortByDate = byDate_->isChecked();
}

int TKWM00607Form3::Execute(InvoiceBook& book, const OpenLiabilities& open, QWidget* parent) {
    TKWM00607Form3 dialog(book, parent);
    // Set after construction, so it replaces the date of today that the base constructor set.
    dialog.DateField()->setDate(open.DiscountCheckDate());
    if (dialog.exec() != Accepted) return -1;
    std::vector<const TERechnungsjournalItem*> invoices;
    // The pointers borrow from open, which outlives the synchronous print run.
    for (int row = 0; row < open.Count(); ++row) invoices.push_back(open[row].invoice.get());
    const TListPrintSettings settings = dialog.Settings();
    RunListPrint(
        parent, open.Count(),
        [&](const TListPrintPlace& place) {
            // RunListPrint calls this lambda before it returns, so the captured references to
            // settings and invoices are still valid.
            return TOpenListPrint(settings, place).Run(invoices, open.DiscountCheckDate());
        },
        dialog.Place());
    // Returns 0 whenever the dialog was accepted, including when RunListPrint returns early for
    // lack of a private temp folder.
    return 0;
}

}  // namespace kwm
