/*
 * Loads and saves the number ranges as XML. TXMLHelper is bound to a caller's list and fills it
 * from parse callbacks: the nummernkreise element sets the two flags, and each nummernkreis
 * element appends one range. LoadRanges discards a partly read list after a parse error and falls
 * back to default ranges. SaveRanges creates the target folder and then writes through the same
 * helper.
 */
#include "journal/NumberRangeFile.h"

#include <QFileInfo>

#include "core/Paths.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"

namespace kwm {

namespace {

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// An absent attribute yields the fallback instead of being looked up with a negative index.
QString attributeOr(const TXMLAttributes& attributes, const char* name, const QString& fallback) {
    const int index = attributes.IndexOf(name);
    return index >= 0 ? attributes.Value(index) : fallback;
}

}  // namespace

void TXMLHelper::Clear() { list_ = TNummernkreisObjectList(); }

void TXMLHelper::StartElement(const QString& name, const TXMLAttributes& attributes) {
    if (name == QLatin1String("nummernkreis")) {
        TNummernkreis range;
        range.Template = attributeOr(attributes, "templ", {});
        range.NextValue = attributeOr(attributes, "nextval", {});
        range.Description = attributeOr(attributes, "descr", {});
        // 1 is passed as the second argument, the same value a new range's DocType starts with.
        range.DocType = XmlTextToInt(attributeOr(attributes, "doctype", {}), 1);
        range.TextTemplate = attributeOr(attributes, "txttempl", {});
        list_.Ranges.push_back(range);
    } else if (name == QLatin1String("nummernkreise")) {
        list_.shownotvergabedialog =
            XmlTextToBool(attributeOr(attributes, "shownotvergabedialog", {}));
        list_.shownotmanuellevergabe =
            XmlTextToBool(attributeOr(attributes, "shownotmanuellevergabe", {}));
    }
}

void TXMLHelper::WriteXML(bool) {
    WriteLineFmt(
        QStringLiteral("<nummernkreise shownotvergabedialog=\"%s\" shownotmanuellevergabe=\"%s\">"),
        {boolText(list_.shownotvergabedialog), boolText(list_.shownotmanuellevergabe)});
    // Template and next value are written in uppercase, so a lowercase b/n template comes back as
    // B/N. The free texts are escaped.
    for (const TNummernkreis& range : list_.Ranges)
        WriteLineFmt(QStringLiteral("  <nummernkreis templ=\"%s\" nextval=\"%s\" descr=\"%s\" "
                                    "doctype=\"%d\" txttempl=\"%s\"/>"),
                     {XMLEscape(range.Template.toUpper()), XMLEscape(range.NextValue.toUpper()),
                      XMLEscape(range.Description), QString::number(range.DocType),
                      XMLEscape(range.TextTemplate)});
    WriteLine(u"</nummernkreise>");
}

QString RangeFileName(const QString& journalDir) {
    return ResolveCaseInsensitive(NormalizePath(journalDir, true),
                                  QStringLiteral("ERECHNUNGEN/CONFIG_NK_ERG.XML"));
}

void LoadRanges(TNummernkreisObjectList& list, const QString& fileName, const QString& defaults) {
    // The helper holds a reference to list, so parsing fills the caller's list directly.
    TXMLHelper helper(list);
    helper.LoadFromFile(fileName);
    // ranges read before the damage are no reliable basis for new numbers
    if (helper.HasError()) helper.Clear();
    // This covers a missing or empty file as well as one emptied by Clear above.
    if (list.Ranges.empty()) AddDefaultRanges(list, defaults);
}

void SaveRanges(TNummernkreisObjectList& list, const QString& fileName) {
    // The folder is created first. If that fails, EWriteError names the file and SaveToFile is not
    // reached.
    if (!EnsureDirectory(QFileInfo(fileName).absolutePath()))
        throw EWriteError(("Cannot create the folder of " + fileName).toStdString());
    TXMLHelper(list).SaveToFile(fileName);
}

}  // namespace kwm
