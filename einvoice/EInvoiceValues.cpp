/*
 * Parses the plain decimals and dates of e-invoice XML. Amounts become exact scaled integers and
 * rates become plain doubles.
 */
#include "einvoice/EInvoiceValues.h"

#include <QDate>
#include <QRegularExpression>

namespace kwm {

namespace {

const QRegularExpression& decimalForm() {
    // Allows an optional sign, up to fifteen integer digits and an optional fraction. "12." is
    // accepted with an empty fraction.
    static const QRegularExpression form(QStringLiteral(R"(^([+-]?)(\d{1,15})(?:\.(\d*))?$)"));
    return form;
}

}  // namespace

bool ReadXmlAmount(const QString& text, Currency& amount) {
    const auto match = decimalForm().match(text.trimmed());
    if (!match.hasMatch()) return false;
    QString decimals = match.captured(3);
    while (decimals.size() > 4 && decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    if (decimals.size() > 4) return false;
    decimals = decimals.leftJustified(4, QLatin1Char('0'));
    const qint64 raw = match.captured(2).toLongLong() * Currency::Scale + decimals.toLongLong();
    amount = Currency::fromRaw(match.captured(1) == QLatin1String("-") ? -raw : raw);
    return true;
}

bool ReadXmlRate(const QString& text, double& rate) {
    const QString trimmed = text.trimmed();
    if (!decimalForm().match(trimmed).hasMatch()) return false;
    rate = trimmed.toDouble();
    return true;
}

TDateTime ReadXmlDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() == 8) {
        const QDate date = QDate::fromString(trimmed, QStringLiteral("yyyyMMdd"));
        return date.isValid() ? DayNumberFromDate(date) : 0;
    }
    // Any length other than 8 or 10 yields 0.
    return trimmed.size() == 10 ? ParseDate(trimmed) : 0;
}

}  // namespace kwm
