#pragma once

#include <QString>
#include <QStringList>

namespace kwm {

// Upper case character by character, as the suite's wide upper-case does:
// umlauts become capitals, and no character changes the length ("ß" stays).
QString WideUpperCase(const QString& text);
// The lines of a text split at CR LF, CR or LF; a final line break adds no line.
QStringList TextLines(const QString& text);
// The lines as one text, every line followed by CR LF.
QString LinesText(const QStringList& lines);

}  // namespace kwm
