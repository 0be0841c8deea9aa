#pragma once

#include "ui/print/ListPrintDialog.h"

class QRadioButton;

namespace kwm {

class OpenLiabilities;

// "Offene Verbindlichkeiten drucken": prints the open list, one section per
// supplier, sorted by supplier and then "Rechnung-Nr." or "Rechnungsdatum".
class TKWM00607Form3 : public TListPrintDialog {
    Q_OBJECT
public:
    TKWM00607Form3(InvoiceBook& book, QWidget* parent = nullptr);

    // Presets "Datum" with the list's discount check date, shows the dialog
    // and prints on "Drucken"; 0 after a print run, -1 otherwise. The discount
    // is computed for the check date, not the edited "Datum". The list keeps its order.
    static int Execute(InvoiceBook& book, const OpenLiabilities& open, QWidget* parent = nullptr);

protected:
    void restoreExtra() override;
    void storeExtra() override;
    void fillExtra(TListPrintSettings& settings) const override;

private:
    QRadioButton* byNumber_;
    QRadioButton* byDate_;
};

}  // namespace kwm
