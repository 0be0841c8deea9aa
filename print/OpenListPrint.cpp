/*
 * Prints open liabilities grouped by supplier: Run sorts a copy of the invoices by supplier,
 * BuildSums totals each supplier once ahead, and each supplier change starts a section whose head
 * carries those totals through sectionVariables_. Every invoice then becomes one record in the
 * layout's two row areas.
 */
#include "print/OpenListPrint.h"

#include <algorithm>

#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "payments/OpenLiabilities.h"
#include "print/PrintHelperERgJournal.h"

namespace kwm {

namespace {

TOpenListPrint::TSupplierSumm& sumsOf(std::vector<TOpenListPrint::TSupplierSumm>& all,
                                      const TERechnungsjournalItem& invoice) {
    // Linear search; a supplier's first invoice creates its entry and fixes its currency.
    for (auto& sums : all)
        if (sums.key == invoice.lieferer.Key) return sums;
    TOpenListPrint::TSupplierSumm& sums = all.emplace_back();
    sums.key = invoice.lieferer.Key;
    sums.currency = invoice.waehrk;
    return sums;
}

void addDiscount(TOpenListPrint::TSupplierSumm& sums, double percent, Currency discount) {
    for (auto& [rate, sum] : sums.discounts) {
        // Rates are matched by exact equality, so each distinct percentage gets one sum.
        if (rate == percent) {
            sum += discount;
            return;
        }
    }
    sums.discounts.emplace_back(percent, discount);
}

}  // namespace

void TOpenListPrint::SortForPrint(std::vector<const TERechnungsjournalItem*>& invoices,
                                  bool byDate) {
    // Stable, so invoices equal in supplier and in date or document number keep their input order.
    std::stable_sort(invoices.begin(), invoices.end(),
                     [byDate](const TERechnungsjournalItem* a, const TERechnungsjournalItem* b) {
                         if (a->lieferer.Key != b->lieferer.Key)
                             return a->lieferer.Key < b->lieferer.Key;
                         if (byDate) return a->rdatum < b->rdatum;
                         return a->fremdbelegnr < b->fremdbelegnr;
                     });
}

std::vector<TOpenListPrint::TSupplierSumm> TOpenListPrint::BuildSums(
    const std::vector<const TERechnungsjournalItem*>& invoices, TDateTime checkDate) {
    std::vector<TSupplierSumm> all;
    for (const TERechnungsjournalItem* invoice : invoices) {
        TSupplierSumm& sums = sumsOf(all, *invoice);
        const auto discount = ApplyingDiscount(*invoice, checkDate);
        // With an applying discount the discounted amount is due, else the open amount; gross
        // always adds the full gross.
        sums.payable += discount ? discount->payable : invoice->rgoffen;
        sums.gross += invoice->rgbrutto;
        // Only non-zero discounts get a line, so a supplier with none leaves the list empty.
        if (discount && !discount->discount.isZero())
            addDiscount(sums, discount->step->percent, discount->discount);
    }
    return all;
}

void TOpenListPrint::SetSumVariables(TPrintVariables& variables, const TSupplierSumm& sums) {
    QStringList lines;
    for (const auto& [percent, sum] : sums.discounts)
        lines << FormatText(QStringLiteral("(%s %%) %n %s"),
                            {FloatToText(percent), FormatAmount(sum), sums.currency});
    variables.Set(QStringLiteral("$1062000$"),
                  FormatAmountWithCurrency(sums.payable, sums.currency));
    variables.Set(QStringLiteral("$1062001$"), JoinPrintLines(lines));
    variables.Set(QStringLiteral("$1062002$"), FormatAmountWithCurrency(sums.gross, sums.currency));
}

TListPrintResult TOpenListPrint::Run(std::vector<const TERechnungsjournalItem*> invoices,
                                     TDateTime checkDate) {
    return guarded([&] {
        const QString title = Tr("Offene Verbindlichkeiten");
        // A failed begin leaves its error in result_, and guarded returns it.
        if (!begin(title, QStringLiteral("0607-03"),
                   {QStringLiteral("$1069000"), QStringLiteral("$1069001")}))
            return;
        // Sorting by key puts each supplier's invoices together, which the key-change test below
        // depends on.
        SortForPrint(invoices, settings_.sortByDate);
        const std::vector<TSupplierSumm> sums = BuildSums(invoices, checkDate);
        const TSupplierSumm* current = nullptr;
        for (std::size_t i = 0; i < invoices.size(); ++i) {
            const TERechnungsjournalItem& invoice = *invoices[i];
            const bool first = !current || current->key != invoice.lieferer.Key;
            if (first) {
                // The key is always found, since the sums were built from the same invoices.
                current = &*std::find_if(sums.begin(), sums.end(), [&](const TSupplierSumm& s) {
                    return s.key == invoice.lieferer.Key;
                });
                // Captures the pointer into sums, which lives until the loop ends, so startSection
                // reads this supplier's totals.
                sectionVariables_ = [current](TPrintVariables& v) { SetSumVariables(v, *current); };
                startSection(invoice.lieferer.Key);
            }
            outputRecord(
                first,
                [&](TPrintRequest& r) { return TPrintHelperERgJournal::GetValue(r, invoice); },
                [&](const QString& question) { return invoiceRowCount(invoice, question); });
            progress(static_cast<int>(i) + 1, static_cast<int>(invoices.size()));
        }
        finish();
    });
}

}  // namespace kwm
