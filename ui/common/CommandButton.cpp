/*
 * Draws a key hint in a smaller grey font in the bottom right corner after the normal button
 * painting. It widens the size hint to keep the hint clear of the caption and binds the same text
 * as the button's shortcut.
 */
#include "ui/common/CommandButton.h"

#include <QPainter>

namespace kwm {

CommandButton::CommandButton(const QString& caption, const QString& keyHint, QWidget* parent)
    : QPushButton(caption, parent), keyHint_(keyHint) {
    setAutoDefault(false);
    // Not auto-default and focused only by Tab, so clicking the button leaves the focus in the
    // form's field.
    setFocusPolicy(Qt::TabFocus);
    if (!keyHint.isEmpty()) setShortcut(QKeySequence(keyHint));
}

QSize CommandButton::sizeHint() const {
    QSize size = QPushButton::sizeHint();
    // room for the hint on both sides keeps the centred caption clear of it
    if (!keyHint_.isEmpty())
        size.rwidth() += 2 * QFontMetrics(smallFont()).horizontalAdvance(keyHint_) + 10;
    // Never smaller than 90 × 36 pixels.
    return size.expandedTo(QSize(90, 36));
}

QFont CommandButton::smallFont() const {
    QFont small = font();
    // Three quarters of the button's font, e.g. 6.75 points from 9.
    small.setPointSizeF(small.pointSizeF() * 0.75);
    return small;
}

void CommandButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (keyHint_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(smallFont());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    // The hint sits 5 pixels in from the right edge and 2 from the bottom.
    painter.drawText(rect().adjusted(0, 0, -5, -2), Qt::AlignRight | Qt::AlignBottom, keyHint_);
}

}  // namespace kwm
