/*
 * Reads the two layout files through start, text and end callbacks. TPrintAreaTypes maps each
 * areatype name to a row style. TPrintLayoutSets hangs header columns and areas on the most recent
 * typeset, columns on its last area and cells on that area's last column. Cells copy the style of
 * their named area type, so the area types must be loaded before the typesets are parsed; the
 * cell's own attributes then override it. Cell text is collected while cell_ points at the open
 * cell, and every start or end tag clears that pointer.
 */
#include "print/PrintLayout.h"

#include "core/XmlNumbers.h"

namespace kwm {

// The same fallback serves for an absent attribute and as XmlTextToInt's fallback for the present
// text.
int IntAttribute(const TXMLAttributes& attributes, const char* name, int fallback) {
    const int index = attributes.IndexOf(name);
    return index < 0 ? fallback : XmlTextToInt(attributes.Value(index), fallback);
}

QString TextAttribute(const TXMLAttributes& attributes, const char* name) {
    return attributes.Value(attributes.IndexOf(name));
}

namespace {

bool flagAttribute(const TXMLAttributes& attributes, const char* name) {
    return XmlTextToBool(TextAttribute(attributes, name));
}

// Numeric attributes that are absent default to 0 through IntAttribute's default fallback.
TPrintHeaderColumn headerColumn(const TXMLAttributes& a) {
    TPrintHeaderColumn column;
    column.width = IntAttribute(a, "width");
    column.marginLeft = IntAttribute(a, "marginleft");
    column.marginRight = IntAttribute(a, "marginright");
    column.align = IntAttribute(a, "align");
    column.caption = TextAttribute(a, "caption");
    column.style = TextAttribute(a, "style");
    column.underline = flagAttribute(a, "underline");
    return column;
}

// The row count stays text because it names a count question such as "VATRateCount" rather than
// giving a number.
TPrintLayoutArea area(const TXMLAttributes& a) {
    TPrintLayoutArea result;
    result.name = TextAttribute(a, "name");
    result.marginTop = IntAttribute(a, "margintop");
    result.marginBottom = IntAttribute(a, "marginbottom");
    result.rowCount = TextAttribute(a, "rows");
    result.perSection = flagAttribute(a, "persection");
    result.newPage = flagAttribute(a, "newpage");
    return result;
}

TPrintLayoutColumn column(const TXMLAttributes& a) {
    TPrintLayoutColumn result;
    result.width = IntAttribute(a, "width");
    result.marginLeft = IntAttribute(a, "marginleft");
    result.marginRight = IntAttribute(a, "marginright");
    return result;
}

}  // namespace

// Linear search; when names repeat, the first area of that name is returned.
const TPrintLayoutArea* TPrintLayout::Area(const QString& areaName) const {
    for (const auto& candidate : areas)
        if (candidate.name == areaName) return &candidate;
    return nullptr;
}

// Every other element, the root included, is ignored. A repeated type name overwrites the earlier
// style, because map operator[] assigns.
void TPrintAreaTypes::StartElement(const QString& name, const TXMLAttributes& attributes) {
    if (name != QLatin1String("areatype")) return;
    // Starting from a default style means absent attributes keep TPrintRowStyle's defaults.
    TPrintRowStyle style;
    style.ReadLayoutAttributes(attributes);
    Types[TextAttribute(attributes, "name")] = style;
}

QStringList TPrintLayoutSets::Names() const {
    QStringList names;
    for (const auto& layout : Layouts) names << layout.name;
    return names;
}

// Linear search; the first layout of that name wins.
const TPrintLayout* TPrintLayoutSets::Find(const QString& layoutName) const {
    for (const auto& layout : Layouts)
        if (layout.name == layoutName) return &layout;
    return nullptr;
}

void TPrintLayoutSets::StartElement(const QString& name, const TXMLAttributes& attributes) {
    // Cleared on every start tag, so text inside a nested or following element never lands in the
    // previous cell.
    cell_ = nullptr;
    if (name == QLatin1String("typeset")) {
        Layouts.push_back({TextAttribute(attributes, "name"), {}, {}});
        return;
    }
    // Elements that come before any typeset have no layout to join and are dropped.
    if (Layouts.empty()) return;
    TPrintLayout& layout = Layouts.back();
    if (name == QLatin1String("headercol")) {
        layout.header.push_back(headerColumn(attributes));
    } else if (name == QLatin1String("area")) {
        layout.areas.push_back(area(attributes));
    } else if (name == QLatin1String("col") && !layout.areas.empty()) {
        layout.areas.back().columns.push_back(column(attributes));
    } else if (name == QLatin1String("cell") && !layout.areas.empty() &&
               !layout.areas.back().columns.empty()) {
        TPrintLayoutCell& cell = layout.areas.back().columns.back().cells.emplace_back();
        // An unknown or absent type leaves the defaults. The cell's attributes then win: type
        // "Tabelle" with fontsize 9 plus align="1" on the cell gives fontsize 9 and align 1.
        const auto type = types_.Types.find(TextAttribute(attributes, "type"));
        if (type != types_.Types.end()) cell.style = type->second;
        cell.style.ReadLayoutAttributes(attributes);
        // cell_ points into the column's cells vector. It is cleared at the next tag, before
        // another cell can be added and move that vector's storage.
        cell_ = &cell;
    }
}

// The parser may deliver a cell's text in several pieces, so each piece is appended.
void TPrintLayoutSets::Characters(QStringView text) {
    if (cell_) cell_->text += text;
}

void TPrintLayoutSets::EndElement(const QString&) { cell_ = nullptr; }

}  // namespace kwm
