/*
 * Keeps at most one translator installed in the application, swapping it on each SwitchLanguage
 * and looking every text up under the context "kwm".
 */
#include "core/Translate.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace kwm {

namespace {
std::unique_ptr<QTranslator>& activeTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

bool isGerman(const QString& language) {
    return language.isEmpty() || language.startsWith(QLatin1String("de"), Qt::CaseInsensitive);
}
}  // namespace

QString Tr(const char* sourceText) { return QCoreApplication::translate("kwm", sourceText); }

bool SwitchLanguage(const QString& language, const QString& folder, bool umlauts) {
    auto& current = activeTranslator();
    // The old catalogue goes first, so a failed load below leaves the source texts.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    // German without umlauts needs no catalogue: the source texts are shown.
    if (isGerman(language) && !umlauts) return true;
    const QString catalogue = isGerman(language) ? QStringLiteral("de") : language;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLatin1String("kwm_") + catalogue, folder)) return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

}  // namespace kwm
