#include "einvoice/PdfAttachment.h"

#include <QStringList>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <stdexcept>

#include "core/Formats.h"
#include "core/Translate.h"
#include "einvoice/XmlTree.h"

namespace kwm {

namespace {

class TooLarge : public std::runtime_error {
public:
    TooLarge() : std::runtime_error("embedded file too large") {}
};

// Collects a stream's decoded bytes, refusing more than an invoice may have
// (a compressed stream can unpack to far more than the PDF's size).
class LimitedBuffer : public Pipeline {
public:
    LimitedBuffer() : Pipeline("invoice xml", nullptr) {}
    void write(unsigned char const* data, size_t length) override {
        if (bytes.size() + static_cast<qsizetype>(length) > MaxXmlTreeBytes) throw TooLarge();
        bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    }
    void finish() override {}
    QByteArray bytes;
};

bool isInvoiceName(const std::string& name) {
    static const QStringList names = {QStringLiteral("factur-x.xml"),
                                      QStringLiteral("zugferd-invoice.xml"),
                                      QStringLiteral("xrechnung.xml")};
    return names.contains(QString::fromStdString(name), Qt::CaseInsensitive);
}

}  // namespace

PdfInvoiceXml ExtractInvoiceXml(const QByteArray& pdf) {
    PdfInvoiceXml result;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("invoice.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
        QPDFEmbeddedFileDocumentHelper attachments(document);
        for (const auto& [key, spec] : attachments.getEmbeddedFiles()) {
            if (!isInvoiceName(key) && !isInvoiceName(spec->getFilename())) continue;
            LimitedBuffer buffer;
            if (!spec->getEmbeddedFileStream().pipeStreamData(&buffer, 0, qpdf_dl_generalized,
                                                              true)) {
                result.error = Tr("Die eingebettete Rechnung der PDF-Datei ist nicht lesbar.");
                return result;
            }
            result.xml = buffer.bytes;
            return result;
        }
        result.error =
            Tr("Die PDF-Datei enthaelt keine eingebettete E-Rechnung (factur-x.xml, "
               "zugferd-invoice.xml oder xrechnung.xml).");
    } catch (const TooLarge&) {
        result.error = Tr("Die Datei ist zu gross fuer eine E-Rechnung.");
    } catch (const std::exception& error) {
        result.error =
            FormatText(Tr("Die PDF-Datei ist beschaedigt: %s"), {QString::fromUtf8(error.what())});
    }
    return result;
}

}  // namespace kwm
