#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/XmlCoreObject.h"
#include "print/PrintRowStyle.h"

// The print forms of "FORMULAR.XML": what is printed on every page behind the
// rows (lengths in tenths of a millimetre from the page's top left corner):
//   <formulare>
//     <formular name="Geschaeftsbrief" width="2100" height="2970">
//       <body left="200" top="1000" right="1900" bottom="2700"/>
//       <box left="0" top="0" width="2100" height="120" background="9109504"/>
//       <line left="200" top="990" width="1700" height="0" color="0"/>
//       <text left="200" top="150" width="1700" height="80" fontsize="16" fontstyle="B"
//             align="0" fontcolor="0">Seite $Seite$ von $Seiten$, $Datum$</text>
//     </formular>
//   </formulare>
// "body" is where the rows go. A text's "$name$" are the job's page variables,
// "$Seite$" and "$Seiten$" (the page's number and the last number of its
// section) and "$Dokument$" (the job's document title).
namespace kwm {

struct TPrintFormElement {
    enum class Kind { Text, Line, Box };
    Kind kind = Kind::Text;
    int left = 0, top = 0, width = 0, height = 0;
    TPrintRowStyle style;  // font, size, style, colour, alignment, background
    int color = 0;         // of a line
    QString text;
};

struct TPrintForm {
    QString name;
    int width = 2100, height = 2970;
    int bodyLeft = 200, bodyTop = 300, bodyRight = 1900, bodyBottom = 2700;
    std::vector<TPrintFormElement> elements;
};

class TPrintForms : public TDBXMLCoreObject {
public:
    std::vector<TPrintForm> Forms;

    QStringList Names() const;
    // Nullptr when there is no form of that name.
    const TPrintForm* Find(const QString& formName) const;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override { Forms.clear(); }
    void WriteXML(bool) override {}
    QString ClassName() const override { return QStringLiteral("TPrintForms"); }

private:
    TPrintFormElement* text_ = nullptr;  // the text element being read
};

}  // namespace kwm
