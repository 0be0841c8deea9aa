#pragma once

#include "core/ObjectList.h"
#include "journal/InvoiceItem.h"

namespace kwm {

class TERechnungsjournalItemObjectList : public TObjectList<TERechnungsjournalItem> {
public:
    // Ordinal text comparisons, ascending; equal items keep their order.
    void SortBySupplierAndDocNo();
    void SortBySupplierAndDate();
    void SortByNumber();
    int IndexOfNumber(const QString& number) const;
    Currency SumOpen() const;
    // Sum of what each invoice costs when paid on `date`: the open amount after
    // the discount of the step that applies then (value date as base date).
    Currency SumPayableAt(TDateTime date) const;
};

}  // namespace kwm
