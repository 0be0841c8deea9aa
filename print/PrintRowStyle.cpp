/*
 * Lists every row-style member once in a table of member pointers, with its layout-file name and
 * its short job-file name. Reading layouts, writing job attributes and reading them back all walk
 * that table, so they share one list and one order. Each entry sets exactly one of the flag,
 * number and text pointers, and that choice decides how the value is parsed, tested and written.
 */
#include "print/PrintRowStyle.h"

#include "core/XmlCoreObject.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"

namespace kwm {

namespace {

// One row value with its name in the layout files and in the job file.
struct Field {
    // Of the three member pointers, only the one matching the member's type is set; the other two
    // are null.
    const char* layoutName;
    const char* jobName;
    bool TPrintRowStyle::*flag;
    int TPrintRowStyle::*number;
    QString TPrintRowStyle::*text;
};

// The order of this table is the order in which JobAttributes writes the attributes.
constexpr Field kFields[] = {
    {"background", "bkcol", nullptr, &TPrintRowStyle::background, nullptr},
    {"originalrtf", "ortf", &TPrintRowStyle::originalRtf, nullptr, nullptr},
    {"asbarcode", "abc", &TPrintRowStyle::asBarcode, nullptr, nullptr},
    {"barcodeheight", "bch", nullptr, &TPrintRowStyle::barcodeHeight, nullptr},
    {"barcodetype", "bct", nullptr, &TPrintRowStyle::barcodeType, nullptr},
    {"barcodeshowtext", "bcshowtxt", nullptr, &TPrintRowStyle::barcodeShowText, nullptr},
    {"forcefreeline", "ffl", &TPrintRowStyle::forceFreeLine, nullptr, nullptr},
    {"forcefreelineheight", "fflh", nullptr, &TPrintRowStyle::forceFreeLineHeight, nullptr},
    {"replacefont", "rplf", &TPrintRowStyle::replaceFont, nullptr, nullptr},
    {"font", "f", nullptr, nullptr, &TPrintRowStyle::font},
    {"fontcolor", "fc", nullptr, &TPrintRowStyle::fontColor, nullptr},
    {"fontstyle", "fst", nullptr, nullptr, &TPrintRowStyle::fontStyle},
    {"fontsize", "fs", nullptr, &TPrintRowStyle::fontSize, nullptr},
    {"wordwrap", "ww", &TPrintRowStyle::wordWrap, nullptr, nullptr},
    {"underline", "ul", nullptr, &TPrintRowStyle::underline, nullptr},
    {"align", "al", nullptr, &TPrintRowStyle::align, nullptr},
    {"replacetextparam", "replacetextparam", &TPrintRowStyle::replaceTextParam, nullptr, nullptr},
};

// For numbers, the member's current value is passed as XmlTextToInt's fallback.
void readField(TPrintRowStyle& style, const Field& field, const QString& value) {
    if (field.flag)
        style.*field.flag = XmlTextToBool(value);
    else if (field.number)
        style.*field.number = XmlTextToInt(value, style.*field.number);
    else
        style.*field.text = value;
}

// Whether the job carries the value: flags when set, texts when not empty,
// numbers when they differ from the default (greater than 0 for the free
// line's height and the underline).
bool written(const TPrintRowStyle& style, const Field& field) {
    // A static default-constructed style supplies each number's default; for example,
    // barcodeHeight is written only when it is not 100.
    static const TPrintRowStyle defaults;
    if (field.flag) return style.*field.flag;
    if (field.text) return !(style.*field.text).isEmpty();
    const int value = style.*field.number;
    // These two default to 0 but count only when positive, so a negative value is left out like 0.
    if (field.number == &TPrintRowStyle::forceFreeLineHeight ||
        field.number == &TPrintRowStyle::underline)
        return value > 0;
    return value != defaults.*field.number;
}

QString jobValue(const TPrintRowStyle& style, const Field& field) {
    if (field.flag) return XmlBoolText(style.*field.flag);
    // Texts are escaped because they go inside a double-quoted attribute.
    if (field.text) return XMLEscape(style.*field.text);
    return QString::number(style.*field.number);
}

}  // namespace

// Absent attributes leave members untouched. This lets a cell start from its area type's style and
// override only the values it names.
void TPrintRowStyle::ReadLayoutAttributes(const TXMLAttributes& attributes) {
    for (const Field& field : kFields) {
        const int index = attributes.IndexOf(field.layoutName);
        if (index >= 0) readField(*this, field, attributes.Value(index));
    }
}

// A style that differs from the defaults only in fontSize 9 and align 1 yields `fs="9" al="1" `,
// with a trailing blank.
QString TPrintRowStyle::JobAttributes() const {
    QString text;
    for (const Field& field : kFields)
        if (written(*this, field))
            text += QLatin1String(field.jobName) + QStringLiteral("=\"") + jobValue(*this, field) +
                    QStringLiteral("\" ");
    return text;
}

// Starts from defaults, so any job attribute that is missing reads back as its default.
TPrintRowStyle TPrintRowStyle::FromJobAttributes(const TXMLAttributes& attributes) {
    TPrintRowStyle style;
    for (const Field& field : kFields) {
        const int index = attributes.IndexOf(field.jobName);
        if (index >= 0) readField(style, field, attributes.Value(index));
    }
    return style;
}

}  // namespace kwm
