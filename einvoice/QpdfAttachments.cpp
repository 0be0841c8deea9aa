/*
 * Searches a PDF held in memory with qpdf for the first embedded file named as an invoice XML, and
 * decodes its stream into a size-limited buffer. The buffer throws TooLarge past the limit, which
 * aborts the piping; any other exception from qpdf marks the PDF as broken.
 */
#include "einvoice/QpdfAttachments.h"

#include <QStringList>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <stdexcept>

namespace kwm {

namespace {

// Caught before std::exception below; swapping the handlers would report an oversized attachment
// as a broken PDF.
class TooLarge : public std::runtime_error {
public:
    TooLarge() : std::runtime_error("embedded file too large") {}
};

// Collects a stream's decoded bytes, refusing more than `maxBytes` (a
// compressed stream can unpack to far more than the PDF's size).
class LimitedBuffer : public Pipeline {
public:
    explicit LimitedBuffer(qsizetype maxBytes)
        : Pipeline("invoice xml", nullptr), maxBytes_(maxBytes) {}
    void write(unsigned char const* data, size_t length) override {
        // Checked before appending, so the buffer never holds more than maxBytes.
        if (bytes.size() + static_cast<qsizetype>(length) > maxBytes_) throw TooLarge();
        bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    }
    void finish() override {}
    QByteArray bytes;

private:
    qsizetype maxBytes_;
};

bool isInvoiceName(const std::string& name) {
    static const QStringList names = {QStringLiteral("factur-x.xml"),
                                      QStringLiteral("zugferd-invoice.xml"),
                                      QStringLiteral("xrechnung.xml")};
    // Only exact names match, ignoring case: "Factur-X.XML" does, "my-factur-x.xml" does not.
    return names.contains(QString::fromStdString(name), Qt::CaseInsensitive);
}

}  // namespace

PdfAttachmentSearch SearchInvoiceAttachment(const QByteArray& pdf, qsizetype maxBytes) {
    using Outcome = PdfAttachmentSearch::Outcome;
    PdfAttachmentSearch result;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("invoice.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
        QPDFEmbeddedFileDocumentHelper attachments(document);
        for (const auto& [key, attachment] : attachments.getEmbeddedFiles()) {
            // An attachment matches by its name-tree key or by the file name in its file spec.
            if (!isInvoiceName(key) && !isInvoiceName(attachment->getFilename())) continue;
            LimitedBuffer buffer(maxBytes);
            // Decodes generalized filters such as Flate, with no re-encoding and with warnings
            // suppressed.
            const bool read = attachment->getEmbeddedFileStream().pipeStreamData(
                &buffer, 0, qpdf_dl_generalized, true);
            // Only the first matching attachment is tried; a failed decode does not fall through
            // to another one.
            result.outcome = read ? Outcome::Found : Outcome::Unreadable;
            result.xml = buffer.bytes;
            return result;
        }
    } catch (const TooLarge&) {
        result.outcome = Outcome::TooLarge;
    } catch (const std::exception& error) {
        result.outcome = Outcome::Broken;
        result.problem = QString::fromUtf8(error.what());
    }
    // Without a matching attachment, the result keeps its default outcome.
    return result;
}

}  // namespace kwm
