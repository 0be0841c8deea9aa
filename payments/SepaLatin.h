#pragma once

#include <QString>
#include <QStringView>

namespace kwm {

// `text` spelled in plain ASCII Latin letters by ICU's "Any-Latin; Latin-ASCII"
// ("Αθήνα" -> "Athena", "Москва" -> "Moskva"); what ICU has no spelling for stays as
// it is. Unchanged when ICU's transliterator cannot be had.
QString SpelledInLatin(QStringView text);

}  // namespace kwm
