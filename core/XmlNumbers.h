#pragma once

#include <QString>

#include "core/Currency.h"

// Tolerant reading of the numbers and flags that records keep in their XML:
// blanks around the text are removed, then every character other than '-', the
// digits and the decimal comma is dropped before converting, so "119,50" is 119.5
// and "119.50" is 11950. Unreadable texts give the fallback.
namespace kwm {

double XmlTextToFloat(const QString& text, double fallback = 0.0);
Currency XmlTextToCurrency(const QString& text, Currency fallback = {});
int XmlTextToInt(const QString& text, int fallback = 0);
// Empty gives false; "0" is false and any other number true; "true" and "false"
// in any letter case; anything else gives false.
bool XmlTextToBool(const QString& text);
// Flags are written as "-1" and "0".
QString XmlBoolText(bool value);

}  // namespace kwm
