#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "core/XmlCoreObject.h"
#include "print/PrintRowStyle.h"

// The layout sets of the print-form engine. Two XML files in the
// installation's "ETC" folder describe them (all lengths in tenths of a
// millimetre, colours as 0xBBGGRR numbers, flags "-1"/"0"):
//
// "PRINTAREATYPE.XML" names row styles:
//   <printareatypes>
//     <areatype name="Tabelle" font="DejaVu Sans" fontsize="9" align="0" wordwrap="-1"/>
//   </printareatypes>
//   with the row values "background", "originalrtf", "asbarcode", "barcodeheight",
//   "barcodetype", "barcodeshowtext", "forcefreeline", "forcefreelineheight",
//   "replacefont", "font", "fontcolor", "fontstyle" (letters B, I, U), "fontsize",
//   "wordwrap", "underline", "align" (0 left, 1 right, 2 centred), "replacetextparam"
//   ("$name$" in the row's text replaced by the page variables when printing).
//
// "TYPESETS.XML" holds the layouts, each chosen by name:
//   <typesets>
//     <typeset name="Offene Verbindlichkeiten">
//       <headercol width="250" marginleft="0" marginright="20" align="0" caption="Rechnung-Nr."
//                  style="B" underline="-1"/>
//       <area name="$1069000" margintop="0" marginbottom="40" rows="VATRateCount"
//             persection="0" newpage="0">
//         <col width="250" marginleft="0" marginright="20">
//           <cell type="Tabelle" align="1">[1015]</cell>
//         </col>
//       </area>
//     </typeset>
//   </typesets>
//   A header column is a caption over the row areas ("underline" draws a line
//   under it). An area gets rows for every record printed into it; "persection"
//   areas only for the first record of a section. Each cell of a column adds one
//   row; its text is printed with "[id]" replaced by the value of print variable
//   `id`. With "rows" naming a row count ("VATRateCount", "PaymentCount") the
//   cells are repeated for the list rows 1 to that count. A cell takes its
//   style from its area type and then from its own attributes.
namespace kwm {

struct TPrintHeaderColumn {
    int width = 0, marginLeft = 0, marginRight = 0, align = 0;
    QString caption, style;
    bool underline = false;
};

struct TPrintLayoutCell {
    TPrintRowStyle style;
    QString text;
};

struct TPrintLayoutColumn {
    int width = 0, marginLeft = 0, marginRight = 0;
    std::vector<TPrintLayoutCell> cells;
};

struct TPrintLayoutArea {
    QString name;
    int marginTop = 0, marginBottom = 0;
    QString rowCount;  // the row-count question; empty: one row per record
    bool perSection = false;
    bool newPage = false;
    std::vector<TPrintLayoutColumn> columns;
};

struct TPrintLayout {
    QString name;
    std::vector<TPrintHeaderColumn> header;
    std::vector<TPrintLayoutArea> areas;

    // Nullptr when the layout has no area of that name.
    const TPrintLayoutArea* Area(const QString& areaName) const;
};

// The area types of "PRINTAREATYPE.XML".
class TPrintAreaTypes : public TDBXMLCoreObject {
public:
    std::map<QString, TPrintRowStyle> Types;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView) override {}
    void EndElement(const QString&) override {}
    void Clear() override { Types.clear(); }
    void WriteXML(bool) override {}
    QString ClassName() const override { return QStringLiteral("TPrintAreaTypes"); }
};

// The layouts of "TYPESETS.XML"; cells take their styles from `types`.
class TPrintLayoutSets : public TDBXMLCoreObject {
public:
    explicit TPrintLayoutSets(const TPrintAreaTypes& types) : types_(types) {}

    std::vector<TPrintLayout> Layouts;

    QStringList Names() const;
    // Nullptr when there is no layout of that name.
    const TPrintLayout* Find(const QString& layoutName) const;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override { Layouts.clear(); }
    void WriteXML(bool) override {}
    QString ClassName() const override { return QStringLiteral("TPrintLayoutSets"); }

private:
    const TPrintAreaTypes& types_;
    TPrintLayoutCell* cell_ = nullptr;  // the cell whose text is being read
};

// File names of the print-form engine in a forms folder.
inline constexpr const char* kLayoutSetsFile = "TYPESETS.XML";
inline constexpr const char* kAreaTypesFile = "PRINTAREATYPE.XML";
inline constexpr const char* kFormsFile = "FORMULAR.XML";

// Reads an integer attribute; `fallback` when it is absent.
int IntAttribute(const TXMLAttributes& attributes, const char* name, int fallback = 0);
QString TextAttribute(const TXMLAttributes& attributes, const char* name);

}  // namespace kwm
