/*
 * Gathers a SEPA document's stated and actual figures so tests can compare them: NbOfTxs and
 * CtrlSum as written, and each InstdAmt counted and summed, for the header and for each PmtInf
 * block.
 */
#include "SepaDocumentFigures.h"

#include <QXmlStreamReader>

namespace kwm::test {

namespace {

// "1234.50" -> 123450; the writer always writes two decimals.
std::int64_t Cents(const QString& amount) { return QString(amount).remove(u'.').toLongLong(); }

// The figures the element just started sets: the header's before the first block.
void Read(QXmlStreamReader& reader, SepaDocumentFigures& figures) {
    const QStringView name = reader.name();
    if (name == u"PmtInf") {
        figures.blocks.emplace_back();
        return;
    }
    // Figures before the first PmtInf belong to the header. A block's own NbOfTxs and CtrlSum
    // follow its start tag, so they land in the block just added.
    SepaBlockFigures& current = figures.blocks.empty() ? figures.header : figures.blocks.back();
    if (name == u"NbOfTxs") {
        current.statedCount = reader.readElementText().toLongLong();
    } else if (name == u"CtrlSum") {
        // Cents only strips the point, so it needs exactly two decimals; "12.5" would read as 125.
        current.statedSum = Cents(reader.readElementText());
    } else if (name == u"InstdAmt") {
        ++current.transactions;
        current.amounts += Cents(reader.readElementText());
    }
}

}  // namespace

SepaDocumentFigures ReadSepaFigures(const QString& document) {
    SepaDocumentFigures figures;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        // readElementText leaves the reader at the element's end, so the loop goes on after it.
        if (reader.readNext() == QXmlStreamReader::StartElement) Read(reader, figures);
    }
    return figures;
}

}  // namespace kwm::test
