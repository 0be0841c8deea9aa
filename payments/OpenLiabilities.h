#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/Currency.h"
#include "core/Formats.h"
#include "journal/ERgZbReferenz.h"
#include "journal/InvoiceItem.h"

namespace kwm {

class JournalStore;
class TPaymentTerm;

// Which invoices the search assistant looks for.
struct OpenLiabilitySearch {
    enum class Range { All, ToInvoiceDate, ToDueDate };

    bool fromInvoiceDateSet = false;
    TDateTime fromInvoiceDate = 0;
    Range range = Range::All;
    TDateTime toInvoiceDate = 0;
    TDateTime dueDate = 0;  // the search date of Range::ToDueDate
    // With Range::ToDueDate: also invoices due later that still grant a discount
    // on the check date.
    bool keepDiscountDueLater = false;
    TDateTime discountCheckDate = 0;
    bool oneSupplier = false;
    QString supplier;

    // The date field a refused search puts the focus on.
    enum class Field { FromInvoiceDate, ToInvoiceDate, DueDate };
    struct Refusal {
        QString message;
        Field field;
    };
    // The first input that makes the search impossible, in the assistant's order.
    std::optional<Refusal> Validate() const;
    // 0 without an upper bound in the query, 1 due date, 2 invoice date.
    int DateMode() const;
};

// The cash discount still obtainable on an invoice for a check date.
struct DiscountOffer {
    const TPaymentTerm* step;  // the invoice's step that applies
    TDateTime deadline;
    Currency payable;   // the open amount after the discount
    Currency discount;  // open amount minus payable
};
std::optional<DiscountOffer> ApplyingDiscount(const TERechnungsjournalItem& invoice,
                                              TDateTime checkDate);

// One invoice found by the search, with what it costs on the check date.
struct OpenLiability {
    std::unique_ptr<TERechnungsjournalItem> invoice;
    std::optional<DiscountOffer> discount;
    bool late = false;       // due after the search date, kept for its discount
    bool duplicate = false;  // its supplier used the document number on another invoice too

    Currency Payable() const { return discount ? discount->payable : invoice->rgoffen; }
};

// The open list of the open-liabilities window: search, order, totals and
// moving invoices into the payment list.
class OpenLiabilities {
public:
    // Replaces the list by the open invoices the search finds, leaving out those
    // already in `payments`. Throws EJournalStoreError when the journal fails.
    void Search(JournalStore& journal, const OpenLiabilitySearch& search,
                const TERgZbReferenzObjectList& payments);

    int Count() const { return static_cast<int>(rows_.size()); }
    const OpenLiability& operator[](int row) const { return rows_.at(row); }
    TDateTime DiscountCheckDate() const { return checkDate_; }

    // Sorts by a column of the list; false (order kept) for a column that has no order.
    bool SortBy(int column);
    int SortColumn() const { return sortColumn_; }

    Currency SumOpen() const;
    Currency SumWithDiscount() const;
    // The open amounts by due week seen from `today` (weeks from Monday):
    // overdue, this week and each of the next six weeks; later ones are left out.
    static constexpr int DueWeeks = 8;
    std::vector<Currency> OpenByDueWeek(TDateTime today) const;

    // Moves the invoice of `row` out of the list into a prepared payment of its
    // open amount, or of the discounted amount with the discount.
    std::unique_ptr<TERgZbReferenz> TakeForPayment(int row, bool withDiscount, TDateTime today,
                                                   const QString& user);
    // The discount when there is one, else the open amount ("double click").
    std::unique_ptr<TERgZbReferenz> TakeForBestPayment(int row, TDateTime today,
                                                       const QString& user);
    void Remove(int row);

private:
    void markDuplicates(JournalStore& journal);
    void sort();

    std::vector<OpenLiability> rows_;
    TDateTime checkDate_ = 0;
    int sortColumn_ = 0;
};

}  // namespace kwm
