/*
 * Turns an engine answer into the text that gets printed, and formats short dates and multi-line
 * values.
 */
#include "print/PrintValue.h"

#include <QStringList>

#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

QString PrintValueText(const TPrintRequest& request) {
    // The no-value status wins over whatever value is stored in the request.
    if (request.status == psNoValue) return {};
    const TPrintValue& value = request.value;
    switch (value.kind) {
        case TPrintValue::Kind::Text:
            return value.text;
        case TPrintValue::Kind::Number:
            // The double goes through Currency before FormatAmount formats it.
            return FormatAmount(Currency::fromDouble(value.number));
        case TPrintValue::Kind::Integer:
            return QString::number(value.integer);
        case TPrintValue::Kind::Boolean:
            return value.boolean ? Tr("Ja") : Tr("Nein");
        case TPrintValue::Kind::None:
            // A request whose value was never set falls through to an empty text.
            break;
    }
    return {};
}

QString ShortYearDate(double day) {
    const QDate date = DateFromDayNumber(day);
    // An invalid date from the day number gives an empty text.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yy")) : QString();
}

QString JoinPrintLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

}  // namespace kwm
