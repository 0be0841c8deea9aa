/*
 * Maps an invoice onto the columns of ERGJOURNAL and back. kColumns fixes the column order: Values
 * builds its list in that order, cutToColumnSizes pairs list positions with kColumns entries, and
 * SearchText finds a value by looking up its name's position in kColumns. A column added or moved
 * must therefore change kColumns and Values together. FillItem and Revision instead read a stored
 * row through a lookup by column name.
 */
#include "journal/JournalDBRow.h"

#include <QCryptographicHash>

#include "core/XmlEscape.h"
#include "journal/JournalDBText.h"

namespace kwm::journalrow {

namespace {

using enum TFieldType;

// Each entry holds name, field type, size and required flag; size is the length cutToColumnSizes
// compares a text with, and it is 0 for columns that are not text.
constexpr Column kColumns[] = {
    {"RGNR", Text, 50, true},
    {"RGDATUM", Date, 0, false},
    {"VDATUM", Date, 0, false},
    {"RGFAELLIG", Date, 0, false},
    {"RGERFASSUNGSDATUM", Date, 0, false},
    {"ANZEIGETEXT", Text, 255, false},
    {"FREMDBELEGNR", Text, 50, true},
    {"BELEGART", Text, 20, true},
    {"GEGENKONTO", Text, 20, true},
    {"KONTO", Text, 20, true},
    {"KOSTENART", Text, 20, false},
    {"RGSTATUS", Text, 30, false},
    {"RGNETTO", Float, 0, false},
    {"RGBRUTTO", Float, 0, false},
    {"RGOFFEN", Float, 0, false},
    {"WAEHRK", Text, 5, false},
    {"CREATED", DateTime, 0, true},
    {"CREATEDBY", Text, 20, false},
    {"CHANGED", DateTime, 0, true},
    {"CHANGEDBY", Text, 20, false},
    {"ADRLIEFERER", Text, 25, false},
    {"ADRLIEFERERTXT", Text, 255, false},
    {"FIBUEXPORTET", Boolean, 0, false},
    {"FIBUEXPORTETAM", DateTime, 0, false},
    {"FIBUEXPORTETBY", Text, 50, false},
    {"TERMINREF", Integer, 0, false},
    {"CHARACT", Memo, 0, false},
    {"XMLDATA", Memo, 0, false},
};

constexpr IndexField kIndexes[] = {
    {"001", "RGNR"},      {"002", "FREMDBELEGNR"}, {"003", "ADRLIEFERER"},
    {"004", "RGFAELLIG"}, {"005", "RGOFFEN"},
};

// Linear search by exact name; returns -1 when no column has it.
int columnIndex(const char* name) {
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        if (qstrcmp(kColumns[i].name, name) == 0) return i;
    return -1;
}

QVariant day(TDateTime value) { return DateOnly(value); }
QVariant amount(Currency value) { return value.toDouble(); }
QVariant integer(qlonglong value) { return QVariant::fromValue(value); }

QString escapedUpper(const QString& text) { return XMLEscape(WideUpperCase(text)); }

// A user name or configured text longer than its column would make every
// save fail; the number is never cut, two numbers would become one.
void cutToColumnSizes(QVariantList& values) {
    for (int i = 1; i < values.size(); ++i) {
        const Column& column = kColumns[i];
        const QString text = values[i].toString();
        // Dates, amounts, memos and columns without a size are never cut.
        if (column.type != Text || column.size <= 0 || text.size() <= column.size) continue;
        // For ANZEIGETEXT, size 255, a 300-character text keeps its first 255 characters, or 254
        // when the 255th is the first half of a surrogate pair.
        QString cut = text.left(column.size);
        if (cut.back().isHighSurrogate()) cut.chop(1);  // never half a character
        values[i] = cut;
    }
}

}  // namespace

std::span<const Column> Columns() { return kColumns; }
std::span<const IndexField> Indexes() { return kIndexes; }

QString FieldOfIndex(const QString& indexName) {
    for (const auto& index : kIndexes)
        if (indexName == QLatin1String(index.index)) return QString::fromLatin1(index.field);
    return {};
}

// RGNR is trimmed and upper-cased, RGOFFEN is taken from OpenAmount() rather than from a stored
// field, and FIBUEXPORTET is written as 1 or 0.
QVariantList Values(TERechnungsjournalItem& item) {
    QVariantList values{
        WideUpperCase(item.rnr.trimmed()),
        day(item.rdatum),
        day(item.vdatum),
        day(item.rfaellig),
        day(item.rerfasst),
        item.at.trimmed(),
        item.fremdbelegnr.trimmed(),
        item.belegart.trimmed(),
        item.gkonto.trimmed(),
        item.konto.trimmed(),
        item.kostenart.trimmed(),
        item.rgstatus.trimmed(),
        amount(item.rgnetto),
        amount(item.rgbrutto),
        amount(item.OpenAmount()),
        item.waehrk,
        item.angelegt,
        item.angelegtvon,
        item.geaendert,
        item.geaendertvon,
        item.lieferer.Key,
        item.lieferer.Value,
        integer(item.fibuexp ? 1 : 0),
        item.fibuexpdate,
        item.fibuexpby,
        integer(item.terminref),
        LinesText(item.kz),
        item.GetXML(false),
    };
    cutToColumnSizes(values);
    return values;
}

// Each column adds its type id (0 for null), a colon, its text and a NUL byte. A null and an empty
// text therefore hash differently, and text cannot shift between neighbouring columns: "ab","c"
// and "a","bc" give different input.
QByteArray Revision(const std::function<QVariant(const char*)>& value) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Column& column : kColumns) {
        const QVariant stored = value(column.name);
        const QByteArray kind = QByteArray::number(stored.isNull() ? 0 : stored.typeId());
        hash.addData(kind + ':' + stored.toString().toUtf8() + '\0');
    }
    return hash.result();
}

void FillItem(TERechnungsjournalItem& item, const std::function<QVariant(const char*)>& value) {
    const auto text = [&](const char* column) { return value(column).toString(); };
    const auto number = [&](const char* column) { return value(column).toDouble(); };
    const auto money = [&](const char* column) { return Currency::fromDouble(number(column)); };
    const QString xml = text("XMLDATA");
    item.Clear();
    // An empty XMLDATA leaves the item as Clear() left it; the column values assigned below
    // replace any of the same fields the XML load set.
    if (!xml.isEmpty()) item.LoadFromString(xml);
    item.kz = TextLines(text("CHARACT"));
    item.rnr = text("RGNR");
    item.rdatum = number("RGDATUM");
    item.vdatum = number("VDATUM");
    item.rfaellig = number("RGFAELLIG");
    item.rerfasst = number("RGERFASSUNGSDATUM");
    item.geaendert = number("CHANGED");
    item.geaendertvon = text("CHANGEDBY");
    item.angelegt = number("CREATED");
    item.angelegtvon = text("CREATEDBY");
    item.lieferer.Key = text("ADRLIEFERER");
    item.lieferer.Value = text("ADRLIEFERERTXT");
    item.at = text("ANZEIGETEXT");
    item.fremdbelegnr = text("FREMDBELEGNR");
    item.belegart = text("BELEGART");
    item.gkonto = text("GEGENKONTO");
    item.konto = text("KONTO");
    item.rgstatus = text("RGSTATUS");
    item.rgnetto = money("RGNETTO");
    item.rgbrutto = money("RGBRUTTO");
    item.rgoffen = money("RGOFFEN");
    item.waehrk = text("WAEHRK");
    // Stored as a 64-bit integer and narrowed to 32 bits.
    item.terminref = static_cast<std::int32_t>(value("TERMINREF").toLongLong());
    item.kostenart = text("KOSTENART");
    // Any non-zero value counts as exported, matching the 1 or 0 that Values writes.
    item.fibuexp = value("FIBUEXPORTET").toLongLong() != 0;
    item.fibuexpdate = number("FIBUEXPORTETAM");
    item.fibuexpby = text("FIBUEXPORTETBY");
    // Runs last because it uses rgbrutto as just read from its column.
    item.zahlungen.DistributeVAT(item.mwstbetraege, item.roundcurr, item.rgbrutto);
}

QString SearchText(const QVariantList& row) {
    // row must be in kColumns order, as Values returns it.
    const auto text = [&](const char* column) { return row.at(columnIndex(column)).toString(); };
    const QString joined = text("FREMDBELEGNR") + QLatin1Char(' ') + text("RGSTATUS") +
                           QLatin1Char(' ') + text("ADRLIEFERER") + QLatin1Char(' ') +
                           text("ADRLIEFERERTXT");
    // Escaping the other texts puts them in the same form as text inside the XML, so one escaped
    // word from SearchWords matches both; XMLDATA is only upper-cased.
    return QStringList{escapedUpper(text("RGNR")), escapedUpper(text("ANZEIGETEXT")),
                       escapedUpper(joined), escapedUpper(text("CHARACT")),
                       WideUpperCase(text("XMLDATA"))}
        .join(QLatin1Char('\n'));
}

QStringList SearchWords(const QString& text) {
    // Upper-cased before escaping, and split with empty parts skipped: "a  &b" gives "A" and
    // "&amp;B".
    return escapedUpper(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace kwm::journalrow
