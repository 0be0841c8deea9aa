#pragma once

#include <QByteArray>
#include <QString>

namespace kwm {

// What the search for the invoice XML among a PDF's embedded files found.
struct PdfAttachmentSearch {
    enum class Outcome { Found, NotAttached, Unreadable, TooLarge, Broken };
    Outcome outcome = Outcome::NotAttached;
    QByteArray xml;   // Found: the embedded file's decoded bytes
    QString problem;  // Broken: qpdf's description of the damage
};

// Searches the PDF's embedded files through qpdf for "factur-x.xml",
// "zugferd-invoice.xml" or "xrechnung.xml" (any letter case), decoding no more
// than `maxBytes` of it. The only file that includes qpdf's headers, and it
// includes nothing of the project's own, so that it can be built as C++17 where
// a compiler cannot read those headers as C++20 (clang 14 with libstdc++ 12).
PdfAttachmentSearch SearchInvoiceAttachment(const QByteArray& pdf, qsizetype maxBytes);

}  // namespace kwm
