/*
 * A frameless, stay-on-top tool window showing progress text; a click on its cancel button sets
 * cancelled_, which callers poll. The constructor and setText pump events without user input so
 * the text paints while work blocks the loop. Only processEvents lets input through, which is how
 * a cancel click arrives.
 */
#include "ui/common/WaitWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Translate.h"

namespace kwm {

WaitWindow::WaitWindow(const QString& text, bool cancellable, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      label_(new QLabel(text, this)) {
    setObjectName(QStringLiteral("WaitWindow"));
    // Only a cancellable window takes activation when shown, since only it has a button to click.
    setAttribute(Qt::WA_ShowWithoutActivating, !cancellable);
    auto* layout = new QVBoxLayout(this);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setMinimumWidth(280);
    layout->addWidget(label_);
    if (cancellable) {
        cancelButton_ = new QPushButton(Tr("Abbrechen"), this);
        connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
        layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    }
    setStyleSheet(QStringLiteral("#WaitWindow { border: 1px solid palette(mid); }"));
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitWindow::setText(const QString& text) {
    label_->setText(text);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitWindow::processEvents() { QApplication::processEvents(); }

}  // namespace kwm
