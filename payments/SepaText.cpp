#include "payments/SepaText.h"

namespace kwm {

namespace {

bool IsKeptCharacter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
        return true;
    }
    return QStringView(u" '()+,-./:?").contains(QChar(c));
}

// The replacement of steps 1 to 3 for one character, already passed through the
// filter of step 4 (so "<" gives "lt"); nullptr when the character is not replaced.
const char16_t* Replacement(char16_t c) {
    switch (c) {
        case u'&':
            return u"+";
        case u'Ä':
            return u"Ae";
        case u'Ö':
            return u"Oe";
        case u'Ü':
            return u"Ue";
        case u'ä':
            return u"ae";
        case u'ö':
            return u"oe";
        case u'ü':
            return u"ue";
        case u'ß':
            return u"ss";
        case u'Œ':
            return u"e";
        case u'å':
            return u"a";
        case u'ç':
            return u"c";
        case u'è':
            return u"e";
        case u'é':
            return u"e";
        case u'<':
            return u"lt";
        case u'>':
            return u"gt";
        case u'"':
            return u"quot";
        case u'_':
            return u" ";
        case u'\r':
            return u" ";
        default:
            return nullptr;
    }
}

}  // namespace

// One pass over the text does all four steps: no replacement produces a character
// that a later step would change again, apart from the "&" and ";" of the entities,
// which the filter drops.
QString SepaText(QStringView text) {
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (const char16_t* replacement = Replacement(c.unicode())) {
            result += QStringView(replacement);
        } else if (IsKeptCharacter(c.unicode())) {
            result += c;
        }
    }
    return result;
}

QString SepaAccountText(QStringView text) {
    QString compact = text.toString();
    compact.remove(QLatin1Char(' '));
    return SepaText(compact);
}

QString SepaAmount(Currency amount) {
    // Adding 0.0000001 before rounding to cents sends a tie at the third decimal up;
    // on exact ten-thousandths that is rounding half towards positive infinity.
    constexpr std::int64_t kPerCent = Currency::Scale / 100;
    const std::int64_t shifted = amount.raw() + kPerCent / 2;
    std::int64_t cents = shifted / kPerCent;
    if (shifted % kPerCent != 0 && shifted < 0) {
        --cents;  // floor for negative values
    }
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

Currency RoundToCents(Currency amount) {
    constexpr std::int64_t kPerCent = Currency::Scale / 100;
    const std::int64_t raw = amount.raw();
    const std::int64_t magnitude = (raw < 0 ? -raw : raw) + kPerCent / 2;
    const std::int64_t rounded = magnitude - magnitude % kPerCent;
    return Currency::fromRaw(raw < 0 ? -rounded : rounded);
}

}  // namespace kwm
