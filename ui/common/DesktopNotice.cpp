/*
 * Builds a frameless, always-on-top tool-tip window with a style icon and a wrapped message, its
 * border coloured by the message type. A single-shot timer started in the constructor closes it,
 * and so does a click. Each show places it in the lower right of the available area of the active
 * window's screen, or of the primary screen when no window is active. ShowDesktopNotice marks it
 * to delete itself on close, so the timer or the click frees it.
 */
#include "ui/common/DesktopNotice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace kwm {

namespace {

constexpr int cornerMargin = 16;

struct NoticeLook {
    QStyle::StandardPixmap icon;
    const char* borderColour;
};

NoticeLook lookOf(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            return {QStyle::SP_MessageBoxWarning, "#d08000"};
        case TMsgDlgType::mtError:
            return {QStyle::SP_MessageBoxCritical, "#c00000"};
        default:
            return {QStyle::SP_MessageBoxInformation, "#2060c0"};
    }
}

}  // namespace

DesktopNotice::DesktopNotice(const QString& text, TMsgDlgType type, int milliseconds)
    // A tool-tip window is never activated by the window system, so the user
    // keeps typing where he was.
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // The object name lets the style sheet's #DesktopNotice rule frame only this window and not
    // the child labels.
    setObjectName(QStringLiteral("DesktopNotice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    const NoticeLook look = lookOf(type);
    setStyleSheet(
        QStringLiteral("#DesktopNotice { background: palette(base); border: 2px solid %1; }")
            .arg(QLatin1String(look.borderColour)));

    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(look.icon).pixmap(size, size));
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    // The text wraps between 300 and 420 pixels wide.
    label->setMinimumWidth(300);
    label->setMaximumWidth(420);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 12, 18, 12);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    // The fixed size constraint makes the window exactly as large as its layout asks.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::close);
    // A negative time counts as 0 and closes the notice once control returns to the event loop.
    timer->start(qMax(0, milliseconds));
}

void DesktopNotice::placeInCorner() {
    // Sized first, so width and height are the layout's before the position is computed.
    adjustSize();
    const QScreen* screen = QApplication::primaryScreen();
    if (const QWidget* active = QApplication::activeWindow()) screen = active->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // QRect right() and bottom() lie one pixel inside the edge, hence the +1. On a 1920 × 1040
    // area at the origin, a 400-pixel-wide notice lands at x = 1919 − 400 − 16 + 1 = 1504, 16
    // pixels from the edge.
    move(area.right() - width() - cornerMargin + 1, area.bottom() - height() - cornerMargin + 1);
}

void DesktopNotice::showEvent(QShowEvent* event) {
    // Placed on each show, so the screen is chosen anew every time.
    placeInCorner();
    QFrame::showEvent(event);
}

void DesktopNotice::mousePressEvent(QMouseEvent*) { close(); }

DesktopNotice* ShowDesktopNotice(const QString& text, TMsgDlgType type, int milliseconds) {
    auto* notice = new DesktopNotice(text, type, milliseconds);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
    return notice;
}

}  // namespace kwm
