#pragma once

#include <QFrame>

#include "core/UserInterface.h"

namespace kwm {

// A short notice in the lower right corner of the screen: a small frameless
// window with an icon and a text that takes no focus, blocks nothing and closes
// itself after a given time (or when clicked).
class DesktopNotice : public QFrame {
    Q_OBJECT
public:
    // `type` is information, warning or error; every other type shows as information.
    DesktopNotice(const QString& text, TMsgDlgType type, int milliseconds);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeInCorner();
};

// Shows a notice that deletes itself when it closes.
DesktopNotice* ShowDesktopNotice(const QString& text, TMsgDlgType type, int milliseconds);

}  // namespace kwm
