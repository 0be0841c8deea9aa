#include "payments/SepaText.h"

#include <algorithm>
#include <array>
#include <utility>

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

// What one character becomes after all four steps (possibly nothing).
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

// One pass over the text does all four steps: no replacement produces a character
// that a later step would change again, apart from the "&" and ";" of the entities,
// which the filter drops.
void AppendConverted(QString& out, QStringView text, qsizetype maxLength, bool skipBlanks) {
    constexpr qsizetype kLongestReplacement = 4;
    const qsizetype bound = text.size() * kLongestReplacement;
    const qsizetype limit = maxLength < 0 ? bound : std::min(maxLength, bound);
    const qsizetype start = out.size();
    out.resize(start + limit);  // written in place, then cut to what was written
    QChar* const begin = out.data() + start;
    QChar* end = begin;
    for (const QChar& c : text) {
        if (skipBlanks && c == u' ') continue;
        const QStringView converted = Converted(c);
        const qsizetype count = std::min(converted.size(), limit - (end - begin));
        end = std::copy_n(converted.data(), count, end);
        if (end - begin == limit) break;
    }
    out.resize(start + (end - begin));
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

void AppendSepaAccountText(QString& out, QStringView text) { AppendConverted(out, text, -1, true); }

QString SepaAccountText(QStringView text) {
    QString result;
    AppendSepaAccountText(result, text);
    return result;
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
