/*
 * Writes a print-job file one element per line through TDBXMLCoreWriter into "<name>.part".
 * OpenJob must succeed before any Write call, because those methods use the writer without a
 * check. The caller then writes header, page set, parameters, address and steps in the order the
 * job needs, and FlushRowAreas moves the rows gathered in Areas into the file. CloseJob ends the
 * document and renames the part file to the final name. The destructor removes a part file whose
 * job was never closed. TPrintJob reads the same elements back.
 */
#include "print/PrintHelperSYSDATB.h"

#include <QBuffer>
#include <QFile>
#include <cstdio>

#include "address/CustomerAddress.h"
#include "core/XmlCoreObject.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"
#include "print/PrintLayout.h"
#include "print/PrintVariables.h"

namespace kwm {

namespace {

QString number(int value) { return QString::number(value); }

QString longTime(TDateTime time) {
    // Takes the time of day of a day-number date, with seconds.
    return DateTimeFromDayNumber(time).time().toString(QStringLiteral("hh:mm:ss"));
}

QByteArray addressDocument(TCustomerAddress& address) {
    // Saves the address's full document into memory, so it can be sent as one Base64 string.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    address.SaveToStream(&buffer);
    return buffer.data();
}

}  // namespace

TPrintHelperSYSDATB::TPrintHelperSYSDATB() = default;

TPrintHelperSYSDATB::~TPrintHelperSYSDATB() {
    // writer_ is only set while a job is open: a failed OpenJob or a finished CloseJob leave it
    // null and the files alone. The writer is released before the unfinished part file is removed.
    if (!writer_) return;
    writer_.reset();
    QFile::remove(partName_);
}

bool TPrintHelperSYSDATB::OpenJob(const QString& fileName) {
    // Both names are stored even when opening fails. Only EWriteError is caught; a failure turns
    // into false and leaves no writer.
    fileName_ = fileName;
    partName_ = fileName + QStringLiteral(".part");
    try {
        writer_ = TDBXMLCoreWriter::CreateForFile(partName_);
    } catch (const EWriteError&) {
        writer_.reset();
    }
    return writer_ != nullptr;
}

void TPrintHelperSYSDATB::WriteHeader(const QString& docType, const QString& title,
                                      const QString& pdfFolder, int usedFormFile,
                                      const QString& pdfFileName) {
    // Needs an open job. Every text attribute passes through XMLEscape so that quotes and markup
    // characters in titles or paths cannot break the element.
    writer_->WriteLine(u"<printpreview>");
    writer_->WriteLineFmt(
        QStringLiteral("  <docset doctype=\"%s\" titel=\"%s\" pdffd=\"%s\" usedformfile=\"%d\"/>"),
        {XMLEscape(docType), XMLEscape(title), XMLEscape(pdfFolder), number(usedFormFile)});
    if (!pdfFileName.isEmpty())
        writer_->WriteLineFmt(QStringLiteral("    <pdffi fd=\"%s\" />"), {XMLEscape(pdfFileName)});
}

void TPrintHelperSYSDATB::WritePageSet(const QString& form1, const QString& form2,
                                       const std::vector<TPrintHeaderColumn>& header) {
    writer_->WriteLineFmt(QStringLiteral("  <pageset form1=\"%s\" form2=\"%s\" />"),
                          {XMLEscape(form1), XMLEscape(form2)});
    // One headercol per header column, with the style trimmed; TPrintJob's headerColumn reads the
    // same attribute names back.
    for (const TPrintHeaderColumn& c : header)
        writer_->WriteLineFmt(
            QStringLiteral("  <headercol w=\"%d\" ml=\"%d\" mr=\"%d\" al=\"%d\" "
                           "cap=\"%s\" fs=\"%s\" utc=\"%s\" />"),
            {number(c.width), number(c.marginLeft), number(c.marginRight), number(c.align),
             XMLEscape(c.caption), XMLEscape(c.style.trimmed()), XmlBoolText(c.underline)});
}

void TPrintHelperSYSDATB::WritePageNr(const QString& value) {
    writer_->WriteLineFmt(QStringLiteral("  <pagenr val=\"%s\" />"), {XMLEscape(value)});
}

void TPrintHelperSYSDATB::WriteAddressSelection(const QString& value) {
    writer_->WriteLineFmt(QStringLiteral("  <activateaddressselection uppc=\"%s\"/>"),
                          {XMLEscape(value)});
}

void TPrintHelperSYSDATB::WriteAreaHeader(bool enabled) {
    writer_->WriteLineFmt(QStringLiteral("  <printpaheader enabled=\"%s\"/>"),
                          {XmlBoolText(enabled)});
}

void TPrintHelperSYSDATB::WritePageParams(TPrintVariables& variables, TDateTime jobTime) {
    // Both variables are set before the loop so that they appear among the written entries.
    variables.Set(QStringLiteral("$Datum$"), FormatDate(jobTime));
    variables.Set(QStringLiteral("$Uhrzeit$"), longTime(jobTime));
    writer_->WriteLine(u"  <pageparams>");
    for (const auto& [key, value] : variables.Entries())
        writer_->WriteLineFmt(QStringLiteral("    <pageparam key=\"%s\">%s</pageparam>"),
                              {XMLEscape(key), XMLEscape(value)});
    writer_->WriteLine(u"  </pageparams>");
}

void TPrintHelperSYSDATB::WriteCurrentAddress(TCustomerAddress* address) {
    if (!address) {
        writer_->WriteLine(u"  <currentaddress id=\"\"></currentaddress>");
        return;
    }
    // Base64 only uses ASCII, so fromLatin1 here and toLatin1 in the reader carry it unchanged.
    const QString encoded = QString::fromLatin1(addressDocument(*address).toBase64());
    writer_->WriteLineFmt(QStringLiteral("  <currentaddress id=\"%s\">%s</currentaddress>"),
                          {XMLEscape(address->id), encoded});
}

void TPrintHelperSYSDATB::WriteResetFirstPage() { writer_->WriteLine(u"  <resetfirstpage/>"); }

void TPrintHelperSYSDATB::FlushRowAreas() {
    // Only areas with rows are written, and their rows are cleared afterwards, so the next flush
    // does not write them again.
    for (TPrintJobArea& area : Areas) {
        if (!area.HasRows()) continue;
        writeArea(area);
        area.ClearRows();
    }
}

void TPrintHelperSYSDATB::writeArea(const TPrintJobArea& area) {
    // mt, mb and np are left out when they are zero or false; the reader treats np as set only
    // when it equals 1.
    QString head = QStringLiteral("  <parow");
    if (area.marginTop != 0) head += QStringLiteral(" mt=\"%1\"").arg(area.marginTop);
    if (area.marginBottom != 0) head += QStringLiteral(" mb=\"%1\"").arg(area.marginBottom);
    if (area.newPage) head += QStringLiteral(" np=\"1\"");
    writer_->WriteLine(QString(head + QLatin1Char('>')));
    for (const TPrintJobColumn& column : area.columns) {
        writer_->WriteLineFmt(
            QStringLiteral("   <col w=\"%d\" ml=\"%d\" mr=\"%d\">"),
            {number(column.width), number(column.marginLeft), number(column.marginRight)});
        for (const TPrintJobRow& row : column.rows)
            writer_->WriteLine(QString(QStringLiteral("    <row ") + row.style.JobAttributes() +
                                       QLatin1Char('>') + XMLEscape(row.text) +
                                       QStringLiteral("</row>")));
        writer_->WriteLine(u"   </col>");
    }
    writer_->WriteLine(u"  </parow>");
}

bool TPrintHelperSYSDATB::CloseJob() {
    // Without an open job nothing is written and the result is false. complete also turns false
    // when the flush fails, the file reports an error or writing raises EWriteError.
    if (!writer_) return false;
    bool complete = true;
    try {
        writer_->WriteLine(u"</printpreview>");
        auto* file = static_cast<QFile*>(writer_->Stream());
        complete = file->flush() && file->error() == QFileDevice::NoError;
    } catch (const EWriteError&) {
        complete = false;
    }
    // The writer is released before the rename, so the part file is no longer held open by it.
    writer_.reset();
    if (complete)
        complete = std::rename(QFile::encodeName(partName_).constData(),
                               QFile::encodeName(fileName_).constData()) == 0;
    // On any failure, the rename included, the part file is removed so nothing is left behind.
    if (!complete) QFile::remove(partName_);
    return complete;
}

}  // namespace kwm
