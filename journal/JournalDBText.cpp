/*
 * Journal text helpers: upper-casing character by character, and splitting a text into lines or
 * joining lines with CR LF.
 */
#include "journal/JournalDBText.h"

#include <QRegularExpression>

namespace kwm {

QString WideUpperCase(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

QStringList TextLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // "a\r\nb\r\n" splits into "a", "b", ""; dropping that last empty piece gives two lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString LinesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace kwm
