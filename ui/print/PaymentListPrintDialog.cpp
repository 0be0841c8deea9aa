/*
 * The payment-list print dialog uses only the shared list-print fields, under the section
 * "TKWM00607Form7". Execute shows the dialog and, on acceptance, passes the payment entries as
 * borrowed pointers in list order, together with the settings, to TPaymentListPrint through
 * RunListPrint.
 */
#include "ui/print/PaymentListPrintDialog.h"

#include "core/Translate.h"
#include "journal/ERgZbReferenz.h"
#include "print/PaymentListPrint.h"

namespace kwm {

TKWM00607Form7::TKWM00607Form7(InvoiceBook& book, QWidget* parent)
    : TListPrintDialog(book, QStringLiteral("TKWM00607Form7"), parent) {
    setObjectName(QStringLiteral("KWM00607Form7"));
    setWindowTitle(QStringLiteral("[0607 - 07] - ") +
                   Tr("Zur Zahlung vorgesehene Rechnungen drucken"));
}

bool TKWM00607Form7::Execute(InvoiceBook& book, const TERgZbReferenzObjectList& payments,
                             QWidget* parent) {
    TKWM00607Form7 dialog(book, parent);
    if (dialog.exec() != Accepted) return false;
    std::vector<const TERgZbReferenz*> entries;
    for (const auto& entry : payments) entries.push_back(entry.get());
    const TListPrintSettings settings = dialog.Settings();
    // The progress bar counts the entries; the lambda runs before RunListPrint returns, so its
    // captured references stay valid.
    RunListPrint(
        parent, static_cast<int>(entries.size()),
        [&](const TListPrintPlace& place) {
            return TPaymentListPrint(settings, place).Run(entries);
        },
        dialog.Place());
    // True once the dialog was accepted, even when RunListPrint returned early without printing.
    return true;
}

}  // namespace kwm
