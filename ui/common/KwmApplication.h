#pragma once

#include <QApplication>

namespace kwm {

// Reports every exception that would leave the event loop through the protocol.
class KwmApplication : public QApplication {
    Q_OBJECT
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// The German number and date formats every window relies upon.
void ApplyGermanFormats();

}  // namespace kwm
