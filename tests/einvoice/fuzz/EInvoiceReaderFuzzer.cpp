// libFuzzer target: any bytes, read as an e-invoice (the XML of a PDF when they
// start as one), must give either an invoice or a reason, never a crash; an
// invoice read must map onto a journal invoice whose document reads back.
#include <cstdint>
#include <cstdlib>

#include "einvoice/EInvoiceReader.h"
#include "einvoice/InvoiceMapping.h"
#include "einvoice/PdfAttachment.h"
#include "journal/InvoiceItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray xml = bytes;
    if (bytes.startsWith("%PDF-")) {
        const kwm::PdfInvoiceXml embedded = kwm::ExtractInvoiceXml(bytes);
        if (!embedded.error.isEmpty()) return 0;
        xml = embedded.xml;
    }
    const kwm::EInvoiceRead read = kwm::ReadEInvoiceXml(xml);
    if (!read.Ok()) return 0;
    if (read.invoice.number.isEmpty() || read.invoice.issueDate == 0) std::abort();
    kwm::TERechnungsjournalItem item;
    kwm::MapEInvoice(read.invoice, kwm::TPaymentTermObjectList(), item);
    kwm::TERechnungsjournalItem again;
    if (!again.LoadFromString(item.GetXML(true))) std::abort();
    if (again.rgbrutto != item.rgbrutto) std::abort();
    return 0;
}
