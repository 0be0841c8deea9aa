/*
 * Writes a list as one comma-separated text with quoting and reads such text back into entries.
 */
#include "core/CommaText.h"

namespace kwm {

namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');

// Every code unit up to the space counts as blank, control characters included.
bool isBlank(QChar c) { return c.unicode() <= ' '; }

bool needsQuotes(const QString& entry) {
    for (const QChar c : entry)
        if (isBlank(c) || c == kQuote || c == kComma) return true;
    return false;
}

QString quoted(QString entry) {
    entry.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + entry + kQuote;
}

// Reads a quoted entry starting at `at` (on the opening quote); leaves `at`
// after the closing quote. A missing closing quote ends the entry at the end.
QString readQuoted(const QString& text, qsizetype& at) {
    QString entry;
    // A doubled quote yields one quote; a single one closes the entry and is skipped.
    for (++at; at < text.size(); ++at) {
        if (text[at] != kQuote) {
            entry += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == kQuote) {
            entry += kQuote;
            ++at;
        } else {
            ++at;
            break;
        }
    }
    return entry;
}

void skipBlanks(const QString& text, qsizetype& at) {
    while (at < text.size() && isBlank(text[at])) ++at;
}

}  // namespace

QString CommaText(const QStringList& entries) {
    // A lone empty entry is written as a quoted pair because an empty text reads back as no
    // entries at all.
    if (entries.size() == 1 && entries.first().isEmpty()) return QStringLiteral("\"\"");
    QStringList written;
    for (const QString& entry : entries) written << (needsQuotes(entry) ? quoted(entry) : entry);
    return written.join(kComma);
}

QStringList FromCommaText(const QString& text) {
    QStringList entries;
    qsizetype at = 0;
    skipBlanks(text, at);
    while (at < text.size()) {
        if (text[at] == kQuote) {
            entries << readQuoted(text, at);
        } else {
            const qsizetype start = at;
            while (at < text.size() && !isBlank(text[at]) && text[at] != kComma) ++at;
            entries << text.mid(start, at - start);
        }
        skipBlanks(text, at);
        if (at < text.size() && text[at] == kComma) {
            ++at;
            // A comma at the very end adds a final empty entry: "a," gives "a" and an empty one.
            if (at == text.size()) entries << QString();
            skipBlanks(text, at);
        }
    }
    return entries;
}

}  // namespace kwm
