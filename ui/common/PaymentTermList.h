#pragma once

#include <QListWidget>

#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {

class TPaymentTermObjectList;

// A list of payment terms, each entry two lines: the term's description and
// what it asks for `amount` ("Bis zum %s sind %n %s faellig.").
class PaymentTermList : public QListWidget {
    Q_OBJECT
public:
    explicit PaymentTermList(QWidget* parent = nullptr);

    // Shows the terms (none for nullptr) for the invoice's currency code and
    // rounding flag, counted from `valueDate`.
    void ShowTerms(const TPaymentTermObjectList* terms, const QString& currency, bool roundcurr,
                   TDateTime valueDate, Currency amount);
};

}  // namespace kwm
