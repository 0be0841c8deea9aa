/*
 * Catches exceptions escaping event delivery and reports them as fatal, and makes German for
 * Germany the default locale.
 */
#include "ui/common/KwmApplication.h"

#include <QLocale>
#include <stdexcept>

#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

bool KwmApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Protocol(plFatal, Tr("Unbehandelte Ausnahme."), &e, receiver);
    } catch (...) {
        // Unknown exceptions are wrapped so Protocol always receives an std::exception.
        const std::runtime_error unknown("?");
        Protocol(plFatal, Tr("Unbehandelte Ausnahme."), &unknown, receiver);
    }
    // After a report the event counts as not handled.
    return false;
}

void ApplyGermanFormats() {
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(german);
}

}  // namespace kwm
