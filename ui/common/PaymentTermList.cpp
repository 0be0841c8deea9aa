/*
 * Shows payment terms as a single-selection list, with one two-line item per term: the
 * description, then its due text.
 */
#include "ui/common/PaymentTermList.h"

#include "journal/PaymentTerm.h"

namespace kwm {

PaymentTermList::PaymentTermList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setSpacing(2);
}

void PaymentTermList::ShowTerms(const TPaymentTermObjectList* terms, const QString& currency,
                                bool roundcurr, TDateTime valueDate, Currency amount) {
    // Clearing happens first, so a nullptr list leaves the widget empty rather than still showing
    // the old terms.
    clear();
    if (!terms) return;
    for (const auto& term : *terms)
        addItem(term->Description() + QLatin1Char('\n') +
                term->DueText(currency, roundcurr, valueDate, amount));
}

}  // namespace kwm
