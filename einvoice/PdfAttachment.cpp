/*
 * Turns the attachment search's outcome into either the embedded XML or a German reason.
 */
#include "einvoice/PdfAttachment.h"

#include "core/Formats.h"
#include "core/Translate.h"
#include "einvoice/QpdfAttachments.h"
#include "einvoice/XmlTree.h"

namespace kwm {

PdfInvoiceXml ExtractInvoiceXml(const QByteArray& pdf) {
    using Outcome = PdfAttachmentSearch::Outcome;
    // The decoded attachment is capped at the XML tree's byte limit, the same limit
    // ReadEInvoiceFile scales for the whole file.
    const PdfAttachmentSearch search = SearchInvoiceAttachment(pdf, MaxXmlTreeBytes);
    PdfInvoiceXml result;
    switch (search.outcome) {
        case Outcome::Found:
            // Found passes the bytes on unchecked; whether they are XML is left to the parser.
            result.xml = search.xml;
            break;
        case Outcome::NotAttached:
            result.error =
                Tr("Die PDF-Datei enthaelt keine eingebettete E-Rechnung (factur-x.xml, "
                   "zugferd-invoice.xml oder xrechnung.xml).");
            break;
        case Outcome::Unreadable:
            result.error = Tr("Die eingebettete Rechnung der PDF-Datei ist nicht lesbar.");
            break;
        case Outcome::TooLarge:
            result.error = Tr("Die Datei ist zu gross fuer eine E-Rechnung.");
            break;
        case Outcome::Broken:
            // Broken carries the exception text from qpdf into the message.
            result.error = FormatText(Tr("Die PDF-Datei ist beschaedigt: %s"), {search.problem});
            break;
    }
    return result;
}

}  // namespace kwm
