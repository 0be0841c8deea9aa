#pragma once

#include <QByteArray>

#include "einvoice/EInvoice.h"

namespace kwm {

// A readable A4 PDF of an e-invoice that came as XML only: seller, buyer,
// number and dates, the lines, the VAT breakdown, the totals and the payment
// data. Empty when the PDF could not be written. Needs a QGuiApplication.
QByteArray RenderEInvoicePdf(const EInvoice& invoice);

}  // namespace kwm
