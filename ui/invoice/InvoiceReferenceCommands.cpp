// The references of the current invoice to other invoices, kept on both sides
// through the invoice book.
#include "book/InvoiceBook.h"
#include "book/InvoiceReferences.h"
#include "journal/InvoiceItem.h"
#include "journal/InvoiceItemList.h"
#include "ui/common/BookReport.h"
#include "ui/common/DoubleStringsEditorFrame.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/invoice/InvoiceInfoTab.h"
#include "ui/journal/InvoiceSelectionDialog.h"

namespace kwm {

// The chosen invoices get the back reference as they are stored now; the
// current invoice gets theirs and is saved with its next save.
void TInvoiceEditor::addReferences() {
    if (!editable()) return;
    TERechnungsjournalItemObjectList chosen;
    if (!TKWM00607Form4::Execute(chosen, false, book_, window())) return;
    QStringList numbers;
    bool changed = false;
    for (const auto& invoice : chosen) {
        if (invoice->rnr == item_->rnr) continue;
        changed = AddReferenceTo(*item_, invoice->rnr, invoice->fremdbelegnr) || changed;
        numbers << invoice->rnr;
    }
    if (!numbers.isEmpty()) ReportBookResult(book_.Commands().AddBackReferences(*item_, numbers));
    infoTab_->references->setPairs(item_->rgreferenzen);
    if (changed) MarkModified();
}

// The other invoice loses its back reference first; only then the pair goes.
bool TInvoiceEditor::removeReference(const TDoubleString& pair) {
    if (!editable()) return false;
    const BookResult result = book_.Commands().RemoveReference(pair.Key, item_->rnr);
    ReportBookResult(result);
    const InvoiceOutcome outcome = result.OutcomeOf(pair.Key);
    if (outcome != InvoiceOutcome::Stored && outcome != InvoiceOutcome::Unchanged) return false;
    RemoveReferenceTo(*item_, pair.Key);
    notify(JournalChange::Stored, pair.Key);
    MarkModified();
    return true;
}

}  // namespace kwm
