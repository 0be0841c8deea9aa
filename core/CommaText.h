#pragma once

#include <QString>
#include <QStringList>

namespace kwm {

// The suite's comma text for a list in one INI value: entries separated by
// commas; an entry holding a blank, a control character, a comma or a double
// quote is wrapped in double quotes with inner quotes doubled.
QString CommaText(const QStringList& entries);
// Reads a comma text back. Outside quotes, blanks separate entries as commas do.
QStringList FromCommaText(const QString& text);

}  // namespace kwm
