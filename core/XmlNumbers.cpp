/*
 * Converts record texts to numbers and flags. The text is first reduced to a bare number with a
 * decimal point, and only then passed to the Qt conversion; when the conversion fails, the
 * fallback is returned.
 */
#include "core/XmlNumbers.h"

#include <cmath>

namespace kwm {

namespace {

// The number characters of the text, the decimal comma turned into a point.
QString numberCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : QStringView(text).trimmed()) {
        if (c == QLatin1Char(','))
            kept.append(QLatin1Char('.'));
        else if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            kept.append(c);
    }
    return kept;
}

}  // namespace

double XmlTextToFloat(const QString& text, double fallback) {
    bool ok = false;
    const double value = numberCharacters(text).toDouble(&ok);
    // A non-finite value is also treated as unreadable.
    return ok && std::isfinite(value) ? value : fallback;
}

Currency XmlTextToCurrency(const QString& text, Currency fallback) {
    bool ok = false;
    const double value = numberCharacters(text).toDouble(&ok);
    constexpr double limit = 9.0e14;  // beyond this no amount is exact to 0.0001
    if (!ok || !std::isfinite(value) || std::fabs(value) >= limit) return fallback;
    return Currency::fromDouble(value);
}

int XmlTextToInt(const QString& text, int fallback) {
    bool ok = false;
    const int value = numberCharacters(text).toInt(&ok);
    return ok ? value : fallback;
}

bool XmlTextToBool(const QString& text) {
    const QString upper = text.trimmed().toUpper();
    if (upper == QLatin1String("TRUE")) return true;
    bool ok = false;
    // The text is converted as written, without numberCharacters. So only a plain number counts:
    // "-1" is true, "0" is false.
    const double number = upper.toDouble(&ok);
    return ok && std::isfinite(number) && number != 0;
}

QString XmlBoolText(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace kwm
