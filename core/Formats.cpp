/*
 * Converts between Qt dates and day numbers counted from 30 Dec 1899, where the fraction is the
 * time of day and 0 means no date. It also formats amounts and numbers German-style, with "."
 * grouping thousands and "," before the decimals. It parses German, ISO or plain numeric text with
 * a fallback value, and fills %-placeholders of translated texts. Amounts are Currency values kept
 * as integer ten-thousandths.
 */
#include "core/Formats.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

namespace kwm {

namespace {

const QDate& dayZero() {
    static const QDate zero(1899, 12, 30);
    return zero;
}

constexpr double kMillisPerDay = 86400000.0;

QString groupThousands(QString digits) {
    // For example, "1234567" gets dots at positions 4 and 1: "1.234.567". It is only given
    // unsigned digits, so no sign gets in the way.
    for (int pos = digits.size() - 3; pos > 0; pos -= 3) digits.insert(pos, QLatin1Char('.'));
    return digits;
}

// Formats a value given as an integer count of 10^-decimals units.
QString formatScaled(std::int64_t units, int decimals) {
    const bool negative = units < 0;
    // Negating in unsigned arithmetic keeps the smallest int64 from overflowing. For example,
    // -123456 with 2 decimals gives "-1.234,56".
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : units;
    std::uint64_t divisor = 1;
    for (int i = 0; i < decimals; ++i) divisor *= 10;
    QString text = groupThousands(QString::number(magnitude / divisor));
    if (decimals > 0)
        text += QLatin1Char(',') +
                QString::number(magnitude % divisor).rightJustified(decimals, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

}  // namespace

TDateTime DayNumberFromDate(const QDate& date) {
    // An invalid date becomes 0, which reads back as no date.
    return date.isValid() ? static_cast<double>(dayZero().daysTo(date)) : 0.0;
}

TDateTime DayNumberFromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid()) return 0.0;
    const double day = DayNumberFromDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / kMillisPerDay;
    // Before day zero the time is subtracted, so the fraction's magnitude is always the time: 29
    // Dec 1899 06:00 is -1.25, and trunc and fabs below give back -1 and 06:00.
    return day >= 0 ? day + fraction : day - fraction;
}

QDate DateFromDayNumber(TDateTime day) {
    // Zero, non-finite values and magnitudes above 3e6 days give an invalid date, which formats as
    // empty text.
    if (day == 0 || !std::isfinite(day) || std::fabs(day) > 3e6) return {};
    return dayZero().addDays(static_cast<qint64>(std::trunc(day)));
}

QDateTime DateTimeFromDayNumber(TDateTime day) {
    const QDate date = DateFromDayNumber(day);
    if (!date.isValid()) return {};
    const double fraction = std::fabs(day - std::trunc(day));
    const int millis = static_cast<int>(std::llround(fraction * kMillisPerDay));
    // Rounding a fraction just below 1 can yield 86400000 ms, which is no valid time, so it is
    // held to the last millisecond.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(std::min(millis, 86399999)));
}

TDateTime Today() { return DayNumberFromDate(QDate::currentDate()); }
TDateTime Now() { return DayNumberFromDateTime(QDateTime::currentDateTime()); }
TDateTime DateOnly(TDateTime day) { return std::trunc(day); }

QString FormatDate(TDateTime day) {
    const QDate date = DateFromDayNumber(day);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString FormatDateTime(TDateTime day) {
    const QDateTime dateTime = DateTimeFromDayNumber(day);
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                              : QString();
}

TDateTime ParseDate(const QString& text, TDateTime fallback) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return fallback;
    static const QRegularExpression german(QStringLiteral(
        R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?)?$)"));
    QDate date;
    QTime time(0, 0);
    if (auto m = german.match(t); m.hasMatch()) {
        int year = m.captured(3).toInt();
        // Two-digit years 00–49 fall in the 2000s and 50–99 in the 1900s: "1.2.49" is 2049.
        if (m.captured(3).size() == 2) year += year < 50 ? 2000 : 1900;
        date = QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
        if (!m.captured(4).isEmpty())
            time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    } else if (auto i = iso.match(t); i.hasMatch()) {
        date = QDate(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
        if (!i.captured(4).isEmpty())
            time = QTime(i.captured(4).toInt(), i.captured(5).toInt(), i.captured(6).toInt());
    } else {
        // Any other text is taken as a raw day number such as "45000,5". It is accepted only
        // within ±3e6, the range DateFromDayNumber accepts.
        bool ok = false;
        const double day = TextToFloat(t, 0.0, &ok);
        return ok && std::fabs(day) < 3e6 ? day : fallback;
    }
    // Impossible dates or times such as 31.02. or 25:00 yield the fallback.
    if (!date.isValid() || !time.isValid()) return fallback;
    return DayNumberFromDateTime(QDateTime(date, time));
}

QString FormatAmount(Currency amount) {
    // ten-thousandths to cents, half away from zero
    const std::int64_t raw = amount.raw();
    // Rounds half away from zero: raw 12350 gives 124 cents, "1,24", and raw -12350 gives -124,
    // "-1,24".
    const std::int64_t cents = raw >= 0 ? (raw + 50) / 100 : (raw - 50) / 100;
    return formatScaled(cents, 2);
}

QString FormatNumber(double value, int decimals) {
    if (!std::isfinite(value)) return QString();
    const double scaled = value * std::pow(10.0, decimals);
    // Beyond 9e17 the scaled value could overflow int64, so it falls back to 15 significant digits
    // with a point and no grouping.
    if (std::fabs(scaled) > 9e17) return QString::number(value, 'g', 15);
    return formatScaled(static_cast<std::int64_t>(std::llround(scaled)), decimals);
}

QString FormatAmountWithCurrency(Currency amount, const QString& currency) {
    return FormatAmount(amount) + QLatin1Char(' ') + currency;
}

// Non-finite values give "0". Otherwise there is no grouping, up to 15 significant digits, and a
// comma as decimal separator: 2.5 gives "2,5".
QString FloatToText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString CurrencyToText(Currency amount) {
    const std::int64_t raw = amount.raw();
    const bool negative = raw < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw) : raw;
    // Trailing zeros of the four decimals are dropped: raw 12500 gives "1,25" and raw 30000 gives
    // "3".
    QString text = QString::number(magnitude / Currency::Scale);
    QString fraction =
        QString::number(magnitude % Currency::Scale).rightJustified(4, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (!fraction.isEmpty()) text += QLatin1Char(',') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

double TextToFloat(const QString& text, double fallback, bool* ok) {
    QString t = text.trimmed();
    const int comma = t.lastIndexOf(QLatin1Char(','));
    const int point = t.lastIndexOf(QLatin1Char('.'));
    // "1.234,5" drops the dots and "1,234.5" drops the commas, both giving 1234.5. With a single
    // kind of separator it is the decimal mark: "1.234" is 1.234.
    if (comma >= 0 && point >= 0) {
        // the later one is the decimal separator, the other groups thousands
        const QChar thousands = comma > point ? QLatin1Char('.') : QLatin1Char(',');
        t.remove(thousands);
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool parsed = false;
    const double value = t.toDouble(&parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok) *ok = good;
    return good ? value : fallback;
}

Currency TextToCurrency(const QString& text, Currency fallback, bool* ok) {
    bool good = false;
    const double value = TextToFloat(text, 0.0, &good);
    if (ok) *ok = good;
    // The amount passes through a double, so it carries that conversion's precision.
    return good ? Currency::fromDouble(value) : fallback;
}

int TextToInt(const QString& text, int fallback, bool* ok) {
    bool good = false;
    const int value = text.trimmed().toInt(&good);
    if (ok) *ok = good;
    return good ? value : fallback;
}

bool TextToBool(const QString& text, bool fallback, bool* ok) {
    const QString t = text.trimmed().toLower();
    // Matching ignores case after trimming. "-1" counts as yes, and any other text sets *ok false
    // and returns the fallback.
    static const QStringList yes = {QStringLiteral("1"), QStringLiteral("true"),
                                    QStringLiteral("ja"), QStringLiteral("yes"),
                                    QStringLiteral("-1")};
    static const QStringList no = {QStringLiteral("0"), QStringLiteral("false"),
                                   QStringLiteral("nein"), QStringLiteral("no")};
    const bool isYes = yes.contains(t);
    const bool isNo = no.contains(t);
    if (ok) *ok = isYes || isNo;
    return isYes ? true : isNo ? false : fallback;
}

QString FormatText(const QString& format, const QStringList& args) {
    // Each placeholder such as %s, %-10s or %5.2f is replaced by the next argument as given;
    // width, precision and type are ignored. "%%" gives "%", and missing arguments give empty
    // text: "%s: %d%%" with {"a","5"} gives "a: 5%".
    static const QRegularExpression placeholder(QStringLiteral(R"(%(%|-?\d*(?:\.\d+)?[sdnfxu]))"));
    QString result;
    qsizetype last = 0;
    int next = 0;
    auto it = placeholder.globalMatch(format);
    while (it.hasNext()) {
        const auto match = it.next();
        result += format.mid(last, match.capturedStart() - last);
        if (match.captured(1) == QLatin1String("%"))
            result += QLatin1Char('%');
        else
            result += next < args.size() ? args.at(next++) : QString();
        last = match.capturedEnd();
    }
    result += format.mid(last);
    return result;
}

}  // namespace kwm
