#pragma once

#include <QByteArray>
#include <QString>

#include "einvoice/EInvoice.h"

namespace kwm {

// What reading a file gave: the invoice, or the German reason why there is none.
struct EInvoiceRead {
    EInvoice invoice;
    QString error;
    QByteArray xml;       // the invoice's XML as read (from the file or the PDF)
    QByteArray original;  // the file as read
    bool pdf = false;     // the file is a PDF carrying the XML
    bool Ok() const { return error.isEmpty(); }
};

// Reads the XML of a UBL Invoice or CreditNote or of a CII CrossIndustryInvoice.
EInvoiceRead ReadEInvoiceXml(const QByteArray& xml);
// Reads a file: a PDF's embedded invoice XML or an XML file.
EInvoiceRead ReadEInvoiceFile(const QString& fileName);

}  // namespace kwm
