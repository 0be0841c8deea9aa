#include "payments/SepaText.h"

#include <algorithm>
#include <array>
#include <utility>

#include "payments/SepaLatin.h"

namespace kwm {

namespace {

// The replacements of steps 1 to 3, already passed through the filter of step 4
// (so "<" gives "lt"). The carriage return becomes a blank.
constexpr std::array<std::pair<char16_t, QStringView>, 18> kReplacements = {{
    {u'&', u"+"},
    {u'Ä', u"Ae"},
    {u'Ö', u"Oe"},
    {u'Ü', u"Ue"},
    {u'ä', u"ae"},
    {u'ö', u"oe"},
    {u'ü', u"ue"},
    {u'ß', u"ss"},
    {u'Œ', u"e"},
    {u'å', u"a"},
    {u'ç', u"c"},
    {u'è', u"e"},
    {u'é', u"e"},
    {u'<', u"lt"},
    {u'>', u"gt"},
    {u'"', u"quot"},
    {u'_', u" "},
    {u'\r', u" "},
}};

bool IsKeptCharacter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
        return true;
    }
    return QStringView(u" '()+,-./:?").contains(QChar(c));
}

// What each character below 256 becomes: an index into kReplacements, kKeep or kDrop.
constexpr std::int8_t kKeep = -1;
constexpr std::int8_t kDrop = -2;
std::array<std::int8_t, 256> BuildLatin1Table() {
    std::array<std::int8_t, 256> table{};
    for (char16_t c = 0; c < table.size(); ++c) {
        table[c] = IsKeptCharacter(c) ? kKeep : kDrop;
    }
    for (std::size_t i = 0; i < kReplacements.size(); ++i) {
        if (kReplacements[i].first < table.size()) {
            table[kReplacements[i].first] = static_cast<std::int8_t>(i);
        }
    }
    return table;
}

// What one character becomes after steps 1 to 4 (possibly nothing).
QStringView Converted(const QChar& c) {
    static const std::array<std::int8_t, 256> latin1 = BuildLatin1Table();
    if (c.unicode() >= latin1.size()) {
        for (const auto& [from, to] : kReplacements) {
            if (from == c.unicode()) return to;  // the Œ of Windows-1252
        }
        return {};
    }
    const std::int8_t action = latin1[c.unicode()];
    if (action == kKeep) return QStringView(&c, 1);
    if (action == kDrop) return {};
    return kReplacements[static_cast<std::size_t>(action)].second;
}

bool IsReplaced(char32_t c) {
    return std::any_of(kReplacements.begin(), kReplacements.end(),
                       [c](const auto& replacement) { return replacement.first == c; });
}

// A letter or combining mark beyond Latin-1 that steps 1 to 4 would drop.
bool IsOtherScript(char32_t c) {
    if (c < 256 || IsReplaced(c)) return false;
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return true;
        default:
            return QChar::isLetter(c);
    }
}

// The code point at `i` and the number of UTF-16 units it takes.
std::pair<char32_t, qsizetype> CodePointAt(QStringView text, qsizetype i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    }
    return {text[i].unicode(), 1};
}

// The length of the run of other-script characters starting at `from`.
qsizetype OtherScriptRun(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size()) {
        const auto [c, width] = CodePointAt(text, end);
        if (!IsOtherScript(c)) break;
        end += width;
    }
    return end - from;
}

bool IsOtherScriptAt(QStringView text, const QChar* at) {
    return at->unicode() >= 256 && IsOtherScript(CodePointAt(text, at - text.begin()).first);
}

bool IsBlank(QStringView converted) { return converted.size() == 1 && converted[0] == u' '; }

// `text` with each run of other-script characters spelled in Latin letters, so that
// steps 1 to 4 keep a readable form of them; every other character unchanged.
QString WithOtherScriptsInLatin(QStringView text) {
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype run = OtherScriptRun(text, i);
        if (run > 0) {
            result += SpelledInLatin(text.sliced(i, run));
            i += run;
        } else {
            result += text[i++];
        }
    }
    return result;
}

// How a text is filtered: where it is cut, whether blanks are left out (those of the
// text and those a replacement gives), whether to stop at another script.
struct Filter {
    qsizetype maxLength = -1;
    bool dropBlanks = false;
    bool stopAtOtherScript = false;
};

// One pass over the text does steps 1 to 4: no replacement produces a character that
// a later step would change again, apart from the "&" and ";" of the entities, which
// the filter drops. False when it stopped at a character of another script.
bool AppendFiltered(QString& out, QStringView text, Filter filter) {
    constexpr qsizetype kLongestReplacement = 4;
    const qsizetype bound = text.size() * kLongestReplacement;
    const qsizetype limit = filter.maxLength < 0 ? bound : std::min(filter.maxLength, bound);
    const qsizetype start = out.size();
    out.resize(start + limit);  // written in place, then cut to what was written
    QChar* const begin = out.data() + start;
    QChar* end = begin;
    bool complete = true;
    for (const QChar& c : text) {
        if (filter.stopAtOtherScript && IsOtherScriptAt(text, &c)) {
            complete = false;
            break;
        }
        const QStringView converted = Converted(c);
        if (filter.dropBlanks && IsBlank(converted)) continue;
        const qsizetype count = std::min(converted.size(), limit - (end - begin));
        end = std::copy_n(converted.data(), count, end);
        if (end - begin == limit) break;
    }
    out.resize(start + (end - begin));
    return complete;
}

// Steps 0 to 4: a text with another script is filtered again once spelled in Latin.
void AppendConverted(QString& out, QStringView text, qsizetype maxLength, bool dropBlanks) {
    const qsizetype start = out.size();
    if (!AppendFiltered(out, text, {maxLength, dropBlanks, true})) {
        out.truncate(start);
        AppendFiltered(out, WithOtherScriptsInLatin(text), {maxLength, dropBlanks, false});
    }
}

}  // namespace

void AppendSepaText(QString& out, QStringView text, qsizetype maxLength) {
    AppendConverted(out, text, maxLength, false);
}

QString SepaText(QStringView text) {
    QString result;
    AppendSepaText(result, text);
    return result;
}

bool IsBlankSepaText(QStringView text) {
    for (const QChar& c : text) {
        if (IsOtherScriptAt(text, &c)) return SepaText(text).trimmed().isEmpty();
        const QStringView converted = Converted(c);
        if (!converted.isEmpty() && !IsBlank(converted)) return false;
    }
    return true;
}

QString SepaMandateId(QStringView id, bool blankFree) {
    QString result;
    AppendConverted(result, id, kSepaIdLength, blankFree);
    return result;
}

void AppendSepaAccountText(QString& out, QStringView text) {
    const qsizetype start = out.size();
    AppendConverted(out, text, -1, true);
    for (QChar* c = out.data() + start; c != out.data() + out.size(); ++c) {
        if (*c >= u'a' && *c <= u'z') *c = QChar(c->unicode() - u'a' + u'A');
    }
}

QString SepaAccountText(QStringView text) {
    QString result;
    AppendSepaAccountText(result, text);
    return result;
}

bool IsSepaDate(TDateTime day) {
    const QDate date = DateFromDayNumber(day);
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

QString SepaDate(TDateTime day) {
    return IsSepaDate(day) ? DateFromDayNumber(day).toString(Qt::ISODate) : QString();
}

void AppendSepaAmount(QString& out, Currency amount) {
    // Adding 0.0000001 before rounding to cents sends a tie at the third decimal up;
    // on exact ten-thousandths that is rounding half towards positive infinity.
    constexpr std::int64_t kPerCent = Currency::Scale / 100;
    const std::int64_t shifted = amount.raw() + kPerCent / 2;
    std::int64_t cents = shifted / kPerCent;
    if (shifted % kPerCent != 0 && shifted < 0) {
        --cents;  // floor for negative values
    }
    if (cents < 0) out += u'-';
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    out += QString::number(magnitude / 100);
    out += u'.';
    out += QChar(u'0' + static_cast<char16_t>(magnitude % 100 / 10));
    out += QChar(u'0' + static_cast<char16_t>(magnitude % 10));
}

QString SepaAmount(Currency amount) {
    QString result;
    AppendSepaAmount(result, amount);
    return result;
}

}  // namespace kwm
