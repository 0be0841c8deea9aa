#pragma once

#include <QString>

#include "core/XmlCoreObject.h"
#include "journal/NumberRange.h"

namespace kwm {

// Reads and writes the number-range file of a list of ranges.
class TXMLHelper : public TDBXMLCoreObject {
public:
    explicit TXMLHelper(TNummernkreisObjectList& list) : list_(list) {}

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView) override {}
    void EndElement(const QString&) override {}
    // Empties the bound list and resets its flags.
    void Clear() override;
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TXMLHelper"); }

private:
    TNummernkreisObjectList& list_;
};

// "CONFIG_NK_ERG.XML" in the ERECHNUNGEN folder of the tenant's journal folder.
QString RangeFileName(const QString& journalDir);
// Loads the ranges of the file; when none could be read (missing, empty or
// damaged file), the list holds one range per comma-separated default instead.
void LoadRanges(TNummernkreisObjectList& list, const QString& fileName, const QString& defaults);
// Writes the list to the file, creating its folder; throws EWriteError on failure.
void SaveRanges(TNummernkreisObjectList& list, const QString& fileName);

}  // namespace kwm
