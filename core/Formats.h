#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/Currency.h"

// The one place that turns amounts, numbers and dates into text and back.
// Display follows the German formats fixed at start (thousands ".", decimals ",",
// dates dd.MM.yyyy); numbers in files use a decimal comma and are read tolerantly.
namespace kwm {

// A date-time as a day number: days since 30 December 1899, the fraction being
// the time of day; 0 means "not set".
using TDateTime = double;

TDateTime DayNumberFromDate(const QDate& date);
TDateTime DayNumberFromDateTime(const QDateTime& dateTime);
QDate DateFromDayNumber(TDateTime day);  // invalid for 0 or out-of-range values
QDateTime DateTimeFromDayNumber(TDateTime day);
TDateTime Today();
TDateTime Now();
// The whole day of a day number (the time of day removed).
TDateTime DateOnly(TDateTime day);

QString FormatDate(TDateTime day);      // "dd.MM.yyyy", empty for 0
QString FormatDateTime(TDateTime day);  // "dd.MM.yyyy hh:mm:ss", empty for 0
// Reads "d.M.yyyy", "d.M.yy", ISO "yyyy-MM-dd" (with optional time) or a plain
// day number; returns `fallback` for anything else.
TDateTime ParseDate(const QString& text, TDateTime fallback = 0);

// "%n": two decimals, thousands "." and decimal ",", half away from zero.
QString FormatAmount(Currency amount);
QString FormatNumber(double value, int decimals = 2);
// "%n %s": the amount followed by a blank and the currency.
QString FormatAmountWithCurrency(Currency amount, const QString& currency);

// Number texts for files: decimal comma, shortest general form ("12,5", "100").
QString FloatToText(double value);
QString CurrencyToText(Currency amount);
// Tolerant reading: blanks trimmed, "," or "." as decimal separator, thousands
// separators accepted when a decimal comma follows; `fallback` when unreadable.
double TextToFloat(const QString& text, double fallback = 0.0, bool* ok = nullptr);
Currency TextToCurrency(const QString& text, Currency fallback = {}, bool* ok = nullptr);
int TextToInt(const QString& text, int fallback = 0, bool* ok = nullptr);
// "1"/"0", "true"/"false", "ja"/"nein", "yes"/"no" in any case; `fallback` otherwise.
bool TextToBool(const QString& text, bool fallback = false, bool* ok = nullptr);

// Fills the format placeholders (%s, %d, %n, %f, with optional width and
// precision) one after another with `args`; "%%" is a percent sign.
QString FormatText(const QString& format, const QStringList& args);

}  // namespace kwm
