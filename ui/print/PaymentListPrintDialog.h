#pragma once

#include "ui/print/ListPrintDialog.h"

namespace kwm {

class TERgZbReferenzObjectList;

// "Zur Zahlung vorgesehene Rechnungen drucken": prints the payment list as
// payment list and remittance advice, one section per supplier, payment-way
// kind and IBAN.
class TKWM00607Form7 : public TListPrintDialog {
    Q_OBJECT
public:
    TKWM00607Form7(InvoiceBook& book, QWidget* parent = nullptr);

    // Shows the dialog and prints on "Drucken"; true after a print run.
    static bool Execute(InvoiceBook& book, const TERgZbReferenzObjectList& payments,
                        QWidget* parent = nullptr);
};

}  // namespace kwm
