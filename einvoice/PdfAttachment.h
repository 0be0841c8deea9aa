#pragma once

#include <QByteArray>
#include <QString>

namespace kwm {

// The invoice XML a ZUGFeRD / Factur-X / XRechnung PDF carries, or the German reason why
// there is none.
struct PdfInvoiceXml {
    QByteArray xml;
    QString error;
};

// Finds the embedded file "factur-x.xml", "zugferd-invoice.xml" or
// "xrechnung.xml" (any letter case) among the PDF's attachments.
PdfInvoiceXml ExtractInvoiceXml(const QByteArray& pdf);

}  // namespace kwm
