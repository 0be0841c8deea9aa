// The cost-carrier bookings of the current invoice: add, edit and delete
// through the invoice book, then the rows and sums as stored.
#include "book/InvoiceBook.h"
#include "core/Settings.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalStore.h"
#include "journal/Splitbuchung.h"
#include "ui/common/BookReport.h"
#include "ui/invoice/CostCarrierDialog.h"
#include "ui/invoice/InvoiceCostCarrierTab.h"
#include "ui/invoice/InvoiceEditor.h"

namespace kwm {

namespace {

// Opens the booking editor on `booking` in place, using an empty folder when there are no system
// settings. True means the user confirmed.
bool editBooking(TSplitbuchung& booking, InvoiceBook& book, QWidget* parent) {
    const TSystemEinstellungen* system = SystemSettings();
    return TKWM00607Form6::Execute(booking, book.ProgramIni(),
                                   book.Journal().Folder() + QStringLiteral("TEMPLATES.INI"),
                                   system ? system->EtcDir : QString(), parent);
}

}  // namespace

void TInvoiceEditor::CostCarrier() {
    if (item_->rnr.isEmpty()) return;
    setCurrentWidget(costCarriers_);
    AddCostCarrier();
}

void TInvoiceEditor::AddCostCarrier() {
    if (item_->rnr.isEmpty()) return;
    TSplitbuchung booking;
    booking.rgnr = item_->rnr;
    booking.projektref = lastOrderNumber_;
    booking.menge = 1;
    // For example, net 1000 with 600 already booked proposes 400.
    booking.ep = item_->rgnetto - costCarrierSum_;  // what is left to allocate
    if (!editBooking(booking, book_, window())) return;
    // Remembered only after a confirmed edit, so the next add proposes the same order.
    lastOrderNumber_ = booking.projektref;
    ReportBookResult(book_.Commands().AddSplit(booking));
    showCostCarriers();
}

void TInvoiceEditor::EditCostCarrier() {
    const TSplitbuchung* current = costCarriers_->CurrentRow();
    if (item_->rnr.isEmpty() || !current) return;
    // The unedited copy lets UpdateSplit find the stored row. `current` points into the tab's
    // rows, which showCostCarriers rebuilds.
    const TSplitbuchung stored = *current;
    TSplitbuchung booking = stored;
    if (!editBooking(booking, book_, window())) return;
    ReportBookResult(book_.Commands().UpdateSplit(stored, booking));
    showCostCarriers();
}

void TInvoiceEditor::DeleteCostCarrier() {
    const TSplitbuchung* current = costCarriers_->CurrentRow();
    if (item_->rnr.isEmpty() || !current) return;
    // Deletes without asking for confirmation.
    ReportBookResult(book_.Commands().DeleteSplit(*current));
    showCostCarriers();
}
}  // namespace kwm
