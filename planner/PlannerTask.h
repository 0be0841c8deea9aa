#pragma once

#include <QString>

#include "core/XmlCoreObject.h"

namespace kwm {

// The XMLDATA of a row of 002PLANNERTASKS: the task's details as the element "task".
class TPlannerTask : public TDBXMLCoreObject {
public:
    TPlannerTask() { Clear(); }

    QString details;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override { details.clear(); }
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TPlannerTask"); }
};

}  // namespace kwm
