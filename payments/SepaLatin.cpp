/*
 * Spells text in Latin ASCII letters through one shared ICU transliterator, created on first use
 * inside SpelledInLatin and serialized by a mutex. When ICU cannot create it, text passes through
 * unchanged.
 */
#include "payments/SepaLatin.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace kwm {

namespace {

// Built once, which costs some milliseconds; ICU's transliterators are not made for
// use by several threads at once.
class LatinSpelling {
public:
    LatinSpelling() {
        UErrorCode status = U_ZERO_ERROR;
        transliterator_.reset(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        // On failure the pointer is emptied, so spell falls back to returning the text unchanged.
        if (U_FAILURE(status)) transliterator_.reset();
    }

    QString spell(QStringView text) {
        icu::UnicodeString value(false, reinterpret_cast<const UChar*>(text.utf16()),
                                 static_cast<int32_t>(text.size()));
        if (!transliterator_) return text.toString();
        // Only the transliteration is locked; aliasing the input and the fallback touch no shared
        // state.
        const std::lock_guard lock(mutex_);
        transliterator_->transliterate(value);
        return QString(reinterpret_cast<const QChar*>(value.getBuffer()), value.length());
    }

private:
    std::unique_ptr<icu::Transliterator> transliterator_;
    std::mutex mutex_;
};

}  // namespace

QString SpelledInLatin(QStringView text) {
    static LatinSpelling spelling;
    return spelling.spell(text);
}

}  // namespace kwm
