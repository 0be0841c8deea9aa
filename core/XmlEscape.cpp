#include "core/XmlEscape.h"

#include <array>

namespace kwm {

namespace {

struct Entity {
    char16_t character;
    QStringView reference;
};

// "&amp;" comes last: references never overlap, so decoding in one pass is the
// same as replacing the others first and the ampersand afterwards.
constexpr std::array<Entity, 7> kEntities = {{{u'\r', u"&#13;"},
                                              {u'\n', u"&#10;"},
                                              {u'"', u"&quot;"},
                                              {u'\'', u"&apos;"},
                                              {u'<', u"&lt;"},
                                              {u'>', u"&gt;"},
                                              {u'&', u"&amp;"}}};

const Entity* entityFor(QChar c) {
    for (const Entity& entity : kEntities)
        if (c == entity.character) return &entity;
    return nullptr;
}

// Characters that no XML document may hold; written as they are they would
// make the whole record unreadable, so they become blanks.
bool isForbidden(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
}

bool needsWork(QChar c) { return entityFor(c) || isForbidden(c); }

}  // namespace

QString XMLEscape(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !needsWork(text.at(first))) ++first;
    if (first == text.size()) return text;
    QString result;
    result.reserve(text.size() + 16);
    result.append(QStringView(text).left(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        if (const Entity* entity = entityFor(text.at(i)))
            result.append(entity->reference);
        else if (isForbidden(text.at(i)))
            result.append(QLatin1Char(' '));
        else
            result.append(text.at(i));
    }
    return result;
}

QString XMLUnescape(const QString& text) {
    if (!text.contains(QLatin1Char('&'))) return text;
    QString result;
    result.reserve(text.size());
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size();) {
        const Entity* match = nullptr;
        if (view.at(i) == QLatin1Char('&'))
            for (const Entity& entity : kEntities)
                if (view.mid(i).startsWith(entity.reference)) match = &entity;
        if (match) {
            result.append(QChar(match->character));
            i += match->reference.size();
        } else {
            result.append(view.at(i++));
        }
    }
    return result;
}

bool WideEquals(const QString& a, const QString& b) {
    return a.size() == b.size() && QStringView(a).compare(QStringView(b), Qt::CaseSensitive) == 0;
}

}  // namespace kwm
