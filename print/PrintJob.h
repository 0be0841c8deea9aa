#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "core/XmlCoreObject.h"
#include "print/PrintJobAreas.h"
#include "print/PrintLayout.h"

namespace kwm {

// One instruction of a job's body, in the order of the file.
struct TPrintJobStep {
    enum class Kind { PageNumber, AreaHeader, PageParams, Address, ResetFirstPage, Area };
    Kind kind = Kind::PageNumber;
    int pageNumber = 1;
    bool headerEnabled = false;
    std::vector<std::pair<QString, QString>> params;
    QString addressId;
    QByteArray addressDocument;  // the address's document, decoded from Base64
    TPrintJobArea area;
};

// A print-job file as the print program reads it.
class TPrintJob : public TDBXMLCoreObject {
public:
    QString DocType, Title, PdfFolder, PdfFileName, Form1, Form2;
    int UsedFormFile = 0;
    std::vector<TPrintHeaderColumn> Header;
    std::vector<TPrintJobStep> Steps;
    // True once "</printpreview>" was read: the job is complete.
    bool Complete = false;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override;
    void WriteXML(bool) override {}
    QString ClassName() const override { return QStringLiteral("TPrintJob"); }

private:
    void startBodyElement(const QString& name, const TXMLAttributes& attributes);
    void startAreaElement(const QString& name, const TXMLAttributes& attributes);

    QString* text_ = nullptr;  // where the current element's text goes
    QString textBuffer_;       // text of a row or an address
    QString paramKey_;
};

}  // namespace kwm
