#include "ui/common/CommandButton.h"

#include <QPainter>

namespace kwm {

CommandButton::CommandButton(const QString& caption, const QString& keyHint, QWidget* parent)
    : QPushButton(caption, parent), keyHint_(keyHint) {
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
    if (!keyHint.isEmpty()) setShortcut(QKeySequence(keyHint));
}

QSize CommandButton::sizeHint() const {
    QSize size = QPushButton::sizeHint();
    if (!keyHint_.isEmpty()) size.rwidth() += fontMetrics().horizontalAdvance(keyHint_) + 8;
    return size.expandedTo(QSize(90, 34));
}

void CommandButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (keyHint_.isEmpty()) return;
    QPainter painter(this);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect().adjusted(0, 0, -5, -2), Qt::AlignRight | Qt::AlignBottom, keyHint_);
}

}  // namespace kwm
