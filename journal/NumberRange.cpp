/*
 * Advances numbers along a B/N template, proposes internal running numbers and checks related
 * inputs. Increment validates the uppercased template against NextValue, copies each B position
 * and hands each run of N to advanceCounter. advanceCounter parses that run alone, increments it
 * and pads it again. AddDefaultRanges builds all-N templates from default values, so they pass the
 * same checks. NextRunningNumber counts on the digit text instead. Failures surface as
 * ENumberRangeError with a translated German message.
 */
#include "journal/NumberRange.h"

#include "core/Translate.h"

namespace kwm {

namespace {

const QChar kKeep = QLatin1Char('B');

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
const QChar kCounter = QLatin1Char('N');

// The checks run in this order, so an empty next value is reported before a bad template. The
// equal-length check is what lets Increment index NextValue by template position.
void checkUsable(const QString& templ, const QString& next) {
    if (next.isEmpty()) throw ENumberRangeError(Tr("Naechster Wert ist leer."));
    if (templ.isEmpty()) throw ENumberRangeError(Tr("Nummernkreis nicht vorgegeben."));
    for (QChar c : templ)
        if (c != kKeep && c != kCounter)
            throw ENumberRangeError(Tr("Nummernkreis enthaelt ungueltige Zeichen."));
    if (templ.size() != next.size())
        throw ENumberRangeError(Tr("Nummernkreis passt nicht zum naechsten Wert."));
    if (!templ.contains(kCounter))
        throw ENumberRangeError(Tr("Nummernkreis enthaelt keinen Zaehlerteil."));
}

// The counter under one run of N, increased by one and padded to the run's length.
QString advanceCounter(QStringView digits) {
    // Only ASCII digits and '-' are kept, so a run with no digits fails parsing and throws.
    // Example: run "099" becomes "100" and fits; run "99" also becomes "100", which is longer than
    // 2, so it throws.
    QString readable;
    for (QChar c : digits)
        if (isAsciiDigit(c) || c == QLatin1Char('-')) readable += c;
    bool ok = false;
    const qlonglong value = readable.toLongLong(&ok);
    if (!ok) throw ENumberRangeError(Tr("Der Zaehler des Nummernkreises ist keine Zahl."));
    const QString next = QString::number(value + 1).rightJustified(digits.size(), QLatin1Char('0'));
    if (next.size() > digits.size())
        throw ENumberRangeError(
            Tr("Maximale Laenge des Zaehlers des Nummernkreises ueberschritten."));
    return next;
}

}  // namespace

ENumberRangeError::ENumberRangeError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

void TNummernkreis::Clear() { *this = TNummernkreis(); }

// Uppercasing accepts lowercase templates. Example: template "bnnbnn" becomes "BNNBNN". With next
// value "A09-05" it keeps "A", turns "09" into "10", keeps "-" and turns "05" into "06", giving
// "A10-06".
void TNummernkreis::Increment() {
    const QString templ = Template.toUpper();
    checkUsable(templ, NextValue);
    QString result;
    for (qsizetype i = 0; i < templ.size();) {
        if (templ.at(i) == kKeep) {
            result += NextValue.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < templ.size() && templ.at(end) == kCounter) ++end;
        result += advanceCounter(QStringView(NextValue).mid(i, end - i));
        i = end;
    }
    // NextValue is assigned only after every run has advanced, so a throw from any run leaves it
    // as it was.
    NextValue = result;
}

QString RangeTexts(const TNummernkreisObjectList& list) {
    QString text;
    for (const TNummernkreis& range : list.Ranges) {
        text += range.Description.isEmpty()
                    ? range.Template
                    : range.Description + QStringLiteral(" (") + range.Template + QLatin1Char(')');
        text += QStringLiteral("\r\n");
    }
    return text;
}

void AddDefaultRanges(TNummernkreisObjectList& list, const QString& defaults) {
    // Because of SkipEmptyParts, an empty string or "," adds no range.
    for (const QString& value : defaults.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        TNummernkreis range;
        range.NextValue = value;
        range.Template = QString(value.size(), kCounter);
        // Only a range added while the list is empty is described as "Standard". When the list
        // already holds ranges, none of the new ones is.
        if (list.Ranges.empty()) range.Description = QStringLiteral("Standard");
        list.Ranges.push_back(range);
    }
}

bool HasInvalidFileNameChars(const QString& text) {
    static const QString invalid = QStringLiteral("!\"*/:<>?\\|");
    QString trimmed = text;
    while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
    for (QChar c : trimmed)
        if (invalid.contains(c)) return true;
    return false;
}

QString NextRunningNumber(const QString& startValue) {
    qsizetype start = startValue.size();
    while (start > 0 && isAsciiDigit(startValue.at(start - 1))) --start;
    const qsizetype length = startValue.size() - start;
    // Without trailing digits, "ABC" becomes "ABC0001".
    if (length == 0) return startValue + QStringLiteral("0001");
    const QString digits = startValue.mid(start);
    // counting on the digit text keeps runs longer than any integer type exact
    QString next = digits;
    qsizetype pos = next.size() - 1;
    while (pos >= 0 && next.at(pos) == QLatin1Char('9')) next[pos--] = QLatin1Char('0');
    if (pos >= 0)
        next[pos] = QChar(next.at(pos).unicode() + 1);
    else
        next.prepend(QLatin1Char('1'));
    return startValue.left(start) + next;
}

QString FirstRunningNumber(const QString& prefix, int year) {
    // The year is zero-padded to four digits, so the proposal after this start value ends in
    // "-00001".
    return prefix + QString::number(year).rightJustified(4, QLatin1Char('0')) +
           QStringLiteral("-00000");
}

QString ProposeRunningNumber(const QString& prefix, const QString& highestNumber, int year) {
    return NextRunningNumber(highestNumber.isEmpty() ? FirstRunningNumber(prefix, year)
                                                     : highestNumber);
}

int PrefixIndexFromKey(const QString& key, int count) {
    bool ok = false;
    const int index = key.trimmed().toInt(&ok);
    // toInt fails on a blank key, which gives -1. With count 3, " 2" gives 2 and "3" gives -1.
    return ok && index >= 0 && index < count ? index : -1;
}

}  // namespace kwm
