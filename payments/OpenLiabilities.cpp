/*
 * Runs the open-liabilities search: validates the assistant's input, loads open invoices from the
 * journal, drops those already in the payment list, attaches the discount still obtainable on the
 * check date, flags reused supplier document numbers, and sorts. The resulting rows feed the
 * totals and the due-week breakdown. Rows are then moved out one at a time into prepared payments.
 * Row numbers always refer to the current sorted order, and each take or remove shifts the rows
 * after it.
 */
#include "payments/OpenLiabilities.h"

#include <algorithm>
#include <tuple>

#include "core/Translate.h"
#include "journal/JournalStore.h"
#include "journal/PaymentTerm.h"

namespace kwm {

// The checks run in a fixed order, and the first failing one is returned with the field to focus.
std::optional<OpenLiabilitySearch::Refusal> OpenLiabilitySearch::Validate() const {
    const auto refuse = [](const QString& text, Field field) {
        return std::optional<Refusal>(Refusal{text, field});
    };
    // A start date matters only when its box is set; a set start date of 0 is refused.
    if (fromInvoiceDateSet && fromInvoiceDate == 0)
        return refuse(Tr("Geben Sie ein Rechnungsdatum an!"), Field::FromInvoiceDate);
    if (range == Range::ToInvoiceDate) {
        if (toInvoiceDate == 0)
            return refuse(Tr("Geben Sie ein Rechnungsdatum an!"), Field::ToInvoiceDate);
        // DateOnly drops the time of day, so equal calendar days pass even when their times
        // differ.
        if (fromInvoiceDateSet && DateOnly(fromInvoiceDate) > DateOnly(toInvoiceDate))
            return refuse(Tr("Geben Sie ein groesseres Rechnungsdatum an!"), Field::ToInvoiceDate);
    }
    if (range == Range::ToDueDate) {
        if (dueDate == 0) return refuse(Tr("Geben Sie ein Faelligkeitsdatum an!"), Field::DueDate);
        if (fromInvoiceDateSet && DateOnly(fromInvoiceDate) > DateOnly(dueDate))
            return refuse(Tr("Geben Sie ein groesseres Faelligkeitsdatum an!"), Field::DueDate);
    }
    return std::nullopt;
}

int OpenLiabilitySearch::DateMode() const {
    // Keeping later discounts gives mode 0, so the query has no upper bound. Search then drops
    // later-due invoices that have no discount.
    if (range == Range::ToDueDate && !keepDiscountDueLater) return 1;
    if (range == Range::ToInvoiceDate) return 2;
    return 0;
}

std::optional<DiscountOffer> ApplyingDiscount(const TERechnungsjournalItem& invoice,
                                              TDateTime checkDate) {
    // No step for the check date means no discount offer.
    const TPaymentTerm* step = invoice.zahlungsbedingungen.SelectForDate(checkDate, invoice.vdatum);
    if (!step) return std::nullopt;
    const Currency payable = step->PayableAmount(invoice.roundcurr, invoice.rgoffen);
    // The deadline is the step's due date counted from vdatum. The discount is the open amount
    // minus the payable amount.
    return DiscountOffer{step, step->DueDate(invoice.vdatum), payable, invoice.rgoffen - payable};
}

void OpenLiabilities::Search(JournalStore& journal, const OpenLiabilitySearch& search,
                             const TERgZbReferenzObjectList& payments) {
    rows_.clear();
    // Kept so the window can show which date the discounts were judged on.
    checkDate_ = search.discountCheckDate;
    const int mode = search.DateMode();
    TERechnungsjournalItemObjectList found;
    // Mode 2 passes the invoice-date bound; any other mode passes the due date.
    journal.LoadOpenInvoices(found, search.oneSupplier ? search.supplier : QString(),
                             search.fromInvoiceDateSet ? search.fromInvoiceDate : 0,
                             mode == 2 ? search.toInvoiceDate : search.dueDate, mode);
    const bool dueLaterForDiscount =
        search.range == OpenLiabilitySearch::Range::ToDueDate && search.keepDiscountDueLater;
    rows_.reserve(found.Count());
    for (auto& invoice : found) {
        // Invoices already in the payment list, matched by invoice number, are left out so they
        // cannot be taken twice.
        if (payments.IndexOfNumber(invoice->rnr) >= 0) continue;
        // nothing is stored: an export of it fails on the address lookup
        if (invoice->lieferer.Key.isEmpty()) invoice->lieferer.Key = Tr("Unbekannt");
        OpenLiability row{std::move(invoice), std::nullopt};
        row.discount = ApplyingDiscount(*row.invoice, checkDate_);
        // Example: search date the 31st and invoice due on the 10th of the next month. With a
        // discount it stays and is marked late; without one it is dropped.
        if (dueLaterForDiscount && DateOnly(row.invoice->rfaellig) > DateOnly(search.dueDate)) {
            if (!row.discount) continue;
            row.late = true;
        }
        rows_.push_back(std::move(row));
    }
    // Run before sorting. Duplicates are counted across the whole journal, not only among the rows
    // found.
    markDuplicates(journal);
    sort();
}

// Paying an invoice twice is the costliest error of accounts payable.
void OpenLiabilities::markDuplicates(JournalStore& journal) {
    for (OpenLiability& row : rows_) {
        const TERechnungsjournalItem& invoice = *row.invoice;
        // Blank document numbers are never flagged.
        row.duplicate = !invoice.fremdbelegnr.trimmed().isEmpty() &&
                        journal.CountSupplierDocNo(invoice.lieferer.Key, invoice.fremdbelegnr) > 1;
    }
}

bool OpenLiabilities::SortBy(int column) {
    // Only columns 0, 1, 2 and 4 have an order. Any other column leaves both the rows and
    // sortColumn_ unchanged.
    if (column != 0 && column != 1 && column != 2 && column != 4) return false;
    sortColumn_ = column;
    sort();
    return true;
}

void OpenLiabilities::sort() {
    // Every branch returns the same tuple type, with empty or zero fillers. Column 1 orders by
    // supplier, then document number. Columns 2 and 4 order by supplier, then invoice date. Any
    // other column orders by invoice number.
    const auto key = [this](const OpenLiability& row) {
        const TERechnungsjournalItem& invoice = *row.invoice;
        switch (sortColumn_) {
            case 1:
                return std::tuple(invoice.lieferer.Key, invoice.fremdbelegnr, 0.0);
            case 2:
            case 4:
                return std::tuple(invoice.lieferer.Key, QString(), invoice.rdatum);
            default:
                return std::tuple(invoice.rnr, QString(), 0.0);
        }
    };
    // A stable sort keeps the previous order among rows with equal keys.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

Currency OpenLiabilities::SumOpen() const {
    Currency sum;
    for (const OpenLiability& row : rows_) sum += row.invoice->rgoffen;
    return sum;
}

Currency OpenLiabilities::SumWithDiscount() const {
    Currency sum;
    // Uses the discounted amount where an offer exists, else the full open amount.
    for (const OpenLiability& row : rows_) sum += row.Payable();
    return sum;
}

std::vector<Currency> OpenLiabilities::OpenByDueWeek(TDateTime today) const {
    // Slot 0 holds overdue invoices. Slots 1 to 7 hold this week and the six weeks after it.
    std::vector<Currency> weeks(DueWeeks);
    const QDate day = DateFromDayNumber(today);
    // dayOfWeek runs from 1 (Monday) to 7, so this moves back to the Monday of today's week.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    for (const OpenLiability& row : rows_) {
        const QDate due = DateFromDayNumber(row.invoice->rfaellig);
        // Due before today counts as overdue, even when the due date falls in this week.
        if (due < day) {
            weeks[0] += row.invoice->rgoffen;
            continue;
        }
        // Example: if today is a Wednesday, a due date on Sunday gives 6 / 7 = 0 (slot 1), and
        // next Monday gives 1 (slot 2). Week 7 or later is not added anywhere.
        const qint64 week = monday.daysTo(due) / 7;
        if (week < DueWeeks - 1) weeks[week + 1] += row.invoice->rgoffen;
    }
    return weeks;
}

std::unique_ptr<TERgZbReferenz> OpenLiabilities::TakeForPayment(int row, bool withDiscount,
                                                                TDateTime today,
                                                                const QString& user) {
    // The row is moved out before erasing, so the invoice survives into the payment. at() throws
    // for a row outside the list.
    OpenLiability taken = std::move(rows_.at(row));
    rows_.erase(rows_.begin() + row);
    // The discount step is passed only when it is asked for and an offer exists; otherwise nullptr
    // is passed.
    const TPaymentTerm* step = withDiscount && taken.discount ? taken.discount->step : nullptr;
    return TERgZbReferenz::ForInvoice(std::move(taken.invoice), step, today, user);
}

std::unique_ptr<TERgZbReferenz> OpenLiabilities::TakeForBestPayment(int row, TDateTime today,
                                                                    const QString& user) {
    // An offer whose discount is zero is treated as no offer.
    const bool discounted = rows_.at(row).discount && !rows_.at(row).discount->discount.isZero();
    return TakeForPayment(row, discounted, today, user);
}

// Drops the row without creating any payment.
void OpenLiabilities::Remove(int row) { rows_.erase(rows_.begin() + row); }

}  // namespace kwm
