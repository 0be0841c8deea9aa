/*
 * Rebuilds a print job from the elements that the print-job writer produces, driven by a parser's
 * StartElement, Characters and EndElement callbacks. docset, pdffi, pageset and headercol fill the
 * header fields; the other elements append Steps in file order, and col and row fill the area of
 * the last parow step. text_ points at the string that gathers the character data of the
 * pageparam, currentaddress or row element that is open, and is null otherwise. Complete is set
 * only by the closing printpreview. Clear resets all of it before another file is read.
 */
#include "print/PrintJob.h"

#include "core/XmlNumbers.h"

namespace kwm {

namespace {

TPrintHeaderColumn headerColumn(const TXMLAttributes& a) {
    // Attributes are read under the names the writer uses for headercol.
    TPrintHeaderColumn column;
    column.width = IntAttribute(a, "w");
    column.marginLeft = IntAttribute(a, "ml");
    column.marginRight = IntAttribute(a, "mr");
    column.align = IntAttribute(a, "al");
    column.caption = TextAttribute(a, "cap");
    column.style = TextAttribute(a, "fs");
    column.underline = XmlTextToBool(TextAttribute(a, "utc"));
    return column;
}

TPrintJobStep step(TPrintJobStep::Kind kind) {
    TPrintJobStep result;
    result.kind = kind;
    return result;
}

}  // namespace

void TPrintJob::Clear() {
    DocType.clear();
    Title.clear();
    PdfFolder.clear();
    PdfFileName.clear();
    Form1.clear();
    Form2.clear();
    UsedFormFile = 0;
    Header.clear();
    Steps.clear();
    Complete = false;
    // text_ may point into Steps, so it has to be dropped along with them.
    text_ = nullptr;
}

void TPrintJob::StartElement(const QString& name, const TXMLAttributes& a) {
    // Resetting text_ on every start element keeps character data between elements out of the
    // text. It also stops text_ from pointing into a Steps or rows vector that a later push_back
    // may reallocate.
    text_ = nullptr;
    if (name == QLatin1String("docset")) {
        DocType = TextAttribute(a, "doctype");
        Title = TextAttribute(a, "titel");
        PdfFolder = TextAttribute(a, "pdffd");
        UsedFormFile = IntAttribute(a, "usedformfile");
    } else if (name == QLatin1String("pdffi")) {
        PdfFileName = TextAttribute(a, "fd");
    } else if (name == QLatin1String("pageset")) {
        Form1 = TextAttribute(a, "form1");
        Form2 = TextAttribute(a, "form2");
    } else if (name == QLatin1String("headercol")) {
        Header.push_back(headerColumn(a));
    } else {
        startBodyElement(name, a);
    }
}

void TPrintJob::startBodyElement(const QString& name, const TXMLAttributes& a) {
    using Kind = TPrintJobStep::Kind;
    if (name == QLatin1String("pagenr")) {
        Steps.push_back(step(Kind::PageNumber));
        // Without val the page number is 1.
        Steps.back().pageNumber = IntAttribute(a, "val", 1);
    } else if (name == QLatin1String("printpaheader")) {
        Steps.push_back(step(Kind::AreaHeader));
        Steps.back().headerEnabled = XmlTextToBool(TextAttribute(a, "enabled"));
    } else if (name == QLatin1String("pageparams")) {
        Steps.push_back(step(Kind::PageParams));
    } else if (name == QLatin1String("pageparam") && !Steps.empty() &&
               Steps.back().kind == Kind::PageParams) {
        paramKey_ = TextAttribute(a, "key");
        textBuffer_.clear();
        text_ = &textBuffer_;
    } else if (name == QLatin1String("currentaddress")) {
        Steps.push_back(step(Kind::Address));
        Steps.back().addressId = TextAttribute(a, "id");
        textBuffer_.clear();
        text_ = &textBuffer_;
    } else if (name == QLatin1String("resetfirstpage")) {
        Steps.push_back(step(Kind::ResetFirstPage));
    } else {
        startAreaElement(name, a);
    }
}

void TPrintJob::startAreaElement(const QString& name, const TXMLAttributes& a) {
    using Kind = TPrintJobStep::Kind;
    if (name == QLatin1String("parow")) {
        Steps.push_back(step(Kind::Area));
        TPrintJobArea& area = Steps.back().area;
        area.marginTop = IntAttribute(a, "mt");
        area.marginBottom = IntAttribute(a, "mb");
        area.newPage = IntAttribute(a, "np") == 1;
        return;
    }
    // col and row outside a parow are ignored, and a row needs a column to belong to.
    if (Steps.empty() || Steps.back().kind != Kind::Area) return;
    TPrintJobArea& area = Steps.back().area;
    if (name == QLatin1String("col")) {
        area.columns.push_back(
            {IntAttribute(a, "w"), IntAttribute(a, "ml"), IntAttribute(a, "mr"), {}});
    } else if (name == QLatin1String("row") && !area.columns.empty()) {
        area.columns.back().rows.push_back({TPrintRowStyle::FromJobAttributes(a), {}});
        text_ = &area.columns.back().rows.back().text;
    }
}

void TPrintJob::Characters(QStringView text) {
    if (text_) *text_ += text;
}

void TPrintJob::EndElement(const QString& name) {
    // pageparam and currentaddress share textBuffer_; its contents are stored only when the
    // element closes.
    text_ = nullptr;
    if (name == QLatin1String("pageparam") && !Steps.empty() &&
        Steps.back().kind == TPrintJobStep::Kind::PageParams) {
        Steps.back().params.emplace_back(paramKey_, textBuffer_);
    } else if (name == QLatin1String("currentaddress") && !Steps.empty()) {
        // The Base64 text becomes the address document again.
        Steps.back().addressDocument = QByteArray::fromBase64(textBuffer_.toLatin1());
    } else if (name == QLatin1String("printpreview")) {
        // The writer puts this end tag last, so Complete tells whether the file was read to its
        // end.
        Complete = true;
    }
}

}  // namespace kwm
