/*
 * Prepares a window before it is shown. It loads the user's display settings, then colours every
 * child control tagged 1 to 5 with the matching scheme colour. It sizes the main window by the
 * screen mode and centres every other window. Each call also stores the reference rectangle that
 * ReferenceRect() later returns.
 */
#include "ui/common/PrepareForm.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "core/DisplaySettings.h"
#include "core/Settings.h"

namespace kwm {

namespace {

QRect& referenceRect() {
    static QRect rect;
    return rect;
}

QColor colorOf(int encoded, const QWidget* widget) {
    // A negative value means no colour, so the widget's own button colour is kept; otherwise bits
    // 0–7 give red, 8–15 green and 16–23 blue, so 0x0000FF gives pure red.
    if (encoded < 0) return widget->palette().color(QPalette::Button);
    return QColor(encoded & 0xFF, (encoded >> 8) & 0xFF, (encoded >> 16) & 0xFF);
}

void colourTaggedControls(QWidget* form, const TDisplaySettings& display) {
    const auto widgets = form->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const int tag = widget->property(kColorTagProperty).toInt();
        // An untagged widget reads as 0 and is skipped.
        if (tag < 1 || tag > 5) continue;
        QPalette palette = widget->palette();
        const QColor colour = colorOf(display.Colors[tag - 1], widget);
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

QRect centred(const QRect& area, QSize size) {
    // For an area of 0,0,1920×1080 and a size of 1024×690, the centre is (959,539), so the
    // top-left is (447,194).
    return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

}  // namespace

void PrepareForm(QWidget* form, bool isMainForm) {
    const TSystemEinstellungen* system = SystemSettings();
    const TBenutzerEinstellungen* user = UserSettings();
    const TDisplaySettings display = TDisplaySettings::Load(
        user ? user->UserEtcDir : QString(), system ? system->TenantName : QString());
    colourTaggedControls(form, display);

    const QScreen* screen = QApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize classic(1024, 690);
    if (isMainForm) {
        // Mode 0 gives the classic 1024×690 window centred, mode 1 fills the area, and any other
        // mode leaves the geometry unchanged.
        if (display.ScreenMode == 0)
            form->setGeometry(centred(area, classic));
        else if (display.ScreenMode == 1)
            form->setGeometry(area);
    } else {
        form->move(centred(area, form->size()).topLeft());
    }
    // On a screen narrower than 1024 the reference stays at the classic size from the area's
    // top-left, even though it does not fit; a non-main form also overwrites it.
    if (area.width() < 1024)
        referenceRect() = QRect(area.topLeft(), classic);
    else
        referenceRect() = display.ScreenMode == 0 ? centred(area, classic) : area;
}

QRect ReferenceRect() { return referenceRect(); }

}  // namespace kwm
